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
    void errorsWriteNothing_data();
    void errorsWriteNothing();
    void fullDiskKeepsPreviousFile_data();
    void fullDiskKeepsPreviousFile();
    void helpDescribesCommands();

private:
    int run(const QStringList &args, qint64 fileSizeLimit = -1);

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_out;
    QByteArray m_err;
};

void TestCliConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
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

    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("hand.cfg")),
                                    "romdir=D:\\Jeux\\R\xE9gl\xE9\nCONFIGNAME=x\n"));
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("show"), QStringLiteral("hand.cfg")}), 0);
    QVERIFY(m_out.startsWith("CONFIGNAME=x\r\nROMDIR=D:\\Jeux\\R\xE9gl\xE9\r\n"));
}

void TestCliConfig::rewriteWritesTheFile()
{
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("selector.cfg"),
                  QStringLiteral("copy.cfg")}),
             0);
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("copy.cfg"))),
             TestSupport::readBytes(m_dir->filePath(QStringLiteral("selector.cfg"))));
    QVERIFY(m_out.isEmpty());
}

void TestCliConfig::errorsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("not a number") << QByteArray("ROMDIR=x\r\nFONTRATIO=abc\r\n") << QByteArray("Line 2");
    QTest::newRow("missing file") << QByteArray() << QByteArray("no file");
}

void TestCliConfig::errorsWriteNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, message);
    if (!content.isEmpty())
        QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("in.cfg")), content));
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("show"), QStringLiteral("in.cfg")}), 2);
    QVERIFY(m_out.isEmpty());
    QVERIFY2(m_err.contains(message), m_err.constData());
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("rewrite"), QStringLiteral("in.cfg"),
                  QStringLiteral("out.cfg")}),
             2);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("out.cfg"))));
}

void TestCliConfig::fullDiskKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("extraLines");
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
    const qint64 size = m_out.size();
    const QByteArray previous = QByteArray("previous\r\n").repeated(int(size / 10));
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("out.cfg")), previous));

    QCOMPARE(run({command, QStringLiteral("rewrite"), QStringLiteral("in.cfg"), QStringLiteral("out.cfg")},
                 size / 2),
             2);
    QVERIFY2(m_err.contains("out.cfg") && m_err.contains(std::strerror(EFBIG)), m_err.constData());
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("out.cfg"))), previous);

    QCOMPARE(run({command, QStringLiteral("rewrite"), QStringLiteral("in.cfg"), QStringLiteral("out.cfg")}),
             0);
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("out.cfg"))).size(), size);
}

void TestCliConfig::helpDescribesCommands()
{
    QCOMPARE(run({QStringLiteral("--help")}), 0);
    for (const char *command : {"config show", "config rewrite", "layout", "led", "modules", "global"})
        QVERIFY2(m_out.contains(command), command);
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("--help")}), 0);
    QVERIFY(m_out.contains("zorbitctl config show FILE"));
    QCOMPARE(run({QStringLiteral("config"), QStringLiteral("bogus")}), 1);
    QVERIFY(!m_err.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliConfig)
#include "tst_cliconfig.moc"
