#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class OptionsPage;
}

// "Options": list browsing, loading screen and missing marquees, the exit password
// and the start game, the smart game-name display and the intro video.
class OptionsPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit OptionsPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~OptionsPage() override;

    void updateStates() override;
    void applyScreenSaverLook(const WindowRules::ScreenSaverLook &look) override;

private:
    bool pickLoadingScreen();
    void CheckBoxLoadScreenClick(bool checked);
    void ButtonDefinePasswordClick();
    void ButtonVgameListClick();

    std::unique_ptr<Ui::OptionsPage> m_ui;
};
