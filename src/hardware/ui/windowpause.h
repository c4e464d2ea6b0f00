#pragma once

#include "hardware/ledwizdevice.h"

// A pause that holds the window, as the board test and the playback do, but keeps
// painting: the virtual board shows each step and its effects move. Clicks and keys
// wait until the pause is over.
PauseFunction windowPause();

// Lets pending paints through between two calls that do not pause.
void repaintPending();
