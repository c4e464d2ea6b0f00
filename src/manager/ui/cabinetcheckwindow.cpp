/*
 * Shows the results of a cabinet check in a dialog: checkAgain runs a CabinetCheck on a QThread
 * and sends the count of files read to the summary label through queued calls, and finished
 * restores the buttons and fills the tree. Findings are filtered by the level combo and hung under
 * file items, each item keeping the full file name in its UserRole data. Opening a finding picks
 * the editor from the file name: configurations go out through openConfiguration, scene and lamp
 * files go to a running instance of their tool or a new one. The worker and the window share
 * m_check, m_succeeded and m_error; the window reads the results only once the thread has
 * finished.
 */
#include "manager/ui/cabinetcheckwindow.h"

#include "common/showntext.h"
#include "common/suiteinstall.h"
#include "common/suitetools.h"
#include "common/ui/messagebox.h"
#include "common/ui/singleinstance.h"
#include "hardware/lampwrightfiles.h"
#include "manager/managermessages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace M = ManagerMessages;
using Level = CheckFinding::Level;

namespace {

QString levelText(Level level)
{
    // Indexed by the level's integer value, so the array must follow the order of Level's values:
    // error, warning, note.
    static const QLatin1String keys[] = {M::checkLevelError, M::checkLevelWarning, M::checkLevelNote};
    return M::text(keys[int(level)]);
}

// The tool that edits a file of the cabinet; ZorbitManager itself for a configuration.
enum class Opener
{
    None,
    Manager,
    Scenewright,
    Lampwright
};

// Tests in order on the lower-cased file name: layout.cfg and .traj files go to Scenewright first,
// so layout.cfg is never taken as a configuration; files Lampwright's file kinds recognise come
// next; any other .cfg except global.cfg is a configuration this manager opens.
Opener openerOf(const QString &file)
{
    const QString name = QFileInfo(file).fileName().toLower();
    if (name == QLatin1String("layout.cfg") || name.endsWith(QLatin1String(".traj")))
        return Opener::Scenewright;
    if (LampwrightFiles::kindOf(file) != LampwrightFiles::Kind::None)
        return Opener::Lampwright;
    if (name.endsWith(QLatin1String(".cfg")) && name != QLatin1String("global.cfg"))
        return Opener::Manager;
    return Opener::None;
}

} // namespace

CabinetCheckWindow::CabinetCheckWindow(QString frontEndFolder, QWidget *parent)
    : QDialog(parent), m_frontEndFolder(std::move(frontEndFolder))
{
    setObjectName(QStringLiteral("CabinetCheckWindow"));
    setWindowTitle(M::text(M::checkWindowTitle));
    resize(900, 520);

    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("ComboCheckLevel"));
    m_level->addItems(
        {M::text(M::checkAllLevels), M::text(M::checkErrorsWarnings), M::text(M::checkErrorsOnly)});
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeCheckFindings"));
    m_tree->setHeaderLabels({M::text(M::checkColumnFile), M::text(M::checkColumnLevel),
                             M::text(M::checkColumnLine), M::text(M::checkColumnMessage),
                             M::text(M::checkColumnAdvice)});
    m_tree->setWordWrap(true);
    m_tree->header()->resizeSection(0, 190);
    m_tree->header()->resizeSection(1, 90);
    m_tree->header()->resizeSection(2, 45);
    m_tree->header()->resizeSection(3, 340);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("LabelCheckSummary"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressCheck"));
    // A range of 0 to 0 makes the bar a busy indicator, as the check reports files read but no
    // total.
    m_progress->setRange(0, 0);
    m_progress->hide();
    m_open = new QPushButton(M::text(M::checkOpen), this);
    m_open->setObjectName(QStringLiteral("ButtonCheckOpen"));
    m_again = new QPushButton(M::text(M::checkAgain), this);
    m_again->setObjectName(QStringLiteral("ButtonCheckAgain"));
    m_cancel = new QPushButton(M::text(M::checkCancel), this);
    m_cancel->setObjectName(QStringLiteral("ButtonCheckCancel"));
    auto *close = new QPushButton(M::text(M::checkClose), this);
    close->setObjectName(QStringLiteral("ButtonCheckClose"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(M::text(M::checkShow), this));
    top->addWidget(m_level);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_open);
    buttons->addWidget(m_again);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tree);
    layout->addLayout(buttons);

    // Changing the level only refilters the findings already gathered; it does not run the check
    // again.
    connect(m_level, &QComboBox::currentIndexChanged, this, &CabinetCheckWindow::showFindings);
    connect(m_again, &QPushButton::clicked, this, &CabinetCheckWindow::checkAgain);
    connect(m_open, &QPushButton::clicked, this, &CabinetCheckWindow::openSelected);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &CabinetCheckWindow::openSelected);
    // Cancel only asks the check to stop; the thread still ends through finished, which resets the
    // buttons.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_check)
            m_check->cancel();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    m_cancel->hide();
}

// The running thread writes members of this window and is its child, so it is cancelled and waited
// for before the members go away.
CabinetCheckWindow::~CabinetCheckWindow()
{
    if (m_thread) {
        m_check->cancel();
        m_thread->wait();
    }
}

void CabinetCheckWindow::checkAgain()
{
    // One check at a time: while a thread exists the request is ignored.
    if (m_thread)
        return;
    m_check = std::make_unique<CabinetCheck>(m_frontEndFolder);
    // The callback runs on the worker thread, so it queues the label update to the label's own
    // thread instead of touching the widget there.
    m_check->setProgress([this](int filesRead) {
        QMetaObject::invokeMethod(
            m_summary, [this, filesRead] { m_summary->setText(M::text(M::checkRunning).arg(filesRead)); },
            Qt::QueuedConnection);
    });
    m_summary->setText(M::text(M::checkRunning).arg(0));
    m_progress->show();
    m_cancel->show();
    m_again->setEnabled(false);
    m_open->setEnabled(false);
    CabinetCheck *check = m_check.get();
    // The worker writes m_succeeded and m_error; the window reads them only in finished and after
    // it.
    m_thread = QThread::create([this, check] { m_succeeded = check->run(&m_error); });
    m_thread->setParent(this);
    // The signal comes from the worker thread while the window lives in the GUI thread, so
    // finished runs queued on the GUI thread.
    connect(m_thread, &QThread::finished, this, &CabinetCheckWindow::finished);
    m_thread->start();
}

void CabinetCheckWindow::finished()
{
    // Waiting makes sure the thread has fully stopped before its object is scheduled for deletion
    // and the results are read.
    m_thread->wait();
    m_thread->deleteLater();
    // Cleared before showFindings, which draws nothing while a thread exists.
    m_thread = nullptr;
    m_progress->hide();
    m_cancel->hide();
    m_again->setEnabled(true);
    m_open->setEnabled(true);
    showFindings();
    // A failed or cancelled run leaves the tree empty and puts the error in the summary; the
    // message box is kept for failures the user did not cause by cancelling.
    if (!m_succeeded) {
        m_summary->setText(m_error);
        if (!m_check->wasCancelled())
            MessageBox::error(this, m_error);
        return;
    }
    // Fills the summary with files read, then the counts of errors, warnings and notes, in that
    // order.
    m_summary->setText(M::text(M::checkSummary)
                           .arg(m_check->filesRead())
                           .arg(m_check->count(Level::Error))
                           .arg(m_check->count(Level::Warning))
                           .arg(m_check->count(Level::Note)));
}

void CabinetCheckWindow::showFindings()
{
    m_tree->clear();
    // Nothing is shown before a first run, during a run or after a failed one.
    if (!m_check || m_thread || !m_succeeded)
        return;
    // All levels, errors and warnings, errors only.
    const Level worst[] = {Level::Note, Level::Warning, Level::Error};
    // Index 0 shows every level, 1 errors and warnings, 2 errors only; a finding whose level is
    // greater than the chosen one is skipped, and qBound turns -1 (nothing chosen) into 0.
    const Level shown = worst[qBound(0, m_level->currentIndex(), 2)];
    QTreeWidgetItem *fileItem = nullptr;
    for (const CheckFinding &finding : m_check->sortedFindings()) {
        if (finding.level > shown)
            continue;
        if (!fileItem || fileItem->text(0) != finding.file) {
            fileItem = new QTreeWidgetItem(m_tree, {ShownText::cut(finding.file)});
            // The full name is kept as data because the shown text may be cut.
            fileItem->setData(0, Qt::UserRole, finding.file);
            fileItem->setExpanded(true);
        }
        auto *item =
            new QTreeWidgetItem(fileItem, {QString(), levelText(finding.level),
                                           finding.line > 0 ? QString::number(finding.line) : QString(),
                                           finding.messageText(), finding.adviceText()});
        // Each finding carries its file too, so Open works on a finding as well as on its file
        // row.
        item->setData(0, Qt::UserRole, finding.file);
        // In level order like the texts: red for errors, amber for warnings, grey for notes.
        static const QColor levelColours[] = {QColor(192, 0, 0), QColor(176, 112, 0), QColor(64, 64, 64)};
        item->setForeground(1, levelColours[int(finding.level)]);
        item->setToolTip(3, finding.messageText());
        item->setToolTip(4, finding.adviceText());
    }
}

void CabinetCheckWindow::openSelected()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    const QString file = item->data(0, Qt::UserRole).toString();
    // A relative name is taken from the front-end folder.
    const QString path = QDir::isAbsolutePath(file) ? file : m_frontEndFolder + QLatin1Char('/') + file;
    const Opener opener = openerOf(file);
    if (opener == Opener::Manager) {
        Q_EMIT openConfiguration(path);
        return;
    }
    if (opener == Opener::None) {
        MessageBox::information(this, M::text(M::checkNothingToOpen).arg(QDir::toNativeSeparators(file)));
        return;
    }
    // The tool opens the file: one already running on this cabinet, or a new one.
    const SuiteTools::Tool tool =
        opener == Opener::Scenewright ? SuiteTools::Tool::Scenewright : SuiteTools::Tool::Lampwright;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // When a running instance on the tool's channel takes the file, nothing is started.
    if (SingleInstance::raiseRunning(SuiteTools::channel(tool), absolute))
        return;
    // locate looks for the tool from the front-end folder and the suite's program folders; the new
    // process starts detached, in the front-end folder, with the absolute file path as its
    // argument.
    const QString program = SuiteTools::locate(
        tool, m_frontEndFolder, SuiteInstall::programFolders(QCoreApplication::applicationDirPath()));
    if (!program.isEmpty() && QProcess::startDetached(program, {absolute}, m_frontEndFolder))
        return;
    // The warning names the bare executable when none was found, else the program path that could
    // not be started.
    MessageBox::warning(this, M::text(M::programNotFound)
                                  .arg(program.isEmpty() ? SuiteTools::executableName(tool)
                                                         : QDir::toNativeSeparators(program)));
}

void CabinetCheckWindow::closeEvent(QCloseEvent *event)
{
    // Closing during a check blocks until the cancelled check has stopped.
    if (m_thread) {
        m_check->cancel();
        m_thread->wait();
    }
    QDialog::closeEvent(event);
}
