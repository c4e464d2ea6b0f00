#pragma once

#include "hardware/bufferedledwiz.h"

#include <QObject>

// The boards shown on screen: keeps what each board was last sent, so that a
// cabinet builder can design and test scripts without hardware and see what the
// real boards got. It opens only while the virtual board window is shown, so that
// with the window closed a missing board is reported as missing.
class VirtualLedWiz : public QObject, public BufferedLedWiz
{
    Q_OBJECT

public:
    explicit VirtualLedWiz(QObject *parent = nullptr);

    int Init(quint8 device) override;
    void FreeAll() override;
    QString initFailure(quint8 device) const override;

    void setActive(bool active);
    bool isActive() const { return m_active; }

    // What board 1-16 shows now, and whether it was ever sent anything.
    const LedWizBoardState &shown(int board) const;
    bool wasUsed(int board) const;

Q_SIGNALS:
    // A board's lamps changed.
    void changed(int board);

protected:
    bool isOpen(int board) const override;
    void sendBanks(int board, const LedWizBoardState &state) override;
    void sendProfiles(int board, const LedWizBoardState &state) override;

private:
    bool m_active = false;
    std::array<bool, LedWiz::Boards> m_open{};
    std::array<bool, LedWiz::Boards> m_used{};
    std::array<LedWizBoardState, LedWiz::Boards> m_shown;
};
