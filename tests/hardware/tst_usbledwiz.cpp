/*
 * Tests the USB LED-Wiz driver against a recording transport and a fake clock, then the on-screen
 * VirtualLedWiz and the LedWizFanOut that forwards calls to several drivers. The driver sends
 * device 240 to unit 1, opens units through the transport, and turns each command into 9-byte
 * reports. Each report is a leading zero, then either a state report starting with 0x40 or a
 * profile report carrying eight outputs. Reports are logged as hex per unit, so tests compare
 * exact bytes. The clock moves only when the driver sleeps, so the spacing between reports to one
 * board can be checked exactly.
 */
#include "hardware/ledwizfanout.h"
#include "hardware/ledwiztransport.h"
#include "hardware/recordingledwiz.h"
#include "hardware/usbledwiz.h"
#include "hardware/virtualledwiz.h"

#include <QSet>
#include <QTest>

namespace {

// Stands in for hidapi: keeps every report written, as hex, per board.
class RecordingTransport : public LedWizTransport
{
public:
    // Units 1 and 3 are connected; opening any other unit fails with a message.
    QSet<int> present{1, 3};
    QSet<int> opened;
    // Each entry is the unit number followed by the report's bytes as space-separated hex.
    QStringList reports; // "<unit>: <hex bytes>"
    // While set, every write fails and is not logged, so tests can see what the driver does after
    // a lost report.
    bool failWrites = false;
    // Counts open calls, including failed ones, so tests can see which Init calls reached the
    // transport.
    int opens = 0;

    QList<Board> boards() override
    {
        QList<Board> list;
        for (int unit : present)
            list.append({unit, quint16(0xEF + unit), QStringLiteral("/dev/hidraw%1").arg(unit)});
        return list;
    }
    bool open(int unit, QString *error) override
    {
        ++opens;
        if (!present.contains(unit)) {
            *error = QStringLiteral("no LED-Wiz board with unit number %1 is connected").arg(unit);
            return false;
        }
        opened.insert(unit);
        return true;
    }
    bool write(int unit, const QByteArray &report) override
    {
        // A write to a unit that is not open also fails, so nothing can be logged after FreeAll.
        if (failWrites || !opened.contains(unit))
            return false;
        reports.append(QStringLiteral("%1: %2").arg(unit).arg(QString::fromLatin1(report.toHex(' '))));
        return true;
    }
    void close(int unit) override { opened.remove(unit); }
};

// A clock that only moves when the driver sleeps, so that pacing can be checked.
struct FakeTime
{
    // now starts at 0 and moves only by the amounts the driver sleeps, or where a test adds to it.
    qint64 now = 0;
    QList<int> sleeps;
};

// spacing is the least time in ms the driver keeps between two reports to the same board; the two
// lambdas give the driver the fake clock and the fake sleep.
UsbLedWiz makeDriver(RecordingTransport *transport, FakeTime *time, int spacing = 10)
{
    return UsbLedWiz(
        transport, spacing, [time] { return time->now; },
        [time](int ms) {
            time->sleeps.append(ms);
            time->now += ms;
        });
}

// Puts profiles 1 to 32 on outputs 1 to 32, so each byte of a profile report shows which output it
// came from.
LedWizProfiles ramp()
{
    LedWizProfiles profiles{};
    for (int i = 0; i < 32; ++i)
        profiles[size_t(i)] = quint8(i + 1);
    return profiles;
}

} // namespace

class TestUsbLedWiz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sbaReport();
    void pbaFollowsAnSbaUntilThePointerIsKnown();
    void effectProfilesBecomeDeviceCodes_data();
    void effectProfilesBecomeDeviceCodes();
    void applySendsPendingState();
    void unknownProfilesNeverReachTheBoard();
    void toleratesAbsentBoards();
    void failedWriteResendsSbaBeforeNextPba();
    void spacesReportsToOneBoard();
    void virtualBoardShowsWhatWasSent();
    void fanOutReachesEveryDevice();
};

void TestUsbLedWiz::sbaReport()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 0);
    QCOMPARE(driver.Init(240), 1);
    driver.SBA(240, 5, 0, 0, 128, 2);
    // The report holds a zero, 0x40, the four banks, the pulse speed and two zero bytes.
    QCOMPARE(transport.reports, QStringList{QStringLiteral("1: 00 40 05 00 00 80 02 00 00")});
}

void TestUsbLedWiz::pbaFollowsAnSbaUntilThePointerIsKnown()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 0);
    QCOMPARE(driver.Init(242), 1);
    driver.PBA(242, ramp());
    // Just opened: the board's PBA pointer is unknown, so its state goes first.
    QCOMPARE(transport.reports, (QStringList{
                                    QStringLiteral("3: 00 40 00 00 00 00 02 00 00"),
                                    QStringLiteral("3: 00 01 02 03 04 05 06 07 08"),
                                    QStringLiteral("3: 00 09 0a 0b 0c 0d 0e 0f 10"),
                                    QStringLiteral("3: 00 11 12 13 14 15 16 17 18"),
                                    QStringLiteral("3: 00 19 1a 1b 1c 1d 1e 1f 20"),
                                }));
    transport.reports.clear();
    // Once a state report has gone out, the next PBA sends only the four profile reports.
    driver.PBA(242, ramp());
    QCOMPARE(transport.reports.size(), 4);
    QVERIFY(transport.reports.first().startsWith(QStringLiteral("3: 00 01 02")));
}

void TestUsbLedWiz::effectProfilesBecomeDeviceCodes_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("code");
    QTest::newRow("off") << 0 << 0;
    QTest::newRow("brightness 1") << 1 << 1;
    QTest::newRow("brightness 48") << 48 << 48;
    QTest::newRow("ramp up/down") << 49 << 129;
    QTest::newRow("on/off") << 50 << 130;
    QTest::newRow("on/ramp down") << 51 << 131;
    QTest::newRow("ramp up/on") << 52 << 132;
    QTest::newRow("ramp up/down as the board's code") << 129 << 129;
    QTest::newRow("ramp up/on as the board's code") << 132 << 132;
    QTest::newRow("beyond the effects goes dark") << 53 << 0;
    QTest::newRow("a state report's first byte goes dark") << 64 << 0;
}

void TestUsbLedWiz::effectProfilesBecomeDeviceCodes()
{
    QFETCH(int, profile);
    QFETCH(int, code);
    // Profiles 0 to 48 pass unchanged, effects 49 to 52 become the board's codes 129 to 132, those
    // codes stay as they are, and any other value is sent as 0.
    QCOMPARE(int(UsbLedWiz::deviceProfile(quint8(profile))), code);
}

void TestUsbLedWiz::applySendsPendingState()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 0);
    driver.Init(240);
    driver.PBCLEAR();
    driver.SBCLEAR();
    driver.PULSE(240, 4);
    driver.PB(240, 1, 50);
    driver.SB(240, 1);
    driver.PB(240, 32, 12);
    driver.SB(240, 32);
    // PULSE, PB and SB only store pending values; nothing is written until APPLY.
    QVERIFY(transport.reports.isEmpty());
    // APPLY sends the state report, then the four profile reports. SB on outputs 1 and 32 gives
    // bank bytes 01 and 80, and PULSE gives 04. Profile 50 on output 1 goes out as its code 0x82,
    // and 12 on output 32 as 0x0c; outputs left untouched after PBCLEAR are 0.
    driver.APPLY();
    QCOMPARE(transport.reports, (QStringList{
                                    QStringLiteral("1: 00 40 01 00 00 80 04 00 00"),
                                    QStringLiteral("1: 00 82 00 00 00 00 00 00 00"),
                                    QStringLiteral("1: 00 00 00 00 00 00 00 00 00"),
                                    QStringLiteral("1: 00 00 00 00 00 00 00 00 00"),
                                    QStringLiteral("1: 00 00 00 00 00 00 00 00 0c"),
                                }));
}

void TestUsbLedWiz::unknownProfilesNeverReachTheBoard()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 0);
    driver.Init(240);
    driver.SBA(240, 0, 0, 0, 0, 2);
    transport.reports.clear();
    // 64 in the first place of a profile report reads as a state report on the board.
    LedWizProfiles profiles = ramp();
    profiles[8] = 64;
    driver.PBA(240, profiles);
    profiles[8] = 200;
    driver.PBA(240, profiles);
    // A PBA holding any profile the board does not know is dropped whole, for 64 and for 200
    // alike.
    QVERIFY(transport.reports.isEmpty());
    driver.PB(240, 9, 64);
    driver.PB(240, 10, 131); // the board's own code for effect 51
    driver.APPLY();
    // The PB with 64 is ignored, so output 9 keeps the 0x30 its neighbours hold, while 131 is sent
    // as 0x83. Index 2 is the second profile report, outputs 9 to 16, coming after the state
    // report and the first profile report.
    QCOMPARE(transport.reports.at(2), QStringLiteral("1: 00 30 83 30 30 30 30 30 30"));
}

void TestUsbLedWiz::toleratesAbsentBoards()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 0);
    driver.FreeAll(); // nothing open
    // Device 241 is unit 2, which is absent, so Init returns 0 and initFailure keeps the
    // transport's message.
    QCOMPARE(driver.Init(241), 0);
    QCOMPARE(driver.initFailure(241), QStringLiteral("no LED-Wiz board with unit number 2 is connected"));
    // 17 is outside the device range and fails without reaching the transport, as the open count
    // below shows.
    QCOMPARE(driver.Init(17), 0);
    QVERIFY(!driver.initFailure(17).isEmpty());
    driver.SBA(241, 1, 1, 1, 1, 2);
    driver.PBA(241, ramp());
    driver.SB(250, 3);
    driver.APPLY();
    // Commands to boards that are not open write nothing.
    QVERIFY(transport.reports.isEmpty());

    // A second Init of an open board is harmless and opens nothing more.
    QCOMPARE(driver.Init(240), 1);
    QCOMPARE(driver.Init(240), 1);
    // The two opens are unit 2's failed one and the first Init(240); neither Init(17) nor the
    // repeated Init(240) called open.
    QCOMPARE(transport.opens, 2);
    driver.FreeAll();
    QVERIFY(transport.opened.isEmpty());
    // After FreeAll the unit is closed, and commands to it are dropped until it is opened again.
    driver.SBA(240, 1, 0, 0, 0, 2);
    QVERIFY(transport.reports.isEmpty());
    QCOMPARE(driver.Init(240), 1);
}

void TestUsbLedWiz::failedWriteResendsSbaBeforeNextPba()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 0);
    driver.Init(240);
    driver.SBA(240, 7, 0, 0, 0, 3);
    transport.failWrites = true;
    // The PBA written while writes fail leaves the board's pointer unknown, so the next PBA first
    // resends the remembered state, bank 7 and pulse 3, then its four profile reports.
    driver.PBA(240, ramp());
    transport.failWrites = false;
    transport.reports.clear();
    driver.PBA(240, ramp());
    QCOMPARE(transport.reports.size(), 5);
    QCOMPARE(transport.reports.first(), QStringLiteral("1: 00 40 07 00 00 00 03 00 00"));
}

void TestUsbLedWiz::spacesReportsToOneBoard()
{
    RecordingTransport transport;
    FakeTime time;
    UsbLedWiz driver = makeDriver(&transport, &time, 10);
    driver.Init(240);
    driver.Init(242);
    driver.SBA(240, 0, 0, 0, 0, 2);
    driver.SBA(242, 0, 0, 0, 0, 2); // another board: no wait
    QVERIFY(time.sleeps.isEmpty());
    time.now += 4;
    driver.SBA(240, 1, 0, 0, 0, 2);
    // Four ms after the last report to board 240, the driver sleeps the remaining 6 ms to keep the
    // 10 ms spacing.
    QCOMPARE(time.sleeps, QList<int>{6});
    driver.PBA(240, ramp());
    // Each of the four profile reports waits the full 10 ms after the one before it.
    QCOMPARE(time.sleeps, (QList<int>{6, 10, 10, 10, 10}));
    time.now += 50;
    driver.SBA(240, 1, 0, 0, 0, 2);
    // 50 ms after the last report, no sleep is needed.
    QCOMPARE(time.sleeps.size(), 5);
}

void TestUsbLedWiz::virtualBoardShowsWhatWasSent()
{
    VirtualLedWiz board;
    // Until setActive(true), the virtual board refuses Init as an absent board would.
    QCOMPARE(board.Init(240), 0); // not shown: absent like a missing board
    QVERIFY(!board.initFailure(240).isEmpty());
    board.setActive(true);
    QCOMPARE(board.Init(241), 1);
    int changes = 0;
    connect(&board, &VirtualLedWiz::changed, this, [&changes](int) { ++changes; });
    board.PB(241, 3, 50);
    board.PB(241, 4, 130); // the board's code for the same effect
    board.SB(241, 3);
    QVERIFY(!board.shown(2).isOn(3)); // pending until APPLY
    board.APPLY();
    QVERIFY(board.shown(2).isOn(3));
    QCOMPARE(int(board.shown(2).profiles[2]), 50);
    // Output 4 was given the board's code 130 and is shown as effect 50, the same as output 3.
    QCOMPARE(int(board.shown(2).profiles[3]), 50);
    // Device 241 was opened and used, while device 240 never was.
    QVERIFY(board.wasUsed(2));
    QVERIFY(!board.wasUsed(1));
    QCOMPARE(changes, 2);
    board.FreeAll();
    board.SBA(241, 0, 0, 0, 0, 2); // released: ignored, the lamps stay
    QVERIFY(board.shown(2).isOn(3));
}

void TestUsbLedWiz::fanOutReachesEveryDevice()
{
    RecordingLedWiz first;
    RecordingLedWiz second;
    first.failInit(240, QStringLiteral("first says no"));
    LedWizFanOut fanOut({&first, &second});
    QCOMPARE(fanOut.Init(240), 1); // the second one opened it
    second.failInit(241, QStringLiteral("second says no"));
    first.failInit(241, QStringLiteral("first says no"));
    QCOMPARE(fanOut.Init(241), 0);
    // When every device fails, initFailure gives the first device's message.
    QCOMPARE(fanOut.initFailure(241), QStringLiteral("first says no"));
    fanOut.SBA(240, 1, 2, 3, 4, 5);
    fanOut.FreeAll();
    // Every call, failed Inits included, is forwarded to both devices in the same order.
    QCOMPARE(first.calls(), second.calls());
    QCOMPARE(first.calls().last(), QStringLiteral("FreeAll"));
}

QTEST_GUILESS_MAIN(TestUsbLedWiz)
#include "tst_usbledwiz.moc"
