#pragma once

#include <array>
#include <functional>
#include <QString>
#include <QtGlobal>

// Facts about LED-Wiz boards that every part of Lampwright shares.
namespace LedWiz {

constexpr int Boards = 16;
constexpr int Outputs = 32;
// Board N (1-16, as the user counts them) answers as device 239 + N.
constexpr int FirstDevice = 240;
constexpr int LastDevice = 255;
constexpr int DefaultPulse = 2;

constexpr int deviceForBoard(int board)
{
    return board + 239;
}

// The board (1-16) of a device number, or 0 when the number names no board.
constexpr int boardForDevice(int device)
{
    return device >= FirstDevice && device <= LastDevice ? device - 239 : 0;
}

// The profiles a board understands: 0 (dark, where a fade can end) and the
// brightness levels 1-48, then the four effects, numbered 49-52 by the user and
// 129-132 by the board itself. Any other byte means something else to a board: 64
// starts a state report, and the outputs after it would shift.
constexpr bool isKnownProfile(int value)
{
    return (value >= 0 && value <= 52) || (value >= 129 && value <= 132);
}

// A known profile as the user numbers it: the board's effect codes 129-132 become
// 49-52, everything else stays.
constexpr int userProfile(int value)
{
    return value >= 129 && value <= 132 ? value - 80 : value;
}

constexpr bool isBoard(int board)
{
    return board >= 1 && board <= Boards;
}

// "profile 64 is not one a LED-Wiz board knows (0 to 52, or 129 to 132)", for
// the messages of every reader that refuses one.
QString unknownProfile(int value);

} // namespace LedWiz

// One profile per output, outputs 1-32 in order: 1-48 brightness, 49-52 effects.
using LedWizProfiles = std::array<quint8, LedWiz::Outputs>;

// Waits the given number of milliseconds. The window keeps its virtual board
// repainting meanwhile; tests and dry runs record the pause instead of waiting.
using PauseFunction = std::function<void(int ms)>;

// What Lampwright asks of the LED-Wiz boards. Every call accepts a board that is
// absent or not open, an Init of a board already open and a FreeAll with nothing
// open: only the board test looks at a result.
class LedWizDevice
{
public:
    virtual ~LedWizDevice();

    // Opens the board; non-zero when it can be used.
    virtual int Init(quint8 device) = 0;
    // Marks an output on; takes effect at the next APPLY.
    virtual void SB(quint8 device, int output) = 0;
    // Sets an output's profile; takes effect at the next APPLY.
    virtual void PB(quint8 device, int output, quint8 profile) = 0;
    virtual void SBCLEAR() = 0;
    virtual void PBCLEAR() = 0;
    // Sends the pending marks and profiles of every open board.
    virtual void APPLY() = 0;
    virtual void PULSE(quint8 device, quint8 pulse) = 0;
    // All 32 on/off states at once: bank 1 bit 0 is output 1, bank 4 bit 7 output 32.
    virtual void SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse) = 0;
    virtual void PBA(quint8 device, const LedWizProfiles &profiles) = 0;
    // Releases every open board; Init may follow again.
    virtual void FreeAll() = 0;

    // Why the last Init of this device returned zero, in the user's words; empty
    // when it did not fail or the device cannot tell.
    virtual QString initFailure(quint8 device) const;
};
