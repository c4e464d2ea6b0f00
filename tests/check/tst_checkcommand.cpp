/*
 * Runs the check command of the ZORBITCTL program as a separate process inside a fresh copy of the
 * demo cabinet, then tests its exit status, standard output and standard error. Before a run,
 * breakCabinet can add faults: a missing game and a repeated game in the game list, a ROM name
 * that differs only in case, and a LED file line that the check reports. Output is compared either
 * whole, against a JSON file kept with the test data, or line by line for the text form.
 */
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// zorbitctl check, run as a program in a copy of the demo cabinet.
class TestCheckCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void jsonHeldByGoldenFile();
    void textGroupedByFileWithSummary();
    void status_data();
    void status();
    void namesThatAreNoUtf8AreNamed();
    void cleanup();

private:
    void breakCabinet();
    TestSupport::ProgramRun zorbitctl(const QStringList &arguments, const QString &folder = {});
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cabinet;
};

void TestCheckCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cabinet = m_dir->path() + QStringLiteral("/cabinet");
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_cabinet));
}

void TestCheckCommand::cleanup()
{
    // The folder is handed over as encoded bytes, the same form writeNative uses for names that
    // are not UTF-8.
    TestSupport::removeTree(QFile::encodeName(m_dir->path()));
}

void TestCheckCommand::breakCabinet()
{
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/LISTS/mame.txt"),
                                    "pacman.zip\r\nnogame.zip\r\npacman.zip\r\n"));
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/ROMS/PacMan.zip"), "x"));
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/LEDWIZ/dkong.led"),
                                    "PLAYER 9 BUTTON 9/PB:1,2;2\n"));
}

TestSupport::ProgramRun TestCheckCommand::zorbitctl(const QStringList &arguments, const QString &folder)
{
    // Every run is the check command with the given arguments, working in the cabinet unless
    // another folder is given.
    return TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                   QStringList{QStringLiteral("check")} + arguments,
                                   folder.isEmpty() ? m_cabinet : folder);
}

void TestCheckCommand::jsonHeldByGoldenFile()
{
    breakCabinet();
    const auto run = zorbitctl({QStringLiteral("--json")});
    // Status 3 marks a run that found errors; stderr stays empty because the findings go to
    // stdout.
    QCOMPARE(run.status, 3);
    QCOMPARE(run.err, QByteArray());
    const QByteArray golden = TestSupport::readBytes(QStringLiteral(ZORBIT_TEST_DATA "/broken-cabinet.json"));
    // Compared as text so that a mismatch prints both outputs readably.
    QCOMPARE(QString::fromUtf8(run.out), QString::fromUtf8(golden));
}

void TestCheckCommand::textGroupedByFileWithSummary()
{
    breakCabinet();
    const auto run = zorbitctl({QStringLiteral("--level"), QStringLiteral("error")});
    QCOMPARE(run.status, 3);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // Only the error: the names that differ by case, under the file's name.
    QCOMPARE(lines.at(0), QStringLiteral("ROMS/pacman.zip"));
    // Findings are printed under their file's path, indented by two spaces.
    QVERIFY(lines.at(1).startsWith(QLatin1String("  error: The names \"PacMan.zip\" and \"pacman.zip\"")));
    QVERIFY(!run.out.contains("warning:"));
    // The summary still counts the warnings and the note that the level hid, so it does not depend
    // on --level.
    QVERIFY(lines.contains(QStringLiteral("37 files read, 1 errors, 4 warnings, 1 notes")));
}

// A module copied from a Windows disk: named escaped, with the name Windows reads.
void TestCheckCommand::namesThatAreNoUtf8AreNamed()
{
    const QByteArray modules = QFile::encodeName(m_cabinet) + "/plugnplay/";
    // writeNative takes the raw bytes, so this name holds a byte that is not valid UTF-8.
    QVERIFY(TestSupport::writeNative(modules + "Caf\xe9.pnp", "ConfigName=mame.cfg\r\n"));
    QVERIFY(TestSupport::writeNative(modules + "Caf\xe9.png", "picture"));
    const auto run = zorbitctl({QStringLiteral("--level"), QStringLiteral("warning")});
    // Warnings alone leave the status at 0.
    QCOMPARE(run.status, 0);
    QVERIFY2(
        run.out.contains("plugnplay/Caf\\xe9.pnp\n  warning: The name \"Caf\\xe9.pnp\" holds bytes that are "
                         "not UTF-8 (copied from a Windows disk, where it reads \"Caf\xc3\xa9.pnp\")"),
        run.out.constData());
    const auto json = zorbitctl({QStringLiteral("--json")});
    // In JSON the backslash of the escape is escaped again, so the four in this C string stand for
    // two in the output.
    QVERIFY2(json.out.contains("\"file\": \"plugnplay/Caf\\\\xe9.png\""), json.out.constData());
}

void TestCheckCommand::status_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<bool>("noStartup");
    QTest::addColumn<int>("status");
    // Status 0 with no errors, 3 with errors whatever level is shown, 2 when config.zorbit is
    // missing, and 1 for a bad level value, an unknown option or a file argument the command does
    // not take.
    QTest::newRow("demo: no error") << QStringList{} << false << false << 0;
    QTest::newRow("errors") << QStringList{} << true << false << 3;
    QTest::newRow("errors, warnings shown")
        << QStringList{QStringLiteral("--level=warning")} << true << false << 3;
    QTest::newRow("no config.zorbit") << QStringList{} << false << true << 2;
    QTest::newRow("unknown level") << QStringList{QStringLiteral("--level"), QStringLiteral("all")} << false
                                   << false << 1;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fix")} << false << false << 1;
    QTest::newRow("a file given") << QStringList{QStringLiteral("mame.cfg")} << false << false << 1;
}

void TestCheckCommand::status()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, broken);
    QFETCH(bool, noStartup);
    QFETCH(int, status);
    if (broken)
        breakCabinet();
    if (noStartup)
        QVERIFY(QFile::remove(m_cabinet + QStringLiteral("/config.zorbit")));
    const auto run = zorbitctl(arguments);
    QCOMPARE(run.status, status);
    // stderr holds text exactly when the run did not complete a check, that is for statuses 1 and
    // 2.
    QCOMPARE(run.err.isEmpty(), status == 0 || status == 3);
}

QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_checkcommand.moc"
