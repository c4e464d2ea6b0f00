#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class LedWizPage;
}

// "LED-Wiz ": what the cabinet's LEDs do while a game is chosen, during the screen
// saver, during a game and on front-end events.
class LedWizPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit LedWizPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~LedWizPage() override;

private:
    std::unique_ptr<Ui::LedWizPage> m_ui;
};
