/*
 * Builds the palette's Scroll Text tab on one grid with a row per control and the labels
 * right-aligned in column 0. The rows hold the four font and speed spin boxes, then the text, then
 * the delay with its Apply button, then a wrapped note across all three columns.
 */
#include "layout/ui/scrolltextpage.h"

#include "layout/ui/palettedlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

ScrollTextPage::ScrollTextPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::ScrollText, "TabScrollText", "Scroll Text")
{
    auto *grid = new QGridLayout(this);
    const struct
    {
        const char *name;
        const char *label;
    } spins[] = {
        {"SpinEditNbChar", "Nb char by row on font picture :"},
        {"SpinEditBitmapFontWidth", "Bitmap Font Width :"},
        {"SpinEditBitmapFontHeight", "Bitmap Font Height :"},
        {"SpinEditTextScrollSpeed", "Scroll Speed :"},
    };
    // `line` is the next free grid row, and each addition that ends a row post-increments it. The
    // spin boxes take rows 0 to 3, the text row 4, the delay row 5 and the note row 6.
    int line = 0;
    for (const auto &field : spins) {
        QSpinBox *shown = spin(field.name);
        grid->addWidget(label(field.label, shown), line, 0, Qt::AlignRight);
        grid->addWidget(shown, line++, 1);
    }
    QLineEdit *text = edit("EditScrollText");
    grid->addWidget(label("Text to display :", text), line, 0, Qt::AlignRight);
    grid->addWidget(text, line++, 1, 1, 2);
    QSpinBox *delay = spin("SpinEditTextScrollDelay");
    QPushButton *apply = button("ButtonApplyScrollText", "Apply");
    connect(apply, &QPushButton::clicked, &palette, [&palette] { palette.ApplyScrollText(); });
    grid->addWidget(label("Delay :", delay), line, 0, Qt::AlignRight);
    // The delay and its "ms" share column 1 of row 5, and Apply sits beside them in column 2 of
    // the same row.
    grid->addLayout(row({delay, label("ms")}), line, 1);
    grid->addWidget(apply, line++, 2);
    auto *note = label("(if empty will look for file <gameinfodir>\\gamename.info to  find "
                       "information to  display , if not found will display game title )");
    note->setWordWrap(true);
    grid->addWidget(note, line++, 0, 1, 3);
    // The stretch goes on the first unused row (7), which pushes the rows above to the top.
    grid->setRowStretch(line, 1);
}
