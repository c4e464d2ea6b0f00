/*
 * The Tools tab: each suite tool listed by ToolPrograms gets its button wired to launch, which
 * brings a running copy forward through its single-instance channel or else locates the program
 * and starts it detached in the front-end folder, warning when neither works. A cabinet-check
 * button is added in code to the page's column layout; its window is made once, kept as a child of
 * the page, and its openConfiguration signal is passed on as the page's own.
 */
#include "manager/ui/toolspage.h"

#include "common/suiteinstall.h"
#include "common/ui/messagebox.h"
#include "common/ui/singleinstance.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/toolprograms.h"
#include "manager/ui/cabinetcheckwindow.h"
#include "ui_toolspage.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QVBoxLayout>

ToolsPage::ToolsPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::ToolsPage>())
{
    m_ui->setupUi(this);
    for (const ToolPrograms::Tool &tool : ToolPrograms::all()) {
        // A tool whose button object name is not found in the form gets no connection and cannot
        // be launched from this page.
        if (auto *button = findChild<QPushButton *>(QString(tool.button)))
            connect(button, &QPushButton::clicked, this, [this, &tool] { launch(tool.tool); });
    }
    m_checkButton = new QPushButton(this);
    m_checkButton->setObjectName(QStringLiteral("btCheckCabinet"));
    // count() - 1 places the button before the layout's last item; when the page's layout is not a
    // vertical box the button stays a child of the page but is put in no layout.
    if (auto *column = qobject_cast<QVBoxLayout *>(layout()))
        column->insertWidget(column->count() - 1, m_checkButton);
    connect(m_checkButton, &QPushButton::clicked, this, &ToolsPage::checkCabinet);
}

void ToolsPage::showEvent(QShowEvent *event)
{
    // In the language chosen at start, which comes after the page is made.
    m_checkButton->setText(ManagerMessages::text(ManagerMessages::checkButton));
    ManagerPage::showEvent(event);
}

void ToolsPage::checkCabinet()
{
    // The window is created on the first click and reused after; as a child with the Window flag
    // it opens as its own top-level window yet is deleted with the page.
    if (!m_checkWindow) {
        m_checkWindow = new CabinetCheckWindow(m_context.session->frontEndFolder(), this);
        m_checkWindow->setWindowFlag(Qt::Window);
        connect(m_checkWindow, &CabinetCheckWindow::openConfiguration, this, &ToolsPage::openConfiguration);
    }
    m_checkWindow->show();
    m_checkWindow->raise();
    // A check that is still running is not restarted; otherwise every click runs the check again.
    if (!m_checkWindow->isChecking())
        m_checkWindow->checkAgain();
}

ToolsPage::~ToolsPage() = default;

void ToolsPage::launch(SuiteTools::Tool tool)
{
    // A tool that already runs comes forward instead of starting twice.
    const QString channel = SuiteTools::channel(tool);
    // An empty channel means the tool has no single-instance channel, so it is always located and
    // started.
    if (!channel.isEmpty() && SingleInstance::raiseRunning(channel))
        return;
    const QString frontEndFolder = m_context.session->frontEndFolder();
    const QString program = SuiteTools::locate(
        tool, frontEndFolder, SuiteInstall::programFolders(QCoreApplication::applicationDirPath()));
    // The program starts with no arguments and the front-end folder as its working folder; the
    // warning names the native path when one was found but did not start, else the bare executable
    // name.
    if (!program.isEmpty() && QProcess::startDetached(program, {}, frontEndFolder))
        return;
    const QString name = SuiteTools::executableName(tool);
    MessageBox::warning(window(), ManagerMessages::text(ManagerMessages::programNotFound)
                                      .arg(program.isEmpty() ? name : QDir::toNativeSeparators(program)));
}
