#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

class QCheckBox;
namespace Ui {
class GeneralPage;
}

// "General": video mode, sorting, sounds, the configuration kind, the access
// boxes that show further tabs, and the control type.
class GeneralPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit GeneralPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~GeneralPage() override;

    // The access boxes `CheckBox1`, `CheckBox2`, `CheckBox4` and `CheckBox5`, by number.
    QCheckBox *accessBox(int number) const;
    void applyScreenSaverLook(const WindowRules::ScreenSaverLook &look) override;

Q_SIGNALS:
    void accessChanged(int number);

private:
    void btPurgeGameListClick();

    std::unique_ptr<Ui::GeneralPage> m_ui;
};
