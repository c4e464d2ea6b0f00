/*
 * Holds the base device's out-of-line destructor, its default empty Init failure reason and the
 * shared unknown-profile message.
 */
#include "hardware/ledwizdevice.h"

LedWizDevice::~LedWizDevice() = default;

QString LedWizDevice::initFailure(quint8) const
{
    return {};
}

QString LedWiz::unknownProfile(int value)
{
    return QStringLiteral("profile %1 is not one a LED-Wiz board knows (0 to 52, or 129 to 132)").arg(value);
}
