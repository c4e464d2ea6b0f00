/*
 * Exercises the Trajectory functions on point lines of the form x,y,width,height,layersX.
 * generateLine builds a straight run of points; offset and scale rewrite existing lines and pass
 * comment lines through. parseFactor reads a decimal in either notation under any default locale,
 * and read and write handle a file byte for byte. Failures stop at the first bad point, keeping
 * the lines made before it, and give an error that quotes the line.
 */
#include "layout/trajectory.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows write several lines joined by '|'; empty parts are dropped, so an empty text gives no
// lines.
QStringList lines(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class TestTrajectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // factorsInEitherNotation changes the default locale; resetting it after each test keeps later
    // tests on the C locale.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void generator_data();
    void generator();
    void generatorRefusesEndlessLines();
    void offset_data();
    void offset();
    void scale_data();
    void scale();
    void badPointStopsWithLinesBefore_data();
    void badPointStopsWithLinesBefore();
    void factorsInEitherNotation_data();
    void factorsInEitherNotation();
    void fileReadAndWrittenBackUnchanged();
    void unreadableFileSaysWhy();
};

void TestTrajectory::generator_data()
{
    QTest::addColumn<QList<int>>("options"); // start x, y, end x, y, step x, y
    QTest::addColumn<QStringList>("points");
    QTest::newRow("right by 4") << QList<int>{0, 0, 10, 0, 4, 1}
                                << lines("0,0,5,6,-1|4,0,5,6,-1|8,0,5,6,-1|10,0,5,6,-1");
    // The start is written, then the end, even when they are the same point.
    QTest::newRow("start is end: written twice")
        << QList<int>{7, 9, 7, 9, 3, 3} << lines("7,9,5,6,-1|7,9,5,6,-1");
    // Only the size of the step counts; the direction comes from start and end, here 10, 7, 4,
    // then the end 2.
    QTest::newRow("leftwards, sign of step ignored")
        << QList<int>{10, 0, 2, 0, -3, 1} << lines("10,0,5,6,-1|7,0,5,6,-1|4,0,5,6,-1|2,0,5,6,-1");
    QTest::newRow("step 0 counts as 1")
        << QList<int>{0, 0, 0, 2, 0, 0} << lines("0,0,5,6,-1|0,1,5,6,-1|0,2,5,6,-1");
    // y arrives first, x goes on straight.
    QTest::newRow("one coordinate first")
        << QList<int>{0, 0, 6, 2, 2, 2} << lines("0,0,5,6,-1|2,2,5,6,-1|4,2,5,6,-1|6,2,5,6,-1");
}

void TestTrajectory::generator()
{
    QFETCH(QList<int>, options);
    QFETCH(QStringList, points);
    // The last two values are the width and height that every point gets.
    Trajectory::LineOptions line{options[0], options[1], options[2], options[3],
                                 options[4], options[5], 5,          6};
    QStringList out;
    QString error;
    QVERIFY(Trajectory::generateLine(line, &out, &error));
    QCOMPARE(out, points);
}

void TestTrajectory::generatorRefusesEndlessLines()
{
    Trajectory::LineOptions line{0, 0, 2000000000, 0, 1, 1, 0, 0};
    QStringList out{QStringLiteral("old")};
    QString error;
    QVERIFY(!Trajectory::generateLine(line, &out, &error));
    // On failure the output list is emptied, so "old" does not survive.
    QVERIFY(out.isEmpty());
    QVERIFY2(error.contains(QLatin1String("100000 points at the most")), qPrintable(error));
    // The extremes of the coordinates stay exact.
    line = {-2147483647 - 1, 0, 2147483647, 0, 2147483647, 1, 0, 0};
    QVERIFY(Trajectory::generateLine(line, &out, &error));
    QCOMPARE(out, lines("-2147483648,0,0,0,-1|-1,0,0,0,-1|2147483646,0,0,0,-1|2147483647,0,0,0,-1"));
}

void TestTrajectory::offset_data()
{
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QList<int>>("add");   // x, y, w, h
    QTest::addColumn<QString>("switches"); // W: add W to X, H: add H to Y, P: Y=Y+H, C: clamp
    QTest::addColumn<QStringList>("out");
    // x becomes 5+10+20=35.
    QTest::newRow("add W to X") << lines("5,5,20,20,-1") << QList<int>{10, 0, 0, 0} << QStringLiteral("W")
                                << lines("35,5,20,20,-1");
    // y becomes 2+20+4=26, the original height being added; the trailing semicolon is dropped.
    QTest::newRow("add all, H to Y, drawn point with semicolon")
        << lines("1,2,3,4,-1;") << QList<int>{10, 20, 30, 40} << QStringLiteral("H")
        << lines("11,26,33,44,-1");
    QTest::newRow("Y=Y+H wide") << lines("10,10,90,40,-1") << QList<int>{5, 5, 5, 5} << QStringLiteral("P")
                                << lines("-10,240,180,20,-1");
    // The second point's width is capped at 200.
    QTest::newRow("Y=Y+H narrow, width capped")
        << lines("10,10,70,41,-1|3,3,150,8,-1") << QList<int>{0, 0, 0, 0} << QStringLiteral("P")
        << lines("10,220,140,20,-1|-17,224,200,4,-1");
    // Each negative result becomes 0: 5-10 → 0, 5-1 → 4, 5-5 → 0 and 5-6 → 0.
    QTest::newRow("clamp") << lines("5,5,5,5,-1") << QList<int>{-10, -1, -5, -6} << QStringLiteral("C")
                           << lines("0,4,0,0,-1");
    QTest::newRow("Y=Y+H clamped") << lines("10,10,90,40,-1") << QList<int>{0, 0, 0, 0}
                                   << QStringLiteral("PC") << lines("0,240,180,20,-1");
    // The lines "//x,…" and "a // note" come out as they went in; only the point is shifted by 1.
    QTest::newRow("comments survive")
        << lines("//x,y,width,height,layersX|1,1,1,1,-1|a // note") << QList<int>{1, 1, 1, 1} << QString()
        << lines("//x,y,width,height,layersX|2,2,2,2,-1|a // note");
}

void TestTrajectory::offset()
{
    QFETCH(QStringList, in);
    QFETCH(QList<int>, add);
    QFETCH(QString, switches);
    QFETCH(QStringList, out);
    // The letters W, H, P and C in the row switch on the four flags in this order.
    Trajectory::OffsetOptions options{add[0],
                                      add[1],
                                      add[2],
                                      add[3],
                                      switches.contains(QLatin1Char('W')),
                                      switches.contains(QLatin1Char('H')),
                                      switches.contains(QLatin1Char('P')),
                                      switches.contains(QLatin1Char('C'))};
    QStringList made;
    QString error;
    QVERIFY2(Trajectory::offset(in, options, &made, &error), qPrintable(error));
    QCOMPARE(made, out);
}

void TestTrajectory::scale_data()
{
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<double>("fx");
    QTest::addColumn<double>("fy");
    QTest::addColumn<bool>("clamp");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("initial factors") << lines("//c|100,90,200,60,-1") << 0.75 << 1.333333 << false
                                     << lines("//c|75,120,150,80,-1");
    // Halves go to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2, 3.5 → 4.
    QTest::newRow("halves to even") << lines("1,3,5,7,-1") << 0.5 << 0.5 << false << lines("0,2,2,4,-1");
    QTest::newRow("negative kept") << lines("-10,10,4,4,-1") << 1.0 << -1.0 << false
                                   << lines("-10,-10,4,-4,-1");
    // With clamp, the negative y and height become 0.
    QTest::newRow("negative clamped") << lines("-10,10,4,4,-1") << 1.0 << -1.0 << true << lines("0,0,4,0,-1");
}

void TestTrajectory::scale()
{
    QFETCH(QStringList, in);
    QFETCH(double, fx);
    QFETCH(double, fy);
    QFETCH(bool, clamp);
    QFETCH(QStringList, out);
    QStringList made;
    QString error;
    QVERIFY2(Trajectory::scale(in, {fx, fy, clamp}, &made, &error), qPrintable(error));
    QCOMPARE(made, out);
}

void TestTrajectory::badPointStopsWithLinesBefore_data()
{
    QTest::addColumn<bool>("scaling");
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("error");
    QTest::newRow("offset, letter") << false << lines("//c|1,1,1,1,-1|1,x,1,1,-1|2,2,2,2,-1")
                                    << lines("//c|1,1,1,1,-1")
                                    << QStringLiteral(
                                           "Line 3 of the trajectory (\"1,x,1,1,-1\"): \"x\" is not a "
                                           "valid whole number.");
    // The missing fourth field is read as the empty string, and nothing comes before the bad line.
    QTest::newRow("offset, three fields")
        << false << lines("1,1,1") << QStringList()
        << QStringLiteral("Line 1 of the trajectory (\"1,1,1\"): \"\" is not a "
                          "valid whole number.");
    // The first point is scaled to 2,1,2,1, then 2×2000000000 does not fit in an int.
    QTest::newRow("scale, result too large")
        << true << lines("1,1,1,1,-1|2000000000,1,1,1,-1") << lines("2,1,2,1,-1")
        << QStringLiteral(
               "Line 2 of the trajectory (\"2000000000,1,1,1,-1\"): the result of 2 x 2000000000 is "
               "out of range.");
}

void TestTrajectory::badPointStopsWithLinesBefore()
{
    QFETCH(bool, scaling);
    QFETCH(QStringList, in);
    QFETCH(QStringList, before);
    QFETCH(QString, error);
    QStringList made;
    QString why;
    const bool done =
        scaling ? Trajectory::scale(in, {2, 1, false}, &made, &why) : Trajectory::offset(in, {}, &made, &why);
    QVERIFY(!done);
    QCOMPARE(made, before);
    QCOMPARE(why, error);
}

void TestTrajectory::factorsInEitherNotation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("French, comma") << QStringLiteral("fr_FR") << QStringLiteral("0,75") << true << 0.75;
    QTest::newRow("French, point") << QStringLiteral("fr_FR") << QStringLiteral("1.5") << true << 1.5;
    // Never a thousands separator: the initial "1,333333" is not 1333333.
    QTest::newRow("English, comma") << QStringLiteral("en_US") << QStringLiteral("1,333333") << true
                                    << 1.333333;
    QTest::newRow("English, point") << QStringLiteral("en_US") << QStringLiteral("0.75") << true << 0.75;
    QTest::newRow("English, grouped") << QStringLiteral("en_US") << QStringLiteral("1,000.5") << false << 0.0;
    QTest::newRow("word") << QStringLiteral("en_US") << QStringLiteral("half") << false << 0.0;
    QTest::newRow("infinity") << QStringLiteral("en_US") << QStringLiteral("inf") << false << 0.0;
    QTest::newRow("empty") << QStringLiteral("fr_FR") << QString() << false << 0.0;
}

void TestTrajectory::factorsInEitherNotation()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    // Checked only when parsing succeeds.
    double parsed = -1;
    QCOMPARE(Trajectory::parseFactor(text, &parsed), ok);
    if (ok)
        QCOMPARE(parsed, value);
}

void TestTrajectory::fileReadAndWrittenBackUnchanged()
{
    // A comment with a Windows-1252 letter, points with and without semicolon.
    const QByteArray bytes("//x,y,width,height,layersX\r\n// d\xe9part\r\n10,20,0,0,-1;\r\n-5,7,30,40,2\r\n");
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("Path.TRAJ"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList read;
    QString error;
    // Written as "Path.TRAJ" and read as "path.traj": the name is matched without regard to case.
    QVERIFY2(Trajectory::read(folder.filePath(QStringLiteral("path.traj")), &read, &error),
             qPrintable(error));
    QCOMPARE(read.size(), 4);
    // Line ends are removed on reading, and the byte decodes to é.
    QCOMPARE(read.at(1), QStringLiteral("// d\u00e9part"));

    const QString copy = folder.filePath(QStringLiteral("copy.traj"));
    QVERIFY2(Trajectory::write(copy, read, &error), qPrintable(error));
    QFile written(copy);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // write restores CRLF ends and the original encoding, and keeps the semicolon, so the copy is
    // identical.
    QCOMPARE(written.readAll(), bytes);
}

void TestTrajectory::unreadableFileSaysWhy()
{
    QTemporaryDir folder;
    QStringList read{QStringLiteral("kept")};
    QString error;
    QVERIFY(!Trajectory::read(folder.filePath(QStringLiteral("missing.traj")), &read, &error));
    // The error names the file that could not be read.
    QVERIFY(error.contains(QStringLiteral("missing.traj")));

    // A line that is two lines is not written, and the file that was there stays.
    const QString path = folder.filePath(QStringLiteral("kept.traj"));
    QVERIFY(Trajectory::write(path, {QStringLiteral("1,2,3,4,-1;")}, &error));
    // A value holding a newline is refused before the file is touched.
    QVERIFY(!Trajectory::write(path, {QStringLiteral("1,2\n3,4")}, &error));
    QVERIFY(!error.isEmpty());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The earlier content, written with its CRLF end, is still there.
    QCOMPARE(kept.readAll(), QByteArray("1,2,3,4,-1;\r\n"));
}

QTEST_GUILESS_MAIN(TestTrajectory)
#include "tst_trajectory.moc"
