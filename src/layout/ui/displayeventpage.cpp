/*
 * Builds the Display Event tab on a three-column grid: a full-width combo box of display
 * conditions, a blink check box, and two spin boxes for the visible and hidden blink times with
 * their ms units.
 */
#include "layout/ui/displayeventpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

DisplayEventPage::DisplayEventPage(TPalette &palette)
    : PalettePage(palette, PaletteTab::DisplayEvent, "TabDisplayEvent", "Display Event")
{
    auto *grid = new QGridLayout(this);
    QComboBox *event =
        combo("ComboBoxDisplayEvent",
              {"Always displayed.", "User move to a next game in the list",
               "User move to a previous game in the list", "User is on the last game in the list",
               "User is on the first game in the list", "No user action is performed ",
               "Always except when the User is on the last game in the list",
               "Always except when the User is on the first game in the list", ""});
    grid->addWidget(label("The image is displayed  when :", event), 0, 0, 1, 3);
    grid->addWidget(event, 1, 0, 1, 3);
    grid->addWidget(check("CheckBoxBlink", "the object blink "), 2, 0, 1, 3);
    QSpinBox *visible = spin("SpinEditVisibleBlink");
    QSpinBox *hidden = spin("SpinEditHiddenBlink");
    // Captions sit right-aligned in column 0 so they end against their spin boxes.
    grid->addWidget(label("visible for :", visible), 3, 0, Qt::AlignRight);
    grid->addWidget(visible, 3, 1);
    grid->addWidget(label("ms "), 3, 2);
    grid->addWidget(label("Hidden for :", hidden), 4, 0, Qt::AlignRight);
    grid->addWidget(hidden, 4, 1);
    grid->addWidget(label("ms"), 4, 2);
    // Column 2, holding the units, takes the spare width and empty row 5 the spare height, so the
    // rest keeps its natural size at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);
}
