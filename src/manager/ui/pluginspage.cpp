#include "manager/ui/pluginspage.h"

#include "common/configsettings.h"
#include "common/frontendpath.h"
#include "ui_pluginspage.h"

#include <QFileInfo>

PluginsPage::PluginsPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::PluginsPage>())
{
    m_ui->setupUi(this);
    m_ui->btPlugCfg->hide();
    connect(m_ui->btFolderPlugin, &QPushButton::clicked, this, &PluginsPage::btFolderPluginClick);
}

PluginsPage::~PluginsPage() = default;

void PluginsPage::showSettings()
{
    const QString folder = settings().resolve(settings().text(ConfigKey::PLUGINDIR));
    // A missing folder leaves the available plug-ins as they were listed.
    if (QFileInfo(folder).isDir()) {
        m_ui->FileListBoxPlug->clear();
        m_ui->FileListBoxPlug->addItems(FrontEndPath::listFiles(folder, QStringLiteral("*.zorplug")));
    }
    m_ui->ListBoxPlugactif->clear();
    m_ui->ListBoxPlugactif->addItems(settings().activePlugins);
}

void PluginsPage::btFolderPluginClick()
{
    const QString before = m_ui->EditPLUGINDIR->text();
    if (!pickFolder(m_ui->EditPLUGINDIR))
        return;
    // The active plug-ins name files of the old folder.
    if (m_ui->EditPLUGINDIR->text() != before)
        settings().activePlugins.clear();
    emit settingsChanged();
}
