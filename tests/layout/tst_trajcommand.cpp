/*
 * Runs the zorbitctl program with its traj action inside a temporary folder, and compares its exit
 * status, stdout and stderr as bytes. Rows cover line generation, offsets, parallax and scaling of
 * a two-point trajectory file. Other rows check that a bad point stops the output after the lines
 * before it with status 2, and that usage errors give status 1 with nothing on stdout.
 */
#include "testsupport.h"

#include <memory>
#include <QTemporaryDir>
#include <QTest>

using Run = TestSupport::ProgramRun;

class TestTrajCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void prints_data();
    void prints();
    void badPointStopsAfterTheLinesBefore();
    void usageErrors_data();
    void usageErrors();

private:
    // Runs in m_dir, so file names such as walk.traj are resolved in the test's folder.
    Run zorbitctl(const QStringList &arguments)
    {
        return TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                       QStringList{QStringLiteral("traj")} + arguments, m_dir->path());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTrajCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A header comment, a point ending in a semicolon and one without, all with CRLF ends.
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("walk.traj")),
                                    "//x,y,width,height,layersX\r\n10,10,90,40,-1;\r\n100,90,200,60,-1\r\n"));
}

void TestTrajCommand::prints_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("out");
    // From 0 to 10 in steps of 4 gives 0, 4 and 8, and the end 10 is added although it is no
    // multiple of 4.
    QTest::newRow("line") << QStringList{QStringLiteral("line"),   QStringLiteral("--start"),
                                         QStringLiteral("0,0"),    QStringLiteral("--end"),
                                         QStringLiteral("10,0"),   QStringLiteral("--step=4,1"),
                                         QStringLiteral("--size"), QStringLiteral("32,16")}
                          << QByteArray("0,0,32,16,-1\r\n4,0,32,16,-1\r\n8,0,32,16,-1\r\n10,0,32,16,-1\r\n");
    // First point: x 10+10+90=110; height 40-100=-60, clamped to 0. Second: 100+10+200=310. The
    // semicolon on the first point is not written back.
    QTest::newRow("offset") << QStringList{QStringLiteral("offset"),       QStringLiteral("walk.traj"),
                                           QStringLiteral("--add"),        QStringLiteral("10,0,0,-100"),
                                           QStringLiteral("--add-w-to-x"), QStringLiteral("--clamp")}
                            << QByteArray(
                                   "//x,y,width,height,layersX\r\n110,10,90,0,-1\r\n310,90,200,0,-1\r\n");
    QTest::newRow("parallax")
        << QStringList{QStringLiteral("offset"), QStringLiteral("walk.traj"), QStringLiteral("--y-plus-h")}
        << QByteArray("//x,y,width,height,layersX\r\n-10,240,180,20,-1\r\n80,250,200,30,-1\r\n");
    // 10×0.75=7.5 rounds to 8 and 90×0.75=67.5 to 68; 90×1.333333 is just under 120 and rounds to
    // 120.
    QTest::newRow("scale") << QStringList{QStringLiteral("scale"), QStringLiteral("walk.traj"),
                                          QStringLiteral("--factor"), QStringLiteral("0.75,1.333333")}
                           << QByteArray(
                                  "//x,y,width,height,layersX\r\n8,13,68,53,-1\r\n75,120,150,80,-1\r\n");
}

void TestTrajCommand::prints()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, out);
    const Run run = zorbitctl(arguments);
    QVERIFY2(run.status == 0, run.err.constData());
    QCOMPARE(run.out, out);
    QVERIFY(run.err.isEmpty());
}

void TestTrajCommand::badPointStopsAfterTheLinesBefore()
{
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("bad.traj")),
                                    "//c\r\n1,1,1,1,-1\r\n1,one,1,1,-1\r\n2,2,2,2,-1\r\n"));
    const Run run = zorbitctl({QStringLiteral("scale"), QStringLiteral("bad.traj"),
                               QStringLiteral("--factor"), QStringLiteral("2,2")});
    // 2 marks a failure while processing the file, as against 1 for a usage error.
    QCOMPARE(run.status, 2);
    // The comment and the first point doubled are printed; the point after the bad line is not.
    QCOMPARE(run.out, QByteArray("//c\r\n2,2,2,2,-1\r\n"));
    // Line numbers count from 1 and include the comment line.
    QCOMPARE(run.err,
             QByteArray("zorbitctl: Line 3 of the trajectory (\"1,one,1,1,-1\"): \"one\" is not a valid "
                        "whole number.\n"));
}

void TestTrajCommand::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("no action") << QStringList() << 1 << QByteArray("no action given");
    QTest::newRow("line without end")
        << QStringList{QStringLiteral("line"), QStringLiteral("--start"), QStringLiteral("0,0")} << 1
        << QByteArray("needs --start X,Y and --end X,Y");
    QTest::newRow("three numbers") << QStringList{QStringLiteral("offset"), QStringLiteral("walk.traj"),
                                                  QStringLiteral("--add"), QStringLiteral("1,2,3")}
                                   << 1 << QByteArray("--add takes 4 whole numbers");
    // With the two factors written as "0,75,1" the comma cannot be read both as a separator and as
    // a decimal mark, so the call is refused.
    QTest::newRow("decimal comma factor") << QStringList{QStringLiteral("scale"), QStringLiteral("walk.traj"),
                                                         QStringLiteral("--factor"), QStringLiteral("0,75,1")}
                                          << 1 << QByteArray("two numbers with a decimal point");
    QTest::newRow("missing file") << QStringList{QStringLiteral("scale"), QStringLiteral("none.traj"),
                                                 QStringLiteral("--factor"), QStringLiteral("1,1")}
                                  << 2 << QByteArray("none.traj");
    // 900000 points at step 1 exceed the limit of 100000, which counts as a failure with status 2
    // rather than a usage error.
    QTest::newRow("endless line") << QStringList{QStringLiteral("line"), QStringLiteral("--start"),
                                                 QStringLiteral("0,0"), QStringLiteral("--end"),
                                                 QStringLiteral("900000,0")}
                                  << 2 << QByteArray("100000 points at the most");
}

void TestTrajCommand::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    const Run run = zorbitctl(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), run.err.constData());
    // No failure in these rows prints a partial result.
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestTrajCommand)
#include "tst_trajcommand.moc"
