/*
 * Defines the default destructor of the abstract LED-Wiz board transport.
 */
#include "hardware/ledwiztransport.h"

LedWizTransport::~LedWizTransport() = default;
