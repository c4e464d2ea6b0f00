#include "hardware/ui/gamesettingspage.h"

#include <QLabel>
#include <QVBoxLayout>

GameSettingsPage::GameSettingsPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Per-game LED settings come in a later version."), this));
    layout->addStretch();
}
