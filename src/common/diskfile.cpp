#include "common/diskfile.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/nativename.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskFile {

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A file descriptor closed when it goes.
class Handle
{
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    ~Handle() { reset(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    int fd() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

qint64 modifiedNs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A name as the caller gave it, and the file it stands for once every link of its
// last part is followed: the file a read takes and a save replaces.
struct Resolved
{
    QByteArray name;   // as found (case matched)
    QByteArray target; // the file itself
    bool link = false; // `name` is a symbolic link
    int code = 0;      // 0: `target` exists (st holds it); else errno (ENOENT: no such file, ELOOP)
    struct stat st
    {
    };

    bool exists() const { return code == 0; }
    bool dangling() const { return link && code == ENOENT; }
};

Resolved resolve(const QByteArray &name)
{
    Resolved found;
    found.name = name;
    QByteArray current = name;
    // As many links as the system itself follows in a path.
    for (int hop = 0; hop < 40; ++hop) {
        if (::lstat(current.constData(), &found.st) != 0) {
            found.code = errno;
            found.target = current;
            return found;
        }
        if (!S_ISLNK(found.st.st_mode)) {
            found.target = current;
            return found;
        }
        found.link = true;
        QByteArray destination(4096, Qt::Uninitialized);
        const ssize_t length =
            ::readlink(current.constData(), destination.data(), size_t(destination.size()));
        if (length < 0) {
            found.code = errno;
            found.target = current;
            return found;
        }
        destination.truncate(length);
        current = destination.startsWith('/') ? destination : folderOf(current) + '/' + destination;
    }
    found.code = ELOOP;
    found.target = current;
    return found;
}

QString decoded(const QByteArray &path)
{
    return NativeName::decode(path);
}

// Why `path` cannot be written: a link is named with the file it points to.
QString writeError(const QString &path, const Resolved &found, const QString &reason)
{
    if (!found.link)
        return CommonMessages::text(CommonMessages::cannotWrite).arg(shownPath(path), reason);
    return CommonMessages::text(CommonMessages::cannotWriteLink)
        .arg(shownPath(path), shownPath(QDir::cleanPath(decoded(found.target))), reason);
}

// The reason a file cannot be read: missing, a link to nothing, a loop.
QString unreadable(const Resolved &found)
{
    if (found.dangling())
        return CommonMessages::text(CommonMessages::linkToNothing)
            .arg(shownPath(QDir::cleanPath(decoded(found.target))));
    return systemReason(found.code);
}

QString tooLarge(qint64 maxBytes)
{
    return CommonMessages::text(CommonMessages::fileTooLarge).arg(maxBytes / (1024 * 1024));
}

// Reads what the descriptor holds, piece by piece, into `take`; refuses a file that
// grew past `maxBytes` while it was read.
bool readPieces(int fd, qint64 maxBytes, QString *reason, const Sink &take, QCryptographicHash *hash,
                qint64 *total)
{
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    *total = 0;
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), size_t(piece.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            *reason = systemReason(errno);
            return false;
        }
        if (got == 0)
            return true;
        *total += got;
        if (*total > maxBytes) {
            *reason = tooLarge(maxBytes);
            return false;
        }
        if (hash)
            hash->addData(QByteArrayView(piece.constData(), got));
        if (take)
            take(piece.constData(), qsizetype(got));
    }
}

// Opens `path` for reading. Refuses, with the reason, what is not a plain file
// (looked at on the opened file, so that nothing can be swapped in between) and a
// file larger than `maxBytes`. Opening does not wait: a FIFO with no writer would
// otherwise hold the tool until someone writes into it.
int openPlainFile(const QByteArray &path, qint64 maxBytes, struct stat *opened, QString *reason)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = systemReason(errno);
        return -1;
    }
    if (::fstat(fd, opened) != 0)
        *reason = systemReason(errno);
    else if (S_ISDIR(opened->st_mode))
        *reason = CommonMessages::text(CommonMessages::isFolder);
    else if (!S_ISREG(opened->st_mode))
        *reason = CommonMessages::text(CommonMessages::notPlainFile);
    else if (opened->st_size > maxBytes)
        *reason = tooLarge(maxBytes);
    else
        return fd;
    ::close(fd);
    return -1;
}

QByteArray hashOf(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Whether the file `found` names is still the one `record` describes.
bool sameAsRecord(const Resolved &found, const FileRecord &record)
{
    switch (record.state) {
    case FileRecord::State::Unknown:
        return true;
    case FileRecord::State::Missing:
        return !found.exists() && !found.link;
    case FileRecord::State::NotRead:
        return false;
    case FileRecord::State::Whole:
        break;
    }
    if (!found.exists() || !S_ISREG(found.st.st_mode) || found.st.st_size != record.size)
        return false;
    // Same size: the bytes decide (a tool that rewrote the same bytes changed nothing).
    struct stat opened
    {
    };
    QString reason;
    const Handle file(openPlainFile(found.target, record.size, &opened, &reason));
    if (file.fd() < 0)
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    qint64 total = 0;
    return readPieces(file.fd(), record.size, &reason, nullptr, &hash, &total) && total == record.size &&
           hash.result() == record.hash;
}

bool isReadOnly(const Resolved &found)
{
    const uid_t self = ::geteuid();
    if (self == 0)
        return (found.st.st_mode & 0222) == 0;
    if (self == found.st.st_uid)
        return (found.st.st_mode & S_IWUSR) == 0;
    return ::faccessat(AT_FDCWD, found.target.constData(), W_OK, AT_EACCESS) != 0;
}

// Temporary files of our writes: ".zorbit-", twelve letters or digits, ".tmp". No
// format's file list takes them, and nothing else in a cabinet is named so.
const QLatin1String temporaryPrefix(".zorbit-");
const QLatin1String temporarySuffix(".tmp");
constexpr int temporaryLetters = 12;

// Removes the temporary files that writes which never ended (a tool killed, a
// machine switched off) left in `folder`: names of our own pattern alone. A write
// keeps its file locked until the file is renamed into place, so that the file of
// a write still going on, by another tool or another program, is left alone. A
// folder is looked at once: the first time a program writes into it.
void removeStaleTemporaries(const QByteArray &folder)
{
    static QMutex mutex;
    static QSet<QByteArray> seen;
    {
        const QMutexLocker locker(&mutex);
        struct stat st
        {
        };
        if (::stat(folder.constData(), &st) != 0)
            return;
        // The name too: a folder removed and another made may take its number.
        const QByteArray key = QByteArray::number(quint64(st.st_dev)) + ':' +
                               QByteArray::number(quint64(st.st_ino)) + ':' + folder;
        if (seen.contains(key))
            return;
        seen.insert(key);
    }
    const QString folderName = decoded(folder);
    for (const QString &name : NativeName::entries(folderName)) {
        if (!isTemporaryName(name))
            continue;
        const QByteArray path = folder + '/' + NativeName::encode(name);
        const Handle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened
        {
        };
        struct stat named
        {
        };
        if (file.fd() >= 0 && ::fstat(file.fd(), &opened) == 0 && S_ISREG(opened.st_mode) &&
            ::flock(file.fd(), LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(path.constData());
    }
}

// Creates a new temporary file in `folder`, under a name no other file has, without
// following a link of that name, and locks it. -1, with errno's code, when it cannot.
int createTemporary(const QByteArray &folder, QByteArray *path, int *code)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    *code = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = QByteArray(temporaryPrefix.data(), temporaryPrefix.size());
        for (int i = 0; i < temporaryLetters; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        name += QByteArray(temporarySuffix.data(), temporarySuffix.size());
        *path = folder + '/' + name;
        const int fd = ::open(path->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            *code = errno;
            if (*code == EEXIST)
                continue;
            return -1;
        }
        // Locked until the rename. A file system without locks leaves it unlocked;
        // the cleaning then leaves it alone too.
        ::flock(fd, LOCK_EX);
        // A cleaning that took the file between its creation and the lock removed
        // it: another name then.
        struct stat opened
        {
        };
        struct stat named
        {
        };
        if (::fstat(fd, &opened) == 0 && ::lstat(path->constData(), &named) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

// Writes every byte at `offset` on; a disk that fills up takes part of a write and
// refuses the rest on the next call, so a short write is followed up. 0 or errno.
int writeAll(int fd, const QByteArray &bytes, qint64 offset = -1)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written =
            offset < 0 ? ::write(fd, data, size_t(left)) : ::pwrite(fd, data, size_t(left), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        data += written;
        left -= written;
        if (offset >= 0)
            offset += written;
    }
    return 0;
}

// Some file systems (network shares among them) report a full disk only when the
// data is flushed to it; some cannot flush at all, which is no failure.
int flushed(int fd)
{
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// The locks this program holds, by folder, each with the count of its holders.
struct HeldLock
{
    int fd = -1;
    int count = 0;
};
QMutex &locksMutex()
{
    static QMutex mutex;
    return mutex;
}
QHash<QByteArray, HeldLock> &heldLocks()
{
    static QHash<QByteArray, HeldLock> locks;
    return locks;
}

} // namespace

bool isTemporaryName(const QString &name)
{
    if (name.size() != temporaryPrefix.size() + temporaryLetters + temporarySuffix.size() ||
        !name.startsWith(temporaryPrefix) || !name.endsWith(temporarySuffix))
        return false;
    const QStringView letters = QStringView(name).mid(temporaryPrefix.size(), temporaryLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

bool read(const QString &path, qint64 maxBytes, const Sink &take, QString *error, FileRecord *record)
{
    const QString foundName = FrontEndPath::findCaseInsensitive(path);
    const Resolved found = resolve(NativeName::encode(foundName));
    FileRecord seen;
    seen.path = path;
    seen.file = decoded(found.target);
    if (found.link)
        seen.link = foundName;
    QString reason;
    auto fail = [&](FileRecord::State state) {
        seen.state = state;
        seen.reason = reason;
        if (record)
            *record = seen;
        if (error)
            *error = CommonMessages::text(CommonMessages::cannotOpen).arg(shownPath(path), reason);
        return false;
    };
    if (!found.exists()) {
        reason = unreadable(found);
        return fail(found.code == ENOENT && !found.link ? FileRecord::State::Missing
                                                        : FileRecord::State::NotRead);
    }
    struct stat opened
    {
    };
    const Handle file(openPlainFile(found.target, maxBytes, &opened, &reason));
    if (file.fd() < 0)
        return fail(FileRecord::State::NotRead);
    std::unique_ptr<QCryptographicHash> hash;
    if (record)
        hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha1);
    qint64 total = 0;
    if (!readPieces(file.fd(), maxBytes, &reason, take, hash.get(), &total))
        return fail(FileRecord::State::NotRead);
    if (record) {
        seen.state = FileRecord::State::Whole;
        seen.device = quint64(opened.st_dev);
        seen.inode = quint64(opened.st_ino);
        seen.size = total;
        seen.modifiedNs = modifiedNs(opened);
        seen.hash = hash->result();
        *record = seen;
    }
    return true;
}

bool readOpen(int fd, const QString &name, qint64 maxBytes, const Sink &take, QString *error)
{
    QString reason;
    qint64 total = 0;
    if (readPieces(fd, maxBytes, &reason, take, nullptr, &total))
        return true;
    if (error)
        *error = CommonMessages::text(CommonMessages::cannotOpen).arg(name, reason);
    return false;
}

bool unchangedSince(const FileRecord &record)
{
    if (record.state == FileRecord::State::Unknown)
        return true;
    return sameAsRecord(resolve(NativeName::encode(FrontEndPath::findCaseInsensitive(record.path))), record);
}

// One file of a batch, from its checks to its place.
struct SaveBatch::Staged
{
    enum class Mode
    {
        Rename,  // the new file is renamed over the target
        InPlace, // the target is rewritten: it has other hard links, or an owner a new file cannot have
        Stream,  // a device or FIFO named by the user, written through
    };

    ~Staged()
    {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
    }

    QString path;         // as named
    Resolved found;       // what the target was when staged
    QByteArray bytes;     // kept for a write in place or through a stream
    QByteArray temporary; // our new file beside the target, until it is renamed
    Handle file;          // of the temporary, locked
    Mode mode = Mode::Rename;
    bool flush = true;
    FileRecord *record = nullptr;
    QString linkName; // the link the target was reached through
    FolderLock lock;
};

SaveBatch::SaveBatch() = default;
SaveBatch::~SaveBatch() = default;

QStringList SaveBatch::paths() const
{
    QStringList paths;
    for (const auto &staged : m_staged)
        paths.append(staged->path);
    return paths;
}

bool SaveBatch::stage(const QString &path, const QByteArray &bytes, QString *error, FileRecord *record,
                      const SaveRules &rules)
{
    auto staged = std::make_shared<Staged>();
    staged->path = path;
    staged->bytes = bytes;
    staged->flush = rules.flush;
    staged->record = record;
    const QString foundName = rules.exactName ? path : FrontEndPath::findCaseInsensitive(path);
    // No other writer of the suite saves in this folder between the check and the rename.
    QString lockError;
    if (!staged->lock.lock(foundName, &lockError)) {
        if (error)
            *error = lockError;
        if (record)
            record->refused = FileRecord::Refusal::Other;
        return false;
    }
    staged->found = resolve(NativeName::encode(foundName));
    const Resolved &found = staged->found;
    if (found.link)
        staged->linkName = foundName;

    auto refuse = [&](FileRecord::Refusal refusal, const QString &reason) {
        if (record)
            record->refused = refusal;
        if (error)
            *error = writeError(path, found, reason);
        return false;
    };

    if (found.code == ELOOP || (!found.exists() && found.code != ENOENT))
        return refuse(FileRecord::Refusal::Other, systemReason(found.code));
    if (found.dangling())
        return refuse(FileRecord::Refusal::Other, unreadable(found));
    const bool exists = found.exists();
    if (exists && S_ISDIR(found.st.st_mode))
        return refuse(FileRecord::Refusal::Other, CommonMessages::text(CommonMessages::folderInTheWay));
    if (exists && !S_ISREG(found.st.st_mode)) {
        // Never renamed over nor removed: a device, a FIFO, a socket is not a file of
        // the cabinet. One the user named as an output takes the bytes as a stream.
        if (!rules.stream || S_ISSOCK(found.st.st_mode))
            return refuse(FileRecord::Refusal::Other, CommonMessages::text(CommonMessages::notPlainFile));
        staged->mode = Staged::Mode::Stream;
        if (record)
            record->refused = FileRecord::Refusal::None;
        m_staged.append(staged);
        return true;
    }

    // What was read of the file decides whether it may be replaced. A record of
    // another file (a save under a new name) says nothing of this one.
    if (record && record->state != FileRecord::State::Unknown && !rules.overwrite &&
        QDir::cleanPath(record->file).compare(QDir::cleanPath(decoded(found.target)), Qt::CaseInsensitive) ==
            0) {
        if (record->state == FileRecord::State::NotRead)
            return refuse(FileRecord::Refusal::NotReadWhole,
                          CommonMessages::text(CommonMessages::notReadWhole).arg(record->reason));
        if (!sameAsRecord(found, *record))
            return refuse(FileRecord::Refusal::ChangedOnDisk,
                          CommonMessages::text(CommonMessages::changedOnDisk));
    }
    if (exists && isReadOnly(found) && !rules.force)
        return refuse(FileRecord::Refusal::ReadOnly, CommonMessages::text(CommonMessages::readOnly));

    const QByteArray folder = folderOf(found.target);
    removeStaleTemporaries(folder);
    int code = 0;
    staged->file.reset(createTemporary(folder, &staged->temporary, &code));
    if (staged->file.fd() < 0) {
        staged->temporary.clear();
        return refuse(FileRecord::Refusal::Other, systemReason(code));
    }
    auto abandon = [&](int failure) { return refuse(FileRecord::Refusal::Other, systemReason(failure)); };
    const int fd = staged->file.fd();
    if (exists) {
        // The new file is the old one's: same owner, group and rights. When the owner
        // cannot be given to a new file (it is another user's, and this is not root),
        // or other names share the file, the file itself is rewritten instead.
        if ((found.st.st_uid != ::geteuid() || found.st.st_gid != ::getegid()) &&
            ::fchown(fd, found.st.st_uid, found.st.st_gid) != 0)
            staged->mode = Staged::Mode::InPlace;
        if (found.st.st_nlink > 1)
            staged->mode = Staged::Mode::InPlace;
        if (::fchmod(fd, found.st.st_mode & 07777) != 0 && staged->mode == Staged::Mode::Rename)
            return abandon(errno);
    }
    // The new bytes go beside the target first, also for a write in place: the disk
    // shows there that it takes them, before the file itself is touched.
    if (const int failed = writeAll(fd, bytes))
        return abandon(failed);
    if (rules.flush || staged->mode == Staged::Mode::InPlace) {
        if (const int failed = flushed(fd))
            return abandon(failed);
    }
    if (record)
        record->refused = FileRecord::Refusal::None;
    m_staged.append(staged);
    return true;
}

bool SaveBatch::commit(QString *error)
{
    for (const auto &staged : std::as_const(m_staged)) {
        auto fail = [&](int code) {
            if (staged->record)
                staged->record->refused = FileRecord::Refusal::Other;
            if (error)
                *error = writeError(staged->path, staged->found, systemReason(code));
            return false;
        };
        const QByteArray &target = staged->found.target;
        struct stat written
        {
        };
        switch (staged->mode) {
        case Staged::Mode::Stream: {
            // As the shell opens an output: no file made, nothing cut off; a FIFO waits
            // for its reader.
            const Handle out(::open(target.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
            if (out.fd() < 0)
                return fail(errno);
            if (const int failed = writeAll(out.fd(), staged->bytes))
                return fail(failed);
            continue;
        }
        case Staged::Mode::Rename:
            if (::fstat(staged->file.fd(), &written) != 0)
                return fail(errno);
            if (::rename(staged->temporary.constData(), target.constData()) != 0)
                return fail(errno);
            staged->temporary.clear();
            break;
        case Staged::Mode::InPlace: {
            // The space the new bytes need was shown free and is given back for them.
            ::unlink(staged->temporary.constData());
            staged->temporary.clear();
            staged->file.reset();
            const Handle file(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
            if (file.fd() < 0)
                return fail(errno);
            if (::fstat(file.fd(), &written) != 0)
                return fail(errno);
            if (written.st_dev != staged->found.st.st_dev || written.st_ino != staged->found.st.st_ino)
                return fail(EBUSY);
            QByteArray old;
            QString reason;
            qint64 total = 0;
            if (!readPieces(
                    file.fd(), qint64(1) << 30, &reason,
                    [&old](const char *data, qsizetype size) { old.append(data, size); }, nullptr, &total))
                return fail(EFBIG);
            int failed = writeAll(file.fd(), staged->bytes, 0);
            if (!failed && ::ftruncate(file.fd(), off_t(staged->bytes.size())) != 0)
                failed = errno;
            if (!failed && staged->flush)
                failed = flushed(file.fd());
            if (failed) {
                // What was there goes back: it fits where it was.
                if (writeAll(file.fd(), old, 0) != 0 || ::ftruncate(file.fd(), off_t(old.size())) != 0 ||
                    flushed(file.fd()) != 0) {
                    if (staged->record)
                        staged->record->refused = FileRecord::Refusal::Other;
                    if (error)
                        *error = writeError(
                            staged->path, staged->found,
                            CommonMessages::text(CommonMessages::notPutBack).arg(systemReason(failed)));
                    return false;
                }
                return fail(failed);
            }
            ::fstat(file.fd(), &written);
            break;
        }
        }
        if (FileRecord *record = staged->record) {
            record->state = FileRecord::State::Whole;
            record->reason.clear();
            record->path = staged->path;
            record->file = decoded(target);
            record->link = staged->linkName;
            record->device = quint64(written.st_dev);
            record->inode = quint64(written.st_ino);
            record->size = staged->bytes.size();
            record->modifiedNs = modifiedNs(written);
            record->hash = hashOf(staged->bytes);
            record->refused = FileRecord::Refusal::None;
        }
        staged->file.reset();
        staged->bytes.clear();
    }
    m_staged.clear();
    return true;
}

bool save(const QString &path, const QByteArray &bytes, QString *error, FileRecord *record,
          const SaveRules &rules)
{
    SaveBatch batch;
    return batch.stage(path, bytes, error, record, rules) && batch.commit(error);
}

FolderLock::FolderLock() = default;

FolderLock::~FolderLock()
{
    unlock();
}

bool FolderLock::lock(const QString &path, QString *error, int waitMs)
{
    unlock();
    const Resolved found = resolve(NativeName::encode(path));
    const QByteArray folder = folderOf(found.target);
    struct stat st
    {
    };
    // A folder that is not there has nothing to lock: the read or the save says why.
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return true;
    const QByteArray key =
        QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
    const QMutexLocker locker(&locksMutex());
    HeldLock &held = heldLocks()[key];
    if (held.count > 0) {
        ++held.count;
        m_key = key;
        return true;
    }
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        heldLocks().remove(key);
        return true;
    }
    for (int waited = 0;; waited += 50) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        // A file system without locks (some network shares) has no one to wait for.
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            heldLocks().remove(key);
            return true;
        }
        if (waited >= waitMs) {
            ::close(fd);
            heldLocks().remove(key);
            if (error)
                *error = CommonMessages::text(CommonMessages::folderBusy).arg(shownPath(decoded(folder)));
            return false;
        }
        QThread::msleep(50);
    }
    held.fd = fd;
    held.count = 1;
    m_key = key;
    return true;
}

void FolderLock::unlock()
{
    if (m_key.isEmpty())
        return;
    const QMutexLocker locker(&locksMutex());
    auto it = heldLocks().find(m_key);
    if (it != heldLocks().end() && --it->count <= 0) {
        ::close(it->fd);
        heldLocks().erase(it);
    }
    m_key.clear();
}

bool makeFolder(const QString &path, QString *error)
{
    if (QDir().mkpath(path))
        return true;
    if (error) {
        // The nearest part of the path that exists is the one in the way.
        QFileInfo existing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        while (!existing.exists() && !existing.isRoot())
            existing.setFile(existing.absolutePath());
        QString reason = CommonMessages::text(CommonMessages::folderNotMade);
        if (!existing.isDir())
            reason = systemReason(ENOTDIR);
        else if (::access(NativeName::encode(existing.absoluteFilePath()).constData(), W_OK) != 0)
            reason = systemReason(errno);
        *error = CommonMessages::text(CommonMessages::cannotMakeFolder).arg(shownPath(path), reason);
    }
    return false;
}

} // namespace DiskFile
