/*
 * Shows the module files of the plug'n play folder and lets the user switch one on or off, or add
 * one from an existing configuration. Every change goes through `ModuleFolder` and is followed by
 * `ListModules`. That call rebuilds the list from disk and disables the switch button until a row
 * is selected again. The button's caption follows the selected entry's state.
 */
#include "modules/ui/modulespage.h"

#include "common/ui/messagebox.h"
#include "modules/ui/addconfigdialog.h"
#include "modules/ui/modulelistdelegate.h"
#include "ui_modulespage.h"

ModulesPage::ModulesPage(const QString &frontEndFolder, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ModulesPage>()), m_modules(frontEndFolder),
      m_addDialog(new AddConfigDialog(frontEndFolder, this))
{
    m_ui->setupUi(this);
    // The delegate is parented to the list, which deletes it.
    m_ui->ListBox1->setItemDelegate(new ModuleListDelegate(m_ui->ListBox1));
    connect(m_ui->ListBox1, &QListWidget::itemSelectionChanged, this, &ModulesPage::ListBox1Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &ModulesPage::Button1Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &ModulesPage::Button3Click);
}

ModulesPage::~ModulesPage() = default;

void ModulesPage::ListModules()
{
    m_ui->ListBox1->clear();
    m_ui->ListBox1->addItems(m_modules.ListModules());
    // Clearing the list drops the selection, so the button would otherwise act on nothing.
    m_ui->Button1->setEnabled(false);
}

QString ModulesPage::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = m_ui->ListBox1->selectedItems();
    // Only the first selected item counts; its text is the module file's name.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void ModulesPage::ListBox1Click()
{
    // With no entry selected (an empty list, a click beside the rows) there is
    // nothing to switch.
    const QString entry = selectedEntry();
    if (entry.isEmpty()) {
        m_ui->Button1->setEnabled(false);
        return;
    }
    m_ui->Button1->setEnabled(true);
    m_ui->Button1->setText(ModuleFolder::isEnabled(entry) ? QStringLiteral("Disable / Désactiver")
                                                          : QStringLiteral("Enable / Activer"));
}

void ModulesPage::Button1Click()
{
    const QString entry = selectedEntry();
    if (entry.isEmpty())
        return;
    QString error;
    if (!m_modules.ToggleModule(entry, nullptr, &error))
        MessageBox::warning(this, error);
    // The list is rebuilt even after a failure, so it shows the folder as it now is.
    ListModules();
}

void ModulesPage::Button3Click()
{
    // A cancelled dialog changes nothing.
    if (!m_addDialog->run())
        return;
    QString error;
    if (!m_modules.AddModule(m_addDialog->configPath(), m_addDialog->picturePath(), m_addDialog->moduleName(),
                             &error))
        MessageBox::warning(this, error);
    ListModules();
}
