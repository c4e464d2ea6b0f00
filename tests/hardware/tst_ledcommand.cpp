#include "testsupport.h"

#include <memory>
#include <QTemporaryDir>
#include <QTest>

using Run = TestSupport::ProgramRun;

// zorbitctl led, run as a cabinet builder runs it: output bytes and exit statuses.
class TestLedCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void dryRunPrintsEveryCall();
    void badNumberStopsWithItsLine();
    void statuses_data();
    void statuses();

private:
    Run zorbitctl(const QStringList &arguments);
    void writeScript(const char *name, const QByteArray &bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QByteArray repeated(const QByteArray &value, char separator)
{
    QByteArrayList values;
    for (int i = 0; i < 32; ++i)
        values.append(value);
    return values.join(separator);
}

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
    const Run run =
        zorbitctl({QStringLiteral("play"), QStringLiteral("--dry-run"), QStringLiteral("every.seq")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());

    QByteArray expected = initAll();
    expected += "SBA 240 5 0 0 128 2\n";
    expected += "PBA 241 " + repeated("5", ' ') + '\n';
    // 53 steps: two rising, then held at the target; then the target itself.
    expected += "PBA 241 " + repeated("6", ' ') + '\n';
    for (int step = 2; step <= 53; ++step)
        expected += "PBA 241 " + repeated("7", ' ') + '\n';
    expected += "PBA 241 " + repeated("7", ' ') + '\n';
    expected += "PAUSE 250\n";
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
    const QByteArray file = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("bad.seq"))).toUtf8();
    QCOMPARE(run.err, "zorbitctl: Line 3 of \"" + file + "\", WAIT: \"$10\" is not a valid whole number.\n");
}

void TestLedCommand::statuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("played") << QStringList{QStringLiteral("play"), QStringLiteral("--dry-run"),
                                           QStringLiteral("ok.seq")}
                            << 0 << QByteArray();
    QTest::newRow("missing script") << QStringList{QStringLiteral("play"), QStringLiteral("--dry-run"),
                                                   QStringLiteral("none.seq")}
                                    << 2 << QByteArray("none.seq");
    QTest::newRow("no script") << QStringList{QStringLiteral("play")} << 1 << QByteArray("no script given");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("play"), QStringLiteral("--fast"),
                                                   QStringLiteral("ok.seq")}
                                    << 1 << QByteArray("--fast");
    QTest::newRow("two scripts") << QStringList{QStringLiteral("play"), QStringLiteral("ok.seq"),
                                                QStringLiteral("ok.seq")}
                                 << 1 << QByteArray("unexpected argument");
    QTest::newRow("unknown action") << QStringList{QStringLiteral("blink")} << 1 << QByteArray("expected");
    QTest::newRow("board out of range")
        << QStringList{QStringLiteral("play"), QStringLiteral("--dry-run"), QStringLiteral("board.seq")} << 2
        << QByteArray("board.seq\", SBA: board 257 is not a LED-Wiz board");
}

void TestLedCommand::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    writeScript("ok.seq", "WAIT:5\r\n");
    writeScript("board.seq", "WAIT:5\r\nSBA:257,1,0,0,0,2\r\n");
    const Run run = zorbitctl(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), run.err.constData());
}

QTEST_GUILESS_MAIN(TestLedCommand)
#include "tst_ledcommand.moc"
