/*
 * Runs the layout command of the command-line program as a separate process and checks its exit
 * status, standard output, standard error and the files it leaves behind. Each test builds an
 * argument list and calls zorbitctl. That call puts the action word first and passes the per-test
 * temporary folder to runProgram. The tests write inputs with path() but pass bare names like
 * "plain.txt", so they rely on those names resolving inside that folder. Data-driven cases pair a
 * _data method that fills columns with a test method that fetches them.
 */
#include "common/textfile.h"
#include "layout/layoutfile.h"
#include "testsupport.h"

#include <memory>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Run = TestSupport::ProgramRun;

// Qt Test runs each private slot as one case and calls init before each one, so every case and
// every data row starts with a new empty temporary folder.
class TestLayoutCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void decodeThenEncodeGivesFileBack();
    void rewriteOldGeneration();
    void checkReports_data();
    void checkReports();
    void errorsWriteNothing_data();
    void errorsWriteNothing();
    void encodeDropsByteOrderMark();
    void renderDrawsTheLayoutScreen();

private:
    Run zorbitctl(const QStringList &arguments);
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }

    // Replaced in every init: the old QTemporaryDir is destroyed, and by default that removes its
    // folder, so no output carries over between cases.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Read-only input; tests only ever write into m_dir.
    QString m_demo;
};

void TestLayoutCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_demo = QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade/layout.cfg");
}

Run TestLayoutCommand::zorbitctl(const QStringList &arguments)
{
    // "layout" always comes first, so even the empty argument list of the "no action" row reaches
    // the layout command and is refused there with status 1.
    return TestSupport::runProgram(QStringLiteral(ZORBITCTL),
                                   QStringList{QStringLiteral("layout")} + arguments, m_dir->path());
}

void TestLayoutCommand::decodeThenEncodeGivesFileBack()
{
    const Run decoded = zorbitctl({QStringLiteral("decode"), m_demo});
    QCOMPARE(decoded.status, 0);
    // The decoded text keeps CRLF line ends and starts with the tag line; 2891 line ends is the
    // full line count, the same count the document tests expect from a written layout.
    QVERIFY(decoded.out.startsWith("LQX=0119990101\r\nRESOLUTIONX="));
    QCOMPARE(decoded.out.count("\r\n"), 2891);
    QVERIFY(decoded.out.contains("\r\nlisttxt_visible=-1\r\n"));

    // Encoding the decoded text must rebuild the demo byte for byte, which shows that decode and
    // encode are exact inverses on a tagged file.
    QVERIFY(TestSupport::writeBytes(path("plain.txt"), decoded.out));
    const Run encoded =
        zorbitctl({QStringLiteral("encode"), QStringLiteral("plain.txt"), QStringLiteral("out.cfg")});
    QCOMPARE(encoded.status, 0);
    QCOMPARE(TestSupport::readBytes(path("out.cfg")), TestSupport::readBytes(m_demo));
}

void TestLayoutCommand::rewriteOldGeneration()
{
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/oldgen.cfg"), path("old.cfg")));
    const Run run =
        zorbitctl({QStringLiteral("rewrite"), QStringLiteral("old.cfg"), QStringLiteral("new.cfg")});
    QCOMPARE(run.status, 0);
    // A rewrite of an old-generation file succeeds with status 0 but warns on standard error.
    QVERIFY(run.err.contains("old-generation"));
    QStringList lines;
    int generation = 0;
    QString error;
    // The result is read back through LayoutFile so the checks see decoded lines: generation 2,
    // all 2891 lines, and values carried over from the old file.
    QVERIFY(LayoutFile::readLines(path("new.cfg"), &lines, &generation, &error));
    QCOMPARE(generation, 2);
    QCOMPARE(lines.size(), 2891);
    QVERIFY(lines.contains(QStringLiteral("layout_width=800")));
    QVERIFY(lines.contains(QStringLiteral("snap_imagefilename=missingsnapshot.png")));
}

void TestLayoutCommand::checkReports_data()
{
    QTest::addColumn<QByteArray>("file"); // written plain: a generation-1 layout
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // An empty file column means the demo itself is checked. An empty err always matches because
    // every text contains the empty string, so such rows do not check standard error.
    QTest::newRow("demo") << QByteArray() << 0 << QByteArray("Generation: 2\nLines: 2891\nLoads: yes\n")
                          << QByteArray();
    QTest::newRow("old generation")
        << QByteArray("snap_top=1\r\n") << 0
        << QByteArray("Generation: 1\nLines: 1\nWarning: You attempt to load a layout old "
                      "generation.(ZorbitFE 0.15 or below)\n")
        << QByteArray();
    // A number outside ±1048576 is reported on standard output, yet the check still exits with 0.
    QTest::newRow("numbers beyond a layout")
        << QByteArray("listtxt_font_sizey=-2147483648\r\n") << 0
        << QByteArray("layout.cfg holds numbers beyond what a layout can hold (from -1048576 "
                      "to 1048576): listtxt_font_sizey=-2147483648 (line 1).")
        << QByteArray();
    QTest::newRow("bad value") << QByteArray("snap_top=1\r\nsnap_left=x1\r\n") << 2
                               << QByteArray("Loads: no\n")
                               << QByteArray("layout.cfg\", snap_left: \"x1\" is not a valid whole number.");
}

void TestLayoutCommand::checkReports()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QString layout = m_demo;
    if (!file.isEmpty()) {
        layout = path("layout.cfg");
        QVERIFY(TestSupport::writeBytes(layout, file));
    }
    const Run run = zorbitctl({QStringLiteral("check"), layout});
    QCOMPARE(run.status, status);
    // contains() is used, so each expected text only has to appear somewhere in the stream; the
    // stream itself is printed when the check fails.
    QVERIFY2(run.out.contains(out), run.out.constData());
    QVERIFY2(run.err.contains(err), run.err.constData());
}

void TestLayoutCommand::errorsWriteNothing_data()
{
    // Status 2 marks a refused input file, status 1 a wrong command line: no action, an unknown
    // action, a missing file name, or render without --out.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("err");
    const QString bad = QStringLiteral("bad.cfg");
    const QString out = QStringLiteral("out.cfg");
    QTest::newRow("missing input") << QStringList{QStringLiteral("rewrite"), QStringLiteral("none.cfg"), out}
                                   << 2 << QByteArray("none.cfg");
    QTest::newRow("bad value") << QStringList{QStringLiteral("rewrite"), bad, out} << 2
                               << QByteArray("Line 3");
    QTest::newRow("control character")
        << QStringList{QStringLiteral("encode"), QStringLiteral("ctrl.txt"), out} << 2
        << QByteArray("snap_text");
    // A plain file without the tag would read back as an old layout of garbage.
    QTest::newRow("plain without tag")
        << QStringList{QStringLiteral("encode"), QStringLiteral("notag.txt"), out} << 2
        << QByteArray("LQX=0119990101");
    QTest::newRow("plain with an old tag")
        << QStringList{QStringLiteral("encode"), QStringLiteral("oldtag.txt"), out} << 2
        << QByteArray("LQX=0119990101");
    QTest::newRow("empty plain file")
        << QStringList{QStringLiteral("encode"), QStringLiteral("empty.txt"), out} << 2
        << QByteArray("LQX=0119990101");
    QTest::newRow("render missing layout")
        << QStringList{QStringLiteral("render"), QStringLiteral("none.cfg"), QStringLiteral("--out"), out}
        << 2 << QByteArray("none.cfg");
    QTest::newRow("render bad value")
        << QStringList{QStringLiteral("render"), bad, QStringLiteral("--out"), out} << 2
        << QByteArray("Line 3");
    // nosize.cfg sets only RESOLUTIONX=0, so the reported size keeps a height of 480 that no line
    // of the file gives.
    QTest::newRow("render screen of no size")
        << QStringList{QStringLiteral("render"), QStringLiteral("nosize.cfg"), QStringLiteral("--out"), out}
        << 2 << QByteArray("0 x 480");
    QTest::newRow("render without --out")
        << QStringList{QStringLiteral("render"), bad} << 1 << QByteArray("LAYOUT --out FILE.png");
    QTest::newRow("no action") << QStringList() << 1 << QByteArray("no action");
    QTest::newRow("unknown action") << QStringList{QStringLiteral("explode"), bad} << 1
                                    << QByteArray("explode");
    QTest::newRow("missing file name")
        << QStringList{QStringLiteral("rewrite"), bad} << 1 << QByteArray("2 file");
}

void TestLayoutCommand::errorsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, err);
    QVERIFY(TestSupport::writeBytes(path("bad.cfg"), "snap_top=1\r\nsnap_left=2\r\nsnap_width=wide\r\n"));
    // The literal is split after \x01 because a hex escape would otherwise swallow the following
    // "b" as another hex digit.
    QVERIFY(TestSupport::writeBytes(path("ctrl.txt"), "LQX=0119990101\r\nsnap_text=a\x01"
                                                      "b\r\n"));
    // notag, oldtag and empty must all be refused with a message that names the tag line they
    // lack.
    QVERIFY(TestSupport::writeBytes(path("notag.txt"), "RESOLUTIONX=640\r\nsnap_top=1\r\n"));
    QVERIFY(TestSupport::writeBytes(path("oldtag.txt"), "LQX=1999\r\nsnap_top=1\r\n"));
    QVERIFY(TestSupport::writeBytes(path("empty.txt"), ""));
    QString error;
    // Written through LayoutFile with the tag line, so it is a generation-2 layout that loads and
    // fails only on its size.
    QVERIFY(LayoutFile::writeLines(path("nosize.cfg"),
                                   {LayoutFile::tagLine(), QStringLiteral("RESOLUTIONX=0")}, &error));
    const Run run = zorbitctl(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), run.err.constData());
    // No row may print to standard output or create out.cfg, even when the failure is found only
    // after the arguments were accepted.
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(path("out.cfg")));
}

void TestLayoutCommand::encodeDropsByteOrderMark()
{
    const QByteArray plain = "LQX=0119990101\r\nRESOLUTIONX=800\r\n";
    // EF BB BF is the UTF-8 byte-order mark; encode warns about it and leaves it out, so decoding
    // the result gives exactly the text without it.
    QVERIFY(TestSupport::writeBytes(path("bom.txt"), "\xEF\xBB\xBF" + plain));
    const Run run =
        zorbitctl({QStringLiteral("encode"), QStringLiteral("bom.txt"), QStringLiteral("out.cfg")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains("byte-order mark"), run.err.constData());
    const Run decoded = zorbitctl({QStringLiteral("decode"), QStringLiteral("out.cfg")});
    QCOMPARE(decoded.out, plain);
}

void TestLayoutCommand::renderDrawsTheLayoutScreen()
{
    // No display, and a platform that needs one: the command does without.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    // The changed variables are restored right after the run so later cases see the original
    // environment; DISPLAY is set back only if it had a value.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("DISPLAY");
    // The layout's pictures are taken in its own folder, not in the current one.
    const Run run =
        zorbitctl({QStringLiteral("render"), m_demo, QStringLiteral("--out"), QStringLiteral("demo.png")});
    qputenv("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    QCOMPARE(run.status, 0);
    QVERIFY(run.out.isEmpty());
    const QImage screen(path("demo.png"), "PNG");
    // The demo layout draws a 640 × 480 screen. The pixel near the bottom-left must match the
    // background picture stretched to that size, which also proves the picture was found beside
    // the layout and not in the working folder.
    QCOMPARE(screen.size(), QSize(640, 480));
    const QImage background(QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade/background.png"));
    QCOMPARE(QColor(screen.pixel(1, 470)), QColor(background.scaled(640, 480).pixel(1, 470)));

    // The same layout gives the same picture, so two layouts compare as pictures.
    const Run again = zorbitctl({QStringLiteral("render"), QStringLiteral("--out=again.png"), m_demo});
    QCOMPARE(again.status, 0);
    QCOMPARE(TestSupport::readBytes(path("again.png")), TestSupport::readBytes(path("demo.png")));
}

QTEST_GUILESS_MAIN(TestLayoutCommand)
#include "tst_layoutcommand.moc"
