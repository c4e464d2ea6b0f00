#pragma once

#include "wizard/ui/steppage.h"

#include <memory>

namespace Ui {
class BasePage;
}

// Step 3: the working configuration every generated one is copied from.
class BasePage : public StepPage
{
    Q_OBJECT

public:
    explicit BasePage(WizardSession &session, QWidget *parent = nullptr);
    ~BasePage() override;

    void refresh() override;

private:
    void ButtonConfFileClick();
    void ButtonStep3nextClick();

    std::unique_ptr<Ui::BasePage> m_ui;
};
