#pragma once

#include "testsupport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <QMetaType>
#include <sys/stat.h>
#include <thread>

// Files a cabinet may hold that are not what their names say, shared by every
// reader's and writer's test: a FIFO, a link to /dev/zero, a file larger than any
// cabinet file, lines ended by a lone CR, a UTF-8 byte-order mark; and for writers,
// targets that are links, hard links, read-only, FIFOs or another user's.
//
// A reader's test makes the file with `makeHostileFile` from the bytes of a good
// file of its format, reads it under a `ReadGuard`, and checks the outcome with
// `expectRefused` (the first three) or compares what it read with what it reads of
// the good file (the last two).
namespace TestSupport {

enum class HostileFile
{
    Fifo,          // a FIFO no one writes into: a reader that opens it waits for ever
    DevZero,       // a link to /dev/zero: a reader that reads it to its end never ends
    OverSize,      // a plain file one byte larger than a cabinet file may be (sparse)
    LoneCr,        // the good file with every CR LF turned into a CR alone
    ByteOrderMark, // the good file after a UTF-8 byte-order mark
};

// One byte more than TextFile::maxFileBytes.
constexpr qint64 overSizeBytes = 64 * 1024 * 1024 + 1;

// True for the kinds a reader must refuse; it must read the others as the good file.
inline bool isRefused(HostileFile kind)
{
    return kind == HostileFile::Fifo || kind == HostileFile::DevZero || kind == HostileFile::OverSize;
}

// Calls `row(name, kind)` for every kind.
inline void forEachHostileFile(const std::function<void(const char *, HostileFile)> &row)
{
    row("FIFO", HostileFile::Fifo);
    row("link to /dev/zero", HostileFile::DevZero);
    row("over 64 MB", HostileFile::OverSize);
    row("lone CR", HostileFile::LoneCr);
    row("byte-order mark", HostileFile::ByteOrderMark);
}

// Makes the file of `kind` at `path` (its folder made when needed); `good` is a good
// file of the format, with CR LF line ends.
inline bool makeHostileFile(HostileFile kind, const QString &path, const QByteArray &good)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case HostileFile::Fifo:
        return ::mkfifo(native.constData(), 0644) == 0;
    case HostileFile::DevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case HostileFile::OverSize: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(good) == good.size() &&
               file.resize(overSizeBytes);
    }
    case HostileFile::LoneCr:
        return writeBytes(path, QByteArray(good).replace("\r\n", "\r"));
    case HostileFile::ByteOrderMark:
        return writeBytes(path, "\xEF\xBB\xBF" + good);
    }
    return false;
}

// Watches a reader of a hostile file from another thread, so that a reader that
// waits on a FIFO or reads /dev/zero without end fails its test instead of hanging
// it or taking the machine's memory: a FIFO is opened for writing and closed after
// `patience` (the waiting reader then sees an empty file, and blocked() is true);
// a process that grows by more than 1 GiB ends with a message.
class ReadGuard
{
public:
    explicit ReadGuard(HostileFile kind, const QString &path,
                       std::chrono::milliseconds patience = std::chrono::seconds(10))
        : m_kind(kind), m_path(QFile::encodeName(path)), m_patience(patience), m_start(residentBytes())
    {
        m_thread = std::thread([this] { watch(); });
    }
    ~ReadGuard() { stop(); }
    ReadGuard(const ReadGuard &) = delete;
    ReadGuard &operator=(const ReadGuard &) = delete;

    // Ends the watch; true when the reader had to be freed from a FIFO.
    bool blocked()
    {
        stop();
        return m_blocked;
    }

private:
    static qint64 residentBytes()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
    }

    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void watch()
    {
        const auto deadline = std::chrono::steady_clock::now() + m_patience;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; })) {
            if (residentBytes() - m_start > (qint64(1) << 30)) {
                std::fprintf(stderr, "the reader of \"%s\" took more than 1 GiB: it reads without end\n",
                             m_path.constData());
                std::abort();
            }
            if (m_kind == HostileFile::Fifo && std::chrono::steady_clock::now() > deadline) {
                // Non-blocking: this only succeeds while a reader waits in open().
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_blocked = true;
                    ::close(fd);
                }
            }
        }
    }

    HostileFile m_kind;
    QByteArray m_path;
    std::chrono::milliseconds m_patience;
    qint64 m_start;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_blocked = false;
    std::thread m_thread;
};

// Fails the test unless a read of a file of a refused kind failed, promptly, with a
// message that names the file (`fileName`) and, for a file too large, the limit.
inline void expectRefused(HostileFile kind, bool read, bool blocked, const QString &error,
                          const QString &fileName)
{
    if (blocked)
        fail(QStringLiteral("the reader waited on the FIFO until someone opened it for writing"));
    else if (read)
        fail(QStringLiteral("the reader took the file as a good one"));
    else if (!error.contains(fileName))
        fail(QStringLiteral("the message does not name \"%1\": \"%2\"").arg(fileName, error));
    else if (kind == HostileFile::OverSize && !error.contains(QStringLiteral("64 MB")))
        fail(QStringLiteral("the message does not give the limit of 64 MB: \"%1\"").arg(error));
}

// What a writer may find where it saves, each staged over every file of a cabinet
// folder once the writer has made what it needs: the save keeps links and hard
// links (writing the file they share), keeps owners, refuses a read-only file,
// never replaces a FIFO, and leaves files that only look like temporary ones.
enum class HostileTarget
{
    SymbolicLink, // every file a link to a copy of it outside the cabinet
    HardLink,     // every file with a second name outside the cabinet
    ReadOnly,     // every file made read-only (mode 444)
    Fifo,         // every file replaced by a FIFO
    OtherOwner,   // every file given to another user and group (needs root)
    LookAlikes,   // files of the user's beside every file: `<name>.new`, `.zorbit-x.tmp`
};

inline void forEachHostileTarget(const std::function<void(const char *, HostileTarget)> &row)
{
    row("symbolic links", HostileTarget::SymbolicLink);
    row("hard links", HostileTarget::HardLink);
    row("read-only files", HostileTarget::ReadOnly);
    row("FIFOs", HostileTarget::Fifo);
    row("files of another owner", HostileTarget::OtherOwner);
    row("files that look like temporary ones", HostileTarget::LookAlikes);
}

// Whether a save among such files must succeed (else it must be refused).
inline bool savesAmong(HostileTarget target)
{
    return target != HostileTarget::ReadOnly && target != HostileTarget::Fifo;
}

class HostileTargets
{
public:
    static constexpr uid_t otherUser = 1234;
    static constexpr gid_t otherGroup = 4321;

    // Turns every file below `folder` into the target of `kind`, with copies below
    // `outside`. False, with `why`, when this machine cannot (another owner needs root).
    bool stage(HostileTarget kind, const QString &folder, const QString &outside, QString *why)
    {
        m_kind = kind;
        m_folder = folder;
        if (kind == HostileTarget::OtherOwner && ::geteuid() != 0) {
            *why = QStringLiteral("giving files to another user needs root");
            return false;
        }
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QByteArray native = QFile::encodeName(path);
            const QString copy = outside + QLatin1Char('/') + QDir(folder).relativeFilePath(path);
            File file{path, copy, readBytes(path)};
            bool ok = true;
            switch (kind) {
            case HostileTarget::SymbolicLink:
                ok = writeBytes(copy, file.bytes) && QFile::remove(path) && QFile::link(copy, path);
                break;
            case HostileTarget::HardLink:
                ok = QDir().mkpath(QFileInfo(copy).path()) &&
                     ::link(native.constData(), QFile::encodeName(copy)) == 0;
                break;
            case HostileTarget::ReadOnly:
                ok = ::chmod(native.constData(), 0444) == 0;
                break;
            case HostileTarget::Fifo:
                ok = QFile::remove(path) && ::mkfifo(native.constData(), 0644) == 0;
                break;
            case HostileTarget::OtherOwner:
                ok = ::chown(native.constData(), otherUser, otherGroup) == 0 &&
                     ::chmod(native.constData(), 0640) == 0;
                break;
            case HostileTarget::LookAlikes:
                for (const QString &name : {QFileInfo(path).fileName() + QStringLiteral(".new"),
                                            QFileInfo(path).fileName().toUpper() + QStringLiteral(".NEW"),
                                            QStringLiteral(".zorbit-short.tmp")}) {
                    const QString lookAlike = QFileInfo(path).path() + QLatin1Char('/') + name;
                    ok = ok && writeBytes(lookAlike, "the user's own\r\n");
                    m_lookAlikes.append(lookAlike);
                }
                break;
            }
            if (!ok) {
                *why = QStringLiteral("cannot stage \"%1\": %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
                return false;
            }
            m_files.append(file);
        }
        if (m_files.isEmpty())
            *why = QStringLiteral("no file to stage");
        return !m_files.isEmpty();
    }

    // Fails the test unless the save did what it must among these files: `saved`
    // and `error` are the writer's outcome.
    void expect(bool saved, const QString &error) const
    {
        if (!savesAmong(m_kind)) {
            if (saved)
                fail(QStringLiteral("the save went through"));
            // A FIFO is refused by the save, or already by a writer that reads the
            // file first: either way the message names it.
            bool named = false;
            for (const File &file : m_files)
                named = named || error.contains(QFileInfo(file.path).fileName());
            if (m_kind == HostileTarget::ReadOnly && !error.contains(QStringLiteral("read-only")))
                fail(QStringLiteral("the message does not say \"read-only\": \"%1\"").arg(error));
            if (!named)
                fail(QStringLiteral("the message names none of the files: \"%1\"").arg(error));
        } else if (!saved) {
            fail(QStringLiteral("the save failed: ") + error);
        }
        int written = 0;
        for (const File &file : m_files) {
            const QFileInfo now(file.path);
            const QByteArray native = QFile::encodeName(file.path);
            struct stat st
            {
            };
            ::lstat(native.constData(), &st);
            switch (m_kind) {
            case HostileTarget::SymbolicLink:
                if (now.symLinkTarget() != QFileInfo(file.copy).absoluteFilePath())
                    fail(QStringLiteral("the link \"%1\" is no longer the same link").arg(file.path));
                written += readBytes(file.copy) != file.bytes;
                break;
            case HostileTarget::HardLink:
                if (readBytes(file.copy) != readBytes(file.path))
                    fail(QStringLiteral("\"%1\" and its other name differ now").arg(file.path));
                written += readBytes(file.path) != file.bytes;
                break;
            case HostileTarget::ReadOnly:
                if (readBytes(file.path) != file.bytes)
                    fail(QStringLiteral("the read-only \"%1\" was replaced").arg(file.path));
                break;
            case HostileTarget::Fifo:
                if (!S_ISFIFO(st.st_mode))
                    fail(QStringLiteral("the FIFO \"%1\" was replaced").arg(file.path));
                break;
            case HostileTarget::OtherOwner:
                if (st.st_uid != otherUser || st.st_gid != otherGroup || (st.st_mode & 07777) != 0640)
                    fail(QStringLiteral("\"%1\" lost its owner, group or mode").arg(file.path));
                written += readBytes(file.path) != file.bytes;
                break;
            case HostileTarget::LookAlikes:
                written += readBytes(file.path) != file.bytes;
                break;
            }
        }
        for (const QString &lookAlike : m_lookAlikes) {
            if (!QFileInfo::exists(lookAlike))
                fail(QStringLiteral("the user's \"%1\" was removed").arg(lookAlike));
        }
        if (savesAmong(m_kind) && written == 0)
            fail(QStringLiteral("the save wrote none of the files"));
        QDirIterator it(m_folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            if (name.startsWith(QLatin1String(".zorbit-")) && name.endsWith(QLatin1String(".tmp")) &&
                name != QLatin1String(".zorbit-short.tmp"))
                fail(QStringLiteral("a temporary file was left: \"%1\"").arg(name));
        }
    }

private:
    struct File
    {
        QString path;
        QString copy; // outside the cabinet: the link's file, the other name
        QByteArray bytes;
    };
    HostileTarget m_kind = HostileTarget::SymbolicLink;
    QString m_folder;
    QList<File> m_files;
    QStringList m_lookAlikes;
};

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::HostileFile)
Q_DECLARE_METATYPE(TestSupport::HostileTarget)
