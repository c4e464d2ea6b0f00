#pragma once

#include "layout/ui/palettepage.h"

#include <QList>

// "Mask": the masks of the picture and of the list's selection picture.
class MaskPage : public PalettePage
{
    Q_OBJECT

public:
    explicit MaskPage(TPalette &palette);
    void fill(const TLayoutObject &object) override;
    void follow(const TLayoutObject &object) override;
    void showKind(LayoutKind kind) override;

private:
    QLabel *m_imageMask;
    QLabel *m_selectionMask;
    QCheckBox *m_useImageMask;
    QWidget *m_gradual;
    QList<QWidget *> m_selectionControls;
};
