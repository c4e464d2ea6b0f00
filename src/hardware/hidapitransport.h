#pragma once

#include "hardware/ledwiztransport.h"

#include <array>
#include <QElapsedTimer>

// LED-Wiz boards through hidapi (hidraw on Linux). The only code that touches hidapi.
class HidApiTransport : public LedWizTransport
{
public:
    HidApiTransport();
    ~HidApiTransport() override;

    QList<Board> boards() override;
    bool open(int unit, QString *error) override;
    bool write(int unit, const QByteArray &report) override;
    void close(int unit) override;

    // Tries to open a board that is not open yet, then closes it again; false with
    // the reason when it cannot be opened.
    bool canOpen(int unit, QString *error);

private:
    // The board list, enumerated again when it is older than a second: a playback
    // opens sixteen devices in a row, the live preview at every tick.
    const QList<Board> &currentBoards();

    bool m_initialised = false;
    std::array<void *, 16> m_handles{};
    QList<Board> m_boards;
    QElapsedTimer m_boardsAge;
};
