#include "../wizard/wizardfixture.h"
#include "common/safename.h"
#include "common/textfile.h"
#include "hostilenames.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;
using WizardFixture::crlf;

// zorbitctl's commands that write files named after what they read: every hostile
// name in their input is refused and reported on stderr, and nothing is written
// outside the folder the command writes to.
class TestCliNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void ledAutogenLeavesOutHostileGames_data();
    void ledAutogenLeavesOutHostileGames();
    void ledAutogenDecodesNamesAndGoesOn();
    void multiconfGenerateRefusesHostileNames_data();
    void multiconfGenerateRefusesHostileNames();
    void categoryNamesWithControlCharactersAreLeftOut();

private:
    TestSupport::ProgramRun zorbitctl(const QStringList &arguments) const
    {
        return TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_cabinet);
    }
    // Every file below the test's folder, the front-end folder and what lies beside it.
    QMap<QString, QByteArray> snapshot() const;

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_cabinet;
};

void TestCliNames::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_cabinet = m_temp->filePath(QStringLiteral("cabinet"));
    QVERIFY(QDir().mkpath(m_cabinet));
}

QMap<QString, QByteArray> TestCliNames::snapshot() const
{
    QMap<QString, QByteArray> files;
    for (const QString &file : TestSupport::filesBelow(m_temp->path()))
        files.insert(file, readBytes(m_temp->filePath(file)));
    return files;
}

// Game names come from MAME's XML list, UTF-8 read line by line: every name of the
// table can stand in it.
void TestCliNames::ledAutogenLeavesOutHostileGames_data()
{
    TestSupport::addHostileNameRows();
}

void TestCliNames::ledAutogenLeavesOutHostileGames()
{
    QFETCH(QString, name);
    QVERIFY(writeBytes(m_cabinet + QStringLiteral("/LEDWIZ/LedWiz1.conf"), "1/1:PLAYER 1 COIN,48;2\r\n"));
    QVERIFY(writeBytes(m_temp->filePath(QStringLiteral("list.xml")),
                       "<mame>\n<game name=\"" + name.toUtf8() +
                           "\">\n<input players=\"1\" coins=\"1\" control=\"joy4way\"/>\n"
                           "<game name=\"pacman\">\n<input players=\"1\" coins=\"1\" control=\"joy4way\"/>\n"
                           "</mame>\n"));
    QMap<QString, QByteArray> expected = snapshot();

    const TestSupport::ProgramRun run = zorbitctl(
        {QStringLiteral("led"), QStringLiteral("autogen"), QStringLiteral("--xml"),
         m_temp->filePath(QStringLiteral("list.xml")), QStringLiteral("--folder"), QStringLiteral("LEDWIZ")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains("1 game name(s) were left out because they cannot be file names"),
             run.err.constData());
    // The name is shown escaped: each refusal stays one line, and the name is named.
    QVERIFY2(run.err.endsWith('\n') && run.err.contains("\nzorbitctl: left out: "), run.err.constData());
    for (const QByteArray &line : run.err.chopped(1).split('\n'))
        QVERIFY2(!SafeName::holdsControlCharacter(QString::fromUtf8(line)), run.err.constData());
    QVERIFY(run.out.endsWith("\n1 game file(s) written, 0 kept.\n"));
    // The other game is written; nothing else, anywhere.
    expected.insert(QStringLiteral("cabinet/LEDWIZ/pacman.led"),
                    "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\n");
    QCOMPARE(snapshot(), expected);
}

// A name is read as MAME writes it, its entities decoded, and measured with the
// ".led" of its file: what cannot be a file is left out, named and counted, and
// the games after it are written all the same.
void TestCliNames::ledAutogenDecodesNamesAndGoesOn()
{
    QVERIFY(writeBytes(m_cabinet + QStringLiteral("/LEDWIZ/LedWiz1.conf"), "1/1:PLAYER 1 COIN,48;2\r\n"));
    const QByteArray longest(252, 'l'); // a name MAME may write, 256 bytes with ".led"
    QByteArray xml = "<mame>\n";
    const QByteArrayList names{"lt&lt;", "tab&#9;x", longest, "amp&amp;ok", "hex&#x41;"};
    for (int i = 0; i < 12; ++i)
        xml += "<game name=\"game" + QByteArray::number(i) +
               "\">\n<input players=\"1\" coins=\"1\"/>\n</game>\n";
    for (const QByteArray &name : names)
        xml += "<game name=\"" + name + "\">\n<input players=\"1\" coins=\"1\"/>\n</game>\n";
    xml += "<game name=\"last\">\n<input players=\"1\" coins=\"1\"/>\n</game>\n</mame>\n";
    QVERIFY(writeBytes(m_temp->filePath(QStringLiteral("list.xml")), xml));

    const TestSupport::ProgramRun run = zorbitctl(
        {QStringLiteral("led"), QStringLiteral("autogen"), QStringLiteral("--xml"),
         m_temp->filePath(QStringLiteral("list.xml")), QStringLiteral("--folder"), QStringLiteral("LEDWIZ")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.endsWith("\n15 game file(s) written, 0 kept.\n"), run.out.constData());
    QVERIFY2(run.err.contains("3 game name(s) were left out"), run.err.constData());
    for (const QByteArray &leftOut :
         {QByteArray("left out: lt<: "), QByteArray("left out: tab\\tx: "), "left out: " + longest.left(80)})
        QVERIFY2(run.err.contains(leftOut), run.err.constData());
    QStringList expected{QStringLiteral("LedWiz1.conf"), QStringLiteral("amp&ok.led"),
                         QStringLiteral("hexa.led"), QStringLiteral("last.led")};
    for (int i = 0; i < 12; ++i)
        expected.append(QStringLiteral("game%1.led").arg(i));
    expected.sort();
    QCOMPARE(TestSupport::filesBelow(m_cabinet + QStringLiteral("/LEDWIZ")), expected);
}

// Selector and category names come from the saved tree, a Windows-1252 file; the
// set's name is the last component of the folder given on the command line.
void TestCliNames::multiconfGenerateRefusesHostileNames_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    for (const char *place : {"selector", "category", "set"}) {
        for (const TestSupport::HostileName &hostile : TestSupport::hostileNames()) {
            // A folder given with a separator is a path, whose last part is the name.
            const bool path = hostile.name.isEmpty() || hostile.name.contains(QLatin1Char('/')) ||
                              hostile.name.contains(QLatin1Char('\\'));
            if (place != QByteArrayView("set") || !path)
                QTest::addRow("%s: %s", place, hostile.row) << QString::fromLatin1(place) << hostile.name;
        }
    }
}

void TestCliNames::multiconfGenerateRefusesHostileNames()
{
    QFETCH(QString, place);
    QFETCH(QString, name);
    QVERIFY(WizardFixture::create(m_cabinet));
    QVERIFY(writeBytes(m_cabinet + QStringLiteral("/config.zorbit"), "ConfigName=mame.cfg\r\n"));

    QString setName = QStringLiteral("Arcade");
    QByteArray tree = crlf({"Zorbit.sel", "\tMaze.wiz"});
    QByteArray names = crlf({"Config Name", "Zorbit", "Maze"});
    QByteArray encoded;
    if (place == QLatin1String("set")) {
        setName = name;
    } else if (!TextFile::encode(name, &encoded, nullptr)) {
        QSKIP("a Windows-1252 file cannot hold this name");
    } else if (place == QLatin1String("selector")) {
        tree = "Zorbit.sel\r\n\t" + encoded + ".sel\r\n\t\tMaze.wiz\r\n";
        names = "Config Name\r\nZorbit\r\n" + encoded + "\r\nMaze\r\n";
    } else {
        tree = "Zorbit.sel\r\n\t" + encoded + ".wiz\r\n";
        names = "Config Name\r\nZorbit\r\n" + encoded + "\r\n";
    }
    const QString saved = m_cabinet + QStringLiteral("/elsewhere/") + setName + QLatin1Char('/');
    if (!QDir().mkpath(saved))
        QSKIP("this file system cannot make a folder of this name");
    QVERIFY(writeBytes(saved + QStringLiteral("Tree.multiconf"), tree));
    QVERIFY(writeBytes(saved + QStringLiteral("Selected.multiconf"), crlf({"Maze"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid0.multiconf"), names));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid1.multiconf"),
                       crlf({"Layout", "TEMPLATE\\Menu", "TEMPLATE\\Menu", "TEMPLATE\\Maze"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid2.multiconf"), crlf({"Rom Folder", "R", "R", "ROMS"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid3.multiconf"),
                       crlf({"Displayed Name", "Menu", "Jeux", "Labyrinthes"})));
    QVERIFY(writeBytes(saved + QStringLiteral("conf.multiconf"), crlf({"42", "base.cfg", "1", "", "1"})));
    const QMap<QString, QByteArray> before = snapshot();

    const TestSupport::ProgramRun run = zorbitctl(
        {QStringLiteral("multiconf"), QStringLiteral("generate"), QStringLiteral("elsewhere/") + setName});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    // The refusal gives the reason in the safe-name check's words.
    QVERIFY2(run.err.contains("the name"), run.err.constData());
    QCOMPARE(snapshot(), before);
}

// A NUL in a game of a category file never reaches a game list, and an escape
// sequence in a category header never reaches the terminal: both are left out and
// named, escaped, on stderr.
void TestCliNames::categoryNamesWithControlCharactersAreLeftOut()
{
    QVERIFY(writeBytes(m_cabinet + QStringLiteral("/cab.cfg"),
                       "GAMELIST=LISTS\\cab.txt\r\nUseGameList=YES\r\nMETADATADIR=METADATA\r\n"));
    QVERIFY(QDir().mkpath(m_cabinet + QStringLiteral("/LISTS")));
    QVERIFY(writeBytes(
        m_cabinet + QStringLiteral("/METADATA/Genre.ini"),
        QByteArrayLiteral("[Maze]\r\ndef\0ender\r\ngalaga\r\n[\x1b]0;owned\x07\x1b[2J]\r\nxevious\r\n")));
    TestSupport::ProgramRun run =
        zorbitctl({QStringLiteral("gamelist"), QStringLiteral("add-category"), QStringLiteral("cab.cfg"),
                   QStringLiteral("Genre.ini"), QStringLiteral("Maze")});
    QCOMPARE(run.status, 0);
    QCOMPARE(readBytes(m_cabinet + QStringLiteral("/LISTS/cab.txt")), QByteArray("galaga.zip\r\n"));
    QVERIFY2(run.err.contains("2 line(s)") && run.err.contains("def\\x00ender"), run.err.constData());
    for (const char control : {'\0', '\x07', '\x1b'})
        QVERIFY2(!run.err.contains(control), run.err.constData());

    // The category left out is not offered either.
    run = zorbitctl({QStringLiteral("gamelist"), QStringLiteral("add-category"), QStringLiteral("cab.cfg"),
                     QStringLiteral("Genre.ini"), QStringLiteral("\x1b]0;owned\x07\x1b[2J")});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("its categories: Maze\n") && !run.err.contains('\x1b'), run.err.constData());
}

QTEST_GUILESS_MAIN(TestCliNames)
#include "tst_clinames.moc"
