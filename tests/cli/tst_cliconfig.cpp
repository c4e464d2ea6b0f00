/*
 * Runs the config, global and help commands of the ZORBITCTL program in a temporary copy of the
 * demo folder, then tests what they print and what they leave on disk. Every test goes through
 * run, which starts the program in that folder and keeps stdout and stderr in m_out and m_err for
 * the checks that follow. run can also cap the size of the files the program may write, which
 * mimics a full disk. The tests cover show output in the written format, rewrite with its plug-in
 * list, paths written Windows-style, inputs that must write nothing, and a rewrite that fails part
 * way.
 */
#include "testsupport.h"

#include <cerrno>
#include <cstring>
#include <QTemporaryDir>
#include <QTest>

class TestCliConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showPrintsWhatTheManagerWrites();
    void rewriteWritesTheFile();
    void rewriteNamesFilesOutsideTheCabinet();
    void windowsStyleOutputPaths_data();
    void windowsStyleOutputPaths();
    void errorsWriteNothing_data();
    void errorsWriteNothing();
    void fullDiskKeepsPreviousFile_data();
    void fullDiskKeepsPreviousFile();
    void helpDescribesCommands();

private:
    // Returns the exit status; the default of -1 passes no cap, which the last rewrite of the
    // full-disk test relies on to succeed.
    int run(const QStringList &args, qint64 fileSizeLimit = -1);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Output of the last run only; each run overwrites both.
    QByteArray m_out;
    QByteArray m_err;
};

void TestCliConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The demo lands directly in the temporary folder, so paths such as mame.cfg are relative to
    // it.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
}

int TestCliConfig::run(const QStringList &args, qint64 fileSizeLimit)
{
    const TestSupport::ProgramRun run =
        TestSupport::runProgram(QStringLiteral(ZORBITCTL), args, m_dir->path(), fileSizeLimit);
    m_out = run.out;
    m_err = run.err;
    return run.status;
}

void TestCliConfig::showPrintsWhatTheManagerWrites()
{
    // The demo configurations were saved by the writer: show gives them back as they are.
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("show"), QStringLiteral("mame.cfg")}), 0);
    QCOMPARE(m_out, TestSupport::readBytes(m_dir->filePath(QStringLiteral("mame.cfg"))));

    // A file written by hand: a lowercase key, LF line ends, keys out of order and value bytes
    // that are not UTF-8.
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("hand.cfg")),
                                    "romdir=D:\\Jeux\\R\xE9gl\xE9\nCONFIGNAME=x\n"));
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("show"), QStringLiteral("hand.cfg")}), 0);
    // show gives it back in the written form: keys in upper case, CONFIGNAME first, CRLF line ends
    // and the value bytes unchanged.
    QVERIFY(m_out.startsWith("CONFIGNAME=x\r\nROMDIR=D:\\Jeux\\R\xE9gl\xE9\r\n"));
}

void TestCliConfig::rewriteWritesTheFile()
{
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("selector.cfg"),
                  QStringLiteral("copy.cfg")}),
             0);
    // The rewritten copy equals the demo file byte for byte.
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("copy.cfg"))),
             TestSupport::readBytes(m_dir->filePath(QStringLiteral("selector.cfg"))));
    // Every file written, the plug-in list beside the plug-ins included.
    QCOMPARE(m_out, QByteArray("copy.cfg\nPLUGINS/copy.cfg.plugin.load\n"));
    // The plug-in list is copied under the new configuration's name, beside the list of the
    // original.
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("PLUGINS/copy.cfg.plugin.load"))),
             TestSupport::readBytes(m_dir->filePath(QStringLiteral("PLUGINS/selector.cfg.plugin.load"))));
}

// The plug-in list goes where PLUGINDIR says, as the front end expects, even out of
// the cabinet; the output says where it went.
void TestCliConfig::rewriteNamesFilesOutsideTheCabinet()
{
    QTemporaryDir outside;
    QByteArray content = TestSupport::readBytes(m_dir->filePath(QStringLiteral("selector.cfg")));
    // PLUGINDIR becomes an absolute folder outside the cabinet.
    content.replace("PLUGINDIR=PLUGINS", "PLUGINDIR=" + outside.path().toUtf8());
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("in.cfg")), content));
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("in.cfg"),
                  QStringLiteral("out.cfg")}),
             0);
    const QString list = outside.filePath(QStringLiteral("out.cfg.plugin.load"));
    QVERIFY(QFile::exists(list));
    // The configuration is printed relative to the working folder, while the list outside it is
    // printed by its absolute path.
    QCOMPARE(m_out, "out.cfg\n" + list.toUtf8() + '\n');
}

void TestCliConfig::windowsStyleOutputPaths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written");
    // Each row gives the arguments and the path, relative to the cabinet, where the file must
    // land: backslashes become folder separators, and template\ARCADE reaches the existing
    // TEMPLATE/Arcade.
    QTest::newRow("configuration into a layout folder")
        << QStringList{QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("selector.cfg"),
                       QStringLiteral("TEMPLATE\\Arcade\\l1.cfg")}
        << "TEMPLATE/Arcade/l1.cfg";
    QTest::newRow("folders in another case")
        << QStringList{QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("selector.cfg"),
                       QStringLiteral("template\\ARCADE\\l2.cfg")}
        << "TEMPLATE/Arcade/l2.cfg";
    QTest::newRow("global parameters")
        << QStringList{QStringLiteral("global"), QStringLiteral("rewrite"),
                       QStringLiteral("plugnplay/global.cfg"), QStringLiteral("PlugNPlay\\g1.cfg")}
        << "plugnplay/g1.cfg";
}

// A path for a new file is resolved as the readers resolve a stored path: `\` is a
// separator and folders are found without regard to case.
void TestCliConfig::windowsStyleOutputPaths()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    QCOMPARE(run(arguments), 0);
    QVERIFY2(QFileInfo(m_dir->filePath(written)).isFile(), qPrintable(written));
    QVERIFY(m_out.startsWith(written.toUtf8() + '\n'));
    // On POSIX a backslash is an ordinary character in a name, so a path taken literally would
    // create a file whose name holds backslashes; the walk proves that none was made.
    QDirIterator files(m_dir->path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = files.next();
        QVERIFY2(!name.contains(QLatin1Char('\\')), qPrintable(name));
    }
}

void TestCliConfig::errorsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("not a number") << QByteArray("ROMDIR=x\r\nFONTRATIO=abc\r\n") << QByteArray("Line 2");
    // Empty content leaves in.cfg unwritten, which gives the missing-file case.
    QTest::newRow("missing file") << QByteArray() << QByteArray("no file");
    // The NUL is appended as a char because a string literal would end the byte array at it.
    QTest::newRow("NUL in a path") << (QByteArray("ROMDIR=x\r\nPLUGINDIR=PLUG") + '\0' + "INS\r\n")
                                   << QByteArray(
                                          "zorbitctl: Line 2 of \"in.cfg\", PLUGINDIR: the line holds a NUL "
                                          "character, which no setting can hold.\n");
}

void TestCliConfig::errorsWriteNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, message);
    if (!content.isEmpty())
        QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("in.cfg")), content));
    // Both show and rewrite must fail with status 2 and print nothing to stdout.
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("show"), QStringLiteral("in.cfg")}), 2);
    QVERIFY(m_out.isEmpty());
    QVERIFY2(m_err.contains(message), m_err.constData());
    QVERIFY2(!m_err.contains("Broken filename"), m_err.constData());
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("in.cfg"),
                  QStringLiteral("out.cfg")}),
             2);
    // A failed rewrite must not create out.cfg.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("out.cfg"))));
}

void TestCliConfig::fullDiskKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("extraLines");
    // For i=0 an extra line is 35 bytes (game0=C:\Tools\run.exe -rom game0 plus CRLF), so 300 such
    // lines grow the 3 KiB file to about 13 KiB.
    QTest::newRow("configuration, 3 KiB") << "config"
                                          << "mame.cfg" << 0;
    QTest::newRow("configuration, 13 KiB") << "config"
                                           << "mame.cfg" << 300;
    QTest::newRow("global parameters") << "global"
                                       << "plugnplay/global.cfg" << 0;
}

// A rewrite onto a disk that fills up half way fails with status 2, names the cause
// and leaves the file it was to replace byte for byte.
void TestCliConfig::fullDiskKeepsPreviousFile()
{
    QFETCH(QString, command);
    QFETCH(QString, input);
    QFETCH(int, extraLines);
    QByteArray content = TestSupport::readBytes(m_dir->filePath(input));
    QVERIFY(!content.isEmpty());
    for (int i = 0; i < extraLines; ++i)
        content +=
            "game" + QByteArray::number(i) + "=C:\\Tools\\run.exe -rom game" + QByteArray::number(i) + "\r\n";
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("in.cfg")), content));

    QCOMPARE(run({command, QStringLiteral("show"), QStringLiteral("in.cfg")}), 0);
    // The length of the show output is the size the rewrite will write.
    const qint64 size = m_out.size();
    // The block is 10 bytes, repeated size/10 times, so for a 3000-byte output it fills 3000
    // bytes, close to the size of the new file.
    const QByteArray previous = QByteArray("previous\r\n").repeated(int(size / 10));
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("out.cfg")), previous));

    // A cap of half the size stops the write midway; the program must then report EFBIG with the
    // file's name and keep the old content.
    QCOMPARE(run({command, QStringLiteral("rewrite"), QStringLiteral("in.cfg"), QStringLiteral("out.cfg")},
                 size / 2),
             2);
    QVERIFY2(m_err.contains("out.cfg") && m_err.contains(std::strerror(EFBIG)), m_err.constData());
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("out.cfg"))), previous);

    // Without a cap the same rewrite succeeds and writes exactly as many bytes as show printed.
    QCOMPARE(run({command, QStringLiteral("rewrite"), QStringLiteral("in.cfg"), QStringLiteral("out.cfg")}),
             0);
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("out.cfg"))).size(), size);
}

void TestCliConfig::helpDescribesCommands()
{
    QCOMPARE(run({QStringLiteral("help"), QStringLiteral("--all")}), 0);
    // help --all must name every listed command and subcommand.
    for (const char *command : {"config show", "config rewrite", "layout", "led", "modules", "global"})
        QVERIFY2(m_out.contains(command), command);
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("--help")}), 0);
    QVERIFY(m_out.contains("zorbitctl config show FILE"));
    // An unknown subcommand is a usage error: status 1 with a message on stderr.
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("bogus")}), 1);
    QVERIFY(!m_err.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliConfig)
#include "tst_cliconfig.moc"
