/*
 * Builds the Action tab: a caption, a combo box of the actions a click on the zone can trigger,
 * and two red notes, stacked vertically.
 */
#include "layout/ui/actionpage.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

ActionPage::ActionPage(TPalette &palette) : PalettePage(palette, PaletteTab::Action, "TabAction", "Action")
{
    auto *layout = new QVBoxLayout(this);
    // The entries follow the action keywords of the binding table, the empty one last.
    QComboBox *action =
        combo("ComboBoxAction", {"Go Next Game ", "Go Previous Game", "Go Next Page", "Go Previous Page",
                                 "Run Game / Enter config", "Go Back in config tree", "Exit Zorbit", ""});
    layout->addWidget(label("Action to perfom when click on this zone :", action));
    layout->addWidget(action);
    layout->addWidget(redLabel("LabelClickNote", "NOTE : Clickzone works only with Horizontal Layouts"));
    layout->addWidget(redLabel("LabelClickNote2", "used  with Horizontal Screen Orientation."));
    // The stretch takes the spare height so the widgets stay packed at the top of the tab.
    layout->addStretch();
}
