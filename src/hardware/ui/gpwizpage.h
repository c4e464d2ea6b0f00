#pragma once

#include "hardware/ui/lampwrightpage.h"

// "GP49-Wiz Game Settings": the joystick modes of `control.gpwiz`. Its controls
// come with the GP49-Wiz work; for now the tab is there so that showing it saves a
// changed board.
class GpWizPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit GpWizPage(LampwrightContext *context, QWidget *parent = nullptr);
};
