/*
 * Runs Scenewright as separate processes on a cabinet built in a temporary folder, offscreen, with
 * XDG state and config folders inside that folder. The driven build prints one ready line that
 * waitReady parses. The tests then end it with SIGTERM or SIGHUP through endWith and start it
 * again. One test checks that a second start of the real program on the same cabinet exits with
 * status 0 while the first keeps running. The other checks that unsaved work survives the signal
 * as one recovery file and that the next start offers it.
 */
#include "testsupport.h"

#include <csignal>
#include <memory>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the driven Scenewright prints once its start is done.
struct Ready
{
    // Each flag is true when the ready line has "1" in that place.
    bool open = false;
    bool modified = false;
    int snapLeft = 0;
    int asked = 0; // questions with named buttons (the recovery offer)
};

} // namespace

// Scenewright as the programs it is: started offscreen in a small cabinet, ended by
// signals as a logout ends it, started again.
class TestScenewrightProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartRaisesTheFirst_data();
    void secondStartRaisesTheFirst();
    void logoutKeepsUnsavedWork_data();
    void logoutKeepsUnsavedWork();

private:
    // Rebuilt for every test by init, which puts the demo layout and the two config files in it.
    QString cabinet() const { return m_temp->filePath(QStringLiteral("cabinet")); }
    QString layoutFolder() const { return cabinet() + QStringLiteral("/TEMPLATE/Arcade"); }
    // Lies under the XDG_STATE_HOME that start sets, so every run of a test sees only its own
    // recovery files.
    QString recoveryFolder() const { return m_temp->filePath(QStringLiteral("state/zorbit/recovery")); }
    QStringList recoveryFiles() const { return QDir(recoveryFolder()).entryList(QDir::Files); }
    // Starts a program in the cabinet, offscreen, with the test's own state and settings.
    QProcess *start(const QString &program, const QStringList &arguments = {},
                    const QStringList &environment = {});
    // Waits for the driven Scenewright's line of state.
    bool waitReady(QProcess *process, Ready *ready);
    // Sends `signalNumber` and waits for the end; the exit status, or -1.
    int endWith(QProcess *process, int signalNumber);

    // Replaced in init, so each data row starts on a fresh cabinet and an empty recovery folder.
    std::unique_ptr<QTemporaryDir> m_temp;
    // Owns every process started, so cleanup can kill any a failed check left running.
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TestScenewrightProcess::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // config.zorbit names mame.cfg, which points TEMPLATEDIR at the copied layout with a backslash
    // and CRLF line ends.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade"), layoutFolder()));
    QVERIFY(TestSupport::writeBytes(cabinet() + QStringLiteral("/config.zorbit"), "ConfigName=mame.cfg\r\n"));
    QVERIFY(
        TestSupport::writeBytes(cabinet() + QStringLiteral("/mame.cfg"), "TEMPLATEDIR=TEMPLATE\\Arcade\r\n"));
}

void TestScenewrightProcess::cleanup()
{
    for (const auto &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            // Kills a process that is still running and waits up to 10 seconds for it, so the next
            // test's cabinet is not shared with a stray process.
            process->kill();
            process->waitForFinished(10000);
        }
    }
    m_processes.clear();
}

QProcess *TestScenewrightProcess::start(const QString &program, const QStringList &arguments,
                                        const QStringList &environment)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    variables.insert(QStringLiteral("XDG_STATE_HOME"), m_temp->filePath(QStringLiteral("state")));
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), m_temp->filePath(QStringLiteral("config")));
    // Each entry is split at its first '='; section from field 1 keeps the rest whole, so a value
    // may itself contain '='.
    for (const QString &variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process->setProcessEnvironment(variables);
    process->setWorkingDirectory(cabinet());
    // Keeps stdout for the ready line and leaves stderr to be read on its own, as
    // logoutKeepsUnsavedWork does.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(program, arguments);
    m_processes.push_back(std::move(process));
    // The pointer stays valid until cleanup clears m_processes.
    return m_processes.back().get();
}

bool TestScenewrightProcess::waitReady(QProcess *process, Ready *ready)
{
    static const QRegularExpression line(
        QStringLiteral("ready open=(\\d) modified=(\\d) snapLeft=(-?\\d+) asked=(\\d+)"));
    // Holds every line read so far; the pattern is matched against all of it, so other output
    // before the ready line does no harm.
    QByteArray out;
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        // Waits in slices of one second for up to two minutes, and gives up early once the process
        // has ended.
        if (!process->canReadLine() && !process->waitForReadyRead(1000)) {
            if (process->state() == QProcess::NotRunning)
                break;
            continue;
        }
        out += process->readLine();
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(out));
        if (match.hasMatch()) {
            *ready = {match.captured(1) == QLatin1String("1"), match.captured(2) == QLatin1String("1"),
                      match.captured(3).toInt(), match.captured(4).toInt()};
            return true;
        }
    }
    qWarning("no ready line; stdout: %s; stderr: %s", out.constData(),
             process->readAllStandardError().constData());
    return false;
}

int TestScenewrightProcess::endWith(QProcess *process, int signalNumber)
{
    ::kill(pid_t(process->processId()), signalNumber);
    // A process ended by the signal itself counts as a crash and gives -1, so an exit code of 0
    // shows that the program caught the signal and exited on its own.
    if (!process->waitForFinished(60000) || process->exitStatus() != QProcess::NormalExit)
        return -1;
    return process->exitCode();
}

void TestScenewrightProcess::secondStartRaisesTheFirst_data()
{
    QTest::addColumn<bool>("withLayout");
    QTest::newRow("started again without arguments") << false;
    QTest::newRow("started again on the layout") << true;
}

void TestScenewrightProcess::secondStartRaisesTheFirst()
{
    QFETCH(bool, withLayout);
    // The driven build prints the ready line; the second start below uses the real program.
    QProcess *first = start(QStringLiteral(SCENEWRIGHT_DRIVEN));
    Ready ready;
    QVERIFY(waitReady(first, &ready));
    QVERIFY(ready.open);

    // The real program, started again on the same cabinet: it brings the first
    // window forward and ends, instead of opening a second window on the layout.
    const QStringList arguments =
        withLayout ? QStringList{layoutFolder() + QStringLiteral("/layout.cfg")} : QStringList{};
    QProcess *second = start(QStringLiteral(SCENEWRIGHT), arguments);
    QVERIFY2(second->waitForFinished(60000), "a second Scenewright stayed open on the same cabinet");
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(endWith(first, SIGTERM), 0);
    // The first run changed nothing, so ending it must leave no recovery file.
    QVERIFY(recoveryFiles().isEmpty()); // nothing was unsaved
}

void TestScenewrightProcess::logoutKeepsUnsavedWork_data()
{
    QTest::addColumn<QString>("change"); // what the user did before the logout
    QTest::addColumn<int>("signalNumber");
    // -1 is used only where no question is expected.
    QTest::addColumn<int>("answer"); // at the next start: 0 Restore, 1 Discard, 2 Later
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("modified");   // after the next start
    QTest::addColumn<bool>("moved");      // the snap shows the move
    QTest::addColumn<bool>("kept");       // the copy is still in the store
    QTest::addColumn<bool>("newPicture"); // background.png holds the picture brought in
    const QString nudge = QStringLiteral("nudge");
    const QString picture = QStringLiteral("picture");
    // Columns after the signal are answer, offered, modified, moved, kept and newPicture.
    QTest::newRow("restore") << nudge << SIGTERM << 0 << true << true << true << false << false;
    QTest::newRow("restore after a hang-up")
        << nudge << SIGHUP << 0 << true << true << true << false << false;
    QTest::newRow("discard") << nudge << SIGTERM << 1 << true << false << false << false << false;
    // Later keeps the copy in the store but opens the layout unchanged.
    QTest::newRow("later") << nudge << SIGTERM << 2 << true << false << false << true << false;
    QTest::newRow("nothing unsaved") << QString() << SIGTERM << -1 << false << false << false << false
                                     << false;
    QTest::newRow("picture replaced, restored")
        << picture << SIGTERM << 0 << true << true << false << false << true;
    QTest::newRow("picture replaced, discarded")
        << picture << SIGTERM << 1 << true << false << false << false << false;
}

void TestScenewrightProcess::logoutKeepsUnsavedWork()
{
    QFETCH(QString, change);
    QFETCH(int, signalNumber);
    QFETCH(int, answer);
    QFETCH(bool, offered);
    QFETCH(bool, modified);
    QFETCH(bool, moved);
    QFETCH(bool, kept);
    QFETCH(bool, newPicture);
    const QString layoutFile = layoutFolder() + QStringLiteral("/layout.cfg");
    const QString background = layoutFolder() + QStringLiteral("/background.png");
    const QByteArray layoutBytes = TestSupport::readBytes(layoutFile);
    const QByteArray ownPicture = TestSupport::readBytes(background);
    const QString chosen = m_temp->filePath(QStringLiteral("new.png"));
    QVERIFY(TestSupport::writeBytes(chosen, "a picture brought in"));

    // The environment tells the driven build which change to make, and which picture file to bring
    // in for the picture rows.
    QProcess *first = start(QStringLiteral(SCENEWRIGHT_DRIVEN), {},
                            {QStringLiteral("SCENEWRIGHT_TEST_CHANGE=") + change,
                             QStringLiteral("SCENEWRIGHT_TEST_PICTURE=") + chosen});
    Ready before;
    QVERIFY(waitReady(first, &before));
    QCOMPARE(before.modified, !change.isEmpty());
    // The session ends: no question, status 0, the layout's file as it was.
    QCOMPARE(endWith(first, signalNumber), 0);
    // The signal must not save: the layout file keeps its bytes.
    QCOMPARE(TestSupport::readBytes(layoutFile), layoutBytes);
    QCOMPARE(recoveryFiles().size(), change.isEmpty() ? 0 : 1);
    if (!change.isEmpty()) {
        // The folder holding unsaved work must not be readable by group or others.
        QCOMPARE(QFileInfo(recoveryFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        QVERIFY(first->readAllStandardError().contains("is kept in"));
    }

    // The answer is passed in the environment because the process runs offscreen and nobody can
    // press a button.
    QProcess *again = start(QStringLiteral(SCENEWRIGHT_DRIVEN), {},
                            {QStringLiteral("SCENEWRIGHT_TEST_CHOICES=%1").arg(answer)});
    Ready after;
    QVERIFY(waitReady(again, &after));
    QCOMPARE(after.asked, offered ? 1 : 0);
    QVERIFY(after.open);
    QCOMPARE(after.modified, modified);
    // A nudge adds 5 to snapLeft, so the unchanged layout sits 5 lower; if before.snapLeft is 25,
    // restore expects 25 and discard expects 20, and picture rows expect 25.
    const int expectedLeft = before.snapLeft - (change == QLatin1String("nudge") ? 5 : 0) + (moved ? 5 : 0);
    QCOMPARE(after.snapLeft, expectedLeft);
    QCOMPARE(recoveryFiles().size(), kept ? 1 : 0);
    QCOMPARE(TestSupport::readBytes(background),
             newPicture ? QByteArray("a picture brought in") : ownPicture);
    QCOMPARE(TestSupport::readBytes(layoutFile), layoutBytes);

    // Restored work is unsaved work again: the next logout keeps it anew.
    QCOMPARE(endWith(again, SIGTERM), 0);
    // Restored work is modified again and a Later copy is still stored; either case must leave one
    // recovery file after this signal.
    QCOMPARE(recoveryFiles().size(), modified || kept ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestScenewrightProcess)
#include "tst_scenewrightprocess.moc"
