/*
 * Checks how AnimationScript builds, parses, names and stores LED-Wiz command lines, and how
 * ScriptPlayer plays them onto a RecordingLedWiz, which logs each driver call as a string such as
 * "PBA 240 5 5 …". Every expected playback log starts with Init for devices 240 to 255 and ends
 * with FreeAll, even when the script is empty or stops on an error. Script board n is sent to
 * device 239 + n. One player keeps its output levels and fade delay from one play call to the
 * next, and simpleTest sends its two lines without changing either.
 */
#include "hardware/animationscript.h"
#include "hardware/recordingledwiz.h"
#include "hardware/scriptplayer.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the 32 space-separated copies of value that RecordingLedWiz logs after "PBA <device>",
// one profile per output.
QString repeated(int value)
{
    QStringList values;
    for (int i = 0; i < 32; ++i)
        values.append(QString::number(value));
    return values.join(QLatin1Char(' '));
}

// Lists the 16 Init calls that start every playback, devices 240 to 255; that count is why later
// tests index device.calls() from 16.
QStringList initAll()
{
    QStringList calls;
    for (int device = 240; device <= 255; ++device)
        calls.append(QStringLiteral("Init %1").arg(device));
    return calls;
}

// Gives 32 copies of value as a list; the tests join it with commas to form the output fields of
// PBA and FAD lines, or edit one index so a single output differs.
QStringList values(int value)
{
    QStringList list;
    for (int i = 0; i < 32; ++i)
        list.append(QString::number(value));
    return list;
}

} // namespace

class TestScriptPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsCommands();
    void parsesCommands_data();
    void parsesCommands();
    void savedNameEndsWithSeq_data();
    void savedNameEndsWithSeq();
    void scriptFileRoundTrip();
    void plays_data();
    void plays();
    void fadeRisesThenHolds();
    void fadeDownStopsAtZero();
    void levelsAndDelayLastAcrossPlaybacks();
    void badNumberStops_data();
    void badNumberStops();
    void simpleTestKeepsPlayerState();
};

void TestScriptPlayer::buildsCommands()
{
    std::array<bool, 32> ports{};
    // Ports 0 and 2 set bits 0 and 2 of the first bank, 1 + 4 = 5, and port 31 is bit 7 of the
    // fourth bank, 128. The middle banks stay 0, and the last field is the pulse speed passed in.
    ports[0] = ports[2] = ports[31] = true;
    QCOMPARE(AnimationScript::states(QStringLiteral("1"), ports, 2), QStringLiteral("SBA:1,5,0,0,128,2"));
    // With all 32 ports on, every bank is 255.
    ports.fill(true);
    QCOMPARE(AnimationScript::states(QStringLiteral("16"), ports, 7),
             QStringLiteral("SBA:16,255,255,255,255,7"));
    QCOMPARE(
        AnimationScript::profiles(AnimationScript::Command::SetProfiles, QStringLiteral("2"), values(48)),
        QStringLiteral("PBA:2,") + values(48).join(QLatin1Char(',')));
    QCOMPARE(AnimationScript::profiles(AnimationScript::Command::Fade, QStringLiteral("1"), values(5)),
             QStringLiteral("FAD:1,") + values(5).join(QLatin1Char(',')));
    QCOMPARE(AnimationScript::time(AnimationScript::Command::Wait, QStringLiteral("1000")),
             QStringLiteral("WAIT:1000"));
    QCOMPARE(AnimationScript::time(AnimationScript::Command::FadeDelay, QStringLiteral("20")),
             QStringLiteral("FDEL:20"));
}

void TestScriptPlayer::parsesCommands_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("command"); // -1: passed over
    QTest::addColumn<QString>("arguments");
    using Command = AnimationScript::Command;
    QTest::newRow("states") << "SBA:1,5,0,0,128,2" << int(Command::SetStates) << "1,5,0,0,128,2";
    QTest::newRow("profiles") << "PBA:1,48" << int(Command::SetProfiles) << "1,48";
    QTest::newRow("fade") << "FAD:2,10" << int(Command::Fade) << "2,10";
    QTest::newRow("wait") << "WAIT:1000" << int(Command::Wait) << "1000";
    QTest::newRow("fade delay") << "FDEL:20" << int(Command::FadeDelay) << "20";
    QTest::newRow("split at the first colon") << "WAIT:1:2" << int(Command::Wait) << "1:2";
    QTest::newRow("lower case word") << "wait:100" << -1 << "";
    QTest::newRow("unknown word") << "BLINK:1" << -1 << "";
    QTest::newRow("no colon") << "WAIT 100" << -1 << "";
    QTest::newRow("blank before the word") << " WAIT:100" << -1 << "";
}

void TestScriptPlayer::parsesCommands()
{
    QFETCH(QString, line);
    QFETCH(int, command);
    QFETCH(QString, arguments);
    // parsed starts at a valid value only so the call has somewhere to write; parsed and rest are
    // compared only when parse reports success.
    AnimationScript::Command parsed = AnimationScript::Command::Wait;
    QString rest;
    QCOMPARE(AnimationScript::parse(line, &parsed, &rest), command >= 0);
    if (command >= 0) {
        QCOMPARE(int(parsed), command);
        QCOMPARE(rest, arguments);
    }
}

void TestScriptPlayer::savedNameEndsWithSeq_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "/cab/LEDWIZ/demo"
                                  << "/cab/LEDWIZ/demo.seq";
    QTest::newRow("extension") << "/cab/LEDWIZ/demo.seq"
                               << "/cab/LEDWIZ/demo.seq";
    QTest::newRow("extension in upper case") << "/cab/LEDWIZ/demo.SEQ"
                                             << "/cab/LEDWIZ/demo.SEQ";
    QTest::newRow("windows path") << "C:\\LEDWIZ\\Demo.Seq"
                                  << "C:\\LEDWIZ\\Demo.Seq";
    // A name that only holds ".seq" somewhere still gets the extension.
    QTest::newRow(".seq inside the name") << "/cab/LEDWIZ/demo.seq.old"
                                          << "/cab/LEDWIZ/demo.seq.old.seq";
    QTest::newRow("longer extension") << "/cab/LEDWIZ/intro.sequence"
                                      << "/cab/LEDWIZ/intro.sequence.seq";
}

void TestScriptPlayer::savedNameEndsWithSeq()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    // fileNameFor appends ".seq" unless the name already ends in it, compared without case; only
    // the final suffix counts, so "demo.seq.old" still gains one.
    QCOMPARE(AnimationScript::fileNameFor(chosen), saved);
}

void TestScriptPlayer::scriptFileRoundTrip()
{
    // The directory and the files written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    AnimationScript script({QStringLiteral("FDEL:20"), QStringLiteral("WAIT:100")});
    QString error;
    // write adds the .seq extension and records the saved location in path(); the bytes show each
    // line ends in CR LF.
    QVERIFY2(script.write(dir.filePath(QStringLiteral("loop")), &error), qPrintable(error));
    QCOMPARE(script.path(), dir.filePath(QStringLiteral("loop.seq")));
    QCOMPARE(TestSupport::readBytes(script.path()), QByteArray("FDEL:20\r\nWAIT:100\r\n"));

    AnimationScript back;
    QVERIFY(back.read(dir.filePath(QStringLiteral("LOOP.SEQ")), &error)); // any case, as on Windows
    QCOMPARE(back.lines(), script.lines());
    // A failed read returns false and names the missing file in the error.
    QVERIFY(!back.read(dir.filePath(QStringLiteral("none.seq")), &error));
    QVERIFY(error.contains(QLatin1String("none.seq")));
}

void TestScriptPlayer::plays_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("empty script opens and releases") << QStringList() << QStringList();
    QTest::newRow("sba") << QStringList{QStringLiteral("SBA:1,5,0,0,128,2")}
                         << QStringList{QStringLiteral("SBA 240 5 0 0 128 2")};
    // Bank fields are cut to their low byte, so 256 sends 0 and 257 sends 1; board 16 is device
    // 255.
    QTest::newRow("banks sent as low bytes") << QStringList{QStringLiteral("SBA:16,256,257,0,0,2")}
                                             << QStringList{QStringLiteral("SBA 255 0 1 0 0 2")};
    // Board 2 is device 241, and profile 49 goes through unchanged.
    QTest::newRow("pba") << QStringList{QStringLiteral("PBA:2,") + values(49).join(QLatin1Char(','))}
                         << QStringList{QStringLiteral("PBA 241 ") + repeated(49)};
    QTest::newRow("wait") << QStringList{QStringLiteral("WAIT:250")}
                          << QStringList{QStringLiteral("PAUSE 250")};
    QTest::newRow("words compared with case")
        << QStringList{QStringLiteral("wait:100"), QStringLiteral("Sba:1,1,0,0,0,2")} << QStringList();
    QTest::newRow("lines without colon passed over")
        << QStringList{QStringLiteral("WAIT 100"), QString(), QStringLiteral("# comment")} << QStringList();
    // FDEL only sets the delay that later fades use, so on its own it sends nothing.
    QTest::newRow("fdel alone sends nothing") << QStringList{QStringLiteral("FDEL:30")} << QStringList();
    // The board's own effect codes are the same four effects; 0 is dark; a
    // profile is taken as its low byte, as banks are.
    QTest::newRow("effect codes 129-132 are the effects 49-52")
        << QStringList{QStringLiteral("PBA:1,129,130,131,132,") + values(0).mid(4).join(QLatin1Char(','))}
        << QStringList{QStringLiteral("PBA 240 49 50 51 52 ") + values(0).mid(4).join(QLatin1Char(' '))};
    // 304 is 256 + 48, so each output is sent as 48.
    QTest::newRow("profile taken as its low byte")
        << QStringList{QStringLiteral("PBA:1,") + values(304).join(QLatin1Char(','))}
        << QStringList{QStringLiteral("PBA 240 ") + repeated(48)};
}

void TestScriptPlayer::plays()
{
    QFETCH(QStringList, script);
    QFETCH(QStringList, calls);
    ScriptPlayer player;
    RecordingLedWiz device;
    QString error;
    // reached collects the line numbers passed to the callback. One call is expected per script
    // line, including lines that are passed over without being sent: the "words compared with
    // case" row has two lines and no calls.
    QList<int> reached;
    QVERIFY2(
        player.play(script, device, device.pauseRecorder(), &error, [&](int line) { reached.append(line); }),
        qPrintable(error));
    const QStringList expected = initAll() + calls + QStringList{QStringLiteral("FreeAll")};
    QCOMPARE(device.calls(), expected);
    QCOMPARE(reached.size(), script.size());
}

void TestScriptPlayer::fadeRisesThenHolds()
{
    ScriptPlayer player;
    RecordingLedWiz device;
    QString error;
    // The fade moves each output one level per step toward its target. For each of 53 steps it
    // sends a PBA followed by a pause of the fade delay, then it sends a last PBA of the targets.
    // From 5 toward 10, step 1 sends 6, step 5 reaches 10, and steps 6 to 53 hold at 10.
    const QStringList script{QStringLiteral("PBA:1,") + values(5).join(QLatin1Char(',')),
                             QStringLiteral("FDEL:20"),
                             QStringLiteral("FAD:1,") + values(10).join(QLatin1Char(','))};
    QVERIFY2(player.play(script, device, device.pauseRecorder(), &error), qPrintable(error));

    QStringList expected = initAll();
    expected << QStringLiteral("PBA 240 ") + repeated(5);
    for (int step = 1; step <= 53; ++step)
        expected << QStringLiteral("PBA 240 ") + repeated(qMin(5 + step, 10)) << QStringLiteral("PAUSE 20");
    expected << QStringLiteral("PBA 240 ") + repeated(10) << QStringLiteral("FreeAll");
    QCOMPARE(device.calls(), expected);
    // After playback, the player's level for output 1 is the fade's target.
    QCOMPARE(player.levels()[0], quint8(10));
}

void TestScriptPlayer::fadeDownStopsAtZero()
{
    ScriptPlayer player;
    RecordingLedWiz device;
    QString error;
    // Output 1 falls from 3 while output 32 rises from 3 to 52, both in the same fade.
    QStringList targets = values(0);
    targets[31] = QStringLiteral("52"); // rises on while the others stay at 0
    const QStringList script{QStringLiteral("PBA:1,") + values(3).join(QLatin1Char(',')),
                             QStringLiteral("FAD:1,") + targets.join(QLatin1Char(','))};
    QVERIFY(player.play(script, device, device.pauseRecorder(), &error));
    // No fade delay yet: 54 PBA calls without a pause.
    QVERIFY(!device.calls().join(QLatin1Char('\n')).contains(QStringLiteral("PAUSE")));
    // Index 16 is the first PBA after the Inits, so 16 + 4 is fade step 4. After the split, field
    // 2 is output 1 and field 33 is output 32. At step 4, output 1 is max(3 − 4, 0) = 0 and output
    // 32 is 3 + 4 = 7.
    const QStringList step4 = device.calls().at(16 + 4).split(QLatin1Char(' '));
    QCOMPARE(step4.at(2), QStringLiteral("0"));
    QCOMPARE(step4.at(33), QStringLiteral("7"));
    // At step 53, output 32 is min(3 + 53, 52) = 52; the final PBA at 16 + 54 then sends the
    // targets.
    const QStringList lastStep = device.calls().at(16 + 53).split(QLatin1Char(' '));
    QCOMPARE(lastStep.at(2), QStringLiteral("0"));
    QCOMPARE(lastStep.at(33), QStringLiteral("52"));
    QCOMPARE(device.calls().at(16 + 54).split(QLatin1Char(' ')).at(33), QStringLiteral("52"));
}

void TestScriptPlayer::levelsAndDelayLastAcrossPlaybacks()
{
    ScriptPlayer player;
    RecordingLedWiz device;
    QString error;
    // The first playback leaves a level of 20 on every output and a fade delay of 50.
    QVERIFY(
        player.play({QStringLiteral("PBA:1,") + values(20).join(QLatin1Char(',')), QStringLiteral("FDEL:50")},
                    device, device.pauseRecorder(), &error));
    device.clear();
    // A fade on board 2 starts from the levels board 1 was given, with the delay of
    // the last playback; a simple test in between changes neither.
    QVERIFY(player.simpleTest(QStringLiteral("PBA:3,") + values(1).join(QLatin1Char(',')),
                              QStringLiteral("SBA:3,0,0,0,0,2"), device, &error));
    device.clear();
    QVERIFY(player.play({QStringLiteral("FAD:2,") + values(18).join(QLatin1Char(','))}, device,
                        device.pauseRecorder(), &error));
    // The fade to 18 starts from 20, the levels left by board 1, so its first step is 19. This
    // shows the player keeps one set of levels rather than one per board, and that simpleTest's
    // level of 1 did not replace it.
    QCOMPARE(device.calls().at(16), QStringLiteral("PBA 241 ") + repeated(19));
    // The pause uses the fade delay of 50 from the earlier playback, since this script has no
    // FDEL.
    QCOMPARE(device.calls().at(17), QStringLiteral("PAUSE 50"));
    QCOMPARE(player.fadeDelay(), 50);
}

void TestScriptPlayer::badNumberStops_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("wait") << "WAIT:1s"
                          << "\"1s\" is not a valid whole number";
    QTest::newRow("negative wait") << "WAIT:-5"
                                   << "\"-5\" is not a valid time";
    // A field of a megabyte is named cut to a readable length.
    QTest::newRow("wait of a megabyte")
        << QStringLiteral("WAIT:1") + QString(1 << 20, QLatin1Char('s'))
        << QStringLiteral("\"1") + QString(79, QLatin1Char('s')) + QChar(0x2026) +
               QStringLiteral("\" is not a valid whole number.");
    QTest::newRow("bank") << "SBA:1,5,x,0,0,2"
                          << "\"x\" is not a valid whole number";
    // SBA needs the board, four banks and the pulse speed, six numbers in all.
    QTest::newRow("too few fields") << "SBA:1,5,0,0"
                                    << "6 numbers needed, 4 found";
    // The last field takes the rest of the line, so a seventh field makes the pulse field "2,7".
    QTest::newRow("field after pulse") << "SBA:1,5,0,0,0,2,7"
                                       << "\"2,7\" is not a valid whole number";
    // PBA needs the board and 32 profiles, 33 numbers.
    QTest::newRow("pba short") << "PBA:1,48,48"
                               << "33 numbers needed, 3 found";
    QTest::newRow("fad board") << QStringLiteral("FAD:one,") + values(1).join(QLatin1Char(','))
                               << QStringLiteral("\"one\" is not a valid whole number");
    // A board number outside 1-16 would drive another board once cut to a byte.
    QTest::newRow("board 0") << "SBA:0,1,0,0,0,2"
                             << "board 0 is not a LED-Wiz board number (1 to 16)";
    QTest::newRow("board 17") << QStringLiteral("PBA:17,") + values(1).join(QLatin1Char(','))
                              << QStringLiteral("board 17 is not a LED-Wiz board number (1 to 16)");
    QTest::newRow("board that wraps to board 1") << "SBA:257,1,0,0,0,2"
                                                 << "board 257 is not a LED-Wiz board number (1 to 16)";
    QTest::newRow("largest board number") << "SBA:2147483647,1,0,0,0,2"
                                          << "board 2147483647 is not a LED-Wiz board number (1 to 16)";
    QTest::newRow("negative fade board")
        << QStringLiteral("FAD:-1,") + values(1).join(QLatin1Char(','))
        << QStringLiteral("board -1 is not a LED-Wiz board number (1 to 16)");
    // A profile the board does not know: 64 is the first byte of a state report.
    QStringList sba = values(48);
    // sba[6] is output 7, because the message counts outputs from 1.
    sba[6] = QStringLiteral("64");
    QTest::newRow("profile 64") << QStringLiteral("PBA:1,") + sba.join(QLatin1Char(','))
                                << QStringLiteral("output 7: profile 64 is not one a LED-Wiz board knows");
    QStringList wrapped = values(48);
    // 320 is 256 + 64, so its low byte is the rejected 64, yet the message names the number as
    // written.
    wrapped[0] = QStringLiteral("320");
    QTest::newRow("profile 64 after the low byte")
        << QStringLiteral("PBA:1,") + wrapped.join(QLatin1Char(','))
        << QStringLiteral("output 1: profile 320 is not one a LED-Wiz board knows");
    QStringList effect = values(10);
    // 133 is one past the board's effect codes 129 to 132.
    effect[31] = QStringLiteral("133");
    QTest::newRow("fade to a code past the effects")
        << QStringLiteral("FAD:1,") + effect.join(QLatin1Char(','))
        << QStringLiteral("output 32: profile 133 is not one a LED-Wiz board knows");
    QStringList fiftyThree = values(10);
    // 53 is one past the last effect number, 52.
    fiftyThree[1] = QStringLiteral("53");
    QTest::newRow("profile 53") << QStringLiteral("PBA:1,") + fiftyThree.join(QLatin1Char(','))
                                << QStringLiteral("output 2: profile 53 is not one a LED-Wiz board knows");
}

void TestScriptPlayer::badNumberStops()
{
    QFETCH(QString, line);
    QFETCH(QString, message);
    ScriptPlayer player;
    RecordingLedWiz device;
    QString error;
    // The bad line sits between two good ones, so the log shows that playback stops exactly at it.
    QVERIFY(!player.play({QStringLiteral("SBA:1,1,0,0,0,2"), line, QStringLiteral("SBA:1,2,0,0,0,2")}, device,
                         device.pauseRecorder(), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // The error opens with the line number, counted from 1, and the command word, which is
    // everything before the colon.
    QVERIFY2(error.startsWith(QStringLiteral("Line 2, ") + line.left(line.indexOf(QLatin1Char(':'))) +
                              QStringLiteral(": ")),
             qPrintable(error));
    // What came before was sent, nothing after, and the boards are released.
    const QStringList expected =
        initAll() + QStringList{QStringLiteral("SBA 240 1 0 0 0 2"), QStringLiteral("FreeAll")};
    QCOMPARE(device.calls(), expected);
}

void TestScriptPlayer::simpleTestKeepsPlayerState()
{
    ScriptPlayer player;
    RecordingLedWiz device;
    QString error;
    std::array<bool, 32> ports{};
    // ports[1] is bit 1 of the first bank, which gives 2; board 4 is device 243.
    ports[1] = true;
    QVERIFY(player.simpleTest(
        AnimationScript::profiles(AnimationScript::Command::SetProfiles, QStringLiteral("4"), values(30)),
        AnimationScript::states(QStringLiteral("4"), ports, 3), device, &error));
    const QStringList expected =
        initAll() + QStringList{QStringLiteral("PBA 243 ") + repeated(30),
                                QStringLiteral("SBA 243 2 0 0 0 3"), QStringLiteral("FreeAll")};
    QCOMPARE(device.calls(), expected);
    // The board was given 30 on each output, yet the player's level for output 1 stays 0, because
    // simpleTest leaves the player's levels alone.
    QCOMPARE(player.levels()[0], quint8(0));
}

QTEST_GUILESS_MAIN(TestScriptPlayer)
#include "tst_scriptplayer.moc"
