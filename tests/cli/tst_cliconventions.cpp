/*
 * Runs the zorbitctl program as a child process and checks its exit status, standard output and
 * standard error against data-driven rows, for conventions every command is meant to share. Before
 * each test function and each of its data rows, init builds a fresh temporary copy of the demo
 * folder, so a row that writes files cannot change what the next row sees. run is the usual path:
 * it starts the program in that folder, feeds it optional bytes on standard input and collects the
 * results. Most checks compare two things: a run naming a file against a run using `-`, a saved
 * list against a piped one, or the folder's bytes before and after a run. The progress test
 * attaches a pseudo-terminal to standard error, and the completion tests write the generated
 * script into the folder and load it with the shell found on the PATH, skipping when that shell is
 * absent.
 */
#include "testsupport.h"

#include <memory>
#include <pty.h>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What every zorbitctl command shares with the command-line tools a script is
// written for: help, version, `-` for the standard streams, `--`, options as
// `--name=value`, named errors with the closest match, JSON output, progress only
// on a terminal, and completion scripts made from the command table.
class TestCliConventions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and before each data row, so each row starts
    // from an untouched copy of the demo files.
    void init();
    void usage_data();
    void usage();
    void standardInput_data();
    void standardInput();
    void standardOutput_data();
    void standardOutput();
    void mameListFromAPipe();
    void json_data();
    void json();
    void progressOnlyOnATerminal_data();
    void progressOnlyOnATerminal();
    void bashCompletion_data();
    void bashCompletion();
    void otherShellsLoadTheirScripts_data();
    void otherShellsLoadTheirScripts();

private:
    // With the default empty input, standard input is closed at once, so a command reading `-`
    // sees end of input rather than waiting.
    TestSupport::ProgramRun run(const QStringList &arguments, const QByteArray &input = {});
    // The temporary folder is also the child's working directory, so a relative name given both to
    // path() and as an argument refers to the same file.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced in init; the previous QTemporaryDir is destroyed then, taking the previous row's
    // folder with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QStringList words(const QString &text)
{
    // Splits on single spaces with no quoting, so no argument in a row can hold a space; "traj
    // line --start=0,0 --end=2,0" gives four words.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The files of a folder with their bytes, to compare two folders.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Keys are paths relative to the folder, so two folders with the same files compare equal as
    // maps, and an added, removed or changed file makes them differ.
    for (const QString &file : TestSupport::filesBelow(folder))
        files.insert(file, TestSupport::readBytes(folder + QLatin1Char('/') + file));
    return files;
}

} // namespace

void TestCliConventions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The demo cabinet is the base every row works on; the files added below are what the tests
    // need beyond it.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/mame.xml"), path(QStringLiteral("mame.xml"))));
    // A file whose name starts with a dash, so the rows at 152 and 154 can show that only `--`
    // lets it be read as a file.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("-w.traj")), "10,20,30,40\r\n"));
    // A trajectory with a comment line before its one point, read both by name and through `-` in
    // standardInput.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("walk.traj")), "// walk\r\n10,20,30,40\r\n"));
}

TestSupport::ProgramRun TestCliConventions::run(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(ZORBITCTL), arguments);
    TestSupport::ProgramRun result;
    // If the program cannot be started, the ProgramRun is returned as constructed, with no output
    // collected.
    if (!process.waitForStarted())
        return result;
    process.write(input);
    // Closing the write channel is what gives the child end of input after the bytes written
    // above.
    process.closeWriteChannel();
    // A run longer than 60 seconds is given up and returned with nothing collected.
    if (!process.waitForFinished(60000))
        return result;
    // A crash is mapped to -1, so it never matches an expected status of 0, 1 or 2.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Output is read only after the process has finished; QProcess keeps it buffered until then.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Help, version, and the usage errors every command gives the same way.
void TestCliConventions::usage_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");    // found in stdout
    QTest::addColumn<QByteArray>("err");    // found in stderr
    // Empty in most rows, where nothing has to be missing.
    QTest::addColumn<QByteArray>("absent"); // found in neither
    // The short help lists the commands with their actions but not each action's usage line, which
    // is why the full usage of layout render must be absent.
    QTest::newRow("short help") << "--help" << 0 << QByteArray("  layout      decode") << QByteArray()
                                << QByteArray("layout render LAYOUT");
    QTest::newRow("help word") << "help" << 0 << QByteArray("zorbitctl help COMMAND") << QByteArray()
                               << QByteArray("layout render LAYOUT");
    QTest::newRow("help of a command") << "help layout" << 0 << QByteArray("layout render LAYOUT")
                                       << QByteArray() << QByteArray("traj line");
    QTest::newRow("--help after a command") << "led autogen --help" << 0 << QByteArray("led autogen --xml")
                                            << QByteArray() << QByteArray("layout");
    QTest::newRow("whole help") << "help --all" << 0 << QByteArray("zorbitctl traj line") << QByteArray()
                                << QByteArray();
    QTest::newRow("-V") << "-V" << 0 << QByteArray("zorbitctl ") << QByteArray() << QByteArray();
    // Usage errors exit with status 1, while the missing-file rows from 144 expect 2, so the two
    // kinds of failure stay apart for scripts.
    QTest::newRow("unknown command") << "confg show mame.cfg" << 1 << QByteArray()
                                     << QByteArray("unknown command \"confg\"; did you mean \"config\"?")
                                     << QByteArray();
    QTest::newRow("help of an unknown command")
        << "help lyout" << 1 << QByteArray() << QByteArray("did you mean \"layout\"?") << QByteArray();
    // A name too far from every command gets no suggestion; the absent column checks that "did you
    // mean" is not printed.
    QTest::newRow("nothing close") << "xyzzyq" << 1 << QByteArray()
                                   << QByteArray("unknown command \"xyzzyq\"") << QByteArray("did you mean");
    QTest::newRow("unknown action") << "layout decod x.cfg" << 1 << QByteArray()
                                    << QByteArray("unknown action \"decod\"; expected") << QByteArray();
    QTest::newRow("unknown action, close")
        << "modules enabel x" << 1 << QByteArray() << QByteArray("did you mean \"enable\"?") << QByteArray();
    QTest::newRow("unknown option") << "modules list --josn" << 1 << QByteArray()
                                    << QByteArray(
                                           "unexpected \"--josn\", an option it does not take; did you mean "
                                           "\"--json\"?")
                                    << QByteArray();
    QTest::newRow("option of another action") << "config show --relative mame.cfg" << 1 << QByteArray()
                                              << QByteArray("\"--relative\"") << QByteArray();
    // A switch given a value through `=` is a usage error naming the switch.
    QTest::newRow("switch given a value") << "led play --dry-run=yes LEDWIZ/attract.seq" << 1 << QByteArray()
                                          << QByteArray("--dry-run") << QByteArray();
    QTest::newRow("missing argument named")
        << "config rewrite mame.cfg" << 1 << QByteArray()
        << QByteArray("missing OUT\nusage: zorbitctl config rewrite IN OUT") << QByteArray();
    QTest::newRow("one argument too many")
        << "config show mame.cfg neogeo.cfg" << 1 << QByteArray()
        << QByteArray("unexpected argument \"neogeo.cfg\"") << QByteArray();
    QTest::newRow("a writer takes --force")
        << "metadata set METADATA ab" << 1 << QByteArray()
        << QByteArray("usage: zorbitctl metadata set METADATADIR CODE TITLE [--force]") << QByteArray();
    QTest::newRow("so does an action with an output")
        << "layout encode plain.txt" << 1 << QByteArray()
        << QByteArray("usage: zorbitctl layout encode PLAIN OUT [--force]") << QByteArray();
    QTest::newRow("required option") << "led gamelist" << 1 << QByteArray() << QByteArray("needs --xml FILE")
                                     << QByteArray();
    QTest::newRow("missing file named")
        << "config show gone.cfg" << 2 << QByteArray() << QByteArray("gone.cfg") << QByteArray();
    QTest::newRow("missing file named, layout")
        << "layout decode gone.cfg" << 2 << QByteArray() << QByteArray("gone.cfg") << QByteArray();
    QTest::newRow("missing list named") << "gpwiz generate --xml gone.xml" << 2 << QByteArray()
                                        << QByteArray("gone.xml not found!") << QByteArray();
    // The `--name=value` form works like the two-word form; the stdout check reads part of the
    // output, from the line end of one point into the start of the next.
    QTest::newRow("--name=value") << "traj line --start=0,0 --end=2,0" << 0 << QByteArray("\r\n1,0,0,0,")
                                  << QByteArray() << QByteArray();
    // After `--`, "-w.traj" is a file: adding 1,1,0,0 to its point 10,20,30,40 gives 11,21,30,40.
    QTest::newRow("-- ends the options") << "traj offset --add 1,1,0,0 -- -w.traj" << 0
                                         << QByteArray("11,21,30,40") << QByteArray() << QByteArray();
    // Without `--`, the same name is taken as an option and refused with status 1.
    QTest::newRow("a dash file without --")
        << "traj offset -w.traj" << 1 << QByteArray() << QByteArray("\"-w.traj\"") << QByteArray();
    QTest::newRow("unknown shell") << "completion tcsh" << 1 << QByteArray() << QByteArray("tcsh")
                                   << QByteArray();
}

void TestCliConventions::usage()
{
    QFETCH(QString, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(QByteArray, absent);
    const TestSupport::ProgramRun done = run(words(arguments));
    // On failure the message shows stderr, where the reason for an unexpected status usually is.
    QVERIFY2(done.status == status, done.err.constData());
    // An empty expected array is contained in any output, so an empty out or err column checks
    // nothing.
    QVERIFY2(done.out.contains(out), done.out.constData());
    QVERIFY2(done.err.contains(err), done.err.constData());
    // Checked only when set, because an empty array would be found in every output and fail each
    // row.
    if (!absent.isEmpty())
        QVERIFY2(!done.out.contains(absent) && !done.err.contains(absent), absent.constData());
    // A usage error reads and writes nothing.
    if (status == 1)
        QVERIFY(done.out.isEmpty());
}

// `-` where a file is read gives what the file gives.
void TestCliConventions::standardInput_data()
{
    QTest::addColumn<QString>("arguments"); // FILE stands for the file or `-`
    QTest::addColumn<QString>("file");
    // The argument template doubles as the row name, so each row is named after its command.
    const auto row = [](const char *arguments, const char *file) {
        QTest::newRow(arguments) << QString::fromLatin1(arguments) << QString::fromLatin1(file);
    };
    row("config show FILE", "mame.cfg");
    row("config show --json FILE", "mame.cfg");
    row("global show FILE", "plugnplay/global.cfg");
    row("layout decode FILE", "TEMPLATE/Arcade/layout.cfg");
    row("layout check FILE", "TEMPLATE/Arcade/layout.cfg");
    row("traj offset FILE --add 1,2,0,0", "walk.traj");
    row("led play --dry-run FILE", "LEDWIZ/attract.seq");
    row("led gamelist --xml FILE", "mame.xml");
    // `--out -` sends the generated file to stdout, where it can be compared between the two runs.
    row("gpwiz generate --xml FILE --out -", "mame.xml");
}

void TestCliConventions::standardInput()
{
    QFETCH(QString, arguments);
    QFETCH(QString, file);
    const QStringList template_ = words(arguments);
    QStringList fromFile = template_;
    // Each template holds the word FILE exactly once; one copy gets the real path, the other gets
    // `-`.
    fromFile.replace(template_.indexOf(QStringLiteral("FILE")), file);
    QStringList fromInput = template_;
    fromInput.replace(template_.indexOf(QStringLiteral("FILE")), QStringLiteral("-"));
    // The run naming the file gives the expected output, and must succeed on its own.
    const TestSupport::ProgramRun expected = run(fromFile);
    QVERIFY2(expected.status == 0, expected.err.constData());
    // The same file's bytes are piped in, so any difference in stdout comes from how `-` is read.
    const TestSupport::ProgramRun piped = run(fromInput, TestSupport::readBytes(path(file)));
    QVERIFY2(piped.status == 0, piped.err.constData());
    QCOMPARE(piped.out, expected.out);
    // `-` must never be taken as a file name and created in the folder.
    QVERIFY(!QFile::exists(path(QStringLiteral("-"))));
}

// `-` where a file is written prints what the file would hold, and writes nothing.
void TestCliConventions::standardOutput_data()
{
    QTest::addColumn<QString>("toFile"); // OUT stands for the file written
    QTest::addColumn<QString>("toOutput");
    QTest::newRow("config rewrite") << "config rewrite mame.cfg OUT"
                                    << "config rewrite mame.cfg -";
    QTest::newRow("global rewrite") << "global rewrite plugnplay/global.cfg OUT"
                                    << "global rewrite plugnplay/global.cfg -";
    QTest::newRow("layout rewrite") << "layout rewrite TEMPLATE/Arcade/layout.cfg OUT"
                                    << "layout rewrite TEMPLATE/Arcade/layout.cfg -";
    QTest::newRow("layout render") << "layout render TEMPLATE/Arcade/layout.cfg --out OUT"
                                   << "layout render TEMPLATE/Arcade/layout.cfg --out -";
    QTest::newRow("gpwiz generate") << "gpwiz generate --xml mame.xml --out OUT"
                                    << "gpwiz generate --xml mame.xml --out -";
}

void TestCliConventions::standardOutput()
{
    QFETCH(QString, toFile);
    QFETCH(QString, toOutput);
    // The OUT placeholder becomes this name, later read back to compare with what `-` prints.
    const QString out = QStringLiteral("written.out");
    const TestSupport::ProgramRun written = run(words(toFile.replace(QStringLiteral("OUT"), out)));
    QVERIFY2(written.status == 0, written.err.constData());
    // Taken after the first run, so written.out is in it; the second run must leave this map
    // exactly as it is.
    const auto before = contents(m_dir->path());

    const TestSupport::ProgramRun printed = run(words(toOutput));
    QVERIFY2(printed.status == 0, printed.err.constData());
    // What `-` prints must be byte for byte what the first run wrote to the file.
    QCOMPARE(printed.out, TestSupport::readBytes(path(out)));
    // No file called "-", no plug-in list beside one.
    QCOMPARE(contents(m_dir->path()), before);
}

// MAME's list piped in gives the same game files as the list saved first.
void TestCliConventions::mameListFromAPipe()
{
    // PIPED starts as an identical copy of LEDWIZ, so both runs write into folders with the same
    // starting content.
    QVERIFY(TestSupport::copyFolder(path(QStringLiteral("LEDWIZ")), path(QStringLiteral("PIPED"))));
    const TestSupport::ProgramRun saved =
        run(words(QStringLiteral("led autogen --xml mame.xml --folder LEDWIZ")));
    QVERIFY2(saved.status == 0, saved.err.constData());
    const TestSupport::ProgramRun piped = run(words(QStringLiteral("led autogen --xml - --folder PIPED")),
                                              TestSupport::readBytes(path(QStringLiteral("mame.xml"))));
    QVERIFY2(piped.status == 0, piped.err.constData());
    // The summary printed must be the same whether the list came from a file or from the pipe.
    QCOMPARE(piped.out, saved.out);
    const auto files = contents(path(QStringLiteral("LEDWIZ")));
    // Without this, equal folders could simply mean that neither run wrote any game file.
    QVERIFY(files.contains(QStringLiteral("robotron.led")));
    QCOMPARE(contents(path(QStringLiteral("PIPED"))), files);

    // A list cut short on the pipe is refused as the file is.
    const QByteArray list = TestSupport::readBytes(path(QStringLiteral("mame.xml")));
    // The piped list stops where "</mame>" would begin, so it lacks its closing tag.
    const TestSupport::ProgramRun cut =
        run(words(QStringLiteral("gpwiz generate --xml -")), list.left(list.indexOf("</mame>")));
    // Status 2, as for a missing file, and not the usage status 1.
    QCOMPARE(cut.status, 2);
    QVERIFY2(cut.err.contains("\"standard input\" was cut short"), cut.err.constData());
    // A refused list leaves no control.gpwiz in the folder.
    QVERIFY(!QFile::exists(path(QStringLiteral("control.gpwiz"))));
}

// Each reporting command's JSON for the demo cabinet, held in a file.
void TestCliConventions::json_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("golden");
    QTest::newRow("config show") << "config show --json mame.cfg"
                                 << "config-show.json";
    // The copy is written inside this row's temporary folder, which init replaces before the next
    // row.
    QTest::newRow("config rewrite") << "config rewrite --json mame.cfg TEMPLATE/copy.cfg"
                                    << "config-rewrite.json";
    QTest::newRow("layout check") << "layout check --json TEMPLATE/Arcade/layout.cfg"
                                  << "layout-check.json";
    QTest::newRow("modules list") << "modules list --json"
                                  << "modules-list.json";
    QTest::newRow("led gamelist") << "led gamelist --json --xml mame.xml"
                                  << "led-gamelist.json";
    QTest::newRow("metadata list") << "metadata list --json METADATA"
                                   << "metadata-list.json";
    QTest::newRow("multiconf show") << "multiconf show --json ArcadeTree"
                                    << "multiconf-show.json";
    QTest::newRow("gpwiz generate") << "gpwiz generate --json --xml mame.xml"
                                    << "gpwiz-generate.json";
}

void TestCliConventions::json()
{
    QFETCH(QString, arguments);
    QFETCH(QString, golden);
    const TestSupport::ProgramRun done = run(words(arguments));
    QVERIFY2(done.status == 0, done.err.constData());
    QJsonParseError error;
    // Parsing first means a failing row reports the JSON error, not just a byte difference.
    QVERIFY2(QJsonDocument::fromJson(done.out, &error).isObject(), qPrintable(error.errorString()));
    // The comparison is byte for byte, so key order, spacing and line ends all have to match the
    // golden file.
    QCOMPARE(done.out, TestSupport::readBytes(QStringLiteral(ZORBIT_TEST_DATA "/json/") + golden));
}

// Long work shows its progress on a terminal only, and --quiet silences it.
void TestCliConventions::progressOnlyOnATerminal_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("printed"); // on stdout, progress or not
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    // Whether a carriage return, taken here as the sign of progress, is expected on stderr.
    QTest::addColumn<bool>("shown");
    const QString autogen = QStringLiteral("led autogen --xml mame.xml --folder LEDWIZ");
    const QByteArray games("game file(s) written");
    QTest::newRow("LED autogeneration, terminal") << autogen << games << true << false << true;
    QTest::newRow("LED autogeneration, terminal, --quiet") << autogen << games << true << true << false;
    QTest::newRow("LED autogeneration, not a terminal") << autogen << games << false << false << false;
    const QString multiconf = QStringLiteral("multiconf generate ArcadeTree");
    const QByteArray pointer("config.zorbit");
    QTest::newRow("multi-configuration, terminal") << multiconf << pointer << true << false << true;
    QTest::newRow("multi-configuration, terminal, --quiet") << multiconf << pointer << true << true << false;
    QTest::newRow("multi-configuration, not a terminal") << multiconf << pointer << false << false << false;
}

void TestCliConventions::progressOnlyOnATerminal()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, printed);
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(bool, shown);
    int master = -1;
    int slave = -1;
    // The pair is opened in every row; both ends are closed before the checks, whether or not the
    // child used them.
    QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    QStringList arguments = words(command);
    if (quiet)
        arguments.append(QStringLiteral("--quiet"));
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    if (terminal)
        process.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    process.start(QStringLiteral(ZORBITCTL), arguments);
    QVERIFY(process.waitForFinished(60000));
    ::close(slave);
    // In terminal rows this pipe stays empty, since the child's stderr went to the pseudo-terminal
    // instead.
    QByteArray err = process.readAllStandardError();
    if (terminal) {
        char buffer[4096];
        // Reads what the child wrote to the terminal; the loop ends when read returns 0 or an
        // error, once the buffered bytes are drained and no slave descriptor is open.
        for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
            err.append(buffer, got);
    }
    ::close(master);
    QCOMPARE(process.exitCode(), 0);
    // The summary on stdout appears in every row, so --quiet and the missing terminal only silence
    // progress.
    QVERIFY(process.readAllStandardOutput().contains(printed));
    // Progress rewrites its line with carriage returns, so a '\r' anywhere on stderr means
    // progress was shown.
    QCOMPARE(err.contains('\r'), shown);
}

// The bash script, sourced, completes from the command table.
void TestCliConventions::bashCompletion_data()
{
    QTest::addColumn<QString>("line"); // the words typed, the last one being completed
    QTest::addColumn<QString>("offered");
    QTest::newRow("command") << "zorbitctl la"
                             << "layout";
    QTest::newRow("action") << "zorbitctl layout de"
                            << "decode";
    QTest::newRow("option") << "zorbitctl led autogen --x"
                            << "--xml";
    QTest::newRow("--json where it is taken") << "zorbitctl modules list --j"
                                              << "--json";
    // An empty string means COMPREPLY must be empty: led play takes no --json.
    QTest::newRow("no --json where it is not") << "zorbitctl led play --j"
                                               << "";
    // File names are completed from the temporary folder, where bash runs.
    QTest::newRow("file argument") << "zorbitctl config show mame.c"
                                   << "mame.cfg";
    QTest::newRow("file value of an option") << "zorbitctl gpwiz generate --xml mame.x"
                                             << "mame.xml";
    QTest::newRow("folder value of an option") << "zorbitctl led show --folder LED"
                                               << "LEDWIZ";
    QTest::newRow("help of a command") << "zorbitctl help tr"
                                       << "traj";
}

void TestCliConventions::bashCompletion()
{
    QFETCH(QString, line);
    QFETCH(QString, offered);
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("bash is not installed");
    // The script comes from the program itself, so a row fails if the command table and the script
    // disagree.
    const TestSupport::ProgramRun script = run({QStringLiteral("completion"), QStringLiteral("bash")});
    QCOMPARE(script.status, 0);
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("zorbitctl.bash")), script.out));
    QStringList typed = words(line);
    QString quotedWords;
    for (const QString &word : std::as_const(typed))
        quotedWords += QStringLiteral(" '%1'").arg(word);
    // Sources the script, prints the registration, sets COMP_WORDS and COMP_CWORD, calls the
    // completion function and prints COMPREPLY; "zorbitctl la" gives COMP_WORDS=( 'zorbitctl'
    // 'la') and COMP_CWORD=1.
    const QString probe = QStringLiteral("source ./zorbitctl.bash && complete -p zorbitctl && "
                                         "COMP_WORDS=(%1) && COMP_CWORD=%2; _zorbitctl; "
                                         "echo \"offered: ${COMPREPLY[*]}\"")
                              .arg(quotedWords)
                              .arg(typed.size() - 1);
    const TestSupport::ProgramRun done =
        TestSupport::runProgram(QStringLiteral("bash"), {QStringLiteral("-c"), probe}, m_dir->path());
    QVERIFY2(done.status == 0, done.err.constData());
    // The first line must be the registration printed by `complete -p`, with filename handling and
    // _zorbitctl as the function.
    QVERIFY2(done.out.startsWith("complete -o filenames -F _zorbitctl zorbitctl\n"), done.out.constData());
    // Takes what follows the nine characters of "offered: "; several candidates would come joined
    // by spaces, so each row expects exactly one or none.
    QCOMPARE(QString::fromUtf8(done.out.mid(done.out.indexOf("offered: ") + 9)).trimmed(), offered);
}

// zsh and fish, where installed, load their scripts without an error.
void TestCliConventions::otherShellsLoadTheirScripts_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("check");
    QTest::newRow("zsh") << "zsh"
                         << "zsh -n zorbitctl.script";
    QTest::newRow("fish") << "fish"
                          << "fish --no-execute zorbitctl.script";
}

void TestCliConventions::otherShellsLoadTheirScripts()
{
    QFETCH(QString, shell);
    QFETCH(QString, check);
    // A shell missing from the PATH skips its row rather than failing it.
    if (QStandardPaths::findExecutable(shell).isEmpty())
        QSKIP("that shell is not installed");
    const TestSupport::ProgramRun script = run({QStringLiteral("completion"), shell});
    QCOMPARE(script.status, 0);
    // Written under the name the check command reads.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("zorbitctl.script")), script.out));
    const QStringList command = words(check);
    const TestSupport::ProgramRun done =
        TestSupport::runProgram(command.first(), command.mid(1), m_dir->path());
    QVERIFY2(done.status == 0, done.err.constData());
}

// Provides main without a GUI application object, since the tests only run processes and read
// files.
QTEST_GUILESS_MAIN(TestCliConventions)
#include "tst_cliconventions.moc"
