#pragma once

#include "wizard/ui/steppage.h"

#include <memory>

class MessageSlots;

namespace Ui {
class FinishPage;
}

// Step 6: the name of the multi-configuration, and Finish.
class FinishPage : public StepPage
{
    Q_OBJECT

public:
    FinishPage(WizardSession &session, const MessageSlots &messages, QWidget *parent = nullptr);
    ~FinishPage() override;

    void refresh() override;

Q_SIGNALS:
    // Every file was written: the wizard's work is done.
    void generated();

private:
    void ButtonFinishClick();

    std::unique_ptr<Ui::FinishPage> m_ui;
    const MessageSlots &m_messages;
};
