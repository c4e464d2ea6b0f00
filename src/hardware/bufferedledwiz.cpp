/*
 * Keeps a pending LedWizBoardState for each board and passes it on through the send hooks of the
 * subclass. openBoard turns a device number into a board number, or 0 when the board is unknown or
 * not open, and each device-specific call returns on 0. SB, PB and PULSE only edit the pending
 * state, and APPLY sends banks and then profiles to every open board. SBA and PBA overwrite one
 * board's banks or profiles and send them at once.
 */
#include "hardware/bufferedledwiz.h"

int BufferedLedWiz::openBoard(quint8 device) const
{
    const int board = LedWiz::boardForDevice(device);
    return board != 0 && isOpen(board) ? board : 0;
}

void BufferedLedWiz::SB(quint8 device, int output)
{
    const int board = openBoard(device);
    if (board == 0 || output < 1 || output > LedWiz::Outputs)
        return;
    // Output 10 lands in bank (10 - 1) / 8 = 1, bit 9 % 8 = 1, so banks[1] gains 0x02.
    m_pending[board - 1].banks[(output - 1) / 8] |= quint8(1u << ((output - 1) % 8));
}

void BufferedLedWiz::PB(quint8 device, int output, quint8 profile)
{
    const int board = openBoard(device);
    if (board == 0 || output < 1 || output > LedWiz::Outputs || !LedWiz::isKnownProfile(profile))
        return;
    m_pending[board - 1].profiles[output - 1] = quint8(LedWiz::userProfile(profile));
}

void BufferedLedWiz::SBCLEAR()
{
    // The clears reach every board, open or not, and send nothing until APPLY.
    for (LedWizBoardState &state : m_pending)
        state.banks.fill(0);
}

void BufferedLedWiz::PBCLEAR()
{
    for (LedWizBoardState &state : m_pending)
        state.profiles.fill(0);
}

void BufferedLedWiz::APPLY()
{
    for (int board = 1; board <= LedWiz::Boards; ++board) {
        if (!isOpen(board))
            continue;
        sendBanks(board, m_pending[board - 1]);
        sendProfiles(board, m_pending[board - 1]);
    }
}

void BufferedLedWiz::PULSE(quint8 device, quint8 pulse)
{
    if (const int board = openBoard(device))
        m_pending[board - 1].pulse = pulse;
}

void BufferedLedWiz::SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse)
{
    const int board = openBoard(device);
    if (board == 0)
        return;
    LedWizBoardState &state = m_pending[board - 1];
    state.banks = {bank1, bank2, bank3, bank4};
    // The pulse is stored alongside the banks because sendBanks sends both together.
    state.pulse = pulse;
    sendBanks(board, state);
}

void BufferedLedWiz::PBA(quint8 device, const LedWizProfiles &profiles)
{
    const int board = openBoard(device);
    if (board == 0)
        return;
    // A byte the board does not know would shift the outputs after it: such a call
    // goes nowhere rather than in part.
    for (quint8 profile : profiles) {
        if (!LedWiz::isKnownProfile(profile))
            return;
    }
    LedWizBoardState &state = m_pending[board - 1];
    for (size_t i = 0; i < profiles.size(); ++i)
        state.profiles[i] = quint8(LedWiz::userProfile(profiles[i]));
    sendProfiles(board, state);
}

const LedWizBoardState &BufferedLedWiz::pending(int board) const
{
    return m_pending[board - 1];
}
