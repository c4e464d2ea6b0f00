/*
 * Lets the user pick the plug-in folder and keep the ordered list of active plug-ins in
 * settings().activePlugins. The available list is read from the folder each time the page is
 * shown. The active list mirrors activePlugins and is rebuilt after each add or remove, keeping
 * the selected row where it can. Picking a different folder clears activePlugins, and any picked
 * folder emits settingsChanged. The config button loads the selected plug-in's parameter file into
 * the page's PluginConfigDialog.
 */
#include "manager/ui/pluginspage.h"

#include "common/configsettings.h"
#include "common/messageslots.h"
#include "common/ui/messagebox.h"
#include "manager/plugins.h"
#include "manager/ui/pluginconfigdialog.h"
#include "ui_pluginspage.h"

#include <QFileInfo>

PluginsPage::PluginsPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::PluginsPage>()),
      m_dialog(new PluginConfigDialog(this))
{
    m_ui->setupUi(this);
    // The config button stays hidden until a row of the active list is selected.
    m_ui->btPlugCfg->hide();
    connect(m_ui->btFolderPlugin, &QPushButton::clicked, this, &PluginsPage::btFolderPluginClick);
    connect(m_ui->btTransfertPlug, &QPushButton::clicked, this, &PluginsPage::btTransfertPlugClick);
    connect(m_ui->btRemovePlug, &QPushButton::clicked, this, &PluginsPage::btRemovePlugClick);
    connect(m_ui->ListBoxPlugactif, &QListWidget::itemClicked, this, &PluginsPage::ListBoxPlugactifClick);
    // Listening to currentRowChanged as well as clicks also shows the button when the selection
    // moves by keyboard or by showActive.
    connect(m_ui->ListBoxPlugactif, &QListWidget::currentRowChanged, this,
            &PluginsPage::ListBoxPlugactifClick);
    connect(m_ui->btPlugCfg, &QPushButton::clicked, this, &PluginsPage::btPlugCfgClick);
}

PluginsPage::~PluginsPage() = default;

void PluginsPage::showSettings()
{
    showAvailable();
    showActive();
}

void PluginsPage::showEvent(QShowEvent *event)
{
    ManagerPage::showEvent(event);
    showAvailable();
}

void PluginsPage::btFolderPluginClick()
{
    const QString before = m_ui->EditPLUGINDIR->text();
    // A cancelled pick leaves the folder, the active list and the window untouched.
    if (!pickFolder(m_ui->EditPLUGINDIR))
        return;
    // The active plug-ins name files of the old folder; the folder already set,
    // however it is written, keeps them.
    if (!Plugins::sameFolder(before, m_ui->EditPLUGINDIR->text(), settings().frontEndFolder()))
        settings().activePlugins.clear();
    Q_EMIT settingsChanged();
}

void PluginsPage::btTransfertPlugClick()
{
    const QListWidgetItem *chosen = m_ui->FileListBoxPlug->currentItem();
    // The name is checked in this order: a selection exists, the name is usable (which warns on
    // failure), and Plugins::canActivate accepts it for the current list.
    if (!chosen || !isUsable(chosen->text()) ||
        !Plugins::canActivate(settings().activePlugins, chosen->text()))
        return;
    settings().activePlugins.append(chosen->text());
    showActive();
}

void PluginsPage::btRemovePlugClick()
{
    const int row = m_ui->ListBoxPlugactif->currentRow();
    // Rows of the active list match activePlugins one to one, so the row also indexes the settings
    // list.
    if (row < 0 || row >= settings().activePlugins.size())
        return;
    settings().activePlugins.removeAt(row);
    showActive();
}

void PluginsPage::ListBoxPlugactifClick()
{
    if (m_ui->ListBoxPlugactif->count() > 0 && m_ui->ListBoxPlugactif->currentRow() >= 0)
        m_ui->btPlugCfg->show();
}

void PluginsPage::btPlugCfgClick()
{
    const QListWidgetItem *chosen = m_ui->ListBoxPlugactif->currentItem();
    if (!chosen)
        return;
    // The folder is resolved the same way as in showAvailable, so the parameter file is looked up
    // next to the listed plug-ins.
    const QString folder = settings().resolve(settings().text(ConfigKey::PLUGINDIR));
    QString path;
    QString error;
    if (!Plugins::parameterFile(folder, chosen->text(), &path, &error)) {
        MessageBox::warning(window(), error);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        MessageBox::information(window(), QStringLiteral("No config file for this Plugin"));
        return;
    }
    if (!m_dialog->load(path, settings().frontEndFolder(), &error)) {
        MessageBox::error(window(), error);
        return;
    }
    m_dialog->open();
}

void PluginsPage::showAvailable()
{
    const QString folder = settings().resolve(settings().text(ConfigKey::PLUGINDIR));
    if (!QFileInfo(folder).isDir())
        return;
    // The selection is remembered by its text and found again by exact match after the reload. For
    // example, a selected "a.dll" that is still in the folder stays selected, and nothing is
    // selected when nothing was.
    const QString chosen =
        m_ui->FileListBoxPlug->currentItem() ? m_ui->FileListBoxPlug->currentItem()->text() : QString();
    m_ui->FileListBoxPlug->clear();
    m_ui->FileListBoxPlug->addItems(Plugins::available(folder));
    const QList<QListWidgetItem *> again = m_ui->FileListBoxPlug->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !again.isEmpty())
        m_ui->FileListBoxPlug->setCurrentItem(again.first());
}

void PluginsPage::showActive()
{
    const int row = m_ui->ListBoxPlugactif->currentRow();
    m_ui->ListBoxPlugactif->clear();
    m_ui->ListBoxPlugactif->addItems(settings().activePlugins);
    // The old row is kept only if it still exists. Removing row 2 of three leaves two rows, so row
    // 2 is out of range and nothing stays selected.
    if (row >= 0 && row < m_ui->ListBoxPlugactif->count())
        m_ui->ListBoxPlugactif->setCurrentRow(row);
}

bool PluginsPage::isUsable(const QString &plugin)
{
    QString error;
    if (Plugins::isUsable(plugin, &error))
        return true;
    MessageBox::warning(window(), error);
    return false;
}
