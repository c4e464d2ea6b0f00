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
    const struct
    {
        const char *name;
        const char *label;
        int row;
        int column;
    } fields[] = {
        {"Editsrcx", "X :", 1, 0},
        {"Editsrcy", "Y :", 1, 2},
        {"Editsrcw", "W :", 2, 0},
        {"Editsrch", "H :", 2, 2},
    };
    for (const auto &field : fields) {
        QLineEdit *shown = edit(field.name, 70);
        grid->addWidget(label(field.label, shown), field.row, field.column, Qt::AlignRight);
        grid->addWidget(shown, field.row, field.column + 1);
    }
    QPushButton *apply = button("ButtonApplyReflection", "Apply");
    connect(apply, &QPushButton::clicked, &palette, &TPalette::ApplyReflection);
    grid->addWidget(apply, 3, 3);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(4, 1);
}
