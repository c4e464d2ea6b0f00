#pragma once

#include "hardware/bufferedledwiz.h"

#include <array>
#include <functional>
#include <QString>

class LedWizTransport;

// Real LED-Wiz boards over USB. Each board takes 8-byte output reports: an SBA
// report (64, bank 1-4, pulse, 0, 0) and PBA reports of eight profiles each, which
// fill outputs 1-8, 9-16, 17-24 and 25-32 in turn.
class UsbLedWiz : public BufferedLedWiz
{
public:
    // Milliseconds since some fixed point, and a way to wait; tests pass their own.
    using Clock = std::function<qint64()>;
    using Sleep = std::function<void(int ms)>;

    static constexpr int DefaultReportSpacingMs = 10;

    explicit UsbLedWiz(LedWizTransport *transport, int reportSpacingMs = DefaultReportSpacingMs,
                       Clock clock = {}, Sleep sleep = {});

    int Init(quint8 device) override;
    void FreeAll() override;
    QString initFailure(quint8 device) const override;

    // Real boards garble reports that follow each other too closely.
    void setReportSpacing(int ms);

    // The byte that carries a profile: 0-48 as they are, the effects 49-52 (or
    // 129-132) as the board's codes 129-132; any other value as 0, dark.
    static quint8 deviceProfile(quint8 profile);

protected:
    bool isOpen(int board) const override;
    void sendBanks(int board, const LedWizBoardState &state) override;
    void sendProfiles(int board, const LedWizBoardState &state) override;

private:
    bool sendReport(int board, const QByteArray &report);

    struct Unit
    {
        bool open = false;
        // The board fills its outputs from the one after the last PBA report; an
        // SBA report puts it back to output 1. Unknown until the first SBA.
        bool pointerAtStart = false;
        qint64 lastReport = -1;
        QString failure;
    };

    LedWizTransport *m_transport;
    int m_spacing;
    Clock m_clock;
    Sleep m_sleep;
    std::array<Unit, LedWiz::Boards> m_units;
};
