#include "manager/ui/toolspage.h"

#include "common/suiteinstall.h"
#include "common/ui/messagebox.h"
#include "common/ui/singleinstance.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/toolprograms.h"
#include "ui_toolspage.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

ToolsPage::ToolsPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::ToolsPage>())
{
    m_ui->setupUi(this);
    for (const ToolPrograms::Tool &tool : ToolPrograms::all()) {
        if (auto *button = findChild<QPushButton *>(QString(tool.button)))
            connect(button, &QPushButton::clicked, this, [this, &tool] { launch(tool.tool); });
    }
}

ToolsPage::~ToolsPage() = default;

void ToolsPage::launch(SuiteTools::Tool tool)
{
    // A tool that already runs comes forward instead of starting twice.
    const QString channel = SuiteTools::channel(tool);
    if (!channel.isEmpty() && SingleInstance::raiseRunning(channel))
        return;
    const QString frontEndFolder = m_context.session->frontEndFolder();
    const QString program = SuiteTools::locate(
        tool, frontEndFolder, SuiteInstall::programFolders(QCoreApplication::applicationDirPath()));
    if (!program.isEmpty() && QProcess::startDetached(program, {}, frontEndFolder))
        return;
    const QString name = SuiteTools::executableName(tool);
    MessageBox::warning(window(), ManagerMessages::text(ManagerMessages::programNotFound)
                                      .arg(program.isEmpty() ? name : QDir::toNativeSeparators(program)));
}
