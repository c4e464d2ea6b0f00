#pragma once

// A window needs a display. Started without one (a bare console, an SSH session),
// a tool says so on stderr and ends, instead of letting Qt abort.
// Call it before the QApplication is created; false means: return 1 from main.
bool haveDisplay(const char *programName);
