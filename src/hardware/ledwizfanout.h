#pragma once

#include "hardware/ledwizdevice.h"

#include <QList>

// Sends every call to several devices at once: the real boards and the virtual
// board on screen.
class LedWizFanOut : public LedWizDevice
{
public:
    explicit LedWizFanOut(QList<LedWizDevice *> devices);

    // Non-zero when any of the devices could open the board.
    int Init(quint8 device) override;
    void SB(quint8 device, int output) override;
    void PB(quint8 device, int output, quint8 profile) override;
    void SBCLEAR() override;
    void PBCLEAR() override;
    void APPLY() override;
    void PULSE(quint8 device, quint8 pulse) override;
    void SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse) override;
    void PBA(quint8 device, const LedWizProfiles &profiles) override;
    void FreeAll() override;
    // The reason of the first device that gives one: the real boards come first.
    QString initFailure(quint8 device) const override;

private:
    QList<LedWizDevice *> m_devices;
};
