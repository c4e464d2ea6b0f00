#include "testsupport.h"

#include <memory>
#include <QTemporaryDir>
#include <QTest>

// What zorbitctl prints is what a script keeps: output that could not be written
// (a full disk, a reader that went away) makes the run fail and says why.
class TestCliOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void lostOutputFails_data();
    void lostOutputFails();
    void closedPipeFails();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QByteArray lostOutput = "zorbitctl: cannot write to standard output (";

// MAME's list of one game, enough for the commands that read one.
const QByteArray mameList = "<?xml version=\"1.0\"?>\n"
                            "<mame build=\"0.251\">\n"
                            "\t<machine name=\"pacman\">\n"
                            "\t\t<description>Pac-Man</description>\n"
                            "\t\t<input players=\"2\" coins=\"2\">\n"
                            "\t\t\t<control type=\"joy\" player=\"1\" ways=\"4\"/>\n"
                            "\t\t</input>\n"
                            "\t</machine>\n"
                            "</mame>\n";

// A run whose standard output is the file `out`, or, with `pipe` set, the write end
// of a pipe whose reader has gone.
TestSupport::ProgramRun runWithOutput(const QStringList &arguments, const QString &folder, const QString &out,
                                      int pipe = -1)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(out);
    if (pipe >= 0)
        process.setChildProcessModifier([pipe] { ::dup2(pipe, STDOUT_FILENO); });
    process.start(QStringLiteral(ZORBITCTL), arguments);
    TestSupport::ProgramRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

void TestCliOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("mame.xml")), mameList));
}

// Every command that prints, and the help and version texts.
void TestCliOutput::lostOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    const auto row = [](const char *name, const QString &arguments) {
        QTest::newRow(name) << arguments.split(QLatin1Char(' '));
    };
    row("help", QStringLiteral("--help"));
    row("version", QStringLiteral("--version"));
    row("help of a command", QStringLiteral("layout --help"));
    row("config show", QStringLiteral("config show mame.cfg"));
    row("config rewrite", QStringLiteral("config rewrite selector.cfg copy.cfg"));
    row("global show", QStringLiteral("global show plugnplay/global.cfg"));
    row("modules list", QStringLiteral("modules list"));
    row("layout decode", QStringLiteral("layout decode TEMPLATE/Arcade/layout.cfg"));
    row("layout check", QStringLiteral("layout check TEMPLATE/Arcade/layout.cfg"));
    row("traj line", QStringLiteral("traj line --start 0,0 --end 6000,0"));
    row("multiconf show", QStringLiteral("multiconf show ArcadeTree"));
    row("gamelist", QStringLiteral("gamelist remove-category mame.cfg Genre.ini Maze"));
    row("led play", QStringLiteral("led play --dry-run LEDWIZ/attract.seq"));
    row("led boards", QStringLiteral("led boards"));
    row("led gamelist", QStringLiteral("led gamelist --xml mame.xml"));
    row("led autogen", QStringLiteral("led autogen --xml mame.xml --folder LEDWIZ"));
    row("gpwiz", QStringLiteral("gpwiz generate --xml mame.xml"));
}

void TestCliOutput::lostOutputFails()
{
    QFETCH(QStringList, arguments);
    // The command prints when it can.
    const QString printed = m_dir->filePath(QStringLiteral("printed.txt"));
    const TestSupport::ProgramRun done = runWithOutput(arguments, m_dir->path(), printed);
    QCOMPARE(done.status, 0);
    QVERIFY(!TestSupport::readBytes(printed).isEmpty());

    const TestSupport::ProgramRun lost = runWithOutput(arguments, m_dir->path(), QStringLiteral("/dev/full"));
    QCOMPARE(lost.status, 2);
    QVERIFY2(lost.err.contains(lostOutput + qt_error_string(ENOSPC).toUtf8() + ')'), lost.err.constData());
}

// A reader that stops early (`| head`) does not end the run without a word.
void TestCliOutput::closedPipeFails()
{
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    const TestSupport::ProgramRun run =
        runWithOutput({QStringLiteral("traj"), QStringLiteral("line"), QStringLiteral("--start"),
                       QStringLiteral("0,0"), QStringLiteral("--end"), QStringLiteral("6000,0")},
                      m_dir->path(), QStringLiteral("/dev/null"), ends[1]);
    ::close(ends[1]);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(lostOutput + qt_error_string(EPIPE).toUtf8() + ')'), run.err.constData());
}

QTEST_GUILESS_MAIN(TestCliOutput)
#include "tst_clioutput.moc"
