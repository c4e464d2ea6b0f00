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
// a target that is a symbolic link to a file outside the cabinet.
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

// Every file of a cabinet folder turned into a symbolic link to a copy of it
// outside the cabinet, as a writer's test stages it before a save: the save must
// replace each link it writes by a plain file and leave the files outside as they
// were.
class LinkedFiles
{
public:
    // Links every file below `folder` to a copy below `outside`; false when there is
    // no file to link or a link cannot be made.
    bool link(const QString &folder, const QString &outside)
    {
        m_folder = folder;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = outside + QLatin1Char('/') + QDir(folder).relativeFilePath(path);
            const QByteArray bytes = readBytes(path);
            if (!writeBytes(target, bytes) || !QFile::remove(path) || !QFile::link(target, path))
                return false;
            m_links.append({path, target, bytes});
        }
        return !m_links.isEmpty();
    }

    // Fails the test unless every file outside kept its bytes, every link is still
    // the same link or was replaced by a plain file, at least one was replaced, and
    // no temporary file was left beside them.
    void expectReplacedNotFollowed(const QStringList &filesBefore) const
    {
        int replaced = 0;
        for (const Link &link : m_links) {
            if (readBytes(link.target) != link.bytes)
                fail(QStringLiteral("the save wrote through the link \"%1\" into \"%2\"")
                         .arg(link.path, link.target));
            const QFileInfo now(link.path);
            if (now.isSymLink()) {
                if (now.symLinkTarget() != link.target)
                    fail(QStringLiteral("the link \"%1\" points elsewhere now").arg(link.path));
            } else if (now.isFile()) {
                ++replaced;
            } else {
                fail(QStringLiteral("\"%1\" is gone").arg(link.path));
            }
        }
        if (replaced == 0)
            fail(QStringLiteral("the save replaced none of the links"));
        QStringList added = filesBelow(m_folder);
        for (const QString &before : filesBefore)
            added.removeAll(before);
        for (const QString &file : std::as_const(added)) {
            if (QFileInfo(file).fileName().startsWith(QLatin1Char('.')))
                fail(QStringLiteral("a temporary file was left: \"%1\"").arg(file));
        }
    }

private:
    struct Link
    {
        QString path;
        QString target;
        QByteArray bytes;
    };
    QString m_folder;
    QList<Link> m_links;
};

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::HostileFile)
