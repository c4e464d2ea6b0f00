/*
 * Builds the palette's Reflection tab: a heading, then four fields for the source rectangle's X,
 * Y, W and H in a two-by-two block, and an Apply button that calls the palette's ApplyReflection.
 */
#include "layout/ui/reflectionpage.h"

#include "layout/ui/palettedlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ReflectionPage::ReflectionPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::Reflection, "TabReflection", "Reflection")
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(label("Reflection source  :"), 0, 0, 1, 4);
    addFields(grid,
              {
                  {"Editsrcx", "X :", 1, 0},
                  {"Editsrcy", "Y :", 1, 2},
                  {"Editsrcw", "W :", 2, 0},
                  {"Editsrch", "H :", 2, 2},
              },
              70);
    QPushButton *apply = button("ButtonApplyReflection", "Apply");
    // The connection's context is the palette, so the button stops calling it once the palette is
    // destroyed.
    connect(apply, &QPushButton::clicked, &palette, [&palette] { palette.ApplyReflection(); });
    grid->addWidget(apply, 3, 3);
    // Column 4 and row 4 are empty; stretching them keeps the fields packed at the top left as the
    // tab grows.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
}
