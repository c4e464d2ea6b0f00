#pragma once

#include "common/filerecord.h"

#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QString>

// The one place where cabinet files meet the disk, below TextFile (which turns
// their bytes into lines). It decides, once for every tool and command, how a file
// is read and how it is replaced, the way long-trusted editors decide it:
//
// - A read keeps a FileRecord: read whole or not, and why; the file's identity and
//   a hash of its bytes; the link it came through.
// - A save names the record of what it replaces. It refuses to write over a file
//   that was not read whole, or that changed since it was read (the window asks,
//   the command says so), and over a read-only file unless forced.
// - A symbolic link stays a link: the file it points to is replaced (a new file
//   beside it, renamed over it). A file with other hard links, or whose owner or
//   group a new file could not keep, is written in place after the disk has shown
//   that it takes the new bytes, and put back as it was when the write fails.
// - Owner, group and mode are kept. A device, a FIFO or a socket is never renamed
//   over or removed; an output that the user named may be written through as a
//   stream, as standard output is.
// - Temporary files carry a name of our own alone, and only those are cleaned.
namespace DiskFile {

// Receives the bytes of a file piece by piece, as they are read.
using Sink = std::function<void(const char *data, qsizetype size)>;

// Reads the file at `path` (found without regard to case, through links) into
// `take`. False, with "Cannot open file ...: reason" in *error, when it is missing,
// is a dangling link or a link loop, a folder, not a plain file, or larger than
// `maxBytes`. *record, when given, says what was read (Missing for no such file).
bool read(const QString &path, qint64 maxBytes, const Sink &take, QString *error,
          FileRecord *record = nullptr);

// The bytes of an open descriptor to its end (standard input, a pipe), at most
// `maxBytes`; `name` stands for it in the message.
bool readOpen(int fd, const QString &name, qint64 maxBytes, const Sink &take, QString *error);

// How a save may replace what is there.
struct SaveRules
{
    // The user has seen that the file changed on the disk, or could not be read,
    // and chose to write over it.
    bool overwrite = false;
    // A read-only file is replaced too (its mode stays read-only).
    bool force = false;
    // A device or a FIFO named by the user is written through as a stream, as
    // standard output is; otherwise it is refused as not a plain file.
    bool stream = false;
    // Wait until the file is on the disk before it takes the old one's place. A
    // batch of thousands of files waits once, with TextFile::FolderFlush.
    bool flush = true;
    // `path` is the name exactly (the caller matched its case already).
    bool exactName = false;
};

// Files replaced all together or not at all: each is checked and written beside its
// target first (stage), and only when every one is ready are they put in place
// (commit). A batch that is not committed leaves every file as it was.
class SaveBatch
{
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch &) = delete;
    SaveBatch &operator=(const SaveBatch &) = delete;

    // Checks that `path` may be replaced by `bytes` under `rules` and `record` (what
    // was read of it; null or Unknown: replace whatever is there), and writes the
    // new file beside it. False, with the message in *error and the refusal in
    // record->refused, when it may not or cannot; nothing is changed then.
    bool stage(const QString &path, const QByteArray &bytes, QString *error, FileRecord *record = nullptr,
               const SaveRules &rules = {});

    // Puts every staged file in place, in the order staged; each record then
    // describes the file as saved. False with the message when one cannot be put
    // in place (rare once staged: the files before it are in place, it and the
    // rest are not).
    bool commit(QString *error);

    // The paths staged, as they were named.
    QStringList paths() const;

private:
    struct Staged;
    QList<std::shared_ptr<Staged>> m_staged;
};

// Replaces one file: a batch of one.
bool save(const QString &path, const QByteArray &bytes, QString *error, FileRecord *record = nullptr,
          const SaveRules &rules = {});

// Whether the file at `path` is still what `record` says was read: same bytes, or
// still missing. A window asks before saving over a file for which this is false.
bool unchangedSince(const FileRecord &record);

// The lock of a read-modify-write: while it is held, no other tool or command of
// the suite saves a file in that folder, so that an update made between the read
// and the save of another is never lost. The lock is on the folder of the file
// itself (links followed) and goes with the lock, or with the process.
class FolderLock
{
public:
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Locks the folder of `path`, waiting up to `waitMs` for another holder to let
    // go. False, with the reason, when it stays held. Locking a folder this
    // program holds already only counts it.
    bool lock(const QString &path, QString *error, int waitMs = 10000);
    void unlock();

private:
    QByteArray m_key;
};

// Makes the folder `path` with its parents; the system's reason when it cannot.
bool makeFolder(const QString &path, QString *error);

// Whether `name` is a temporary file of our own naming (`.zorbit-XXXXXXXXXXXX.tmp`).
bool isTemporaryName(const QString &name);

} // namespace DiskFile
