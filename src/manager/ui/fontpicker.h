#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPalette;
class QPushButton;

// The font picker of the "..." buttons beside the font fields: a font (name, size,
// style) and its colour in one dialog, starting from the last font chosen in it.
class FontPicker : public QDialog
{
    Q_OBJECT

public:
    explicit FontPicker(QWidget *parent = nullptr);

    // Shows the picker on `font` and `color`; true, with both changed, on OK.
    static bool pick(QWidget *parent, QFont *font, QColor *color);

    // A colour as the configuration files store it: `0x00BBGGRR` in signed decimal,
    // or a system colour with the top byte `0xFF` (shown in the palette's text colour).
    static QColor colorOf(int value, const QPalette &palette);
    static int valueOf(const QColor &color);

    // Test hooks: once automatic answering is on, `pick` shows nothing and takes
    // the next queued answer (a font and colour, or a cancel when none is queued).
    static void setAutoAnswer(bool on);
    static void setNextAnswer(const QFont &font, const QColor &color);

private:
    void chooseColor();
    void showColor();

    QFontDialog *m_fonts;
    QPushButton *m_colorButton;
    QColor m_color;
};
