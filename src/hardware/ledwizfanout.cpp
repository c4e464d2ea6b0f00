/*
 * Forwards every board call, in list order, to each device it holds. The fan-out never deletes
 * them. Commands and releases reach all devices without exception. `Init` and `initFailure`
 * combine the answers, so a caller sees a single device that opens when any member does and
 * explains the first failure found.
 */
#include "hardware/ledwizfanout.h"

LedWizFanOut::LedWizFanOut(QList<LedWizDevice *> devices) : m_devices(std::move(devices)) {}

int LedWizFanOut::Init(quint8 device)
{
    // Every device is asked even after one succeeds, so each opens its board; the result is 1 if
    // any returned non-zero, else 0.
    int result = 0;
    for (LedWizDevice *target : m_devices) {
        if (target->Init(device) != 0)
            result = 1;
    }
    return result;
}

void LedWizFanOut::SB(quint8 device, int output)
{
    for (LedWizDevice *target : m_devices)
        target->SB(device, output);
}

void LedWizFanOut::PB(quint8 device, int output, quint8 profile)
{
    for (LedWizDevice *target : m_devices)
        target->PB(device, output, profile);
}

void LedWizFanOut::SBCLEAR()
{
    for (LedWizDevice *target : m_devices)
        target->SBCLEAR();
}

void LedWizFanOut::PBCLEAR()
{
    for (LedWizDevice *target : m_devices)
        target->PBCLEAR();
}

void LedWizFanOut::APPLY()
{
    for (LedWizDevice *target : m_devices)
        target->APPLY();
}

void LedWizFanOut::PULSE(quint8 device, quint8 pulse)
{
    for (LedWizDevice *target : m_devices)
        target->PULSE(device, pulse);
}

void LedWizFanOut::SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse)
{
    for (LedWizDevice *target : m_devices)
        target->SBA(device, bank1, bank2, bank3, bank4, pulse);
}

void LedWizFanOut::PBA(quint8 device, const LedWizProfiles &profiles)
{
    for (LedWizDevice *target : m_devices)
        target->PBA(device, profiles);
}

void LedWizFanOut::FreeAll()
{
    for (LedWizDevice *target : m_devices)
        target->FreeAll();
}

QString LedWizFanOut::initFailure(quint8 device) const
{
    // Devices are checked in the order given, and the first non-empty reason is returned; empty
    // when none gives one.
    for (const LedWizDevice *target : m_devices) {
        const QString reason = target->initFailure(device);
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}
