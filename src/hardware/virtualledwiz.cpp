/*
 * Stands in for boards on screen: Init opens a board only while the window has made it active.
 * Each send stores its part of the state for the window and emits changed, which repaints.
 */
#include "hardware/virtualledwiz.h"

VirtualLedWiz::VirtualLedWiz(QObject *parent) : QObject(parent) {}

int VirtualLedWiz::Init(quint8 device)
{
    const int board = LedWiz::boardForDevice(device);
    // Device numbers that map to no board, and any board while inactive, fail to open.
    if (board == 0 || !m_active)
        return 0;
    m_open[board - 1] = true;
    return 1;
}

void VirtualLedWiz::FreeAll()
{
    // Like a real board, the lamps keep what they were last sent.
    m_open.fill(false);
}

QString VirtualLedWiz::initFailure(quint8 device) const
{
    // Gives a reason only for valid device numbers while inactive; otherwise it returns an empty
    // string.
    if (!m_active && LedWiz::boardForDevice(device) != 0)
        return QStringLiteral("the virtual board is not shown");
    return {};
}

void VirtualLedWiz::setActive(bool active)
{
    m_active = active;
    // Deactivating closes all boards, but what they show is kept.
    if (!active)
        m_open.fill(false);
}

const LedWizBoardState &VirtualLedWiz::shown(int board) const
{
    return m_shown[board - 1];
}

bool VirtualLedWiz::wasUsed(int board) const
{
    return m_used[board - 1];
}

bool VirtualLedWiz::isOpen(int board) const
{
    return m_open[board - 1];
}

void VirtualLedWiz::sendBanks(int board, const LedWizBoardState &state)
{
    // Only banks and pulse are copied; the profiles keep what the last profile send set.
    m_shown[board - 1].banks = state.banks;
    m_shown[board - 1].pulse = state.pulse;
    m_used[board - 1] = true;
    Q_EMIT changed(board);
}

void VirtualLedWiz::sendProfiles(int board, const LedWizBoardState &state)
{
    m_shown[board - 1].profiles = state.profiles;
    m_used[board - 1] = true;
    Q_EMIT changed(board);
}
