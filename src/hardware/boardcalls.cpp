/*
 * Drives one board through LedWizDevice calls for the hardware tab, each public function first
 * turning the board number into its device number with LedWiz::deviceForBoard. lightAll queues
 * every output's profile from the wiring and its on state, then sends them with a single APPLY.
 * darkenAll clears the pending profiles and banks and applies that. test and realTimeOff both end
 * with the board dark before FreeAll releases it, while realTimeOn leaves it lit until realTimeOff
 * is called.
 */
#include "hardware/boardcalls.h"

#include "hardware/boardwiring.h"

namespace BoardCalls {

namespace {

void lightAll(LedWizDevice &device, quint8 number, const BoardWiring &wiring)
{
    for (int output = 1; output <= LedWiz::Outputs; ++output) {
        device.PB(number, output, quint8(wiring.profile(output)));
        device.SB(number, output);
    }
    device.APPLY();
}

void darkenAll(LedWizDevice &device)
{
    device.PBCLEAR();
    device.SBCLEAR();
    device.APPLY();
}

} // namespace

bool test(LedWizDevice &device, int board, const BoardWiring &wiring, const PauseFunction &pause,
          QString *error)
{
    const quint8 number = quint8(LedWiz::deviceForBoard(board));
    if (device.Init(number) == 0) {
        *error = QStringLiteral("LedWizard #%1 can not be initialised!").arg(board);
        const QString reason = device.initFailure(number);
        if (!reason.isEmpty())
            *error += QLatin1Char('\n') + reason;
        return false;
    }
    // The pending banks and profiles are cleared before the test pattern, so no state left from
    // earlier calls goes out with it.
    device.PBCLEAR();
    device.SBCLEAR();
    device.PULSE(number, LedWiz::DefaultPulse);
    lightAll(device, number, wiring);
    // The outputs stay lit for TestDurationMs (10000 ms) of the caller's pause before they are
    // darkened.
    pause(TestDurationMs);
    darkenAll(device);
    device.FreeAll();
    return true;
}

void realTimeOn(LedWizDevice &device, int board, const BoardWiring &wiring)
{
    const quint8 number = quint8(LedWiz::deviceForBoard(board));
    device.Init(number);
    lightAll(device, number, wiring);
}

void realTimeOff(LedWizDevice &device)
{
    darkenAll(device);
    device.FreeAll();
}

void sendProfile(LedWizDevice &device, int board, int output, int profile)
{
    const quint8 number = quint8(LedWiz::deviceForBoard(board));
    device.PB(number, output, quint8(profile));
    device.SB(number, output);
    device.APPLY();
}

} // namespace BoardCalls
