#pragma once

#include "common/diskfile.h"
#include "common/filerecord.h"

#include <functional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Every text file of a cabinet (configurations, lists, language files, layouts,
// LED files) is Windows-1252 with CR LF line ends, because the front end and the
// cabinets come from Windows. This is the one place that turns those bytes into
// text and back, and the one way in and out of files for every format: through
// DiskFile, which decides how a file is read and replaced.
namespace TextFile {

// Largest file a reader takes: no cabinet text file comes near it, and a reader
// keeps the file's lines in memory. MAME's list, streamed, is not read here.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
// Most lines a reader takes: a file of blank lines under maxFileBytes would
// otherwise take gigabytes as a list of lines. The largest game lists and category
// files hold tens of thousands.
constexpr qsizetype maxLines = 2'000'000;

// What a read found that the lines themselves do not show.
struct ReadNotes
{
    // The file began with a UTF-8 byte-order mark, which an editor adds and the
    // front end does not expect; it is not part of the first line.
    bool byteOrderMark = false;
};

// The note a tool shows for a file read with these notes, or an empty string.
QString note(const ReadNotes &notes, const QString &path);

// Bytes of a cabinet file as text. Every byte round-trips, the five bytes that
// Windows-1252 leaves undefined included.
QString decode(QByteArrayView bytes);

// Text as Windows-1252 bytes. Fails, and names the first character that the code
// page cannot hold in *error, when there is one; `fileName` goes into the message.
bool encode(const QString &text, QByteArray *bytes, QString *error, const QString &fileName = {});

// As encode, the bytes added at the end of *bytes, which a refusal leaves as it was:
// a file of many lines goes into one buffer.
bool encodeAppend(const QString &text, QByteArray *bytes, QString *error, const QString &fileName = {});

// Lines of a file's text. A line ends at CR LF, at LF or at CR alone, as the front
// end splits them. A last line without a line end still counts; an empty text has
// no lines.
QStringList splitLines(const QString &text);

// Receives the bytes of one line, without its line end.
using LineSink = std::function<void(QByteArrayView line)>;

// Gives `line` the bytes of each line of `bytes` in turn, split as decodeLines
// splits them, for a format whose lines are bytes before they are text (a
// scrambled layout).
void splitLines(QByteArrayView bytes, const LineSink &line, ReadNotes *notes = nullptr);

// The lines of a file's bytes, by the rules of `read`: decoded, split as
// splitLines splits, a UTF-8 byte-order mark at the start left out.
QStringList decodeLines(const QByteArray &bytes, ReadNotes *notes = nullptr);

// The bytes that `write` would store for these lines: each line followed by CR LF.
// A line that holds a line break itself is refused, so that no value can turn into
// two lines of the file.
bool encodeLines(const QStringList &lines, QByteArray *bytes, QString *error, const QString &fileName = {});

// Reads the lines of the file at `path`, found without regard to the case of its
// name. Returns false with the reason in *error when it cannot be read: it is
// missing, it is a folder, it is not a plain file (a FIFO, a device; nothing waits
// for one), it is larger than maxFileBytes or holds more than maxLines lines, or it
// is UTF-16 or UTF-32 text (a byte-order mark of theirs, or NUL bytes in place of
// letters). A symbolic link is read through. *record, when given, keeps what the
// read saw, for the save that will replace the file (see DiskFile).
bool read(const QString &path, QStringList *lines, QString *error = nullptr, ReadNotes *notes = nullptr,
          FileRecord *record = nullptr);

// The bytes of the file at `path` (found as `read` finds it), with the same
// refusals and a limit of `maxBytes`: a picture or a file copied as it is.
bool readBytes(const QString &path, QByteArray *bytes, QString *error = nullptr,
               qint64 maxBytes = maxFileBytes, FileRecord *record = nullptr);

// The bytes of an open descriptor read to its end (standard input, a pipe), with
// the limit of `maxBytes`; `name` stands for it in the message.
bool readOpen(int fd, const QString &name, QByteArray *bytes, QString *error = nullptr,
              qint64 maxBytes = maxFileBytes);

// Whether the first bytes of a file are UTF-16 or UTF-32 text: a byte-order mark
// of theirs, or NUL bytes in place of every other letter.
bool isWideText(QByteArrayView head);

// Writes the lines with CR LF, replacing the file of that name in whatever case it
// already has. Nothing is written when a line cannot be encoded; a write that fails
// leaves the previous file as it was. `record` names what was read of the file, and
// the rules what the save may replace: DiskFile says how a file is replaced (whole
// and atomically, links kept, owner and mode kept, never over a file that was not
// read whole or changed since).
bool write(const QString &path, const QStringList &lines, QString *error = nullptr,
           FileRecord *record = nullptr, const DiskFile::SaveRules &rules = {});

// Writes raw bytes whole and atomically (same rules as `write`).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                FileRecord *record = nullptr, const DiskFile::SaveRules &rules = {});

// Stages the lines into `batch`, to be saved with the batch's other files or not at
// all (DiskFile::SaveBatch).
bool stage(DiskFile::SaveBatch &batch, const QString &path, const QStringList &lines,
           QString *error = nullptr, FileRecord *record = nullptr, const DiskFile::SaveRules &rules = {});

// Makes the folder `path` with its parents. When it cannot, `error` says why in the
// system's words ("Not a directory" for a file in the way, "Read-only file system").
bool makeFolder(const QString &path, QString *error = nullptr);

// As `write`, for a name the caller has already matched against its folder without
// regard to case (no search of the folder), and without waiting for the disk: a
// generation of tens of thousands of game files lists its folder once and waits
// for the disk once, with a FolderFlush, instead of once a file.
bool writeExact(const QString &path, const QStringList &lines, QString *error = nullptr);

// Made before writing many files into a folder with writeExact; flush() then waits
// until they are all on the disk, and fails, with the reason, when the disk
// refused some of them since (a network share that filled up).
class FolderFlush
{
public:
    explicit FolderFlush(const QString &folder);
    ~FolderFlush();
    FolderFlush(const FolderFlush &) = delete;
    FolderFlush &operator=(const FolderFlush &) = delete;

    bool flush(QString *error = nullptr);

private:
    QString m_folder;
    int m_handle = -1;
};

} // namespace TextFile
