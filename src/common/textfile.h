#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every text file of a cabinet (configurations, lists, language files, layouts,
// LED files) is Windows-1252 with CR LF line ends, because the front end and the
// cabinets come from Windows. This is the one place that turns those bytes into
// text and back, and the one place that writes files, always whole and atomically.
namespace TextFile {

// Bytes of a cabinet file as text. Every byte round-trips, the five bytes that
// Windows-1252 leaves undefined included.
QString decode(const QByteArray &bytes);

// Text as Windows-1252 bytes. Fails, and names the first character that the code
// page cannot hold in *error, when there is one; `fileName` goes into the message.
bool encode(const QString &text, QByteArray *bytes, QString *error, const QString &fileName = {});

// Lines of a file's text: a line ends at LF, a CR just before that LF is dropped.
// A last line without LF still counts; an empty text has no lines.
QStringList splitLines(const QString &text);

// The bytes that `write` would store for these lines: each line followed by CR LF.
// A line that holds a line break itself is refused, so that no value can turn into
// two lines of the file.
bool encodeLines(const QStringList &lines, QByteArray *bytes, QString *error, const QString &fileName = {});

// Reads the lines of the file at `path`, found without regard to the case of its
// name. Returns false with the reason in *error when it cannot be read.
bool read(const QString &path, QStringList *lines, QString *error = nullptr);

// Writes the lines with CR LF, replacing the file of that name in whatever case it
// already has. Nothing is written when a line cannot be encoded; a write that fails
// leaves the previous file as it was.
bool write(const QString &path, const QStringList &lines, QString *error = nullptr);

// Writes raw bytes whole and atomically (same name rule as `write`).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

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
