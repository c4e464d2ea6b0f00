/*
 * Checks the path from MAME's XML list to the LED-Wiz game files: MameXml reads a list into a
 * MameList of games and input lines, LedAutogen turns each input into the controls it lights,
 * WiringMap maps those controls to board outputs read from the LedWiz<n>.conf lines, and GameLines
 * writes the PB and SB lines of a game's .led file. GameList, GameTitles and GameFolder give the
 * names, titles and files of games in a folder, and GpWiz gives each game's stick mode and its
 * control.gpwiz lines. Lists come from the test data's mame folder or are built in the slot, and
 * files are written only into a QTemporaryDir the slot makes.
 */
#include "common/showntext.h"
#include "hardware/gamefolder.h"
#include "hardware/gamelines.h"
#include "hardware/gamelist.h"
#include "hardware/gametitles.h"
#include "hardware/gpwiz.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/wiringmap.h"
#include "hostilenames.h"
#include "testsupport.h"

#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

// Registered so that MameInput and MameXml::Outcome can be data-table columns read back with
// QFETCH.
Q_DECLARE_METATYPE(MameInput)
Q_DECLARE_METATYPE(MameXml::Outcome)

namespace {

// Every control of the table wired to its own output: player p's kind k on board
// p, output k (kinds 1-22), profile 48.
WiringMap everythingWired()
{
    const QStringList kinds{
        QStringLiteral("BUTTON 1"),    QStringLiteral("BUTTON 2"),     QStringLiteral("BUTTON 3"),
        QStringLiteral("BUTTON 4"),    QStringLiteral("BUTTON 5"),     QStringLiteral("BUTTON 6"),
        QStringLiteral("BUTTON 7"),    QStringLiteral("BUTTON 8"),     QStringLiteral("START"),
        QStringLiteral("COIN"),        QStringLiteral("JOYUP"),        QStringLiteral("JOYUPRIGHT"),
        QStringLiteral("JOYRIGHT"),    QStringLiteral("JOYDOWNRIGHT"), QStringLiteral("JOYDOWN"),
        QStringLiteral("JOYDOWNLEFT"), QStringLiteral("JOYLEFT"),      QStringLiteral("JOYUPLEFT"),
        QStringLiteral("CUSTOM1"),     QStringLiteral("CUSTOM2"),      QStringLiteral("CUSTOM3"),
        QStringLiteral("CUSTOM4")};
    WiringMap map;
    QStringList problems;
    // Board number equals player number and output k is kind k of the list, so PLAYER 1 COIN lands
    // on board 1, output 10, and PLAYER 1 JOYRIGHT on output 13.
    for (int player = 1; player <= 4; ++player) {
        QStringList lines;
        for (int k = 1; k <= kinds.size(); ++k)
            lines.append(QStringLiteral("%1/%2:PLAYER %1 %3,48;2").arg(player).arg(k).arg(kinds.at(k - 1)));
        // No file name goes with these lines, and the problems they raise are not checked here.
        map.addLines(lines, QString(), &problems);
    }
    return map;
}

// Builds one input line for a game; gp49 takes the same text as control.
MameInput input(const QString &game, const QString &control, int players, int coins, int buttons)
{
    MameInput in;
    in.game = game;
    in.control = control;
    in.gp49 = control;
    in.players = players;
    in.coins = coins;
    in.buttons = buttons;
    return in;
}

// Prefixes each name with PLAYER n, in the order given, to build expected control names.
QStringList directions(int player, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result.append(QStringLiteral("PLAYER %1 ").arg(player) + name);
    return result;
}

const QStringList fourWay{QStringLiteral("JOYUP"), QStringLiteral("JOYDOWN"), QStringLiteral("JOYLEFT"),
                          QStringLiteral("JOYRIGHT")};
const QStringList eightWay =
    fourWay + QStringList{QStringLiteral("JOYUPLEFT"), QStringLiteral("JOYDOWNLEFT"),
                          QStringLiteral("JOYUPRIGHT"), QStringLiteral("JOYDOWNRIGHT")};

// A MameList holding only inputs: games and counts keep their defaults.
MameList listOf(const QList<MameInput> &inputs)
{
    MameList list;
    list.inputs = inputs;
    return list;
}

// Reads a file from the test data's mame folder; any outcome but Read goes to TestSupport::fail
// with the reader's message, and the list read so far is returned.
MameList readFixture(const char *name)
{
    MameList list;
    QString error;
    const MameXml::Outcome outcome =
        MameXml::read(QStringLiteral(ZORBIT_TEST_DATA "/mame/") + QLatin1String(name), &list, &error);
    if (outcome != MameXml::Outcome::Read)
        TestSupport::fail(error);
    return list;
}

} // namespace

class TestGameSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gameLinesFollowTheWiring();
    void removingAControlKeepsItsLongerNames();
    void controlsOfAGameFile();
    void controlsLitByAGameFile();
    void wiringMapReadsEveryBoardFile();
    void gameListArrangesNames_data();
    void gameListArrangesNames();
    void gameListOfFolderAndUserList();
    void titlesFromTheMetadataList();
    void attributeRule_data();
    void attributeRule();
    void controlTypeOfAControlElement_data();
    void controlTypeOfAControlElement();
    void readsEachFormOfTheList_data();
    void readsEachFormOfTheList();
    void readingCanStop();
    void unusableListsAreRefused_data();
    void unusableListsAreRefused();
    void overlongLineIsRefused();
    void todaysListRules_data();
    void todaysListRules();
    void oldListKeepsItsTable_data();
    void oldListKeepsItsTable();
    void whatTheListLeftOutIsCounted();
    void controlsOfAGame_data();
    void controlsOfAGame();
    void autogenerationWritesEveryGame();
    void hostileGameNamesAreSkipped_data();
    void hostileGameNamesAreSkipped();
    void autogenerationNewRomsOnly();
    void autogenerationStopsAtABadNumber();
    void autogenerationCancelKeepsWhatWasWritten();
    void autogenerationStoppedByTheDisk();
    void gpwizModes_data();
    void gpwizModes();
    void gpwizLinesOfEachForm();
};

void TestGameSettings::gameLinesFollowTheWiring()
{
    WiringMap map;
    QStringList problems;
    // START is wired twice, to outputs 5 and 7; COIN once, to 6.
    map.addLines({QStringLiteral("1/5:PLAYER 1 START,48;2"), QStringLiteral("1/6:PLAYER 1 COIN,30;2"),
                  QStringLiteral("1/7:PLAYER 1 START,12;2")},
                 QString(), &problems);
    QVERIFY(problems.isEmpty());
    QVERIFY(map.isWired(QStringLiteral("PLAYER 1 START")));
    QVERIFY(!map.isWired(QStringLiteral("PLAYER 1 BUTTON 1")));
    GameLines lines;
    // For each output a control is wired to, add appends a PB line
    // `control/PB:board,output;profile` and an SB line `control/SB:board,output`, in wiring order.
    lines.add(QStringLiteral("PLAYER 1 START"), map);
    lines.add(QStringLiteral("PLAYER 1 BUTTON 1"), map); // not wired: no lines
    lines.add(QStringLiteral("PLAYER 1 COIN"), map);
    lines.add(QStringLiteral("PLAYER 1 COIN"), map); // appended again: duplicates stay
    QCOMPARE(
        lines.lines(),
        (QStringList{QStringLiteral("PLAYER 1 START/PB:1,5;48"), QStringLiteral("PLAYER 1 START/SB:1,5"),
                     QStringLiteral("PLAYER 1 START/PB:1,7;12"), QStringLiteral("PLAYER 1 START/SB:1,7"),
                     QStringLiteral("PLAYER 1 COIN/PB:1,6;30"), QStringLiteral("PLAYER 1 COIN/SB:1,6"),
                     QStringLiteral("PLAYER 1 COIN/PB:1,6;30"), QStringLiteral("PLAYER 1 COIN/SB:1,6")}));
}

void TestGameSettings::removingAControlKeepsItsLongerNames()
{
    const WiringMap map = everythingWired();
    GameLines lines;
    for (const QString &direction : eightWay)
        lines.add(QStringLiteral("PLAYER 1 ") + direction, map);
    // remove matches the whole name: JOYUP's two lines go (16 - 2 = 14), while JOYUPLEFT and
    // JOYUPRIGHT, which begin with the same text, stay.
    lines.remove(QStringLiteral("PLAYER 1 JOYUP"));
    QCOMPARE(lines.lines().size(), 14);
    QVERIFY(!lines.lines().contains(QStringLiteral("PLAYER 1 JOYUP/SB:1,11")));
    QVERIFY(lines.lines().contains(QStringLiteral("PLAYER 1 JOYUPLEFT/SB:1,18")));
    QVERIFY(lines.lines().contains(QStringLiteral("PLAYER 1 JOYUPRIGHT/SB:1,12")));
}

void TestGameSettings::controlsOfAGameFile()
{
    // controlsOf takes the text before the slash, trimmed, keeps each name once in the order first
    // seen, and drops lines without a slash; output numbers play no part.
    QCOMPARE(GameLines::controlsOf({QStringLiteral("PLAYER 1 START/PB:1,5;48"),
                                    QStringLiteral("PLAYER 1 START/SB:1,5"),
                                    QStringLiteral(" PLAYER 2 COIN /SB:2,3"), QStringLiteral("no slash"),
                                    QStringLiteral("PLAYER 1 START/SB:1,9")}),
             (QStringList{QStringLiteral("PLAYER 1 START"), QStringLiteral("PLAYER 2 COIN")}));
}

// A game's file, found whatever the case of its name, gives the controls it lights;
// a game without a file has none to give.
void TestGameSettings::controlsLitByAGameFile()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("PacMan.LED")),
                                    "PLAYER 1 START/PB:1,5;48\r\nPLAYER 1 START/SB:1,5\r\n"
                                    "PLAYER 2 COIN/PB:1,6;48\r\n"));
    // fileOf finds the game's .LED file whatever its case and returns the path with the file's own
    // case.
    const QString path = GameFolder::fileOf(dir.path(), QStringLiteral("pacman"));
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("PacMan.LED"));
    QStringList controls;
    QString error;
    QVERIFY2(GameLines::readControls(path, &controls, &error), qPrintable(error));
    QCOMPARE(controls, (QStringList{QStringLiteral("PLAYER 1 START"), QStringLiteral("PLAYER 2 COIN")}));
    // No file for the game, or no folder given, gives an empty path.
    QCOMPARE(GameFolder::fileOf(dir.path(), QStringLiteral("galaga")), QString());
    QCOMPARE(GameFolder::fileOf(QString(), QStringLiteral("pacman")), QString());
}

// The board files in board order; lines the front end could not send are left out
// and named.
void TestGameSettings::wiringMapReadsEveryBoardFile()
{
    QTemporaryDir dir;
    // Profile 129 comes out as 49 in the lines below, as 130 gives 50 in the board tests: 80 less.
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("LedWiz2.conf")),
                                    "2/1:PLAYER 1 START,48;2\r\n2/2:PLAYER 1 START,129;2\r\n"));
    // The lowercase file name is still found; four of its lines are bad, board 0, output 33,
    // profile 64 and profile x, and problems names them in that order.
    QVERIFY(TestSupport::writeBytes(
        dir.filePath(QStringLiteral("ledwiz1.CONF")),
        "1/3:PLAYER 1 START,20;2\r\n0/4:PLAYER 1 COIN,20;2\r\n1/33:PLAYER 1 COIN,20;2\r\n"
        "1/5:PLAYER 1 COIN,64;2\r\n1/6:PLAYER 1 COIN,x;2\r\n"));
    WiringMap map;
    QStringList problems;
    // load reads every board file of the folder; START's lines come from board 1 before board 2,
    // though LedWiz2.conf was written first.
    map.load(dir.path(), &problems);
    QCOMPARE(map.fileCount(), 2);
    GameLines lines;
    lines.add(QStringLiteral("PLAYER 1 START"), map);
    QCOMPARE(
        lines.lines(),
        (QStringList{QStringLiteral("PLAYER 1 START/PB:1,3;20"), QStringLiteral("PLAYER 1 START/SB:1,3"),
                     QStringLiteral("PLAYER 1 START/PB:2,1;48"), QStringLiteral("PLAYER 1 START/SB:2,1"),
                     QStringLiteral("PLAYER 1 START/PB:2,2;49"), QStringLiteral("PLAYER 1 START/SB:2,2")}));
    // All of COIN's lines were refused, so it is not wired at all.
    QVERIFY(!map.isWired(QStringLiteral("PLAYER 1 COIN")));
    QCOMPARE(problems.size(), 4);
    QVERIFY2(problems.at(0).startsWith(QStringLiteral("Line 2 of \"")) &&
                 problems.at(0).endsWith(
                     QStringLiteral("\": \"0\" is not a LED-Wiz board number (1 to 16); the line "
                                    "was left out of the wiring.")),
             qPrintable(problems.at(0)));
    QVERIFY(problems.at(1).contains(QStringLiteral("no output from 1 to 32")));
    QVERIFY(problems.at(2).contains(QStringLiteral("profile 64 is not one a LED-Wiz board knows")));
    // A profile that is no number is a problem here, while BoardWiring::read keeps the default 48
    // for it.
    QVERIFY(problems.at(3).contains(QStringLiteral("profile \"x\" is not a valid whole number")));

    // Loading a folder that does not exist empties the map; the two files read before leave
    // nothing in it.
    map.load(dir.filePath(QStringLiteral("none")), &problems);
    QCOMPARE(map.fileCount(), 0);
    QVERIFY(map.entries().isEmpty());

    // A board field of a megabyte is named cut to a readable length.
    problems.clear();
    // 1 << 20 nines: a board field of 1,048,576 characters.
    map.addLines({QString(1 << 20, QLatin1Char('9')) + QStringLiteral("/1:PLAYER 1 COIN,48;2")}, QString(),
                 &problems);
    QCOMPARE(problems.size(), 1);
    // The message shows the first 80 characters, an ellipsis (U+2026) and the closing quote, and
    // stays under 300 characters.
    QVERIFY2(problems.first().contains(QString(80, QLatin1Char('9')) + QChar(0x2026) + QLatin1Char('"')) &&
                 problems.first().size() < 300,
             qPrintable(problems.first().left(300)));
}

void TestGameSettings::gameListArrangesNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("skipped");
    // Even an empty list gets _Default, always first; the rest sort ignoring case, and _default is
    // folded into it.
    QTest::newRow("empty") << QStringList() << QStringList{QStringLiteral("_Default")} << 0;
    QTest::newRow("sorted, case ignored") << QStringList{QStringLiteral("pacman"), QStringLiteral("Galaga"),
                                                         QStringLiteral("_default"), QStringLiteral("dkong")}
                                          << QStringList{QStringLiteral("_Default"), QStringLiteral("dkong"),
                                                         QStringLiteral("Galaga"), QStringLiteral("pacman")}
                                          << 0;
    // Names equal but for case are kept once, as first given.
    QTest::newRow("each once") << QStringList{QStringLiteral("MYGAME"), QStringLiteral("mygame")}
                               << QStringList{QStringLiteral("_Default"), QStringLiteral("MYGAME")} << 0;
    // Path parts, separators, a colon, a reserved device name and the empty name are each skipped
    // and counted: 6 of the 7.
    QTest::newRow("names that cannot be file names")
        << QStringList{QStringLiteral("../evil"), QStringLiteral("..\\evil"), QStringLiteral(".."),
                       QStringLiteral("a:b"),     QStringLiteral("con"),      QString(),
                       QStringLiteral("sf2")}
        << QStringList{QStringLiteral("_Default"), QStringLiteral("sf2")} << 6;
}

void TestGameSettings::gameListArrangesNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, list);
    QFETCH(int, skipped);
    const GameList::Names arranged = GameList::arrange(names);
    QCOMPARE(arranged.names, list);
    QCOMPARE(arranged.skipped.size(), skipped);
    // skippedNote is empty exactly when nothing was skipped.
    QCOMPARE(GameList::skippedNote(arranged.skipped).isEmpty(), skipped == 0);
}

void TestGameSettings::gameListOfFolderAndUserList()
{
    QTemporaryDir dir;
    // Only .led files, in any case of the extension, give names: notes.txt gives none, and
    // old.led.led lists as old.
    for (const char *name : {"_Default.led", "pacman.led", "SF2.LED", "notes.txt", "old.led.led"})
        QVERIFY(TestSupport::writeBytes(dir.filePath(QLatin1String(name)), ""));
    QCOMPARE(GameList::arrange(GameList::namesInFolder(dir.path())).names,
             (QStringList{QStringLiteral("_Default"), QStringLiteral("old"), QStringLiteral("pacman"),
                          QStringLiteral("SF2")}));
    // A missing folder and an empty path both give no names.
    QCOMPARE(GameList::namesInFolder(dir.filePath(QStringLiteral("missing"))), QStringList());
    QCOMPARE(GameList::namesInFolder(QString()), QStringList());

    // namesOfUserList drops a .zip ending in any case and upper-cases the name (Other.ZIP gives
    // OTHER); plain and the empty entry pass unchanged, and zipper is not in the result.
    QCOMPARE(
        GameList::namesOfUserList({QStringLiteral("mygame.zip"), QStringLiteral("Other.ZIP"),
                                   QStringLiteral("plain"), QString(), QStringLiteral("zipper")}),
        (QStringList{QStringLiteral("MYGAME"), QStringLiteral("OTHER"), QStringLiteral("plain"), QString()}));
}

void TestGameSettings::titlesFromTheMetadataList()
{
    QTemporaryDir dir;
    // The first line is skipped whatever it holds. Each other line gives the text before its first
    // quote, trimmed, as the name and the quoted text as its title; the first line for a name
    // wins, and a line without quotes gives nothing.
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("METADATA/FullList.txt")),
                                    "pacman\"Header line, never a title\"\r\n"
                                    " PacMan \"Pac-Man\"\r\n"
                                    "pacman\"Second line for it\"\r\n"
                                    "sf2\"Street Fighter II\" (Capcom)\r\n"
                                    "broken\r\n"));
    // pathIn builds METADATA/FullList.txt under the folder given.
    const QString path = GameTitles::pathIn(dir.path());
    QVERIFY(path.endsWith(QStringLiteral("METADATA/FullList.txt")));
    GameTitles titles;
    QString error;
    QVERIFY2(titles.load(path, &error), qPrintable(error));
    QCOMPARE(titles.title(QStringLiteral("pacman")), QStringLiteral("Pac-Man"));
    // Lookup ignores case: SF2 finds sf2's title.
    QCOMPARE(titles.title(QStringLiteral("SF2")), QStringLiteral("Street Fighter II"));
    // A game with no title line, or only a line without quotes, falls back to its own name.
    QCOMPARE(titles.title(QStringLiteral("dkong")), QStringLiteral("dkong"));
    QCOMPARE(titles.title(QStringLiteral("broken")), QStringLiteral("broken"));
}

void TestGameSettings::attributeRule_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // attribute returns the quoted value after name=; with the name missing it returns the line's
    // first quoted value, and with no quotes at all an empty string.
    const QString input =
        QStringLiteral("<input players=\"2\" control=\"joy4way\" buttons=\"2\" coins=\"1\">");
    QTest::newRow("control") << input << "control"
                             << "joy4way";
    QTest::newRow("coins") << input << "coins"
                           << "1";
    QTest::newRow("missing: the first quoted value")
        << QStringLiteral("<input players=\"2\" buttons=\"1\">") << "control"
        << "2";
    // Asked for control, a control element gives its type; joy is also the line's first quoted
    // value.
    QTest::newRow("control element: its type")
        << QStringLiteral("<control type=\"joy\" ways=\"8\"/>") << "control"
        << "joy";
    QTest::newRow("no quotes") << QStringLiteral("<input>") << "coins"
                               << "";
}

void TestGameSettings::attributeRule()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(MameXml::attribute(line, QLatin1StringView(name.toLatin1())), value);
}

void TestGameSettings::controlTypeOfAControlElement_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ways");
    QTest::addColumn<QString>("control");
    // A joy's ways map as the rows show: 5, 8, 16 and half8 give joy8way; 3, 4 and half4 give
    // joy4way; 1, 2 and strange2 give joy2way; vertical2 gives the v form. doublejoy follows with
    // its own prefix, and triplejoy 8 is a doublejoy8way.
    QTest::newRow("joy 8") << "joy"
                           << "8"
                           << "joy8way";
    QTest::newRow("joy 16") << "joy"
                            << "16"
                            << "joy8way";
    QTest::newRow("joy 5") << "joy"
                           << "5"
                           << "joy8way";
    QTest::newRow("joy half8") << "joy"
                               << "5 (half8)"
                               << "joy8way";
    QTest::newRow("joy strange2") << "joy"
                                  << "strange2"
                                  << "joy2way";
    QTest::newRow("joy 4") << "joy"
                           << "4"
                           << "joy4way";
    QTest::newRow("joy 3") << "joy"
                           << "3"
                           << "joy4way";
    QTest::newRow("joy half4") << "joy"
                               << "3 (half4)"
                               << "joy4way";
    QTest::newRow("joy 2") << "joy"
                           << "2"
                           << "joy2way";
    QTest::newRow("joy 1") << "joy"
                           << "1"
                           << "joy2way";
    QTest::newRow("joy vertical2") << "joy"
                                   << "vertical2"
                                   << "vjoy2way";
    QTest::newRow("doublejoy 8") << "doublejoy"
                                 << "8"
                                 << "doublejoy8way";
    QTest::newRow("doublejoy 4") << "doublejoy"
                                 << "4"
                                 << "doublejoy4way";
    QTest::newRow("doublejoy 2") << "doublejoy"
                                 << "2"
                                 << "doublejoy2way";
    QTest::newRow("doublejoy vertical2") << "doublejoy"
                                         << "vertical2"
                                         << "vdoublejoy2way";
    QTest::newRow("triplejoy 8") << "triplejoy"
                                 << "8"
                                 << "doublejoy8way";
    // Types that need no ways pass through as they are, as does an old type name such as joy4way.
    QTest::newRow("stick") << "stick"
                           << ""
                           << "stick";
    QTest::newRow("paddle") << "paddle"
                            << ""
                            << "paddle";
    QTest::newRow("dial") << "dial"
                          << ""
                          << "dial";
    QTest::newRow("trackball") << "trackball"
                               << ""
                               << "trackball";
    QTest::newRow("lightgun") << "lightgun"
                              << ""
                              << "lightgun";
    QTest::newRow("pedal") << "pedal"
                           << ""
                           << "pedal";
    QTest::newRow("keypad") << "keypad"
                            << ""
                            << "keypad";
    QTest::newRow("keyboard") << "keyboard"
                              << ""
                              << "keyboard";
    QTest::newRow("an old type") << "joy4way"
                                 << ""
                                 << "joy4way";
    // Each of these types gives an empty control.
    for (const char *other : {"mouse", "positional", "only_buttons", "mahjong", "hanafuda", "gambling"})
        QTest::newRow(other) << QString::fromLatin1(other) << ""
                             << "";
}

void TestGameSettings::controlTypeOfAControlElement()
{
    QFETCH(QString, type);
    QFETCH(QString, ways);
    QFETCH(QString, control);
    QCOMPARE(MameXml::controlType(type, ways), control);
}

void TestGameSettings::readsEachFormOfTheList_data()
{
    // Each expected entry is `game control players coins buttons gp49`; an empty field leaves two
    // spaces between its neighbours, or a trailing one at the end, as mouseman and calc show.
    // tempest's control and gp49 fields hold its players count, 2.
    QTest::addColumn<QString>("file");
    // games lists every game read and inputs only those with an input line: old.xml has neogeo
    // among five games but four inputs.
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QStringList>("inputs"); // game, control, players, coins, buttons, GP49 type
    // MAME before 2015: the input line names its control type; a line that names
    // none takes its first quoted value, the players count, for every missing one.
    QTest::newRow("game, control on the input line")
        << "old.xml"
        << QStringList{QStringLiteral("pacman"), QStringLiteral("sf2"), QStringLiteral("robotron"),
                       QStringLiteral("tempest"), QStringLiteral("neogeo")}
        << QStringList{QStringLiteral("pacman joy4way 2 1 0 joy4way"),
                       QStringLiteral("sf2 joy8way 2 2 6 joy8way"),
                       QStringLiteral("robotron doublejoy8way 2 3 0 doublejoy8way"),
                       QStringLiteral("tempest 2 2 2 3 2")};
    // Between the two: control elements that carry the old type names, buttons on
    // the input line. A game's own first element counts, not the n-th of the file.
    QTest::newRow("game, control elements")
        << "between.xml"
        << QStringList{QStringLiteral("galaga"), QStringLiteral("tron"), QStringLiteral("qbert")}
        << QStringList{QStringLiteral("galaga joy2way 2 2 1 joy2way"), QStringLiteral("tron dial 1 4 1 dial"),
                       QStringLiteral("qbert joy4way 2 2 0 joy4way")};
    // Every MAME since: machines, one control element per player; a device (z80)
    // is no game.
    QTest::newRow("machine, control elements")
        << "new.xml"
        << QStringList{QStringLiteral("pacman"),   QStringLiteral("sf2"),      QStringLiteral("robotron"),
                       QStringLiteral("arkanoid"), QStringLiteral("mouseman"), QStringLiteral("calc")}
        << QStringList{QStringLiteral("pacman joy4way 2 2 0 joy4way"),
                       QStringLiteral("sf2 joy8way 2 2 6 joy8way"),
                       QStringLiteral("robotron doublejoy8way 1 3 0 doublejoy8way"),
                       QStringLiteral("arkanoid dial 2 2 1 dial"),
                       QStringLiteral("mouseman  1 0 4 "),
                       QStringLiteral("calc  1 0 0 ")};
}

void TestGameSettings::readsEachFormOfTheList()
{
    QFETCH(QString, file);
    QFETCH(QStringList, games);
    QFETCH(QStringList, inputs);
    const MameList list = readFixture(file.toLatin1().constData());
    QCOMPARE(list.games, games);
    QStringList read;
    for (const MameInput &in : list.inputs) {
        // Every number of these files read as a whole number, so no input names a bad field.
        QVERIFY(in.badField.isEmpty());
        read.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(in.game, in.control)
                        .arg(in.players)
                        .arg(in.coins)
                        .arg(in.buttons)
                        .arg(in.gp49));
    }
    QCOMPARE(read, inputs);
}

void TestGameSettings::readingCanStop()
{
    QTemporaryDir dir;
    // 40,000 machines make the file large enough for the callback to come at least twice before
    // half its bytes are read.
    QByteArray xml = "<mame>\n";
    for (int i = 0; i < 40000; ++i)
        xml += "\t<machine name=\"game" + QByteArray::number(i) +
               "\">\n\t\t<input players=\"1\" coins=\"1\">\n\t\t</input>\n\t</machine>\n";
    const QString path = dir.filePath(QStringLiteral("big.xml"));
    QVERIFY(TestSupport::writeBytes(path, xml));
    MameList list;
    QString error;
    int calls = 0;
    QString seen;
    const MameXml::Outcome outcome =
        MameXml::read(path, &list, &error, [&](qint64 done, qint64 size, const QString &game) {
            ++calls;
            seen = game;
            return done < size / 2;
        });
    QCOMPARE(outcome, MameXml::Outcome::Cancelled);
    QVERIFY(calls >= 2);
    // What was read before the stop stays in the list, ending with the game last reported.
    QCOMPARE(list.games.last(), seen);
    QVERIFY(list.games.size() < 40000);

    // A missing file is a failure whose message names the file.
    QCOMPARE(MameXml::read(dir.filePath(QStringLiteral("none.xml")), &list, &error),
             MameXml::Outcome::Failed);
    QVERIFY(error.contains(QStringLiteral("none.xml")));
}

// A file that is no list to use replaces nothing: it is refused with the reason and
// the last line read. A list cut short is told apart, for it may be used on purpose.
void TestGameSettings::unusableListsAreRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<MameXml::Outcome>("outcome");
    QTest::addColumn<QStringList>("said");
    // A complete game without the closing </mame>; the rows add to it.
    const QByteArray machine = "<mame build=\"0.251\">\n\t<machine name=\"a\">\n\t\t<input players=\"1\"/>\n"
                               "\t</machine>\n";
    QTest::newRow("empty") << QByteArray() << MameXml::Outcome::Failed
                           << QStringList{QStringLiteral("is empty")};
    QTest::newRow("blank lines") << QByteArray("\r\n  \t\r\n") << MameXml::Outcome::Failed
                                 << QStringList{QStringLiteral("is empty")};
    // What is no list is told from its first bytes, before the rest is read.
    QTest::newRow("a configuration file")
        << QByteArray("ROMDIR=roms\r\nEMULATOR=<mame>\r\n") << MameXml::Outcome::Failed
        << QStringList{QStringLiteral("is not MAME's XML list: it starts with \"ROMDIR=roms\", where MAME's "
                                      "list starts with an XML tag.")};
    QTest::newRow("binary data") << QByteArray("<mame>\n\0\0\x7f", 10) << MameXml::Outcome::Failed
                                 << QStringList{QStringLiteral("is not MAME's XML list: it holds NUL bytes")};
    // 70 KB of newlines push <mame> past the first 64 KB that are looked at.
    QTest::newRow("declarations and nothing of MAME's")
        << "<?xml version=\"1.0\"?>\n" + QByteArray(70 * 1024, '\n') + "<mame>\n"
        << MameXml::Outcome::Failed
        << QStringList{QStringLiteral("its first 64 KB hold no <mame>, <machine> or <game> element")};
    QTest::newRow("MAME's element alone")
        << QByteArray("<mame build=\"0.251\">\n</mame>\n") << MameXml::Outcome::Failed
        << QStringList{QStringLiteral("holds no <game> or <machine> element. The last line read is line 2: "
                                      "</mame>")};
    QTest::newRow("no input line") << QByteArray("<mame>\n<machine name=\"a\">\n</machine>\n</mame>\n")
                                   << MameXml::Outcome::Failed
                                   << QStringList{QStringLiteral("holds no game with an input line"),
                                                  QStringLiteral("The last line read is line 4: </mame>")};
    QTest::newRow("devices only")
        << QByteArray("<mame>\n<machine name=\"z80\" isdevice=\"yes\">\n<input players=\"1\"/>\n</machine>\n"
                      "</mame>\n")
        << MameXml::Outcome::Failed
        << QStringList{
               QStringLiteral("holds no game with an input line"),
               QStringLiteral("\n1 device(s), BIOS set(s) and machine(s) that do not run were left out.")};
    // Truncated, not Failed: a list that stops part-way still gives the games before the cut.
    QTest::newRow("cut inside a machine")
        << machine + "\t<machine name=\"b\">\n\t\t<rom name=\"b.bin\" size=\"4096\""
        << MameXml::Outcome::Truncated
        << QStringList{QStringLiteral("was cut short: its last element is not closed (</mame> is missing)"),
                       QStringLiteral("The last line read is line 6: <rom name=\"b.bin\" size=\"4096\"")};
    QTest::newRow("cut after a machine")
        << machine + "\n\n"
        << MameXml::Outcome::Truncated
        << QStringList{QStringLiteral("The last line read is line 4: </machine>")};
    // The line is shown to 80 characters, the 15 of <machine name=" and 65 x, then an ellipsis.
    QTest::newRow("cut in a long line")
        << machine + "\t<machine name=\"" + QByteArray(500, 'x') << MameXml::Outcome::Truncated
        << QStringList{QStringLiteral("line 5: <machine name=\"") + QString(65, QLatin1Char('x')) +
                       QChar(0x2026)};
    QTest::newRow("whole") << machine + "</mame>\r\n" << MameXml::Outcome::Read << QStringList();
    // A byte-order mark, a declaration, a comment and an 8 KB DOCTYPE before the first element are
    // passed over.
    QTest::newRow("whole, as MAME starts it")
        << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<!DOCTYPE mame [\n"
           "<!ELEMENT mame (machine+)>\n\t<!ATTLIST mame build CDATA #IMPLIED>\n" +
               QByteArray(8 * 1024, ' ') + "\n]>\n\n" + machine + "</mame>\n"
        << MameXml::Outcome::Read << QStringList();
    // The root element may have another name, here HBMAME, as long as machine elements follow.
    QTest::newRow("whole, a derived emulator's list")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE hbmame [\n<!ELEMENT hbmame (machine+)>\n]>\n"
                      "<HBMAME>\n<machine name=\"a\">\n<input players=\"1\"/>\n</machine>\n</HBMAME>\n")
        << MameXml::Outcome::Read << QStringList();
}

void TestGameSettings::unusableListsAreRefused()
{
    QFETCH(QByteArray, xml);
    QFETCH(MameXml::Outcome, outcome);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZorbitMame.Xml"));
    QVERIFY(TestSupport::writeBytes(path, xml));
    MameList list;
    QString error;
    QCOMPARE(MameXml::read(path, &list, &error), outcome);
    if (outcome == MameXml::Outcome::Read)
        QVERIFY2(error.isEmpty(), qPrintable(error));
    else
        QVERIFY2(error.startsWith(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"')),
                 qPrintable(error));
    for (const QString &part : std::as_const(said))
        QVERIFY2(error.contains(part), qPrintable(error));
    // A list cut short keeps what was read before the cut.
    if (outcome == MameXml::Outcome::Truncated)
        QCOMPARE(list.games.first(), QStringLiteral("a"));
}

// A list on one line is not held whole: past 16 MB the line is refused, with its
// number; a long line below that is read.
void TestGameSettings::overlongLineIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZorbitMame.Xml"));
    const QByteArray head = "<mame>\n<machine name=\"a\">\n<input players=\"1\"/>\n<description>";
    const QByteArray tail = "</description>\n</machine>\n</mame>\n";
    // A 3 MB line (3 << 20 bytes) is under the limit and is read.
    QByteArray xml = head + QByteArray(3 << 20, 'd') + tail;
    QVERIFY(TestSupport::writeBytes(path, xml));
    MameList list;
    QString error;
    QCOMPARE(MameXml::read(path, &list, &error), MameXml::Outcome::Read);

    xml = head + QByteArray(MameXml::MaxLineBytes, 'd') + tail;
    QVERIFY(TestSupport::writeBytes(path, xml));
    list = MameList();
    QCOMPARE(MameXml::read(path, &list, &error), MameXml::Outcome::Failed);
    QCOMPARE(error, QStringLiteral("Line 4 of \"%1\" is longer than 16 MB: it is not a line MAME writes.")
                        .arg(QDir::toNativeSeparators(path)));
}

// Today's list, game by game: the controls lit (every one of the table wired) and
// the GP49-Wiz mode of a HAPP / MIDWAY stick.
void TestGameSettings::todaysListRules_data()
{
    // Controls run coins first, then each player's buttons followed by his directions; mode is
    // GpWiz's number for false, and the slot checks 10 more for true.
    QTest::addColumn<QString>("game");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<int>("mode");
    const QStringList coins2{QStringLiteral("PLAYER 1 COIN"), QStringLiteral("PLAYER 2 COIN")};
    const QStringList button1{QStringLiteral("BUTTON 1")};
    const QStringList buttons12{QStringLiteral("BUTTON 1"), QStringLiteral("BUTTON 2")};
    const QStringList leftRight{QStringLiteral("JOYLEFT"), QStringLiteral("JOYRIGHT")};
    QTest::newRow("half4: a 4-way stick")
        << "atetris" << coins2 + directions(1, button1 + fourWay) + directions(2, button1 + fourWay) << 4;
    QTest::newRow("half8: an 8-way stick")
        << "mayday" << QStringList{QStringLiteral("PLAYER 1 COIN")} + directions(1, buttons12 + eightWay)
        << 3;
    QTest::newRow("strange2: a 2-way stick")
        << "twoway" << QStringList{QStringLiteral("PLAYER 1 COIN")} + directions(1, button1 + leftRight) << 6;
    // Player 2 has no control element of his own: no buttons, the stick all the same.
    QTest::newRow("49-way stick: progressive 49, eight directions")
        << "sinistar"
        << QStringList{QStringLiteral("PLAYER 1 COIN"), QStringLiteral("PLAYER 2 COIN"),
                       QStringLiteral("PLAYER 3 COIN")} +
               directions(1, buttons12 + eightWay) + directions(2, eightWay)
        << 2;
    QTest::newRow("16-way stick: 16 way, eight directions")
        << "ddr"
        << QStringList{QStringLiteral("PLAYER 1 COIN")} +
               directions(1, QStringList{QStringLiteral("BUTTON 1"), QStringLiteral("BUTTON 2"),
                                         QStringLiteral("BUTTON 3")} +
                                 eightWay) +
               directions(2, QStringList{QStringLiteral("BUTTON 1"), QStringLiteral("BUTTON 2"),
                                         QStringLiteral("BUTTON 3")} +
                                 eightWay)
        << 8;
    // Without the 49-way tag the analog stick gets mode 1 and lights only four directions.
    QTest::newRow("analog stick without the 49-way tag: raw 49")
        << "starwars"
        << coins2 +
               directions(1, buttons12 + QStringList{QStringLiteral("BUTTON 3"), QStringLiteral("BUTTON 4")} +
                                 fourWay)
        << 1;
    // breakout's second player gets left and right but no button.
    QTest::newRow("each player his own buttons")
        << "breakout"
        << QStringList{QStringLiteral("PLAYER 1 COIN")} + directions(1, button1 + leftRight) +
               directions(2, leftRight)
        << 1;
}

void TestGameSettings::todaysListRules()
{
    QFETCH(QString, game);
    QFETCH(QStringList, controls);
    QFETCH(int, mode);
    const MameList list = readFixture("modern.xml");
    const auto found = std::find_if(list.inputs.cbegin(), list.inputs.cend(),
                                    [&game](const MameInput &in) { return in.game == game; });
    QVERIFY(found != list.inputs.cend());
    QCOMPARE(LedAutogen::controls(*found), controls);
    QCOMPARE(GpWiz::mode(*found, false), mode);
    // For every game here the true form of the mode is the false form plus 10.
    QCOMPARE(GpWiz::mode(*found, true), mode + 10);
}

// The old `<game>` lists keep the rules they always had: what they call a BIOS or a
// device is a game like any other, a stick is a 4-way stick whatever its ports, and
// every player has the buttons of the input line. Names that cannot be file names
// are refused there too.
void TestGameSettings::oldListKeepsItsTable_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("player2Buttons");
    // The same names give other modes than in modern.xml: sinistar 4 against 2, ddr 3 against 8.
    QTest::newRow("BIOS") << "neogeo" << 3 << 4;
    QTest::newRow("stick beside a 49-way port") << "sinistar" << 4 << 2;
    QTest::newRow("16-way control element") << "ddr" << 3 << 3;
    QTest::newRow("device") << "z80" << 6 << 1;
}

void TestGameSettings::oldListKeepsItsTable()
{
    QFETCH(QString, game);
    QFETCH(int, mode);
    QFETCH(int, player2Buttons);
    const MameList list = readFixture("oldtags.xml");
    QCOMPARE(list.games, (QStringList{QStringLiteral("neogeo"), QStringLiteral("sinistar"),
                                      QStringLiteral("ddr"), QStringLiteral("z80")}));
    // One name is skipped as no file name, yet notGames stays 0: nothing here is left out as a
    // device or BIOS.
    QCOMPARE(list.notGames, 0);
    QCOMPARE(list.skippedNames.size(), 1);
    const auto found = std::find_if(list.inputs.cbegin(), list.inputs.cend(),
                                    [&game](const MameInput &in) { return in.game == game; });
    QVERIFY(found != list.inputs.cend());
    // The input is marked as not modern.
    QVERIFY(!found->modern);
    QCOMPARE(GpWiz::mode(*found, false), mode);
    // buttonsOf(2) gives player 2's count; for ddr that is the input line's 3.
    QCOMPARE(found->buttonsOf(2), player2Buttons);
}

// Devices, BIOS sets and machines that do not run are no games, and a name Windows
// cannot store (empty, a trailing dot or blank) is refused: none of them reaches a
// game list, a game file or control.gpwiz, and each closing message counts them.
void TestGameSettings::whatTheListLeftOutIsCounted()
{
    const MameList list = readFixture("modern.xml");
    QCOMPARE(list.games,
             (QStringList{QStringLiteral("atetris"), QStringLiteral("mayday"), QStringLiteral("twoway"),
                          QStringLiteral("sinistar"), QStringLiteral("ddr"), QStringLiteral("starwars"),
                          QStringLiteral("breakout")}));
    QCOMPARE(list.inputs.size(), 7);
    // Besides its seven games, modern.xml holds three entries counted as no games and three
    // refused names.
    QCOMPARE(list.notGames, 3);
    QCOMPARE(
        list.skippedNames,
        (QStringList{QStringLiteral(": the name is empty"),
                     QStringLiteral("trailing.: the name ends with a dot or a blank, which Windows drops"),
                     QStringLiteral("trailing : the name ends with a dot or a blank, which Windows drops")}));
    // leftOut gives the count of refused names with the first one and its reason, then the count
    // of entries that are no games.
    QCOMPARE(
        MameXml::leftOut(list),
        QStringLiteral("3 game name(s) were left out because they cannot be file names (first: : the name "
                       "is empty). 3 device(s), BIOS set(s) and machine(s) that do not run were left out."));

    QTemporaryDir dir;
    LedAutogen::Result result;
    // false: files are written whether or not they exist; with everything wired, every lit control
    // gives lines.
    QVERIFY(LedAutogen::run(list, everythingWired(), dir.path(), false, QString(), &result));
    QCOMPARE(result.written, 7);
    // summary joins doneMessage and leftOut with a blank line between.
    QCOMPARE(LedAutogen::summary(result),
             LedAutogen::doneMessage() + QStringLiteral("\n\n") + MameXml::leftOut(list));
    // control.gpwiz gets one line per input and none for what was left out.
    QCOMPARE(GpWiz::lines(list.inputs, false).size(), 7);
}

void TestGameSettings::controlsOfAGame_data()
{
    QTest::addColumn<MameInput>("in");
    QTest::addColumn<QStringList>("controls");
    const QStringList button12{QStringLiteral("BUTTON 1"), QStringLiteral("BUTTON 2")};
    // One coin lights only PLAYER 1 COIN; each player then gets his buttons before his stick.
    QTest::newRow("joy4way, two players")
        << input(QStringLiteral("g"), QStringLiteral("joy4way"), 2, 1, 2)
        << QStringList{QStringLiteral("PLAYER 1 COIN")} + directions(1, button12) + directions(1, fourWay) +
               directions(2, button12) + directions(2, fourWay);
    // A double stick lights two sets of directions per player: player 1 as PLAYER 1 and PLAYER 2,
    // player 2 as PLAYER 3 and PLAYER 4, each set after the player's own buttons.
    QTest::newRow("doublejoy8way: two sticks for each player")
        << input(QStringLiteral("g"), QStringLiteral("doublejoy8way"), 2, 1, 2)
        << QStringList{QStringLiteral("PLAYER 1 COIN")} + directions(1, button12) + directions(1, eightWay) +
               directions(2, eightWay) + directions(2, button12) + directions(3, eightWay) +
               directions(4, eightWay);
    // A control that is only the players count lights no stick, only coins and buttons.
    QTest::newRow("players count as type: no joystick")
        << input(QStringLiteral("g"), QStringLiteral("2"), 2, 2, 1)
        << QStringList{QStringLiteral("PLAYER 1 COIN"), QStringLiteral("PLAYER 2 COIN"),
                       QStringLiteral("PLAYER 1 BUTTON 1"), QStringLiteral("PLAYER 2 BUTTON 1")};
    // 9 players, 6 coins and 12 buttons are held to 4, 4 and 8; a lightgun adds CUSTOM1 after each
    // player's buttons.
    QTest::newRow("at most four coins and players, eight buttons")
        << input(QStringLiteral("g"), QStringLiteral("lightgun"), 9, 6, 12) << [] {
               QStringList all;
               for (int c = 1; c <= 4; ++c)
                   all.append(QStringLiteral("PLAYER %1 COIN").arg(c));
               for (int p = 1; p <= 4; ++p) {
                   for (int b = 1; b <= 8; ++b)
                       all.append(QStringLiteral("PLAYER %1 BUTTON %2").arg(p).arg(b));
                   all.append(QStringLiteral("PLAYER %1 CUSTOM1").arg(p));
               }
               return all;
           }();
    QTest::newRow("vjoy2way") << input(QStringLiteral("g"), QStringLiteral("vjoy2way"), 1, 0, 0)
                              << directions(1, {QStringLiteral("JOYUP"), QStringLiteral("JOYDOWN")});
    // With two players the vertical double stick lights up and down for PLAYER 1 to PLAYER 4, by
    // the same pairing.
    QTest::newRow("vdoublejoy2way for player 2")
        << input(QStringLiteral("g"), QStringLiteral("vdoublejoy2way"), 2, 0, 0)
        << directions(1, {QStringLiteral("JOYUP"), QStringLiteral("JOYDOWN")}) +
               directions(2, {QStringLiteral("JOYUP"), QStringLiteral("JOYDOWN")}) +
               directions(3, {QStringLiteral("JOYUP"), QStringLiteral("JOYDOWN")}) +
               directions(4, {QStringLiteral("JOYUP"), QStringLiteral("JOYDOWN")});
    // A trackball lights all eight directions, paddle and wheel left and right, stick the four
    // ways, and dial nothing at all.
    QTest::newRow("trackball") << input(QStringLiteral("g"), QStringLiteral("trackball"), 1, 0, 0)
                               << directions(1, eightWay);
    QTest::newRow("paddle") << input(QStringLiteral("g"), QStringLiteral("paddle"), 1, 0, 0)
                            << directions(1, {QStringLiteral("JOYLEFT"), QStringLiteral("JOYRIGHT")});
    QTest::newRow("wheel") << input(QStringLiteral("g"), QStringLiteral("wheel"), 1, 0, 0)
                           << directions(1, {QStringLiteral("JOYLEFT"), QStringLiteral("JOYRIGHT")});
    QTest::newRow("stick") << input(QStringLiteral("g"), QStringLiteral("stick"), 1, 0, 0)
                           << directions(1, fourWay);
    QTest::newRow("joy2way") << input(QStringLiteral("g"), QStringLiteral("joy2way"), 1, 0, 0)
                             << directions(1, {QStringLiteral("JOYLEFT"), QStringLiteral("JOYRIGHT")});
    QTest::newRow("dial") << input(QStringLiteral("g"), QStringLiteral("dial"), 1, 0, 0) << QStringList();
    // No players light nothing, whatever the buttons; negative coins count as none.
    QTest::newRow("no players, negative counts")
        << input(QStringLiteral("g"), QStringLiteral("joy8way"), 0, -1, 3) << QStringList();
}

void TestGameSettings::controlsOfAGame()
{
    QFETCH(MameInput, in);
    QFETCH(QStringList, controls);
    QCOMPARE(LedAutogen::controls(in), controls);
}

// Every input line becomes its game's file, through the wiring; a name that would
// leave the folder is left out and counted.
void TestGameSettings::autogenerationWritesEveryGame()
{
    QTemporaryDir dir;
    // An existing file in upper case, to see that the new text goes into it.
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("PACMAN.led")), "old\r\n"));
    WiringMap map;
    QStringList problems;
    // Only player 1's COIN, JOYUP and BUTTON 1 are wired; the other controls a game lights give no
    // lines.
    map.addLines({QStringLiteral("1/1:PLAYER 1 COIN,48;2"), QStringLiteral("1/2:PLAYER 1 JOYUP,30;2"),
                  QStringLiteral("1/3:PLAYER 1 BUTTON 1,48;2")},
                 QString(), &problems);
    // ../outside would leave the folder and is skipped; calc has no control type, no buttons and
    // no coins.
    const QList<MameInput> inputs{input(QStringLiteral("pacman"), QStringLiteral("joy4way"), 2, 1, 0),
                                  input(QStringLiteral("../outside"), QStringLiteral("joy4way"), 1, 1, 0),
                                  input(QStringLiteral("calc"), QString(), 1, 0, 0)};
    LedAutogen::Result result;
    QList<int> steps;
    QVERIFY(LedAutogen::run(listOf(inputs), map, dir.path(), false, QStringLiteral("list.xml"), &result,
                            [&steps](int done, int total) {
                                // done * 10 + total packs each call into one number: 3, 13 and 23
                                // are calls with 0, 1 and 2 done of 3, so the callback comes
                                // before each game.
                                steps.append(done * 10 + total);
                                return true;
                            }));
    QCOMPARE(steps, (QList<int>{3, 13, 23}));
    // pacman and calc are written; ../outside is counted in skipped, its name first.
    QCOMPARE(result.written, 2);
    QCOMPARE(result.skipped.size(), 1);
    QVERIFY(result.skipped.first().startsWith(QStringLiteral("../outside: ")));
    // The existing file is replaced in the case it has.
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("PACMAN.led"))),
             QByteArray("PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 1 JOYUP/PB:1,2;30\r\n"
                        "PLAYER 1 JOYUP/SB:1,2\r\n"));
    // pacman's text holds COIN and JOYUP only: it has no buttons, and its other directions and
    // player 2 are not wired; no lower-case pacman.led is made beside it.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pacman.led"))));
    // calc lights nothing wired, so its file exists and is empty.
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("calc.led"))), QByteArray());
    // Nothing was written one folder up, where ../outside would land.
    QVERIFY(!QFile::exists(QFileInfo(dir.path()).absolutePath() + QStringLiteral("/outside.led")));
    QVERIFY(LedAutogen::summary(result).startsWith(LedAutogen::doneMessage() +
                                                   QStringLiteral("\n\n1 game name")));

    LedAutogen::Result noFolder;
    // A folder that does not exist fails the run, and no file is counted as written.
    QVERIFY(!LedAutogen::run(listOf(inputs), map, dir.filePath(QStringLiteral("none")), false, QString(),
                             &noFolder));
    QCOMPARE(noFolder.written, 0);
}

// A game name from MAME's list or a game list becomes "<name>.led" in the LED-Wiz
// folder: each hostile one is skipped with its reason, in the game list and in the
// generation, and nothing is written for it anywhere.
void TestGameSettings::hostileGameNamesAreSkipped_data()
{
    TestSupport::addHostileNameRows();
}

void TestGameSettings::hostileGameNamesAreSkipped()
{
    QFETCH(QString, name);
    // arrange leaves only the default game.
    const GameList::Names arranged = GameList::arrange({name});
    QCOMPARE(arranged.names, QStringList{GameList::defaultGame()});
    QCOMPARE(arranged.skipped.size(), 1);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("LEDWIZ/games"));
    QVERIFY(QDir().mkpath(folder));
    WiringMap map;
    QStringList problems;
    map.addLines({QStringLiteral("1/1:PLAYER 1 COIN,48;2")}, QString(), &problems);
    LedAutogen::Result result;
    QVERIFY(LedAutogen::run(listOf({input(name, QStringLiteral("joy4way"), 1, 1, 0)}), map, folder, false,
                            QStringLiteral("list.xml"), &result));
    QCOMPARE(result.written, 0);
    QCOMPARE(result.skipped.size(), 1);
    // The reason begins with the name as ShownText::cut shows it.
    QVERIFY2(result.skipped.first().startsWith(ShownText::cut(name) + QStringLiteral(": the name")),
             qPrintable(result.skipped.first()));
    QVERIFY(LedAutogen::summary(result).contains(QStringLiteral("1 game name")));
    // filesBelow covers the whole temporary directory, not only the games folder, and finds no
    // file.
    QCOMPARE(TestSupport::filesBelow(dir.path()), QStringList());
}

void TestGameSettings::autogenerationNewRomsOnly()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("sf2.led")), "mine\r\n"));
    const QList<MameInput> inputs{input(QStringLiteral("sf2"), QStringLiteral("joy8way"), 2, 2, 6),
                                  input(QStringLiteral("pacman"), QStringLiteral("joy4way"), 2, 1, 0)};
    LedAutogen::Result result;
    // true keeps existing files: sf2.led keeps its own text and counts as kept, while the new
    // pacman.led starts with COIN on board 1, output 10.
    QVERIFY(LedAutogen::run(listOf(inputs), everythingWired(), dir.path(), true, QString(), &result));
    QCOMPARE(result.written, 1);
    QCOMPARE(result.kept, 1);
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("sf2.led"))), QByteArray("mine\r\n"));
    QVERIFY(TestSupport::readBytes(dir.filePath(QStringLiteral("pacman.led")))
                .startsWith("PLAYER 1 COIN/PB:1,10;48"));
}

void TestGameSettings::autogenerationStopsAtABadNumber()
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("list.xml"));
    // coins="one" reads without complaint: the outcome is Read, and the number is refused only
    // when generation reaches that game.
    QVERIFY(TestSupport::writeBytes(xml,
                                    "<mame>\n<game name=\"first\">\n<input players=\"1\" coins=\"1\"/>\n"
                                    "<game name=\"second\">\n<input players=\"1\" coins=\"one\"/>\n"
                                    "<game name=\"third\">\n<input players=\"1\" coins=\"1\"/>\n</mame>\n"));
    MameList list;
    QString error;
    QCOMPARE(MameXml::read(xml, &list, &error), MameXml::Outcome::Read);
    LedAutogen::Result result;
    QVERIFY(!LedAutogen::run(list, everythingWired(), dir.path(), false, xml, &result));
    QCOMPARE(result.error, QStringLiteral("Line 5 of \"%1\", coins: \"one\" is not a valid whole number.")
                               .arg(QDir::toNativeSeparators(xml)));
    // first was written; generation stops at second, so third is never reached.
    QCOMPARE(result.written, 1);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("first.led"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("second.led"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("third.led"))));
    QVERIFY(LedAutogen::summary(result).endsWith(QStringLiteral("1 game file(s) were written before it.")));
}

void TestGameSettings::autogenerationCancelKeepsWhatWasWritten()
{
    QTemporaryDir dir;
    QList<MameInput> inputs;
    for (int i = 0; i < 5; ++i)
        inputs.append(input(QStringLiteral("game%1").arg(i), QStringLiteral("joy8way"), 1, 1, 1));
    LedAutogen::Result result;
    // The callback returns false when called with 3 done, after game0 to game2 were written; run
    // still returns true, with cancelled set.
    QVERIFY(LedAutogen::run(listOf(inputs), everythingWired(), dir.path(), false, QString(), &result,
                            [](int done, int) { return done < 3; }));
    QVERIFY(result.cancelled);
    QCOMPARE(result.written, 3);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("game2.led"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("game3.led"))));
    QCOMPARE(LedAutogen::summary(result),
             QStringLiteral("Autogeneration cancelled: 3 game file(s) were written, the others were not."));
}

// A game file that the disk refuses part-way (here a file-size limit that the small
// files pass): the files before it are complete, it keeps its previous text, the
// games after it are not written, and the message names the file and the count.
void TestGameSettings::autogenerationStoppedByTheDisk()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("big.led")), "previous\r\n"));
    const QList<MameInput> inputs{input(QStringLiteral("small"), QStringLiteral("joy2way"), 1, 1, 0),
                                  input(QStringLiteral("big"), QStringLiteral("doublejoy8way"), 4, 4, 8),
                                  input(QStringLiteral("after"), QStringLiteral("joy2way"), 1, 1, 0)};
    LedAutogen::Result result;
    bool done = false;
    {
        // The limit holds only inside this block: small's six lines fit under 400 bytes and big's
        // lines for four players do not, and the reads below run without it.
        const TestSupport::FileSizeLimit limit(400);
        QVERIFY(limit.isActive());
        done = LedAutogen::run(listOf(inputs), everythingWired(), dir.path(), false, QString(), &result);
    }
    QVERIFY(!done);
    QCOMPARE(result.written, 1);
    // The error holds the file name and the system's text for EFBIG.
    QVERIFY2(result.error.contains(QStringLiteral("big.led")) &&
                 result.error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(result.error));
    QVERIFY(TestSupport::readBytes(dir.filePath(QStringLiteral("small.led")))
                .endsWith("PLAYER 1 JOYRIGHT/SB:1,13\r\n"));
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("big.led"))), QByteArray("previous\r\n"));
    // Only the two files remain: the refused write leaves no extra file, and after.led was never
    // made.
    QCOMPARE(TestSupport::filesBelow(dir.path()),
             (QStringList{QStringLiteral("big.led"), QStringLiteral("small.led")}));
    QVERIFY(LedAutogen::summary(result).endsWith(QStringLiteral("1 game file(s) were written before it.")));
}

void TestGameSettings::gpwizModes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("mode");
    // Numeric types 1 to 4, 8-way types and dial give 3; 4-way and stick give 4; 2-way 6; vertical
    // 2-way 7; everything else, 5, the empty type and a bare joy included, gives 1.
    const QList<std::pair<const char *, int>> rows{{"joy8way", 3},
                                                   {"doublejoy8way", 3},
                                                   {"dial", 3},
                                                   {"1", 3},
                                                   {"2", 3},
                                                   {"3", 3},
                                                   {"4", 3},
                                                   {"joy4way", 4},
                                                   {"doublejoy4way", 4},
                                                   {"stick", 4},
                                                   {"joy2way", 6},
                                                   {"doublejoy2way", 6},
                                                   {"vjoy2way", 7},
                                                   {"vdoublejoy2way", 7},
                                                   {"trackball", 1},
                                                   {"paddle", 1},
                                                   {"wheel", 1},
                                                   {"lightgun", 1},
                                                   {"5", 1},
                                                   {"", 1},
                                                   {"joy", 1}};
    // An empty type cannot name a row, so that row is called empty.
    for (const auto &[type, mode] : rows)
        QTest::newRow(*type ? type : "empty") << QString::fromLatin1(type) << mode;
}

void TestGameSettings::gpwizModes()
{
    QFETCH(QString, type);
    QFETCH(int, mode);
    QCOMPARE(GpWiz::mode(type, false), mode);
    QCOMPARE(GpWiz::mode(type, true), mode + 10);
}

void TestGameSettings::gpwizLinesOfEachForm()
{
    // Each line is name=mode; tempest's type 2 gives 3, and neogeo, without an input line, has no
    // line.
    QCOMPARE(GpWiz::lines(readFixture("old.xml").inputs, false),
             (QStringList{QStringLiteral("pacman=4"), QStringLiteral("sf2=3"), QStringLiteral("robotron=3"),
                          QStringLiteral("tempest=3")}));
    // true adds 10: galaga's joy2way gives 16, tron's dial 13, qbert's joy4way 14.
    QCOMPARE(
        GpWiz::lines(readFixture("between.xml").inputs, true),
        (QStringList{QStringLiteral("galaga=16"), QStringLiteral("tron=13"), QStringLiteral("qbert=14")}));
    QCOMPARE(
        GpWiz::lines(readFixture("new.xml").inputs, false),
        (QStringList{QStringLiteral("pacman=4"), QStringLiteral("sf2=3"), QStringLiteral("robotron=3"),
                     QStringLiteral("arkanoid=3"), QStringLiteral("mouseman=1"), QStringLiteral("calc=1")}));
    QCOMPARE(GpWiz::helpLines().size(), 22);
    QCOMPARE(GpWiz::helpLines().at(1), QString(52, QLatin1Char('-')));
    QCOMPARE(GpWiz::helpLines().at(13), QString(40, QLatin1Char('-')));
}

QTEST_GUILESS_MAIN(TestGameSettings)
#include "tst_gamesettings.moc"
