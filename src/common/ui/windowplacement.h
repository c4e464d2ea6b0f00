#pragma once

class QWidget;

// Puts a window in the middle of the screen it is on (its available part, without
// the task bar), as the tools' main windows and the password dialog open.
void centreOnScreen(QWidget *window);
