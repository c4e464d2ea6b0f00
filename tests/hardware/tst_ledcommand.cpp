/*
 * Runs the built zorbitctl program as a child process and checks its stdout bytes, stderr text,
 * exit status and the files it leaves behind, for the led, gpwiz and gamelist commands. Before
 * each test function and each data row, init makes a fresh temporary folder. writeScript puts
 * input files into that folder, and each run uses it as the working directory, so relative names
 * such as "every.seq" or "LEDWIZ" resolve there. The rows follow one pattern for statuses: 0 when
 * the run succeeds, 1 for missing or unexpected arguments, and 2 for input that exists but cannot
 * be used. Many tests first write a control.gpwiz or a game file and then compare it afterwards,
 * which shows that a refused run replaced nothing.
 */
#include "hostilenames.h"
#include "testsupport.h"

#include <fcntl.h>
#include <memory>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using Run = TestSupport::ProgramRun;

// zorbitctl led, run as a cabinet builder runs it: output bytes and exit statuses.
class TestLedCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before every test function and every data row. Each run therefore starts
    // with an empty folder, and files written by an earlier row cannot leak into the next one.
    void init();
    void dryRunPrintsEveryCall();
    void badNumberStopsWithItsLine();
    void statuses_data();
    void statuses();
    void autogenWritesEveryGame();
    void gameListPrintsTheNames();
    void gpwizWritesTheModes();
    void unusableListsReplaceNothing_data();
    void unusableListsReplaceNothing();
    void truncatedListOnPurpose();
    void showPrintsTheControlsLit();
    void mameCommandStatuses_data();
    void mameCommandStatuses();
    void listsThatAreNoFilesAreNamed_data();
    void listsThatAreNoFilesAreNamed();
    void listFromAPipeIsRead();
    void endlessInputEndsAtOnce_data();
    void endlessInputEndsAtOnce();

private:
    // Puts "led" in front of the given arguments. Tests of gpwiz and of other commands call
    // TestSupport::runProgram directly with their full argument list instead.
    Run zorbitctl(const QStringList &arguments);
    // The name is relative to the temporary folder and may include a subfolder, as in
    // "LEDWIZ/LedWiz1.conf". No test here creates LEDWIZ itself, so writing this file is what
    // makes the folder exist. A failed write is caught by QVERIFY, which returns only from this
    // helper.
    void writeScript(const char *name, const QByteArray &bytes);

    // Held through a unique_ptr so that init can replace it for each test. Replacing it destroys
    // the previous QTemporaryDir, and that removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Joins 32 copies of the value. For example, repeated("5", ',') gives "5,5,...,5" with 31 commas,
// which is the 32-value field of a PBA script line. repeated("5", ' ') gives the same values as
// they appear in the dry-run output.
QByteArray repeated(const QByteArray &value, char separator)
{
    QByteArrayList values;
    for (int i = 0; i < 32; ++i)
        values.append(value);
    return values.join(separator);
}

// Builds the lines that every dry run prints first: "Init 240" through "Init 255", 16 lines in
// all. Board numbers in a script map onto these devices, so SBA:1 prints as SBA 240 and PBA:2
// prints as PBA 241.
QByteArray initAll()
{
    QByteArray calls;
    for (int device = 240; device <= 255; ++device)
        calls += "Init " + QByteArray::number(device) + '\n';
    return calls;
}

} // namespace

void TestLedCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

Run TestLedCommand::zorbitctl(const QStringList &arguments)
{
    return TestSupport::runProgram(QStringLiteral(ZORBITCTL), QStringList{QStringLiteral("led")} + arguments,
                                   m_dir->path());
}

void TestLedCommand::writeScript(const char *name, const QByteArray &bytes)
{
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QLatin1String(name)), bytes));
}

// A script with every command (and a line the player passes over) gives exactly
// these calls, pauses included, without waiting for them.
void TestLedCommand::dryRunPrintsEveryCall()
{
    // The script uses CRLF line endings. The lowercase "wait:100" produces no PAUSE in the
    // expected output, so it is the line that is passed over. The two FDEL lines print nothing of
    // their own.
    writeScript("every.seq", "FDEL:0\r\n"
                             "SBA:1,5,0,0,128,2\r\n"
                             "PBA:2," +
                                 repeated("5", ',') +
                                 "\r\n"
                                 "wait:100\r\n"
                                 "FAD:2," +
                                 repeated("7", ',') +
                                 "\r\n"
                                 "WAIT:250\r\n"
                                 "FDEL:20\r\n");
    // --dry-run makes the program print each call instead of making it. The expected PAUSE lines
    // are printed rather than waited out, which keeps the test fast.
    const Run run =
        zorbitctl({QStringLiteral("play"), QStringLiteral("--dry-run"), QStringLiteral("every.seq")});
    QCOMPARE(run.status, 0);
    // QVERIFY2 shows whatever was on stderr as the failure message, so an unexpected error is
    // visible in the test log.
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    QByteArray expected = initAll();
    expected += "SBA 240 5 0 0 128 2\n";
    expected += "PBA 241 " + repeated("5", ' ') + '\n';
    // 53 steps: two rising, then held at the target; then the target itself.
    expected += "PBA 241 " + repeated("6", ' ') + '\n';
    // This loop covers steps 2 through 53, which is 52 lines. Together with the single line of 6s
    // before it, that makes the 53 fade steps; the line after the loop is the target written once
    // more.
    for (int step = 2; step <= 53; ++step)
        expected += "PBA 241 " + repeated("7", ' ') + '\n';
    expected += "PBA 241 " + repeated("7", ' ') + '\n';
    // WAIT:250 appears as PAUSE 250, while the lowercase wait:100 line gave nothing.
    expected += "PAUSE 250\n";
    // FreeAll is always the last call, printed after the script's own calls.
    expected += "FreeAll\n";
    QCOMPARE(run.out, expected);
}

// A field that is not a whole number stops the playback at its line, after the
// calls before it; the boards are released and the status is 2.
void TestLedCommand::badNumberStopsWithItsLine()
{
    writeScript("bad.seq", "SBA:1,1,0,0,0,2\r\nWAIT:100\r\nWAIT:$10\r\nSBA:1,2,0,0,0,2\r\n");
    const Run run =
        zorbitctl({QStringLiteral("play"), QStringLiteral("--dry-run"), QStringLiteral("bad.seq")});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, initAll() + "SBA 240 1 0 0 0 2\nPAUSE 100\nFreeAll\n");
    // The message names the script by its full native path, not by the relative "bad.seq" given on
    // the command line, so the test builds that path the same way.
    const QByteArray file = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("bad.seq"))).toUtf8();
    // Line numbers count from 1. The message quotes only the bad field, not the whole line.
    QCOMPARE(run.err, "zorbitctl: Line 3 of \"" + file + "\", WAIT: \"$10\" is not a valid whole number.\n");
}

// Each row gives the arguments, the expected status and a piece of text that stderr must contain.
// An empty piece means stderr must be empty; see statuses.
void TestLedCommand::statuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("played") << QStringList{QStringLiteral("play"), QStringLiteral("--dry-run"),
                                           QStringLiteral("ok.seq")}
                            << 0 << QByteArray();
    // This is status 2 rather than 1: the arguments are well formed, but the named file is not
    // there.
    QTest::newRow("missing script") << QStringList{QStringLiteral("play"), QStringLiteral("--dry-run"),
                                                   QStringLiteral("none.seq")}
                                    << 2 << QByteArray("none.seq");
    QTest::newRow("no script") << QStringList{QStringLiteral("play")} << 1 << QByteArray("no script given");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("play"), QStringLiteral("--fast"),
                                                   QStringLiteral("ok.seq")}
                                    << 1 << QByteArray("--fast");
    // This row has no --dry-run. The second script name is refused as an unexpected argument with
    // status 1.
    QTest::newRow("two scripts") << QStringList{QStringLiteral("play"), QStringLiteral("ok.seq"),
                                                QStringLiteral("ok.seq")}
                                 << 1 << QByteArray("unexpected argument");
    QTest::newRow("unknown action") << QStringList{QStringLiteral("blink")} << 1 << QByteArray("expected");
    // The error names the file first and then the command, so the expected text starts with the
    // closing quote of the file name followed by ", SBA:".
    QTest::newRow("board out of range")
        << QStringList{QStringLiteral("play"), QStringLiteral("--dry-run"), QStringLiteral("board.seq")} << 2
        << QByteArray("board.seq\", SBA: board 257 is not a LED-Wiz board");
}

void TestLedCommand::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    // Both scripts are written for every row, whether or not the row uses them. ok.seq holds a
    // single WAIT, so it plays without any error.
    writeScript("ok.seq", "WAIT:5\r\n");
    writeScript("board.seq", "WAIT:5\r\nSBA:257,1,0,0,0,2\r\n");
    const Run run = zorbitctl(arguments);
    QCOMPARE(run.status, status);
    // A substring check lets each row name only the part of the message that matters, not the
    // exact full wording.
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), run.err.constData());
}

namespace {

// Built from ZORBIT_TEST_DATA, a compile-time path. Going by what the tests below expect, this
// list holds six games (arkanoid, calc, mouseman, pacman, robotron and sf2) plus one entry that is
// left out as not runnable.
const QString newList = QStringLiteral(ZORBIT_TEST_DATA "/mame/new.xml");

} // namespace

// The game files of every game, through the board files of the folder, as the
// Autogenerate button writes them; "new roms only" keeps the files there are.
void TestLedCommand::autogenWritesEveryGame()
{
    writeScript("LEDWIZ/LedWiz1.conf", "1/1:PLAYER 1 COIN,48;2\r\n1/2:PLAYER 1 JOYUP,30;2\r\n"
                                       "1/3:PLAYER 1 BUTTON 6,48;2\r\n1/4:PLAYER 2 JOYUPLEFT,48;2\r\n");
    // An existing game file whose content the --new-only run must keep unchanged.
    writeScript("LEDWIZ/sf2.led", "mine\r\n");
    const QStringList args{QStringLiteral("autogen"), QStringLiteral("--xml"), newList,
                           QStringLiteral("--folder"), QStringLiteral("LEDWIZ")};
    // The first run uses --new-only. Of the six games, sf2 already has a file, so the summary
    // reads 5 written and 1 kept.
    Run run = zorbitctl(args + QStringList{QStringLiteral("--new-only")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // The list's device is no game: it gets no file, and is counted.
    QCOMPARE(run.out,
             QByteArray("All Settings for game have been done! You can use as is or if you need modify "
                        "for some game.\n\n1 device(s), BIOS set(s) and machine(s) that do not run were left "
                        "out.\n5 game file(s) written, 1 kept.\n"));
    // The trailing slash lets the game file names below be appended directly.
    const QString folder = m_dir->filePath(QStringLiteral("LEDWIZ/"));
    QCOMPARE(TestSupport::readBytes(folder + QStringLiteral("pacman.led")),
             QByteArray("PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 1 JOYUP/PB:1,2;30\r\n"
                        "PLAYER 1 JOYUP/SB:1,2\r\n"));
    QCOMPARE(TestSupport::readBytes(folder + QStringLiteral("sf2.led")), QByteArray("mine\r\n"));
    QVERIFY(TestSupport::readBytes(folder + QStringLiteral("robotron.led"))
                .endsWith("PLAYER 2 JOYUPLEFT/SB:1,4\r\n"));
    // calc is one of the six games counted as written, yet its file holds no line at all.
    QCOMPARE(TestSupport::readBytes(folder + QStringLiteral("calc.led")), QByteArray());

    // Without --new-only, every file is written again: 6 written and 0 kept, and sf2.led now holds
    // generated lines instead of "mine".
    run = zorbitctl(args);
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.endsWith("\n6 game file(s) written, 0 kept.\n"));
    QVERIFY(
        TestSupport::readBytes(folder + QStringLiteral("sf2.led")).contains("PLAYER 1 BUTTON 6/SB:1,3\r\n"));
}

// The names go to stdout one per line, with _Default first. The count of entries left out goes to
// stderr, so stdout stays a plain list.
void TestLedCommand::gameListPrintsTheNames()
{
    const Run run = zorbitctl({QStringLiteral("gamelist"), QStringLiteral("--xml"), newList});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("_Default\narkanoid\ncalc\nmouseman\npacman\nrobotron\nsf2\n"));
    QCOMPARE(run.err, QByteArray("zorbitctl: 1 device(s), BIOS set(s) and machine(s) that do not run were "
                                 "left out.\n"));

    // A name that would leave the LED-Wiz folder is left out and counted; a name of
    // a megabyte is named on one short line.
    const QByteArray huge = "big\t" + QByteArray(1 << 20, 'n');
    // This list has three machines: "../up", a name of a tab followed by a megabyte of 'n', and
    // "ok". Only ok is printed; the other two are counted as left out.
    writeScript("odd.xml", "<mame>\n<machine name=\"../up\">\n<input players=\"1\"/>\n</machine>\n"
                           "<machine name=\"" +
                               huge +
                               "\">\n<input players=\"1\"/>\n</machine>\n"
                               "<machine name=\"ok\">\n<input players=\"1\"/>\n</machine>\n</mame>\n");
    const Run odd =
        zorbitctl({QStringLiteral("gamelist"), QStringLiteral("--xml"), QStringLiteral("odd.xml")});
    QCOMPARE(odd.status, 0);
    QCOMPARE(odd.out, QByteArray("_Default\nok\n"));
    // The message quotes "../up" in full. The checks below make sure the megabyte name does not
    // appear whole.
    QVERIFY2(odd.err.startsWith("zorbitctl: 2 game name(s) were left out") && odd.err.contains("../up"),
             odd.err.constData());
    // Exactly one newline, and under 300 bytes in all, proves the huge name is cut short within a
    // single line.
    QCOMPARE(odd.err.count('\n'), 1);
    QVERIFY2(odd.err.size() < 300, odd.err.left(300).constData());
}

// gpwiz is its own command rather than part of led, so runProgram is called directly. Without
// --out, the result goes to control.gpwiz in the working folder, written as name=mode lines with
// CRLF endings.
void TestLedCommand::gpwizWritesTheModes()
{
    Run run = TestSupport::runProgram(
        QStringLiteral(ZORBITCTL),
        {QStringLiteral("gpwiz"), QStringLiteral("generate"), QStringLiteral("--xml"), newList},
        m_dir->path());
    QCOMPARE(run.status, 0);
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("control.gpwiz"))),
             QByteArray("pacman=4\r\nsf2=3\r\nrobotron=3\r\narkanoid=3\r\nmouseman=1\r\ncalc=1\r\n"));
    // Uses the "--xml=FILE" form, which the program accepts as well as "--xml FILE".
    run = TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                  {QStringLiteral("gpwiz"), QStringLiteral("generate"),
                                   QStringLiteral("--williams"), QStringLiteral("--xml=") + newList,
                                   QStringLiteral("--out"), QStringLiteral("GP49/modes.gpwiz")},
                                  m_dir->path());
    // The program does not create the folder named by --out; a missing folder gives status 2.
    QCOMPARE(run.status, 2); // no GP49 folder
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("GP49")));
    run = TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                  {QStringLiteral("gpwiz"), QStringLiteral("generate"),
                                   QStringLiteral("--williams"), QStringLiteral("--xml=") + newList,
                                   QStringLiteral("--out"), QStringLiteral("GP49/modes.gpwiz")},
                                  m_dir->path());
    QCOMPARE(run.status, 0);
    // With --williams, the same list gives different modes: pacman is 14 here instead of 4.
    QVERIFY(TestSupport::readBytes(m_dir->filePath(QStringLiteral("GP49/modes.gpwiz")))
                .startsWith("pacman=14\r\n"));
}

namespace {

// What MAME's list may be instead of MAME's list.
struct UnusableList
{
    // Names the data row.
    const char *row;
    // The bytes written as the list.
    QByteArray xml;
    // A piece of text that stderr must contain.
    QByteArray said;
};

// Each entry fails a different check. One starts without an XML tag. One has a comment of 70 KB
// that pushes every element past the first 64 KB. Others hold NUL bytes, are UTF-16 text, are
// empty, have no machine with an input line, or are cut off before </mame>. Two entries give their
// length explicitly (9 = 6 + 3 bytes, and 14) because of the embedded NULs.
QList<UnusableList> unusableLists()
{
    return {
        {"a configuration file", "ROMDIR=roms\r\nEMULATOR=mame64.exe\r\n",
         "is not MAME's XML list: it starts with \"ROMDIR=roms\", where MAME's list starts with an XML tag."},
        {"a tag, and nothing of MAME's soon",
         "<?xml version=\"1.0\"?>\n<!-- " + QByteArray(70 * 1024, '-') + " -->\n<mame>\n",
         "is not MAME's XML list: its first 64 KB hold no <mame>, <machine> or <game> element."},
        {"binary data", QByteArray("<mame>\0\x01\x02", 9), "is not MAME's XML list: it holds NUL bytes"},
        {"UTF-16 text", QByteArray("\xff\xfe<\0m\0a\0m\0e\0>\0", 14),
         "is not MAME's XML list: it is UTF-16 or UTF-32 text"},
        {"empty", "", "is empty"},
        {"no input line", "<mame>\n<machine name=\"a\">\n</machine>\n</mame>\n",
         "holds no game with an input line"},
        {"cut short",
         "<mame>\n<machine name=\"a\">\n<input players=\"1\" coins=\"1\"/>\n</machine>\n<machine",
         "was cut short: its last element is not closed (</mame> is missing). The last line read is line 5: "
         "<machine --allow-truncated uses it anyway."},
    };
}

} // namespace

// Every command over MAME's list refuses what is not a whole list of MAME's, with
// status 2, and replaces nothing: control.gpwiz and the game files stay as they were.
void TestLedCommand::unusableListsReplaceNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("said");
    // Three commands, each run against all seven lists, make 21 rows named "command, row".
    const QList<std::pair<const char *, QStringList>> commands{
        {"gpwiz generate",
         {QStringLiteral("gpwiz"), QStringLiteral("generate"), QStringLiteral("--xml"),
          QStringLiteral("mame.cfg")}},
        {"led autogen",
         {QStringLiteral("led"), QStringLiteral("autogen"), QStringLiteral("--xml"),
          QStringLiteral("mame.cfg"), QStringLiteral("--folder"), QStringLiteral("LEDWIZ")}},
        {"led gamelist",
         {QStringLiteral("led"), QStringLiteral("gamelist"), QStringLiteral("--xml"),
          QStringLiteral("mame.cfg")}},
    };
    for (const auto &[command, arguments] : commands) {
        for (const UnusableList &list : unusableLists())
            QTest::addRow("%s, %s", command, list.row) << arguments << list.xml << list.said;
    }
}

void TestLedCommand::unusableListsReplaceNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, said);
    // The list is written under the name "mame.cfg", so the refusal must come from the file's
    // content, not its name.
    writeScript("mame.cfg", xml);
    // Existing outputs that a refused run must leave exactly as they are.
    writeScript("control.gpwiz", "pacman=4\r\n");
    writeScript("LEDWIZ/LedWiz1.conf", "1/1:PLAYER 1 COIN,48;2\r\n");
    const Run run = TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_dir->path());
    QCOMPARE(run.status, 2);
    // Nothing may reach stdout, not even a partial list or summary.
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    const QByteArray path = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("mame.cfg"))).toUtf8();
    // The message starts with the quoted full path of the list and then gives the reason.
    QVERIFY2(run.err.startsWith("zorbitctl: \"" + path + "\" ") && run.err.contains(said),
             run.err.constData());
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("control.gpwiz"))),
             QByteArray("pacman=4\r\n"));
    // LEDWIZ still holds only the board file, so autogen wrote no game file at all.
    QCOMPARE(TestSupport::filesBelow(m_dir->filePath(QStringLiteral("LEDWIZ"))),
             QStringList{QStringLiteral("LedWiz1.conf")});
}

// A list cut short is used when asked for: what was read, with a word on stderr.
void TestLedCommand::truncatedListOnPurpose()
{
    // The list stops inside sf2's input tag, while pacman's entry is complete.
    writeScript("cut.xml", "<mame>\n<machine name=\"pacman\">\n<input players=\"1\" coins=\"1\">\n"
                           "<control type=\"joy\" player=\"1\" ways=\"4\"/>\n</input>\n</machine>\n"
                           "<machine name=\"sf2\">\n<input players=\"2\"");
    const Run run = TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                            {QStringLiteral("gpwiz"), QStringLiteral("generate"),
                                             QStringLiteral("--allow-truncated"), QStringLiteral("--xml"),
                                             QStringLiteral("cut.xml")},
                                            m_dir->path());
    // With --allow-truncated, status is 0 and stderr still reports the cut. The partial sf2 entry
    // is used as well and gets mode 1.
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains("was cut short") && run.err.contains("used as it is (--allow-truncated)"),
             run.err.constData());
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("control.gpwiz"))),
             QByteArray("pacman=4\r\nsf2=1\r\n"));

    // --allow-truncated may also come after the --xml value.
    const Run list = zorbitctl({QStringLiteral("gamelist"), QStringLiteral("--xml"),
                                QStringLiteral("cut.xml"), QStringLiteral("--allow-truncated")});
    QCOMPARE(list.status, 0);
    QCOMPARE(list.out, QByteArray("_Default\npacman\nsf2\n"));
}

// The controls a game's file lights, as the window ticks them.
void TestLedCommand::showPrintsTheControlsLit()
{
    // The file is named PacMan.led, and "show pacman" finds it, so the game name matches
    // regardless of case. PLAYER 1 START has both a PB and an SB line but is printed once.
    writeScript("LEDWIZ/PacMan.led", "PLAYER 1 START/PB:1,5;48\r\nPLAYER 1 START/SB:1,5\r\n"
                                     "PLAYER 2 COIN/PB:1,6;48\r\n");
    const QStringList args{QStringLiteral("show"), QStringLiteral("--folder"), QStringLiteral("LEDWIZ")};
    Run run = zorbitctl(args + QStringList{QStringLiteral("pacman")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("PLAYER 1 START\nPLAYER 2 COIN\n"));
    // A game with no file gives status 2, and a missing game name gives status 1.
    run = zorbitctl(args + QStringList{QStringLiteral("galaga")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("no game file for \"galaga\""), run.err.constData());
    run = zorbitctl(args);
    QCOMPARE(run.status, 1);
}

// These rows expect failure. mameCommandStatuses also checks that no control.gpwiz appears, so
// none of them may write output.
void TestLedCommand::mameCommandStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("autogen without --xml") << QStringList{QStringLiteral("led"), QStringLiteral("autogen"),
                                                          QStringLiteral("--folder"), QStringLiteral(".")}
                                           << 1 << QByteArray("needs --xml FILE");
    QTest::newRow("autogen without --folder")
        << QStringList{QStringLiteral("led"), QStringLiteral("autogen"), QStringLiteral("--xml"), newList}
        << 1 << QByteArray("needs --folder");
    QTest::newRow("autogen, no such folder")
        << QStringList{QStringLiteral("led"),      QStringLiteral("autogen"),
                       QStringLiteral("--xml"),    newList,
                       QStringLiteral("--folder"), QStringLiteral("none")}
        << 2 << QByteArray("no LED-Wiz folder");
    QTest::newRow("list not found") << QStringList{QStringLiteral("led"), QStringLiteral("gamelist"),
                                                   QStringLiteral("--xml"), QStringLiteral("ZorbitMame.Xml")}
                                    << 2 << QByteArray("ZorbitMame.Xml not found!");
    // When --xml is the last word and has no value, that is a usage error with status 1.
    QTest::newRow("option without value")
        << QStringList{QStringLiteral("led"), QStringLiteral("gamelist"), QStringLiteral("--xml")} << 1
        << QByteArray("--xml needs a value");
    QTest::newRow("gpwiz unknown option")
        << QStringList{QStringLiteral("gpwiz"), QStringLiteral("generate"), QStringLiteral("--xml"), newList,
                       QStringLiteral("--fast")}
        << 1 << QByteArray("unexpected \"--fast\"");
    QTest::newRow("gpwiz list not found") << QStringList{QStringLiteral("gpwiz"), QStringLiteral("generate"),
                                                         QStringLiteral("--xml"), QStringLiteral("none.xml")}
                                          << 2 << QByteArray("none.xml not found!");
    QTest::newRow("gpwiz unknown action")
        << QStringList{QStringLiteral("gpwiz")} << 1 << QByteArray("expected");
}

void TestLedCommand::mameCommandStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    const Run run = TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_dir->path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), run.err.constData());
    // The folder is new for each row, so any control.gpwiz here could only have been written by
    // this run.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("control.gpwiz"))));
}

// What the list named is, when it is not a file to read: said in the system's or the
// file layer's words, not "not found!", and nothing is written.
void TestLedCommand::listsThatAreNoFilesAreNamed_data()
{
    // Each row names something that exists but is not a readable plain file, except the last row,
    // which names something that does not exist at all.
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("a device") << QStringLiteral("/dev/zero")
                              << QByteArray("Cannot open file \"/dev/zero\": it is not a plain file");
    // The expected text ends with the system's own message for ELOOP, taken from qt_error_string,
    // so it follows the platform's wording.
    QTest::newRow("a loop of links") << QStringLiteral("loop.xml")
                                     << QByteArray("loop.xml\": " + qt_error_string(ELOOP).toUtf8());
    QTest::newRow("a link to nothing")
        << QStringLiteral("dangling.xml") << QByteArray("dangling.xml\": it is a link to \"");
    QTest::newRow("a folder") << QStringLiteral("LEDWIZ") << QByteArray("LEDWIZ\": it is a folder");
    QTest::newRow("nothing") << QStringLiteral("none.xml") << QByteArray("none.xml not found!");
}

void TestLedCommand::listsThatAreNoFilesAreNamed()
{
    QFETCH(QString, xml);
    QFETCH(QByteArray, said);
    writeScript("LEDWIZ/LedWiz1.conf", "1/1:PLAYER 1 COIN,48;2\r\n");
    writeScript("control.gpwiz", "pacman=4\r\n");
    // QFile::link takes the target first and the link name second. loop.xml and loop2.xml point at
    // each other, and dangling.xml points at gone.xml, which is never created. The targets are
    // relative, so they resolve inside the folder.
    QVERIFY(QFile::link(QStringLiteral("loop2.xml"), m_dir->filePath(QStringLiteral("loop.xml"))));
    QVERIFY(QFile::link(QStringLiteral("loop.xml"), m_dir->filePath(QStringLiteral("loop2.xml"))));
    QVERIFY(QFile::link(QStringLiteral("gone.xml"), m_dir->filePath(QStringLiteral("dangling.xml"))));
    const Run run = TestSupport::runProgram(
        QStringLiteral(ZORBITCTL),
        {QStringLiteral("gpwiz"), QStringLiteral("generate"), QStringLiteral("--xml"), xml}, m_dir->path());
    QCOMPARE(run.status, 2);
    // "written" must be absent, so the run printed no count of files written.
    QVERIFY2(run.err.contains(said) && !run.err.contains("written"), run.err.constData());
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("control.gpwiz"))),
             QByteArray("pacman=4\r\n"));
}

// A list named as a file that is a pipe (`<(mame -listxml)`, a FIFO) is read as it
// comes, as standard input is.
void TestLedCommand::listFromAPipeIsRead()
{
    // A named pipe inside the temporary folder.
    const QByteArray fifo = QFile::encodeName(m_dir->filePath(QStringLiteral("list.fifo")));
    QVERIFY(::mkfifo(fifo.constData(), 0644) == 0);
    // Opening a FIFO for writing blocks until some process opens it for reading, so this thread
    // waits there until zorbitctl opens the list.
    std::thread mame([&fifo] {
        const int fd = ::open(fifo.constData(), O_WRONLY);
        const QByteArray list =
            "<mame>\n<machine name=\"pacman\">\n<input players=\"1\" coins=\"1\">\n"
            "<control type=\"joy\" player=\"1\" ways=\"4\"/>\n</input>\n</machine>\n</mame>\n";
        if (fd >= 0) {
            // The number of bytes written is not checked.
            [[maybe_unused]] const ssize_t written = ::write(fd, list.constData(), size_t(list.size()));
            ::close(fd);
        }
    });
    const Run run = TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                            {QStringLiteral("gpwiz"), QStringLiteral("generate"),
                                             QStringLiteral("--xml"), QStringLiteral("list.fifo")},
                                            m_dir->path());
    // A reader that never opened leaves the writer waiting: it is let go.
    const int unblock = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    // The non-blocking reader is opened before join and closed only after it. If it were closed
    // before the writer's open returned, that open would block again.
    mame.join();
    if (unblock >= 0)
        ::close(unblock);
    QCOMPARE(run.status, 0);
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("control.gpwiz"))),
             QByteArray("pacman=4\r\n"));
}

// Standard input that never ends, or a device, and nothing like MAME's list in its
// first bytes: the reading stops there, with status 2.
void TestLedCommand::endlessInputEndsAtOnce_data()
{
    // Every row ends in "--xml -", and "-" names standard input. Three commands times two devices
    // make six rows.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    const QList<std::pair<const char *, QStringList>> commands{
        {"led gamelist", {QStringLiteral("led"), QStringLiteral("gamelist")}},
        {"gpwiz generate", {QStringLiteral("gpwiz"), QStringLiteral("generate")}},
        {"gamelist from-mame",
         {QStringLiteral("gamelist"), QStringLiteral("from-mame"), QStringLiteral("cab.cfg")}},
    };
    for (const auto &[command, arguments] : commands) {
        for (const char *input : {"/dev/urandom", "/dev/zero"})
            QTest::addRow("%s, %s", command, input)
                << arguments + QStringList{QStringLiteral("--xml"), QStringLiteral("-")}
                << QString::fromLatin1(input);
    }
}

void TestLedCommand::endlessInputEndsAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    // Files for the "gamelist from-mame" row. cab.txt must still hold its one line after the
    // refused run.
    writeScript("cab.cfg", "GAMELIST=cab.txt\r\nUseGameList=YES\r\n");
    writeScript("cab.txt", "pacman.zip\r\n");
    // QProcess is used directly because standard input must come from a device file.
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.setStandardInputFile(input);
    process.start(QStringLiteral(ZORBITCTL), arguments);
    // The 60-second limit makes a run that keeps reading fail here instead of hanging;
    // waitForFinished returns false if the program is still running.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("is not MAME's XML list: it holds NUL bytes"), err.constData());
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("cab.txt"))),
             QByteArray("pacman.zip\r\n"));
}

// Provides main() with a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestLedCommand)
#include "tst_ledcommand.moc"
