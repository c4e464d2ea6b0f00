#pragma once

#include "hardware/ui/lampwrightpage.h"

#include <memory>

namespace Ui {
class GpWizPage;
}

// "GP49-Wiz Game Settings": the joystick mode of every game, `control.gpwiz` in the
// front-end folder, generated from MAME's list and edited by hand.
class GpWizPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit GpWizPage(LampwrightContext *context, QWidget *parent = nullptr);
    ~GpWizPage() override;

    void showPage() override;

private:
    void MemoGPWizChange();
    void btGenerateGPWizClick();
    void btSaveGPWIZClick();

    QString gpwizPath() const;
    // The text as the file's lines; false after saying why it could not be written.
    bool write(const QStringList &lines);

    std::unique_ptr<Ui::GpWizPage> m_ui;
};
