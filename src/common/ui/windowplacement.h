#pragma once

class QWidget;

// Puts a window in the middle of the screen it is on (its available part, without
// the task bar), as the tools' main windows and the password dialog open. A window
// never starts partly off that area: one that is larger than it (a large scale
// factor on a small screen) starts at its top-left corner, so that its title, menu
// and tab bars stay within reach.
void centreOnScreen(QWidget *window);
