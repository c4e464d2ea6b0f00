#pragma once

#include "layout/ui/palettepage.h"

class QLineEdit;

// The "General" tab: the object's place and size on the layout screen.
class PaletteGeneralPage : public PalettePage
{
    Q_OBJECT

public:
    explicit PaletteGeneralPage(QWidget *parent = nullptr);

    QString caption() const override;
    void fill(const TLayoutObject &object) override;

    // The X, Y, W, H fields, which the canvas keeps up to date during a drag.
    void showGeometry(int left, int top, int width, int height);

private:
    QLineEdit *m_x;
    QLineEdit *m_y;
    QLineEdit *m_w;
    QLineEdit *m_h;
};
