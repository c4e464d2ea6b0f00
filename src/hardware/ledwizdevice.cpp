#include "hardware/ledwizdevice.h"

LedWizDevice::~LedWizDevice() = default;

QString LedWizDevice::initFailure(quint8) const
{
    return {};
}
