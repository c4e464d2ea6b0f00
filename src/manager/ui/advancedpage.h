#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

class PluginsPage;
namespace Ui {
class AdvancedPage;
}

// "Avancés": emulator options and extensions, the game-list options, the
// plug-ins, the per-ROM command lines ("Exception"), the options of old front ends
// and the video buffers.
class AdvancedPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit AdvancedPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~AdvancedPage() override;

    PluginsPage *pluginsPage() const { return m_plugins; }

    void showSettings() override;
    void updateStates() override;
    void applyKindLook(const WindowRules::KindLook &look) override;

private:
    void BtAddExtClick();
    void Button3Click();
    void ButtonAddClick();
    void ButtonDelClick();
    void showRomCodes();

    std::unique_ptr<Ui::AdvancedPage> m_ui;
    PluginsPage *m_plugins;
    QString m_codesFolder; // the ROM folder the code list was taken from
};
