#pragma once

#include "layout/ui/palettepage.h"

#include <QList>

// "Images": the object's picture and the list's selection picture, and the
// videos the front end plays instead of them.
class ImagesPage : public PalettePage
{
    Q_OBJECT

public:
    explicit ImagesPage(TPalette &palette);
    void fill(const TLayoutObject &object) override;
    void follow(const TLayoutObject &object) override;
    void showKind(LayoutKind kind) override;

private:
    // The video of the selected object, or the lists' selection video.
    QString videoName(bool selection) const;
    void importVideo(bool selection);
    void deleteVideo(bool selection);

    QLabel *m_picture;
    QLabel *m_selection;
    QList<QWidget *> m_video;
    QList<QWidget *> m_selectionControls;
};
