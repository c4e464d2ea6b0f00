#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTest>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// Small helpers shared by the tests: fixture folders, raw file bytes, programs run
// as a user runs them, and disks that fill up.
namespace TestSupport {

// Fails the running test with `message`, from a helper that cannot use QVERIFY.
inline void fail(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

// Every file below `folder`, relative to it, so that a test sees what a refused name
// left behind (nothing) and where.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Copies the folder `from` with everything below it into `to` (created).
inline bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(source, target)) {
            return false;
        }
    }
    return true;
}

// The bytes of a file the test needs (a fixture, a file the test wrote). A file
// that cannot be read fails the test, so that no comparison runs on nothing.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read \"%1\": %2").arg(path, file.errorString()));
        return {};
    }
    return file.readAll();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// A file whose name is given as the bytes the system keeps (`Caf\xe9.pnp`, a name
// of a Windows disk that is no UTF-8, which QFile cannot address); its folder exists.
inline bool writeNative(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// The bytes of such a file; a file that cannot be read fails the test.
inline QByteArray readNative(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(QStringLiteral("cannot read \"%1\": %2")
                 .arg(QString::fromUtf8(path), QString::fromLocal8Bit(std::strerror(errno))));
        return {};
    }
    QByteArray bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// Removes `folder` with everything below it, names that are no UTF-8 included
// (QTemporaryDir and QDir::removeRecursively leave those behind).
inline bool removeTree(const QByteArray &folder)
{
    return ::nftw(
               folder.constData(),
               [](const char *path, const struct stat *, int, struct FTW *) { return ::remove(path); }, 16,
               FTW_DEPTH | FTW_PHYS) == 0;
}

// What a program run by a test left: its exit status (-1 when it crashed or did not
// end) and its two outputs.
struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` in `workingFolder`, as a cabinet builder runs zorbitctl in the
// front-end folder. With a `fileSizeLimit` (bytes), no file of the program may grow
// past it: a write beyond fails with EFBIG, as a write onto a full disk fails.
inline ProgramRun runProgram(const QString &program, const QStringList &arguments,
                             const QString &workingFolder, qint64 fileSizeLimit = -1)
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    if (fileSizeLimit >= 0) {
        process.setChildProcessModifier([fileSizeLimit] {
            // Only async-signal-safe calls here: this runs between fork and exec.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// True while process `pid` runs; a process that ended and waits to be reaped (a
// zombie, whose parent the test cannot be) counts as ended.
inline bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state ...": the state follows the last parenthesis.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line.at(close + 2) != 'Z' && line.at(close + 2) != 'X';
}

// While it lives, no file of this process may grow past `bytes`: a write beyond
// fails with EFBIG instead of ending the process, as a write onto a full disk fails.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};

// A small file system of its own (tmpfs) that a test fills up. Mounting needs root;
// `mount` says why it could not, for the skip message.
class SmallFileSystem
{
public:
    SmallFileSystem() = default;
    ~SmallFileSystem()
    {
        if (!m_folder.isEmpty())
            umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mount(const QString &folder, qint64 bytes, QString *why)
    {
        if (geteuid() != 0) {
            *why = QStringLiteral("mounting a small file system needs root");
            return false;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) != 0) {
            *why = QStringLiteral("cannot mount a small file system: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_folder = folder;
        return true;
    }

    // Takes up every free byte but `leaveFree` (rounded down to whole pages).
    bool fill(qint64 leaveFree)
    {
        const QByteArray path = (m_folder + QStringLiteral("/filler")).toLocal8Bit();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const QByteArray page(4096, 'f');
        qint64 size = 0;
        for (;;) {
            const ssize_t written = ::write(fd, page.constData(), size_t(page.size()));
            if (written <= 0)
                break;
            size += written;
        }
        const bool full = errno == ENOSPC;
        const qint64 pages = leaveFree / 4096;
        const bool ok = full && ::ftruncate(fd, std::max<qint64>(0, size - size % 4096 - pages * 4096)) == 0;
        ::close(fd);
        return ok;
    }

private:
    QString m_folder;
};

} // namespace TestSupport
