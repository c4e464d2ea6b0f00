/*
 * Runs zorbitctl's "gamelist from-mame" and "metadata from-mame" commands against a small MAME XML
 * list in a temporary cabinet folder that init rebuilds before each test row. The six machines are
 * chosen to exercise the filters: a BIOS, a clone and its parent, a horizontal game, and two
 * titles that need care when written. Each test checks the game list or FullList.txt byte for
 * byte, together with the counts and names the program reports on its standard output or standard
 * error. Refusals and a list cut short must change neither file.
 */
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Six machines: neogeo is a BIOS; pacman is a clone of puckman, and both are rotated 90 with 2
// players and a 4-way joystick; galaga is rotated 90 with no input; kaiun's description has no
// Latin letters; aqua is rotated 0 and has an accented title. Only pacman has a year.
const QByteArray list =
    "<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n"
    "\t<machine name=\"neogeo\" isbios=\"yes\">\n\t\t<description>Neo-Geo</description>\n"
    "\t</machine>\n"
    "\t<machine name=\"pacman\" cloneof=\"puckman\">\n\t\t<description>Pac-Man "
    "(Midway)</description>\n\t\t<year>1980</year>\n"
    "\t\t<display rotate=\"90\"/>\n\t\t<input players=\"2\">\n"
    "\t\t\t<control type=\"joy\" ways=\"4\"/>\n\t\t</input>\n\t</machine>\n"
    "\t<machine name=\"puckman\">\n\t\t<description>PuckMan (Japan set 1)</description>\n"
    "\t\t<display rotate=\"90\"/>\n\t\t<input players=\"2\">\n"
    "\t\t\t<control type=\"joy\" ways=\"4\"/>\n\t\t</input>\n\t</machine>\n"
    "\t<machine name=\"galaga\">\n\t\t<description>Galaga</description>\n"
    "\t\t<display rotate=\"90\"/>\n\t</machine>\n"
    "\t<machine name=\"kaiun\">\n\t\t<description>\xe9\x96\x8b\xe9\x81\x8b</description>\n"
    "\t</machine>\n"
    "\t<machine name=\"aqua\">\n\t\t<description>Aqu\xc5\x8d Rush</description>\n"
    "\t\t<display rotate=\"0\"/>\n\t</machine>\n"
    "</mame>\n";

// Converts UTF-8 literals into the argument list that runProgram and QProcess take.
QStringList args(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

} // namespace

// zorbitctl gamelist from-mame and zorbitctl metadata from-mame, run as a cabinet
// builder runs them.
class TestMameCommands : public QObject
{
    Q_OBJECT

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    TestSupport::ProgramRun zorbitctl(const QStringList &arguments) const
    {
        return TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_dir->path());
    }
    // The two files the commands may write, joined with '|' so the refusal tests can compare both
    // at once.
    QByteArray files() const
    {
        return readBytes(path("LISTS/cab.txt")) + '|' + readBytes(path("METADATA/FullList.txt"));
    }

    // Replaced in init before each test row, which deletes the previous folder.
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(writeBytes(path("cab.cfg"),
                           "CONFIGNAME=Cab\r\nROMDIR=ROMS\r\nMETADATADIR=METADATA\r\n"
                           "GAMELIST=LISTS\\cab.txt\r\nROMEXTENSION=ZIP\r\nUseGameList=YES\r\n"));
        // The owned ROMs: pacman in upper case, and galaga.
        QVERIFY(writeBytes(path("ROMS/PACMAN.ZIP"), "x"));
        QVERIFY(writeBytes(path("ROMS/galaga.zip"), "x"));
        // Maze holds both pacman and its parent puckman, so --not-category on Maze drops the pair.
        QVERIFY(
            writeBytes(path("METADATA/Genre.ini"), "[Maze]\r\npacman\r\npuckman\r\n[Shooter]\r\ngalaga\r\n"));
        // A list entry that is not in the XML, so the test rows show whether a list is replaced or
        // added to.
        QVERIFY(writeBytes(path("LISTS/cab.txt"), "mine.zip\r\n"));
        // A title of the user's own for galaga, used to show what is kept and what --replace
        // overwrites.
        QVERIFY(writeBytes(path("METADATA/FullList.txt"), "galaga\"My Galaga\"\r\n"));
        QVERIFY(writeBytes(path("mame.xml"), list));
    }

    void gameList_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("written");
        // Without --add the list is replaced: mine.zip goes, neogeo is dropped as a BIOS, and the
        // other five follow in name order.
        QTest::newRow("replaced, BIOS left out, by name")
            << args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml"})
            << QByteArray("aqua.zip\r\ngalaga.zip\r\nkaiun.zip\r\npacman.zip\r\npuckman.zip\r\n");
        // Vertical keeps the three machines rotated 90. Owned keeps pacman and galaga, matching
        // PACMAN.ZIP in any case. --add appends them after mine.zip. The "--xml=" form is also
        // accepted.
        QTest::newRow("added, vertical owned parents")
            << args({"gamelist", "from-mame", "cab.cfg", "--xml=mame.xml", "--orientation", "vertical",
                     "--owned", "--add"})
            << QByteArray("mine.zip\r\ngalaga.zip\r\npacman.zip\r\n");
        // Maze removes pacman and puckman. The rest, sorted by title, put kaiun's non-Latin title
        // after "Galaga".
        QTest::newRow("by title, a category left out")
            << args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml", "--sort", "title",
                     "--not-category", "Genre.ini:Maze"})
            << QByteArray("aqua.zip\r\ngalaga.zip\r\nkaiun.zip\r\n");
        // No machine has exactly 4 players, so the empty list is written as "<NO FILE>".
        QTest::newRow("nothing kept")
            << args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml", "--players", "=4"})
            << QByteArray("<NO FILE>\r\n");
    }

    void gameList()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, written);
        const TestSupport::ProgramRun run = zorbitctl(arguments);
        QVERIFY2(run.status == 0, run.err.constData());
        QCOMPARE(readBytes(path("LISTS/cab.txt")), written);
        // The count of 6 includes the BIOS, which is dropped later.
        QVERIFY2(run.err.contains("machines in the list: 6"), run.err.constData());
    }

    void dryRunPrintsCountsAsJson()
    {
        // --dry-run prints the kept names with CRLF line ends on standard output instead of
        // writing them. Parents only drops the clone pacman, and the BIOS is also absent, which
        // leaves 4.
        TestSupport::ProgramRun run = zorbitctl(
            args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml", "--parents-only", "--dry-run"}));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QByteArray("aqua.zip\r\ngalaga.zip\r\nkaiun.zip\r\npuckman.zip\r\n"));
        QVERIFY2(run.err.contains("parents only: 4"), run.err.constData());
        // The list file still holds only mine.zip.
        QCOMPARE(readBytes(path("LISTS/cab.txt")), QByteArray("mine.zip\r\n"));

        // --json prints the counts on standard output: the 2 added are pacman and galaga, which
        // are owned.
        run = zorbitctl(args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml", "--owned", "--json"}));
        QCOMPARE(run.status, 0);
        // Output that is not a JSON object yields an empty object, so the checks fail instead of
        // crashing.
        const QJsonObject counts = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(counts.value(QStringLiteral("added")).toInt(), 2);
        QVERIFY2(counts.value(QStringLiteral("steps"))
                     .toArray()
                     .contains(QJsonObject{{QStringLiteral("kept"), 2},
                                           {QStringLiteral("step"), QStringLiteral("owned")}}),
                 run.out.constData());
    }

    void readsStandardInput()
    {
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        // "--xml -" makes the program read the XML from standard input; "joy4" keeps the machines
        // with a 4-way joystick, which are pacman and puckman.
        process.start(QStringLiteral(ZORBITCTL),
                      args({"metadata", "from-mame", "cab.cfg", "--xml", "-", "--control", "joy4"}));
        QVERIFY(process.waitForStarted());
        process.write(list);
        // Closing the write channel ends the program's input; without it the program would go on
        // waiting and waitForFinished would time out.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished());
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        // galaga has no joystick, so only the two joy4 titles are added, and the user's galaga
        // title stays.
        QCOMPARE(
            readBytes(path("METADATA/FullList.txt")),
            QByteArray(
                "galaga\"My Galaga\"\r\npacman\"Pac-Man (Midway)\"\r\npuckman\"PuckMan (Japan set 1)\"\r\n"));
    }

    void titles()
    {
        TestSupport::ProgramRun run =
            zorbitctl(args({"metadata", "from-mame", "cab.cfg", "--xml", "mame.xml"}));
        QVERIFY2(run.status == 0, run.err.constData());
        // The user's own title stays; Aquō loses its accent; the kanji title is left out and named.
        QCOMPARE(readBytes(path("METADATA/FullList.txt")),
                 QByteArray("aqua\"Aquo Rush\"\r\ngalaga\"My Galaga\"\r\npacman\"Pac-Man (Midway)\"\r\n"
                            "puckman\"PuckMan (Japan set 1)\"\r\n"));
        // 3 added (aqua, pacman, puckman), 1 kept (galaga's own title), 1 left out (kaiun, named
        // on standard error). neogeo appears in none of these counts.
        QVERIFY2(run.err.contains("3 added, 1 kept, 0 replaced, 1 left out") && run.err.contains("kaiun"),
                 run.err.constData());

        // --replace overwrites galaga's title with MAME's. aqua is not owned but stays from the
        // first run.
        run = zorbitctl(
            args({"metadata", "from-mame", "cab.cfg", "--xml", "mame.xml", "--replace", "--owned"}));
        QVERIFY2(run.status == 0, run.err.constData());
        QVERIFY(
            readBytes(path("METADATA/FullList.txt")).startsWith("aqua\"Aquo Rush\"\r\ngalaga\"Galaga\"\r\n"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        // --xml is required, and its absence is a usage error with status 1.
        QTest::newRow("no list") << args({"gamelist", "from-mame", "cab.cfg"}) << 1 << QByteArray("usage");
        QTest::newRow("bad filter") << args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml",
                                             "--status", "great"})
                                    << 1 << QByteArray("good, imperfect or any");
        QTest::newRow("bad sort") << args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml", "--sort",
                                           "year"})
                                  << 1 << QByteArray("--sort");
        // Status 2 is for an input that fails rather than misused options, and the message names
        // the missing file.
        QTest::newRow("missing list")
            << args({"metadata", "from-mame", "cab.cfg", "--xml", "none.xml"}) << 2 << QByteArray("none.xml");
        // A file that exists but is not MAME's XML list is refused.
        QTest::newRow("not a list") << args({"gamelist", "from-mame", "cab.cfg", "--xml", "cab.cfg"}) << 2
                                    << QByteArray("not MAME's XML list");
        // --category on a category that Genre.ini lacks is refused and names it.
        QTest::newRow("unknown category") << args({"gamelist", "from-mame", "cab.cfg", "--xml", "mame.xml",
                                                   "--category", "Genre.ini:Casino"})
                                          << 2 << QByteArray("Casino");
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        const QByteArray before = files();
        const TestSupport::ProgramRun run = zorbitctl(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(said), run.err.constData());
        QCOMPARE(files(), before);
    }

    void cutListWritesNothing()
    {
        // Ends the list 40 bytes into galaga's machine element, after neogeo, pacman and puckman
        // have been read whole.
        QVERIFY(writeBytes(path("cut.xml"), list.left(list.indexOf("<machine name=\"galaga\"") + 40)));
        const QByteArray before = files();
        const TestSupport::ProgramRun run =
            zorbitctl(args({"metadata", "from-mame", "cab.cfg", "--xml", "cut.xml"}));
        // Although three machines read whole, the cut list fails the command with status 2 and
        // writes neither file.
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("cut short"), run.err.constData());
        QCOMPARE(files(), before);
    }
};

QTEST_GUILESS_MAIN(TestMameCommands)
#include "tst_mamecommands.moc"
