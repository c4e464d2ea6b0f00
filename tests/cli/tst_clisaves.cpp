#include "testsupport.h"

#include <fcntl.h>
#include <memory>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using TestSupport::readBytes;
using TestSupport::writeBytes;

// What zorbitctl does to the files and devices it writes: an output that is a
// device or a FIFO takes the bytes as a stream and stays what it is; a read-only
// file is replaced only with --force, and stays read-only; two commands that change
// one file at once both keep their change; a file changed by another program while
// a command works on it is left as it is; names that are no UTF-8 keep their bytes;
// closed standard streams are named.
class TestCliSaves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void devicesAndFifosAreStreams_data();
    void devicesAndFifosAreStreams();
    void readOnlyFilesNeedForce_data();
    void readOnlyFilesNeedForce();
    void concurrentChangesAreAllKept();
    void fileChangedMeanwhileIsKept();
    void namesThatAreNoUtf8KeepTheirBytes();
    void closedStreamsAreNamed();
    void nothingIsCalledWrittenBeforeItIs();

private:
    TestSupport::ProgramRun zorbitctl(const QStringList &arguments) const
    {
        return TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_dir->path());
    }
    QString path(const char *name) const { return m_dir->filePath(QString::fromUtf8(name)); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// MAME's list of two games, enough for the commands that read one.
const QByteArray mameList = "<?xml version=\"1.0\"?>\n"
                            "<mame build=\"0.251\">\n"
                            "\t<machine name=\"pacman\">\n"
                            "\t\t<description>Pac-Man</description>\n"
                            "\t\t<input players=\"2\" coins=\"2\">\n"
                            "\t\t\t<control type=\"joy\" player=\"1\" ways=\"4\"/>\n"
                            "\t\t</input>\n"
                            "\t</machine>\n"
                            "\t<machine name=\"galaga\">\n"
                            "\t\t<input players=\"2\" coins=\"1\"/>\n"
                            "\t</machine>\n"
                            "</mame>\n";

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

// The file type and permission bits of `path` (its link not followed).
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// A run of zorbitctl given its arguments as bytes: a name that is no UTF-8 cannot
// pass through QProcess, which takes its arguments as text. Standard input is
// /dev/null unless `closeInput`; standard output is closed with `closeOutput`.
TestSupport::ProgramRun runRaw(const QList<QByteArray> &arguments, const QString &folder,
                               bool closeInput = false, bool closeOutput = false)
{
    QTemporaryDir outputs;
    const QByteArray out = QFile::encodeName(outputs.filePath(QStringLiteral("out")));
    const QByteArray err = QFile::encodeName(outputs.filePath(QStringLiteral("err")));
    const QByteArray program = ZORBITCTL;
    const QByteArray where = QFile::encodeName(folder);
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls here: this runs between fork and exec.
        const int in = ::open("/dev/null", O_RDONLY);
        const int o = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || o < 0 || e < 0 || ::chdir(where.constData()) != 0)
            ::_exit(127);
        ::dup2(in, STDIN_FILENO);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        ::close(in);
        ::close(o);
        ::close(e);
        if (closeInput)
            ::close(STDIN_FILENO);
        if (closeOutput)
            ::close(STDOUT_FILENO);
        ::execv(program.constData(), argv.data());
        ::_exit(127);
    }
    TestSupport::ProgramRun run;
    int status = 0;
    for (int waited = 0; waited < 60000; waited += 20) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.out = readBytes(QFile::decodeName(out));
            run.err = readBytes(QFile::decodeName(err));
            return run;
        }
        QThread::msleep(20);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return run;
}

// Whether process `pid` comes to wait in read() on its standard input (the system
// call of number 0, on descriptor 0) within 30 s.
bool waitsOnStandardInput(qint64 pid)
{
    for (int waited = 0; waited < 30000; waited += 20) {
        QFile call(QStringLiteral("/proc/%1/syscall").arg(pid));
        if (call.open(QIODevice::ReadOnly) && call.readAll().startsWith("0 0x0 "))
            return true;
        QThread::msleep(20);
    }
    return false;
}

// The bytes of the file at `path`, a name given as bytes.
QByteArray rawBytes(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char piece[4096];
    for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;)
        bytes.append(piece, got);
    ::close(fd);
    return bytes;
}

// Reads a FIFO to its end from another thread while a command writes into it.
class FifoReader
{
public:
    explicit FifoReader(const QString &fifo) : m_fifo(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            const int fd = ::open(m_fifo.constData(), O_RDONLY);
            if (fd < 0)
                return;
            char piece[4096];
            for (ssize_t got; (got = ::read(fd, piece, sizeof piece)) > 0;)
                m_bytes.append(piece, got);
            ::close(fd);
        });
    }
    // What was read; a command that never opened the FIFO is stood in for by an
    // empty writer, so that the reader ends.
    QByteArray bytes()
    {
        const int writer = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        m_thread.join();
        return m_bytes;
    }

private:
    QByteArray m_fifo;
    QByteArray m_bytes;
    std::thread m_thread;
};

} // namespace

void TestCliSaves::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
    QVERIFY(writeBytes(path("mame.xml"), mameList));
    const TestSupport::ProgramRun plain = zorbitctl(words("layout decode TEMPLATE/Arcade/layout.cfg"));
    QCOMPARE(plain.status, 0);
    QVERIFY(writeBytes(path("plain.txt"), plain.out));
}

// Every command that writes an output the user names, as the shell would send it:
// a device or a FIFO takes what `-` prints, a device that refuses it fails the run,
// and each stays the device or the FIFO it was (the run is as root in CI, where a
// rename would replace even /dev/full).
void TestCliSaves::devicesAndFifosAreStreams_data()
{
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output
    QTest::addColumn<QString>("device");
    const QList<std::pair<const char *, const char *>> commands{
        {"gpwiz generate", "gpwiz generate --xml mame.xml --out OUT"},
        {"config rewrite", "config rewrite mame.cfg OUT"},
        {"global rewrite", "global rewrite plugnplay/global.cfg OUT"},
        {"layout encode", "layout encode plain.txt OUT"},
        {"layout rewrite", "layout rewrite TEMPLATE/Arcade/layout.cfg OUT"},
        {"layout render", "layout render TEMPLATE/Arcade/layout.cfg --out OUT"},
    };
    for (const auto &[command, arguments] : commands) {
        for (const char *device : {"/dev/full", "/dev/null", "FIFO"})
            QTest::addRow("%s, %s", command, device) << words(arguments) << QString::fromLatin1(device);
    }
}

void TestCliSaves::devicesAndFifosAreStreams()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, device);
    auto to = [&](const QString &out) {
        QStringList given = arguments;
        given.replace(given.indexOf(QStringLiteral("OUT")), out);
        return given;
    };
    const TestSupport::ProgramRun printed = zorbitctl(to(QStringLiteral("-")));
    QCOMPARE(printed.status, 0);
    QVERIFY(!printed.out.isEmpty());

    const bool fifo = device == QLatin1String("FIFO");
    const QString out = fifo ? path("out.fifo") : device;
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(out).constData(), 0644), 0);
    const mode_t before = modeOf(out);
    std::unique_ptr<FifoReader> reader = fifo ? std::make_unique<FifoReader>(out) : nullptr;
    const TestSupport::ProgramRun run = zorbitctl(to(out));
    const QByteArray read = reader ? reader->bytes() : QByteArray();
    QCOMPARE(modeOf(out), before);
    if (device == QLatin1String("/dev/full")) {
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("Cannot write file \"/dev/full\": " + qt_error_string(ENOSPC).toUtf8()),
                 run.err.constData());
        QVERIFY2(!run.err.contains("written") && run.out.isEmpty(), run.out.constData());
        return;
    }
    QCOMPARE(run.status, 0);
    if (fifo)
        QCOMPARE(read, printed.out);
}

// A read-only file is refused, and says how to replace it; --force replaces it and
// leaves it read-only. Every kind of writer: a read-modify-write, an output named,
// a generation into a folder.
void TestCliSaves::readOnlyFilesNeedForce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("metadata set") << words("metadata set METADATA zz Zed")
                                  << QStringLiteral("METADATA/FullList.txt");
    QTest::newRow("gamelist add-category")
        << words("gamelist add-category mame.cfg Genre.ini Maze") << QStringLiteral("LISTS/mame.txt");
    QTest::newRow("metadata from-mame")
        << words("metadata from-mame mame.cfg --xml mame.xml") << QStringLiteral("METADATA/FullList.txt");
    QTest::newRow("gpwiz generate") << words("gpwiz generate --xml mame.xml")
                                    << QStringLiteral("control.gpwiz");
    QTest::newRow("layout encode") << words("layout encode plain.txt TEMPLATE/Arcade/layout.cfg")
                                   << QStringLiteral("TEMPLATE/Arcade/layout.cfg");
    QTest::newRow("led autogen") << words("led autogen --xml mame.xml --folder LEDWIZ")
                                 << QStringLiteral("LEDWIZ/pacman.led");
}

void TestCliSaves::readOnlyFilesNeedForce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const QString target = m_dir->filePath(file);
    const QByteArray previous = "PREVIOUS=1\r\n";
    QVERIFY(writeBytes(target, previous));
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    TestSupport::ProgramRun run = zorbitctl(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("it is read-only"), run.err.constData());
    QCOMPARE(readBytes(target), previous);

    run = zorbitctl(arguments + QStringList{QStringLiteral("--force")});
    QCOMPARE(run.status, 0);
    QVERIFY(readBytes(target) != previous);
    QCOMPARE(modeOf(target) & 07777, mode_t(0444));
}

// Two scripts that each set 100 titles in one FullList.txt at the same time: every
// title is there at the end, for each command takes the folder's lock from its
// read to its save.
void TestCliSaves::concurrentChangesAreAllKept()
{
    QVERIFY(writeBytes(path("METADATA/FullList.txt"), "Metadata\r\n"));
    constexpr int runs = 100;
    int failed[2] = {0, 0};
    auto loop = [&](int script) {
        for (int i = 0; i < runs; ++i) {
            const TestSupport::ProgramRun run =
                zorbitctl({QStringLiteral("metadata"), QStringLiteral("set"), QStringLiteral("METADATA"),
                           QStringLiteral("s%1g%2").arg(script).arg(i), QStringLiteral("Game %1").arg(i)});
            failed[script] += run.status != 0;
        }
    };
    std::thread first(loop, 0);
    std::thread second(loop, 1);
    first.join();
    second.join();
    QCOMPARE(failed[0] + failed[1], 0);
    const QByteArray list = readBytes(path("METADATA/FullList.txt"));
    for (int script = 0; script < 2; ++script) {
        for (int i = 0; i < runs; ++i)
            QVERIFY2(list.contains(QStringLiteral("\ns%1g%2\"Game %2\"\r\n").arg(script).arg(i).toUtf8()),
                     qPrintable(QStringLiteral("s%1g%2 is missing").arg(script).arg(i)));
    }
}

// A game list changed by another program (which takes no lock) after the command
// read it is not written over: the command fails with status 2 and the change stays.
// The command reads its category file from standard input, after the game list, and
// waits there while the list is changed.
void TestCliSaves::fileChangedMeanwhileIsKept()
{
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(QStringLiteral(ZORBITCTL), words("gamelist add-category mame.cfg - Maze"));
    QVERIFY(process.waitForStarted());
    QVERIFY(waitsOnStandardInput(process.processId()));
    const QByteArray outside = "changed.zip\r\n";
    QVERIFY(writeBytes(path("LISTS/mame.txt"), outside));
    process.write("[Maze]\r\npacman\r\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("it was changed on the disk since it was read"), err.constData());
    QCOMPARE(readBytes(path("LISTS/mame.txt")), outside);
}

// A name whose bytes are no UTF-8 (a Latin-1 name copied from an old disk) is the
// file it names, read and written as those bytes: two such names are two files.
// A message shows the bytes escaped.
void TestCliSaves::namesThatAreNoUtf8KeepTheirBytes()
{
    const QString folder = m_dir->path();
    auto run = [&](const QList<QByteArray> &arguments) { return runRaw(arguments, folder); };
    auto exists = [&](const QByteArray &name) {
        struct stat st
        {
        };
        return ::stat((QFile::encodeName(folder) + '/' + name).constData(), &st) == 0;
    };

    QCOMPARE(run({"config", "rewrite", "mame.cfg", "out\xff.cfg"}).status, 0);
    QCOMPARE(run({"config", "rewrite", "mame.cfg", "out\xfe.cfg"}).status, 0);
    QVERIFY(exists("out\xff.cfg") && exists("out\xfe.cfg") && !exists("out\xef\xbf\xbd.cfg"));

    QVERIFY(writeBytes(folder + QStringLiteral("/list.xml"), mameList));
    QVERIFY(::rename(QFile::encodeName(folder + QStringLiteral("/list.xml")).constData(),
                     (QFile::encodeName(folder) + "/list\xe9.xml").constData()) == 0);
    QCOMPARE(run({"gpwiz", "generate", "--xml", "list\xe9.xml", "--out", "modes\xe9.gpwiz"}).status, 0);
    QCOMPARE(rawBytes(QFile::encodeName(folder) + "/modes\xe9.gpwiz"),
             QByteArray("pacman=4\r\ngalaga=1\r\n"));

    QVERIFY(::mkdir((QFile::encodeName(folder) + "/Caf\xe9").constData(), 0755) == 0);
    QCOMPARE(run({"metadata", "set", "Caf\xe9", "pacman", "Pac-Man"}).status, 0);
    const TestSupport::ProgramRun listed = run({"metadata", "list", "Caf\xe9"});
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out, QByteArray("pacman\tPac-Man\n"));

    QCOMPARE(run({"led", "autogen", "--xml", "mame.xml", "--folder", "Caf\xe9"}).status, 0);
    QVERIFY(exists("Caf\xe9/pacman.led"));
    const TestSupport::ProgramRun shown = run({"led", "show", "--folder", "Caf\xe9", "pacman"});
    QCOMPARE(shown.status, 0);

    const TestSupport::ProgramRun missing = run({"metadata", "set", "Gone\xff", "a", "b"});
    QCOMPARE(missing.status, 2);
    QVERIFY2(missing.err.contains("Gone\\xff\""), missing.err.constData());
}

// A standard stream that the caller closed is said to be closed; a command that
// prints nothing does not need its output.
void TestCliSaves::closedStreamsAreNamed()
{
    const QString folder = m_dir->path();
    TestSupport::ProgramRun run = runRaw({"metadata", "list", "METADATA"}, folder, false, true);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QByteArray("zorbitctl: standard output is closed: what the command prints is lost\n"));

    run = runRaw({"metadata", "set", "METADATA", "zz", "Zed"}, folder, false, true);
    QCOMPARE(run.status, 0);
    QVERIFY(readBytes(path("METADATA/FullList.txt")).contains("zz\"Zed\"\r\n"));

    for (const QList<QByteArray> &arguments :
         {QList<QByteArray>{"config", "show", "-"}, QList<QByteArray>{"led", "gamelist", "--xml", "-"}}) {
        run = runRaw(arguments, folder, true, false);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("standard input is closed"), run.err.constData());
    }
}

// A summary that says what was written comes once it is: an output that a full
// disk refused is no "game(s) written".
void TestCliSaves::nothingIsCalledWrittenBeforeItIs()
{
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(ZORBITCTL), words("gpwiz generate --xml mame.xml --out -"));
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(!err.contains("written") && err.contains("cannot write to standard output"), err.constData());
}

QTEST_GUILESS_MAIN(TestCliSaves)
#include "tst_clisaves.moc"
