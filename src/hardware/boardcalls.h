#pragma once

#include "hardware/ledwizdevice.h"

#include <QString>

class BoardWiring;

// The hardware tab's conversations with a board.
namespace BoardCalls {

constexpr int TestDurationMs = 10000;

// Lights all 32 outputs of `board` with their profiles for ten seconds, then
// darkens and releases it. False, with the message to show, when the board cannot
// be opened; nothing is sent then.
bool test(LedWizDevice &device, int board, const BoardWiring &wiring, const PauseFunction &pause,
          QString *error);

// The real-time view: every output on with its profile, or all dark and released.
void realTimeOn(LedWizDevice &device, int board, const BoardWiring &wiring);
void realTimeOff(LedWizDevice &device);

// Sends one output's new profile (no Init: a board that is not open ignores it).
void sendProfile(LedWizDevice &device, int board, int output, int profile);

} // namespace BoardCalls
