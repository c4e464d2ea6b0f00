#pragma once

#include <optional>
#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QLabel;
class QPalette;
class QPushButton;

// The font picker of the "..." buttons beside the font fields: a font (name, size,
// style) and its colour in one dialog.
class FontPicker : public QDialog
{
    Q_OBJECT

public:
    explicit FontPicker(QWidget *parent = nullptr);

    // Shows the picker on `font` and `color`; true, with both changed, on OK. The
    // font's name is the setting's as it stands: a font this computer lacks (a
    // cabinet's "MS Sans Serif") is named in the picker, and OK without choosing
    // another name keeps it, instead of the stand-in the system shows for it.
    static bool pick(QWidget *parent, QFont *font, QColor *color);
    // The last font chosen in the picker, whose size and style the next one starts on.
    static std::optional<QFont> lastChosen();

    // What pick does around the dialog: the font and colour it starts on, and what
    // OK gives.
    void start(const QFont &font, const QColor &color);
    QFont chosenFont() const;
    QColor chosenColor() const { return m_color; }

    // A colour as the configuration files store it: `0x00BBGGRR` in signed decimal,
    // or a system colour with the top byte `0xFF` (shown in the palette's text colour).
    static QColor colorOf(int value, const QPalette &palette);
    static int valueOf(const QColor &color);

    // Test hooks: once automatic answering is on, `pick` shows nothing and takes
    // the next queued answer: a font and colour, OK on what the picker starts on,
    // or a cancel when none is queued.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(const QFont &font, const QColor &color);
    static void setNextOkAsShown();

private:
    void chooseColor();
    void showColor();

    QFontDialog *m_fonts;
    QLabel *m_notInstalled;
    QPushButton *m_colorButton;
    QColor m_color;
    QString m_requestedFamily; // the setting's name, as given
    QString m_shownFamily;     // what the list showed for it
};
