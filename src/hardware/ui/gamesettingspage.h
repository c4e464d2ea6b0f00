#pragma once

#include "hardware/ui/lampwrightpage.h"

// "LED-Wiz Game Settings": the per-game LED files. Its controls come with the game
// settings work; for now the tab is there so that showing it saves a changed board.
class GameSettingsPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit GameSettingsPage(LampwrightContext *context, QWidget *parent = nullptr);
};
