/*
 * Drives real boards through a transport, spacing reports at least m_spacing ms apart per board.
 * Each board's Unit tracks whether it is open, its last open failure, its last report time and
 * whether its profile pointer is known to be at output 1. sendProfiles depends on that pointer and
 * sends an SBA report first whenever it is unknown.
 */
#include "hardware/usbledwiz.h"

#include "hardware/ledwiztransport.h"

#include <memory>
#include <QElapsedTimer>
#include <QThread>

UsbLedWiz::UsbLedWiz(LedWizTransport *transport, int reportSpacingMs, Clock clock, Sleep sleep)
    : m_transport(transport), m_spacing(reportSpacingMs), m_clock(std::move(clock)), m_sleep(std::move(sleep))
{
    // Without injected functions, a shared QElapsedTimer gives the time and QThread::msleep gives
    // the wait.
    if (!m_clock) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
    if (!m_sleep)
        m_sleep = [](int ms) { QThread::msleep(ulong(ms)); };
}

void UsbLedWiz::setReportSpacing(int ms)
{
    // Negative spacing becomes 0, which means no waiting.
    m_spacing = qMax(0, ms);
}

int UsbLedWiz::Init(quint8 device)
{
    const int board = LedWiz::boardForDevice(device);
    if (board == 0)
        return 0;
    Unit &unit = m_units[board - 1];
    // A board that is already open is not opened again.
    if (unit.open)
        return 1;
    QString error;
    if (!m_transport->open(board, &error)) {
        unit.failure = error;
        return 0;
    }
    // A fresh Unit clears the old failure, the pointer state and the last report time, so the
    // first report after opening does not wait.
    unit = Unit{};
    unit.open = true;
    return 1;
}

void UsbLedWiz::FreeAll()
{
    // Only open boards are closed on the transport. Init resets each Unit when it opens it again.
    for (int board = 1; board <= LedWiz::Boards; ++board) {
        if (m_units[board - 1].open)
            m_transport->close(board);
        m_units[board - 1].open = false;
    }
}

QString UsbLedWiz::initFailure(quint8 device) const
{
    const int board = LedWiz::boardForDevice(device);
    if (board == 0)
        return QStringLiteral("device %1 is not a LED-Wiz device number (240 to 255)").arg(device);
    return m_units[board - 1].open ? QString() : m_units[board - 1].failure;
}

quint8 UsbLedWiz::deviceProfile(quint8 profile)
{
    // The effects move up by 80: 49 becomes 129 and 52 becomes 132.
    if (profile >= 49 && profile <= 52)
        return quint8(profile + 80);
    // Never sent as such: an unknown byte would shift the board's outputs.
    return LedWiz::isKnownProfile(profile) ? profile : 0;
}

bool UsbLedWiz::isOpen(int board) const
{
    return m_units[board - 1].open;
}

void UsbLedWiz::sendBanks(int board, const LedWizBoardState &state)
{
    // Nine bytes: byte 0 stays 0, and bytes 1-8 carry the report.
    QByteArray report(9, '\0');
    report[1] = char(64);
    for (int bank = 0; bank < 4; ++bank)
        report[2 + bank] = char(state.banks[bank]);
    report[6] = char(state.pulse);
    // A failed write leaves the pointer unknown, so the next profile send tries an SBA first.
    m_units[board - 1].pointerAtStart = sendReport(board, report);
}

void UsbLedWiz::sendProfiles(int board, const LedWizBoardState &state)
{
    Unit &unit = m_units[board - 1];
    if (!unit.pointerAtStart) {
        sendBanks(board, state);
        // If that SBA fails too, no profiles are sent.
        if (!unit.pointerAtStart)
            return;
    }
    // Four reports carry eight profiles each. After all four succeed the pointer stays marked at
    // the start, so the next call sends no SBA first.
    for (int group = 0; group < 4; ++group) {
        QByteArray report(9, '\0');
        for (int i = 0; i < 8; ++i)
            report[1 + i] = char(deviceProfile(state.profiles[group * 8 + i]));
        if (!sendReport(board, report)) {
            // Part of a group went out: where the board stands is unknown now.
            unit.pointerAtStart = false;
            return;
        }
    }
}

bool UsbLedWiz::sendReport(int board, const QByteArray &report)
{
    Unit &unit = m_units[board - 1];
    if (unit.lastReport >= 0) {
        const qint64 waited = m_clock() - unit.lastReport;
        // With spacing 10, a report at time 104 after one at 100 sleeps 6 ms first.
        if (waited < m_spacing)
            m_sleep(int(m_spacing - waited));
    }
    const bool sent = m_transport->write(board, report);
    // The time is recorded even when the write fails, so a retry is still spaced.
    unit.lastReport = m_clock();
    return sent;
}
