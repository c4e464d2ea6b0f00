#pragma once

#include <QWidget>

struct LampwrightContext;

// "GP49-Wiz Game Settings": the joystick modes of `control.gpwiz`. Its controls
// come with the GP49-Wiz work; for now the tab is there so that showing it saves a
// changed board.
class GpWizPage : public QWidget
{
    Q_OBJECT

public:
    explicit GpWizPage(LampwrightContext *context, QWidget *parent = nullptr);

    void showPage();

private:
    LampwrightContext *m_context;
};
