#include "hardware/ui/lampwrightpage.h"

LampwrightPage::LampwrightPage(LampwrightContext *context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
}
