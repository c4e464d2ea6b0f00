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
    // The text edited by hand and not saved.
    QString unsavedWork() const override;
    bool saveUnsavedWork() override;

private:
    void MemoGPWizChange();
    void btGenerateGPWizClick();
    void btSaveGPWIZClick();

    // The lines to control.gpwiz; false after saying why they could not be written.
    bool write(const QStringList &lines);
    // The text as it stands, written; "Save modification" is then disabled.
    bool saveText();

    std::unique_ptr<Ui::GpWizPage> m_ui;
};
