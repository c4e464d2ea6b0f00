#pragma once

#include "common/suitetools.h"

#include <QString>

class QWidget;

// What every tool does at start, around its own main window.
namespace ToolStart {

// After the QApplication, before the main window: gives the tool its icon and its
// name on the desktop, and makes sure it works in a front-end folder. Started
// anywhere else (the home folder, from the menu), the tool says so and offers to
// open a front-end folder or a copy of the demo cabinet; the folder chosen becomes
// the current folder. False when the user quits instead: main then returns 0.
bool begin(SuiteTools::Tool tool);

// The file named on the tool's command line (its first argument), made absolute
// against the folder the tool was started in; empty when none is named. Asked
// before `begin`, which may change the current folder.
QString fileArgument();

// Shows the tool's main window for the first time, in the middle of its screen
// and never partly off it (see centreOnScreen), then does what `shown` does.
void show(QWidget *window);

// After the main window is shown. For the screenshots of the documentation and the
// test of an installed suite, not for users: when ZORBIT_GRAB_WINDOW names a PNG
// file, the window is drawn into it once the start-up is done (or the dialog it
// waits on, the language question say) and the tool ends at once, saving nothing;
// it prints the title of the window drawn. Without the variable, nothing happens.
void shown(QWidget *window);

} // namespace ToolStart
