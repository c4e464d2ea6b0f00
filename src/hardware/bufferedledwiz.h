#pragma once

#include "hardware/ledwizdevice.h"

// The state of one board: the on/off banks, the pulse speed and the 32 profiles.
// A board starts dark, every output at full brightness once switched on.
struct LedWizBoardState
{
    std::array<quint8, 4> banks{};
    quint8 pulse = LedWiz::DefaultPulse;
    LedWizProfiles profiles = [] {
        LedWizProfiles full;
        full.fill(48);
        return full;
    }();

    bool isOn(int output) const { return banks[(output - 1) / 8] & (1u << ((output - 1) % 8)); }
};

// The pending-state half of a board driver, shared by the USB boards and the
// virtual board so that both light exactly the same outputs: SB, PB and PULSE
// change the pending state of a board, APPLY sends it, SBA and PBA send at once.
// Calls for a board that is not open are dropped, as a real board would never
// see them, and so are profiles no board knows (LedWiz::isKnownProfile). The
// state keeps the effects as 49-52, whichever way they were given.
class BufferedLedWiz : public LedWizDevice
{
public:
    void SB(quint8 device, int output) override;
    void PB(quint8 device, int output, quint8 profile) override;
    void SBCLEAR() override;
    void PBCLEAR() override;
    void APPLY() override;
    void PULSE(quint8 device, quint8 pulse) override;
    void SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse) override;
    void PBA(quint8 device, const LedWizProfiles &profiles) override;

    // The pending state of board 1-16.
    const LedWizBoardState &pending(int board) const;

protected:
    virtual bool isOpen(int board) const = 0;
    // Send the banks and pulse of `state`, then its profiles, to an open board.
    virtual void sendBanks(int board, const LedWizBoardState &state) = 0;
    virtual void sendProfiles(int board, const LedWizBoardState &state) = 0;

private:
    // The board of a device that is open, or 0.
    int openBoard(quint8 device) const;

    std::array<LedWizBoardState, LedWiz::Boards> m_pending;
};
