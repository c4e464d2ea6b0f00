/*
 * Lays out the General tab on a grid: the X, Y, W and H fields, the configuration text, the list
 * controls, and the alignment choice with an Apply button that writes the palette's Apply group.
 * The controls are only created and named here; their values come through the palette's binding
 * table. showKind shows or hides the list controls, the alignment and the text, each together with
 * its label, according to what the object's kind uses.
 */
#include "layout/ui/palettegeneralpage.h"

#include "layout/ui/palettedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

PaletteGeneralPage::PaletteGeneralPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::General, "TabGeneral", "General")
{
    auto *grid = new QGridLayout(this);
    // Two fields per row, each with its label in column 0 or 2 and the field beside it, every
    // field at most 70 pixels wide.
    addFields(grid,
              {
                  {"EditX", "X :", 0, 0},
                  {"EditY", "Y :", 0, 2},
                  {"EditW", "W :", 1, 0},
                  {"EditH", "H :", 1, 2},
              },
              70);
    QLineEdit *text = edit("EditText");
    m_text = text;
    grid->addWidget(label("Text  for the configuration tool :", text), 2, 0, 1, 4);
    grid->addWidget(text, 3, 0, 1, 4);
    QSpinBox *nbItems = spin("SpinEditNbItems");
    QSpinBox *offset = spin("SpinEditOffset");
    grid->addWidget(label("Nb Items :", nbItems), 4, 0, Qt::AlignRight);
    grid->addWidget(nbItems, 4, 1);
    grid->addWidget(label("Space between items:", offset), 4, 2, Qt::AlignRight);
    grid->addWidget(offset, 4, 3);
    QCheckBox *fixSelection = check("CheckBoxFixSelection", "Fix Selection");
    QSpinBox *selectionPos = spin("SpinEditSelectionPos");
    grid->addWidget(fixSelection, 5, 0, 1, 2);
    grid->addWidget(label("Selection Position :", selectionPos), 5, 2, Qt::AlignRight);
    grid->addWidget(selectionPos, 5, 3);
    QCheckBox *foreground = check("CheckBoxSelectionForeground", "Selection ForeGround");
    QCheckBox *includeOffset = check("CheckBoxIncludeOffset", "Include space in selection");
    grid->addWidget(foreground, 6, 0, 1, 2);
    grid->addWidget(includeOffset, 6, 2, 1, 2);
    QComboBox *align = combo("ComboBoxAlign", {"LEFT", "RIGHT", "CENTER"});
    m_align = align;
    QPushButton *apply = button("ButtonApplyGeneral", "Apply");
    // Apply's default showErrors shows a failed conversion in a message box.
    connect(apply, &QPushButton::clicked, &palette, [&palette] { palette.Apply(); });
    grid->addWidget(label("Alignment :", align), 7, 0, Qt::AlignRight);
    grid->addWidget(align, 7, 1);
    grid->addWidget(apply, 7, 3);
    // Row 8 takes the spare height, so the controls stay at the top.
    grid->setRowStretch(8, 1);
    // The controls that showKind shows only for kinds using the list group.
    m_listControls = {nbItems, offset, fixSelection, selectionPos, foreground, includeOffset};
}

void PaletteGeneralPage::showKind(LayoutKind kind)
{
    for (QWidget *control : std::as_const(m_listControls))
        setShown(control, LayoutSlots::uses(kind, PaletteGroup::ListControls));
    setShown(m_align, LayoutSlots::uses(kind, PaletteGroup::Alignment));
    setShown(m_text, LayoutSlots::uses(kind, PaletteGroup::ConfigText));
}
