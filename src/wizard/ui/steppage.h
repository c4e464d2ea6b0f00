#pragma once

#include <QWidget>

class WizardSession;

// One step of the wizard: a tab of the window that shows the session's state and
// asks the window to go to the step after or before it.
class StepPage : public QWidget
{
    Q_OBJECT

public:
    explicit StepPage(WizardSession &session, QWidget *parent = nullptr) : QWidget(parent), m_session(session)
    {
    }

    // Shows what the session holds, after a load or when the step comes up.
    virtual void refresh() {}

Q_SIGNALS:
    void nextRequested();
    void backRequested();

protected:
    WizardSession &m_session;
};
