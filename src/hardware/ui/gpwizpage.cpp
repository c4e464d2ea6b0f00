#include "hardware/ui/gpwizpage.h"

#include <QLabel>
#include <QVBoxLayout>

GpWizPage::GpWizPage(LampwrightContext *context, QWidget *parent) : LampwrightPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("GP49-Wiz joystick modes come in a later version."), this));
    layout->addStretch();
}
