#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class PluginsPage;
}

// "Plug'ins" (under "Avancés"): the plug-in folder, the plug-ins found there and
// the configuration's active plug-ins, in the order the front end uses them.
class PluginsPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit PluginsPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~PluginsPage() override;

    void showSettings() override;

private:
    void btFolderPluginClick();

    std::unique_ptr<Ui::PluginsPage> m_ui;
};
