/*
 * Checks the wiring of one LED-Wiz board: the fixed table of control names, the
 * `board/output:control,profile;pulse` lines that a BoardWiring writes, saves and reads back, the
 * rules and messages of reading, and the calls BoardCalls makes on a RecordingLedWiz, which
 * records each call as a line of text for the test to compare. Each slot builds what it uses
 * locally, so no state passes between slots. The expected lines show the defaults of every output
 * from 1 to 32: control <Nothing>, profile 48 and pulse 2.
 */
#include "common/textfile.h"
#include "hardware/boardcalls.h"
#include "hardware/boardwiring.h"
#include "hardware/controltable.h"
#include "hardware/recordingledwiz.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

class TestBoardWiring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlTable_data();
    void controlTable();
    void writesWiringLines();
    void roundTripSelectsEntry();
    void readRules_data();
    void readRules();
    void lastPulseWins();
    void badPulseStopsReading();
    void unknownProfileLeavesTheLineOut_data();
    void unknownProfileLeavesTheLineOut();
    void readMarksOnlyNewProfilesAndPulse();
    void missingFileChangesNothing();
    void unknownControlWritesEmpty();
    void boardTestSequence();
    void boardTestReportsWhyInitFailed();
    void realTimeAndProfileSequences();
};

// Rows sample the table's layout: entry 0 is <Nothing>, then 22 controls for each player with a
// 36-dash separator between blocks, so player 1 holds 1 to 22, separators sit at 23, 46 and 69,
// and PLAYER 4 CUSTOM4 is 70 + 21 = 91.
void TestBoardWiring::controlTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0 << QStringLiteral("<Nothing>");
    QTest::newRow("first") << 1 << QStringLiteral("PLAYER 1 BUTTON 1");
    QTest::newRow("p1 start") << 9 << QStringLiteral("PLAYER 1 START");
    QTest::newRow("p1 last") << 22 << QStringLiteral("PLAYER 1 CUSTOM4");
    QTest::newRow("separator 1") << 23 << QString(36, QLatin1Char('-'));
    QTest::newRow("p2 first") << 24 << QStringLiteral("PLAYER 2 BUTTON 1");
    QTest::newRow("p2 coin") << 33 << QStringLiteral("PLAYER 2 COIN");
    QTest::newRow("separator 2") << 46 << QString(36, QLatin1Char('-'));
    QTest::newRow("p3 joyupleft") << 64 << QStringLiteral("PLAYER 3 JOYUPLEFT");
    QTest::newRow("separator 3") << 69 << QString(36, QLatin1Char('-'));
    QTest::newRow("last") << 91 << QStringLiteral("PLAYER 4 CUSTOM4");
}

void TestBoardWiring::controlTable()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    // Count is the table's size, so the valid indexes of entries() run from 0 to Count - 1.
    QCOMPARE(ControlTable::entries().size(), ControlTable::Count);
    QCOMPARE(ControlTable::entries().at(index), text);
    // Separators are entries like any other: the first of equal texts is found.
    if (!text.startsWith(QLatin1Char('-')))
        QCOMPARE(ControlTable::indexOf(text), index);
}

void TestBoardWiring::writesWiringLines()
{
    BoardWiring wiring;
    // indexOf turns the text into its table index, 33 for PLAYER 2 COIN; setProfile gives output
    // 32 profile 52 while every other output keeps 48.
    wiring.setControl(7, ControlTable::indexOf(QStringLiteral("PLAYER 2 COIN")));
    wiring.setProfile(32, 52);
    // One line per output, 32 in all, each starting with the board number passed to lines(); index
    // 6 of the list is output 7.
    const QStringList lines = wiring.lines(3);
    QCOMPARE(lines.size(), 32);
    QCOMPARE(lines.at(0), QStringLiteral("3/1:<Nothing>,48;2"));
    QCOMPARE(lines.at(6), QStringLiteral("3/7:PLAYER 2 COIN,48;2"));
    QCOMPARE(lines.at(31), QStringLiteral("3/32:<Nothing>,52;2"));

    QTemporaryDir dir;
    QString error;
    // fileName builds LedWiz<n>.conf from the board number; save writes the same lines as lines()
    // with CR LF after each one, the last included.
    const QString path = dir.filePath(BoardWiring::fileName(3));
    QCOMPARE(BoardWiring::fileName(3), QStringLiteral("LedWiz3.conf"));
    QVERIFY2(wiring.save(path, 3, &error), qPrintable(error));
    const QByteArray bytes = TestSupport::readBytes(path);
    QVERIFY(bytes.startsWith("3/1:<Nothing>,48;2\r\n3/2:"));
    QVERIFY(bytes.endsWith("3/32:<Nothing>,52;2\r\n"));
}

void TestBoardWiring::roundTripSelectsEntry()
{
    BoardWiring written;
    // 33 is PLAYER 2 COIN; 23 is the first separator, so reading its dashes back lands on the same
    // index.
    written.setControl(7, 33);
    written.setControl(1, 23); // a separator is stored as its text
    written.setPulse(5);
    BoardWiring read;
    QString error;
    // The last comparison checks that writing what was read gives back the same lines.
    QVERIFY(read.read(written.lines(3), nullptr, &error));
    QCOMPARE(read.control(7), 33);
    QCOMPARE(read.control(1), 23);
    QCOMPARE(read.pulse(), 5);
    QCOMPARE(read.lines(3), written.lines(3));
}

// Each row reads one line. The board field is not checked; only the first three characters of the
// pulse count ("4  x" gives 4); a control must match an entry exactly, case included, else
// NoEntry; a profile takes its low byte (304 = 256 + 48 gives 48), 0 gives 1, 130 gives 50; a
// profile that is no number leaves the default 48; pulse 9 is held to 7.
void TestBoardWiring::readRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("pulse");
    QTest::newRow("plain") << "1/5:PLAYER 1 START,30;3" << 5 << 9 << 30 << 3;
    QTest::newRow("board number ignored") << "9/5:PLAYER 1 START,30;3" << 5 << 9 << 30 << 3;
    QTest::newRow("pulse cut at three characters") << "1/5:PLAYER 1 START,30;4  x" << 5 << 9 << 30 << 4;
    QTest::newRow("unknown control") << "1/5:PLAYER 9 START,30;2" << 5 << BoardWiring::NoEntry << 30 << 2;
    QTest::newRow("empty control") << "1/5:,30;2" << 5 << BoardWiring::NoEntry << 30 << 2;
    QTest::newRow("control compared with case")
        << "1/5:player 1 start,30;2" << 5 << BoardWiring::NoEntry << 30 << 2;
    QTest::newRow("profile 0 held to the field's range") << "1/5:PLAYER 1 START,0;2" << 5 << 9 << 1 << 2;
    QTest::newRow("effect code is the effect") << "1/5:PLAYER 1 START,130;2" << 5 << 9 << 50 << 2;
    QTest::newRow("profile taken as its low byte") << "1/5:PLAYER 1 START,304;2" << 5 << 9 << 48 << 2;
    QTest::newRow("profile not a number kept") << "1/5:PLAYER 1 START,x;2" << 5 << 9 << 48 << 2;
    QTest::newRow("pulse held to its range") << "1/5:PLAYER 1 START,30;9" << 5 << 9 << 30 << 7;
}

void TestBoardWiring::readRules()
{
    QFETCH(QString, line);
    QFETCH(int, output);
    QFETCH(int, control);
    QFETCH(int, profile);
    QFETCH(int, pulse);
    BoardWiring wiring;
    QString error;
    // nullptr: no list of changed outputs is asked for.
    QVERIFY(wiring.read({line}, nullptr, &error));
    QCOMPARE(wiring.control(output), control);
    QCOMPARE(wiring.profile(output), profile);
    QCOMPARE(wiring.pulse(), pulse);
}

void TestBoardWiring::lastPulseWins()
{
    BoardWiring wiring;
    QString error;
    // Output "01" is not one of "1" to "32" and is skipped, but still sets the pulse.
    QVERIFY(
        wiring.read({QStringLiteral("1/1:PLAYER 1 COIN,48;2"), QStringLiteral("1/01:PLAYER 1 START,10;5")},
                    nullptr, &error));
    // The pulse is one value for the whole board, so the last line carrying one sets it, here the
    // skipped line's 5.
    QCOMPARE(wiring.pulse(), 5);
    // Output 1 keeps what the first line gave: PLAYER 1 COIN is entry 10, with profile 48.
    QCOMPARE(wiring.control(1), 10);
    QCOMPARE(wiring.profile(1), 48);
}

void TestBoardWiring::badPulseStopsReading()
{
    BoardWiring wiring;
    QString error;
    // A pulse that is no whole number ends reading at that line, and read returns false.
    QVERIFY(!wiring.read({QStringLiteral("1/1:PLAYER 1 COIN,20;3"), QStringLiteral("1/2:PLAYER 1 START,20;x"),
                          QStringLiteral("1/3:PLAYER 1 START,20;4")},
                         nullptr, &error));
    QCOMPARE(error, QStringLiteral("Line 2, pulse: \"x\" is not a valid whole number. The rest of the file "
                                   "was not read."));
    QCOMPARE(wiring.control(1), 10);
    QCOMPARE(wiring.profile(1), 20);
    QCOMPARE(wiring.control(2), 0);
    QCOMPARE(wiring.control(3), 0);
    QCOMPARE(wiring.pulse(), 3);
}

void TestBoardWiring::unknownProfileLeavesTheLineOut_data()
{
    // Each value lies outside 0 to 52 and 129 to 132; 320 is refused because its low byte is 64
    // (320 = 256 + 64), yet the message shows the number as written.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("number");
    QTest::newRow("a state report's first byte") << "64" << 64;
    QTest::newRow("just past the effects") << "53" << 53;
    QTest::newRow("64 in its low byte") << "320" << 320;
    QTest::newRow("past the board's codes") << "133" << 133;
    QTest::newRow("negative") << "-1" << -1;
}

// A profile a board would take for something else is refused with its line, and
// nothing of that line is taken: not its control, profile or pulse.
void TestBoardWiring::unknownProfileLeavesTheLineOut()
{
    QFETCH(QString, profile);
    QFETCH(int, number);
    BoardWiring wiring;
    QList<int> changed;
    QString error;
    // The fourth argument names the file in the message; the changed list receives the outputs
    // whose profile this read altered.
    QVERIFY(!wiring.read({QStringLiteral("1/1:PLAYER 1 COIN,20;3"),
                          QStringLiteral("1/2:PLAYER 1 START,%1;5").arg(profile),
                          QStringLiteral("1/3:PLAYER 1 START,21;4")},
                         &changed, &error, QStringLiteral("LedWiz1.conf")));
    QCOMPARE(error,
             QStringLiteral("Line 2 of \"LedWiz1.conf\": profile %1 is not one a LED-Wiz board knows (0 "
                            "to 52, or 129 to 132); the line was not read.")
                 .arg(number));
    QCOMPARE(wiring.control(2), 0);
    QCOMPARE(wiring.profile(2), 48);
    // Outputs 1 and 3 went from 48 to 20 and 21; output 2, whose line was refused, keeps control 0
    // and profile 48.
    QCOMPARE(changed, (QList<int>{1, 3}));
    // The lines after it are read.
    QCOMPARE(wiring.control(3), 9);
    QCOMPARE(wiring.pulse(), 4);
}

void TestBoardWiring::readMarksOnlyNewProfilesAndPulse()
{
    BoardWiring wiring;
    QList<int> changed;
    QString error;
    // Profile 48 equals the default, so reading it marks neither the wiring nor the list as
    // changed.
    QVERIFY(wiring.read({QStringLiteral("1/4:PLAYER 1 COIN,48;2")}, &changed, &error));
    QVERIFY(!wiring.isChanged());
    QVERIFY(changed.isEmpty());
    // Output 4 goes from 48 to 12 and is listed; output 9 reads 48 again and is not.
    QVERIFY(wiring.read({QStringLiteral("1/4:PLAYER 1 COIN,12;2"), QStringLiteral("1/9:,48;2")}, &changed,
                        &error));
    QVERIFY(wiring.isChanged());
    QCOMPARE(changed, QList<int>{4});
    wiring.setChanged(false);
    // Only the pulse differs here, 2 to 6, and that alone sets isChanged again after
    // setChanged(false) cleared it.
    QVERIFY(wiring.read({QStringLiteral("1/9:,48;6")}, &changed, &error));
    QVERIFY(wiring.isChanged());
}

void TestBoardWiring::missingFileChangesNothing()
{
    QTemporaryDir dir;
    BoardWiring wiring;
    // setChanged(false) clears the mark setProfile set, so the check below sees whether load sets
    // it.
    wiring.setProfile(3, 7);
    wiring.setChanged(false);
    QString error;
    // A missing file is no error: load returns true and leaves profile 7 and the unchanged mark as
    // they were.
    QVERIFY(wiring.load(dir.filePath(QStringLiteral("LedWiz2.conf")), nullptr, &error));
    QCOMPARE(wiring.profile(3), 7);
    QVERIFY(!wiring.isChanged());

    // The file is found whatever the case of its name.
    QVERIFY(
        TestSupport::writeBytes(dir.filePath(QStringLiteral("LEDWIZ2.CONF")), "2/3:PLAYER 1 COIN,9;2\r\n"));
    // Asked for LedWiz2.conf, load reads LEDWIZ2.CONF and takes output 3's profile 9 from it.
    QVERIFY(wiring.load(dir.filePath(QStringLiteral("LedWiz2.conf")), nullptr, &error));
    QCOMPARE(wiring.profile(3), 9);
}

void TestBoardWiring::unknownControlWritesEmpty()
{
    BoardWiring wiring;
    QString error;
    // PLAYER 1 LASER is no table entry, so output 2 gets NoEntry, which lines() writes as an empty
    // field between ':' and ','.
    QVERIFY(wiring.read({QStringLiteral("1/2:PLAYER 1 LASER,48;2")}, nullptr, &error));
    QCOMPARE(wiring.lines(1).at(1), QStringLiteral("1/2:,48;2"));
}

void TestBoardWiring::boardTestSequence()
{
    BoardWiring wiring;
    wiring.setProfile(2, 50);
    RecordingLedWiz device;
    QString error;
    // Board 3's Init carries 242; in the slots below board 6 gives 245, board 1 gives 240 and
    // board 2 gives 241, each being the board number plus 239.
    QVERIFY(BoardCalls::test(device, 3, wiring, device.pauseRecorder(), &error));
    // Order: Init, both clears, the board's pulse, a PB with its profile and an SB for each output
    // 1 to 32, APPLY, a PAUSE through the recorder passed in, then both clears, APPLY again and
    // FreeAll.
    QStringList expected{QStringLiteral("Init 242"), QStringLiteral("PBCLEAR"), QStringLiteral("SBCLEAR"),
                         QStringLiteral("PULSE 242 2")};
    for (int output = 1; output <= 32; ++output) {
        // Output 2 has profile 50 from setProfile; every other output shows the default 48.
        expected << QStringLiteral("PB 242 %1 %2").arg(output).arg(output == 2 ? 50 : 48)
                 << QStringLiteral("SB 242 %1").arg(output);
    }
    expected << QStringLiteral("APPLY") << QStringLiteral("PAUSE 10000") << QStringLiteral("PBCLEAR")
             << QStringLiteral("SBCLEAR") << QStringLiteral("APPLY") << QStringLiteral("FreeAll");
    QCOMPARE(device.calls(), expected);
}

void TestBoardWiring::boardTestReportsWhyInitFailed()
{
    RecordingLedWiz device;
    // failInit makes the Init for id 245 fail with this reason.
    device.failInit(245, QStringLiteral("no permission to use /dev/hidraw3"));
    QString error;
    // A default wiring is enough: the sequence ends at the failed Init, so nothing after it is
    // recorded.
    QVERIFY(!BoardCalls::test(device, 6, BoardWiring(), device.pauseRecorder(), &error));
    // The message names the board number passed, 6, then the device's reason on a line of its own.
    QCOMPARE(error,
             QStringLiteral("LedWizard #6 can not be initialised!\nno permission to use /dev/hidraw3"));
    QCOMPARE(device.calls(), QStringList{QStringLiteral("Init 245")});
}

void TestBoardWiring::realTimeAndProfileSequences()
{
    RecordingLedWiz device;
    // realTimeOn records Init, a PB and an SB for each of the 32 outputs, and one APPLY: 1 + 64 +
    // 1 = 66 calls, leaving no room for a PULSE or a PAUSE.
    BoardCalls::realTimeOn(device, 1, BoardWiring());
    QCOMPARE(device.calls().first(), QStringLiteral("Init 240"));
    QCOMPARE(device.calls().at(1), QStringLiteral("PB 240 1 48"));
    QCOMPARE(device.calls().at(2), QStringLiteral("SB 240 1"));
    QCOMPARE(device.calls().last(), QStringLiteral("APPLY"));
    QCOMPARE(device.calls().size(), 66);
    // clear empties the record so each sequence below is compared alone.
    device.clear();
    // realTimeOff starts with the clears, with no Init before them.
    BoardCalls::realTimeOff(device);
    QCOMPARE(device.calls(), (QStringList{QStringLiteral("PBCLEAR"), QStringLiteral("SBCLEAR"),
                                          QStringLiteral("APPLY"), QStringLiteral("FreeAll")}));
    device.clear();
    // sendProfile sets one output, output 5 of board 2 to profile 51, and applies it, with neither
    // Init nor FreeAll around it.
    BoardCalls::sendProfile(device, 2, 5, 51);
    QCOMPARE(device.calls(), (QStringList{QStringLiteral("PB 241 5 51"), QStringLiteral("SB 241 5"),
                                          QStringLiteral("APPLY")}));
}

QTEST_GUILESS_MAIN(TestBoardWiring)
#include "tst_boardwiring.moc"
