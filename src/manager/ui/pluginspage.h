#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

class PluginConfigDialog;
namespace Ui {
class PluginsPage;
}

// "Plug'ins" (under "Avancés"): the plug-in folder, the plug-ins found there and
// the configuration's active plug-ins, in the order the front end uses them, with
// the parameters of each.
class PluginsPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit PluginsPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~PluginsPage() override;

    void showSettings() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btFolderPluginClick();
    void btTransfertPlugClick();
    void btRemovePlugClick();
    void ListBoxPlugactifClick();
    void btPlugCfgClick();
    // The plug-in files of the folder; a missing folder leaves the list as it was.
    void showAvailable();
    void showActive();
    // False, after saying why, for a name that cannot be a file name.
    bool isUsable(const QString &plugin);

    std::unique_ptr<Ui::PluginsPage> m_ui;
    PluginConfigDialog *m_dialog;
};
