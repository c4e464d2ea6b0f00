#pragma once

#include "modules/modulefolder.h"

#include <memory>
#include <QString>
#include <QWidget>

class AddConfigDialog;

namespace Ui {
class ModulesPage;
}

// The "Modules" tab: the modules of the plug'n play folder with their state, the
// switch button and the button that turns an existing configuration into a module.
class ModulesPage : public QWidget
{
    Q_OBJECT

public:
    explicit ModulesPage(const QString &frontEndFolder, QWidget *parent = nullptr);
    ~ModulesPage() override;

    // Re-reads the module folder into the list; the switch button waits for a new
    // selection.
    void ListModules();

    // Created with the page, so that a language file can translate it at start.
    AddConfigDialog *addConfigDialog() const { return m_addDialog; }

private:
    void ListBox1Click();
    void Button1Click();
    void Button3Click();
    QString selectedEntry() const;

    std::unique_ptr<Ui::ModulesPage> m_ui;
    ModuleFolder m_modules;
    AddConfigDialog *m_addDialog = nullptr;
};
