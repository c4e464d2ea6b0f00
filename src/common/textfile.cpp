#include "common/textfile.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/wholenumber.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Windows-1252 is Latin-1 but for 0x80-0x9F. The five bytes it leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number, as Windows itself reads them, so that every byte of a file comes back.
// A table of our own rather than a system converter: a layout is read and written
// line by line, and a converter costs far more to open than a line to convert.
constexpr char16_t highHalf[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte that holds `c`, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (highHalf[i] == c)
            return 0x80 + i;
    }
    return -1;
}

// The character that starts at `at`, whole: a character outside the Basic
// Multilingual Plane is two halves in a QString.
QString describe(const QString &text, qsizetype at)
{
    const QChar first = text.at(at);
    char32_t code = first.unicode();
    qsizetype length = 1;
    if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(first, text.at(at + 1));
        length = 2;
    }
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(text.mid(at, length), QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// The reason a file larger than `maxBytes` is not read.
QString tooLarge(qint64 maxBytes)
{
    return CommonMessages::text(CommonMessages::fileTooLarge).arg(maxBytes / (1024 * 1024));
}

QString quoted(const QString &fileName)
{
    return fileName.isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(fileName));
}

// Writes the bytes of `text` from `out` on, one a character; returns the index of
// the first character the code page cannot hold, or -1 when every one was written.
qsizetype encodeInto(QStringView text, char *out)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int byte = byteOf(text.at(at).unicode());
        if (byte < 0)
            return at;
        out[at] = char(byte);
    }
    return -1;
}

// The index of the first character of `text` that the code page cannot hold, or -1
// with the bytes in *bytes.
qsizetype encodeOrFind(const QString &text, QByteArray *bytes)
{
    QByteArray encoded(text.size(), Qt::Uninitialized);
    const qsizetype bad = encodeInto(text, encoded.data());
    if (bad < 0)
        *bytes = std::move(encoded);
    return bad;
}

QString characterRefused(const QString &place, const QString &text, qsizetype bad)
{
    return CommonMessages::at(
        place, CommonMessages::text(CommonMessages::characterNotStored).arg(describe(text, bad)));
}

// The text of the bytes from `from` to `to`, in a string of that size exactly: a
// file of many short lines is mostly strings.
QString decoded(const char *from, const char *to)
{
    QString text(to - from, Qt::Uninitialized);
    QChar *out = text.data();
    for (const char *c = from; c < to; ++c) {
        const auto byte = uchar(*c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? highHalf[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// Turns a file's bytes, given in pieces as they are read, into the bytes of its
// lines: the whole file is never held as bytes or as one text beside its lines.
class LineSplitter
{
public:
    explicit LineSplitter(const LineSink &line) : m_line(line) {}

    void add(const char *data, qsizetype size)
    {
        if (m_started)
            return split(data, data + size);
        if (!m_head.isEmpty()) {
            // The first bytes came in pieces too short to tell.
            m_head.append(data, size);
            const QByteArray head = std::exchange(m_head, QByteArray());
            return add(head.constData(), head.size());
        }
        // Every mark at the start is left out: an editor may add one to a file that
        // had one, and a mark kept as the first line's letters would be written
        // back at the start of the file, and read as a mark, losing them.
        while (QByteArrayView(data, size).startsWith(byteOrderMark)) {
            m_notes.byteOrderMark = true;
            data += byteOrderMark.size();
            size -= byteOrderMark.size();
        }
        if (size < byteOrderMark.size() && byteOrderMark.startsWith(QByteArrayView(data, size))) {
            m_head.append(data, size); // a mark yet, or the start of the first line
            return;
        }
        m_started = true;
        split(data, data + size);
    }

    void finish(ReadNotes *notes)
    {
        if (!m_started) {
            m_started = true;
            const QByteArray head = std::exchange(m_head, QByteArray());
            split(head.constData(), head.constEnd());
        }
        if (m_open)
            m_line(m_pending);
        if (notes)
            *notes = m_notes;
    }

private:
    static constexpr QByteArrayView byteOrderMark{"\xEF\xBB\xBF"};

    void split(const char *from, const char *end)
    {
        if (m_afterCr && from < end) {
            // A CR at the end of the last piece: this piece says whether an LF follows.
            m_afterCr = false;
            if (*from == '\n')
                ++from;
        }
        while (from < end) {
            const char *stop = from;
            while (stop < end && *stop != '\n' && *stop != '\r')
                ++stop;
            if (stop == end) {
                m_pending.append(from, end - from);
                m_open = true;
                return;
            }
            endLine(from, stop);
            from = stop + 1;
            if (*stop == '\r' && from == end)
                m_afterCr = true;
            else if (*stop == '\r' && *from == '\n')
                ++from;
        }
    }

    void endLine(const char *from, const char *to)
    {
        if (!m_open) {
            m_line(QByteArrayView(from, to));
            return;
        }
        m_pending.append(from, to - from);
        m_line(m_pending);
        m_pending.clear();
        m_open = false;
    }

    const LineSink &m_line;
    ReadNotes m_notes;
    QByteArray m_head;    // the first bytes, until they show whether a byte-order mark opens the file
    QByteArray m_pending; // the bytes of a line that a piece ended in the middle of
    bool m_started = false;
    bool m_open = false;    // m_pending holds a line begun
    bool m_afterCr = false; // the last piece ended with a CR
};

// Lines of text from the bytes of each line.
LineSink appendingTo(QStringList *lines)
{
    return [lines](QByteArrayView line) { lines->append(decoded(line.cbegin(), line.cend())); };
}

} // namespace

QString decode(QByteArrayView bytes)
{
    return decoded(bytes.cbegin(), bytes.cend());
}

bool encode(const QString &text, QByteArray *bytes, QString *error, const QString &fileName)
{
    const qsizetype bad = encodeOrFind(text, bytes);
    if (bad < 0)
        return true;
    if (error)
        *error = characterRefused(quoted(fileName), text, bad);
    return false;
}

bool encodeAppend(const QString &text, QByteArray *bytes, QString *error, const QString &fileName)
{
    const qsizetype start = bytes->size();
    bytes->resize(start + text.size());
    const qsizetype bad = encodeInto(text, bytes->data() + start);
    if (bad < 0)
        return true;
    bytes->resize(start);
    if (error)
        *error = characterRefused(quoted(fileName), text, bad);
    return false;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        lines.append(text.mid(start, end - start));
        if (end < text.size() && text.at(end) == QLatin1Char('\r') && end + 1 < text.size() &&
            text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return lines;
}

void splitLines(QByteArrayView bytes, const LineSink &line, ReadNotes *notes)
{
    LineSplitter splitter(line);
    splitter.add(bytes.constData(), bytes.size());
    splitter.finish(notes);
}

QStringList decodeLines(const QByteArray &bytes, ReadNotes *notes)
{
    QStringList lines;
    splitLines(bytes, appendingTo(&lines), notes);
    return lines;
}

QString note(const ReadNotes &notes, const QString &path)
{
    if (!notes.byteOrderMark)
        return {};
    return CommonMessages::text(CommonMessages::byteOrderMark).arg(QDir::toNativeSeparators(path));
}

bool encodeLines(const QStringList &lines, QByteArray *bytes, QString *error, const QString &fileName)
{
    QByteArray all;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // A refusal names the line, and the setting of a `KEY=value` line, so that
        // the user finds what to change.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        auto place = [&](qsizetype at) {
            const QString key = equals > 0 && at > equals ? line.left(equals) : QString();
            return WholeNumber::place(fileName, int(i + 1), key);
        };
        const qsizetype lineBreak =
            std::max(line.indexOf(QLatin1Char('\n')), line.indexOf(QLatin1Char('\r')));
        if (lineBreak >= 0) {
            if (error)
                *error = CommonMessages::at(
                    place(lineBreak), CommonMessages::text(CommonMessages::lineBreak).arg(line.simplified()));
            return false;
        }
        QByteArray encoded;
        const qsizetype bad = encodeOrFind(line, &encoded);
        if (bad >= 0) {
            if (error)
                *error = characterRefused(place(bad), line, bad);
            return false;
        }
        all += encoded;
        all += "\r\n";
    }
    *bytes = std::move(all);
    return true;
}

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A file descriptor closed when it goes.
class Handle
{
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    ~Handle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Opens `found` for reading. Refuses, with the reason, what is not a plain file
// (looked at on the opened file, so that nothing can be swapped in between) and a
// file larger than `maxBytes`. Opening does not wait: a FIFO with no writer would
// otherwise hold the tool until someone writes into it.
int openPlainFile(const QString &found, qint64 maxBytes, QString *reason)
{
    const int fd = ::open(QFile::encodeName(found).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = systemReason(errno);
        return -1;
    }
    struct stat opened
    {
    };
    if (::fstat(fd, &opened) != 0)
        *reason = systemReason(errno);
    else if (S_ISDIR(opened.st_mode))
        *reason = CommonMessages::text(CommonMessages::isFolder);
    else if (!S_ISREG(opened.st_mode))
        *reason = CommonMessages::text(CommonMessages::notPlainFile);
    else if (opened.st_size > maxBytes)
        *reason = tooLarge(maxBytes);
    else
        return fd;
    ::close(fd);
    return -1;
}

// Reads what the file holds, piece by piece, into `take`; refuses a file that grew
// past `maxBytes` while it was read.
template <typename Take> bool readPieces(int fd, qint64 maxBytes, QString *reason, Take take)
{
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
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
        total += got;
        if (total > maxBytes) {
            *reason = tooLarge(maxBytes);
            return false;
        }
        take(piece.constData(), qsizetype(got));
    }
}

template <typename Take> bool readFile(const QString &path, qint64 maxBytes, QString *error, Take take)
{
    const QString found = FrontEndPath::findCaseInsensitive(path);
    QString reason;
    const Handle file(openPlainFile(found, maxBytes, &reason));
    if (file.fd() < 0 || !readPieces(file.fd(), maxBytes, &reason, take)) {
        if (error)
            *error =
                CommonMessages::text(CommonMessages::cannotOpen).arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    return true;
}

} // namespace

bool read(const QString &path, QStringList *lines, QString *error, ReadNotes *notes)
{
    QStringList read;
    const LineSink line = appendingTo(&read);
    LineSplitter splitter(line);
    if (!readFile(path, maxFileBytes, error,
                  [&splitter](const char *data, qsizetype size) { splitter.add(data, size); }))
        return false;
    splitter.finish(notes);
    *lines = std::move(read);
    return true;
}

bool readBytes(const QString &path, QByteArray *bytes, QString *error, qint64 maxBytes)
{
    QByteArray read;
    if (!readFile(path, maxBytes, error,
                  [&read](const char *data, qsizetype size) { read.append(data, size); }))
        return false;
    *bytes = std::move(read);
    return true;
}

bool readOpen(int fd, const QString &name, QByteArray *bytes, QString *error, qint64 maxBytes)
{
    QByteArray read;
    QString reason;
    if (!readPieces(fd, maxBytes, &reason,
                    [&read](const char *data, qsizetype size) { read.append(data, size); })) {
        if (error)
            *error = CommonMessages::text(CommonMessages::cannotOpen).arg(name, reason);
        return false;
    }
    *bytes = std::move(read);
    return true;
}

bool write(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!encodeLines(lines, &bytes, error, path))
        return false;
    return writeBytes(path, bytes, error);
}

namespace {

// Temporary files of our writes: ".zorbit-", twelve letters or digits, ".tmp". No
// format's file list takes them, and nothing else in a cabinet is named so.
const QLatin1String temporaryPrefix(".zorbit-");
const QLatin1String temporarySuffix(".tmp");
constexpr int temporaryLetters = 12;
// What a write of an earlier version left when it was interrupted: the LED file it
// wrote aside under a fixed name.
const QLatin1String oldAsideSuffix(".led.new");

bool isTemporaryName(const QString &name)
{
    if (name.size() != temporaryPrefix.size() + temporaryLetters + temporarySuffix.size() ||
        !name.startsWith(temporaryPrefix) || !name.endsWith(temporarySuffix))
        return false;
    const QStringView letters = QStringView(name).mid(temporaryPrefix.size(), temporaryLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

// Removes the temporary files that writes which never ended (a tool killed, a
// machine switched off) left in `folder`. A write keeps its file locked until the
// file is renamed into place, so that the file of a write still going on, by
// another tool or another program, is left alone. A folder is looked at once: the
// first time a program writes into it.
void removeStaleTemporaries(const QString &folder)
{
    static QMutex mutex;
    static QSet<QString> seen;
    {
        const QMutexLocker locker(&mutex);
        const QString key = QFileInfo(folder).absoluteFilePath();
        if (seen.contains(key))
            return;
        seen.insert(key);
    }
    const QStringList names = QDir(folder).entryList(
        {temporaryPrefix + QLatin1Char('*') + temporarySuffix, QLatin1Char('*') + oldAsideSuffix},
        QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        if (!isTemporaryName(name) && !name.endsWith(oldAsideSuffix, Qt::CaseInsensitive))
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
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
// following a link of that name, and locks it. -1, with the reason, when it cannot.
int createTemporary(const QString &folder, QByteArray *path, QString *reason)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int code = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = temporaryPrefix;
        for (int i = 0; i < temporaryLetters; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        name += temporarySuffix;
        *path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(path->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            code = errno;
            if (code == EEXIST)
                continue;
            break;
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
    *reason = systemReason(code);
    return -1;
}

// Replaces `target` with a file that holds `bytes`; `shown` names it in a message.
// The bytes go to a temporary file of the target's folder, which is renamed over
// the target only once every byte was taken (and, with `flush`, is on the disk).
bool replaceFile(const QString &target, const QString &shown, const QByteArray &bytes, bool flush,
                 QString *error)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = CommonMessages::text(CommonMessages::cannotWrite)
                         .arg(QDir::toNativeSeparators(shown), reason);
        return false;
    };
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat existing
    {
    };
    const bool exists = ::lstat(nativeTarget.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(CommonMessages::text(CommonMessages::folderInTheWay));
    const bool plain = exists && S_ISREG(existing.st_mode);
    // A file made read-only stays as it is, as it would for a program that opened it
    // to write.
    if (plain && ::access(nativeTarget.constData(), W_OK) != 0)
        return fail(systemReason(errno));

    const QString folder = QFileInfo(target).path();
    removeStaleTemporaries(folder);
    QByteArray temporary;
    QString reason;
    const Handle file(createTemporary(folder, &temporary, &reason));
    if (file.fd() < 0)
        return fail(reason);
    auto abandon = [&](int code) {
        ::unlink(temporary.constData());
        return fail(systemReason(code));
    };
    // The new file keeps the rights the old one had.
    if (plain)
        ::fchmod(file.fd(), existing.st_mode & 07777);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // A disk that fills up takes part of a write and refuses the rest on the next
        // call, with the reason; so a short write is followed up, not taken as done.
        const ssize_t written = ::write(file.fd(), data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return abandon(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    // Some file systems (network shares among them) report a full disk only when the
    // data is flushed to it.
    if (flush && ::fsync(file.fd()) != 0 && errno != EINVAL && errno != EROFS)
        return abandon(errno);
    if (::rename(temporary.constData(), nativeTarget.constData()) != 0)
        return abandon(errno);
    return true;
}

} // namespace

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return replaceFile(FrontEndPath::findCaseInsensitive(path), path, bytes, true, error);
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
        else if (::access(QFile::encodeName(existing.absoluteFilePath()).constData(), W_OK) != 0)
            reason = systemReason(errno);
        *error = CommonMessages::text(CommonMessages::cannotMakeFolder)
                     .arg(QDir::toNativeSeparators(path), reason);
    }
    return false;
}

bool writeExact(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!encodeLines(lines, &bytes, error, path))
        return false;
    // Nothing waits for the disk here: FolderFlush does, once for the folder.
    return replaceFile(path, path, bytes, false, error);
}

FolderFlush::FolderFlush(const QString &folder) : m_folder(folder)
{
#ifdef Q_OS_LINUX
    // The file system's write errors are counted from here on.
    m_handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

FolderFlush::~FolderFlush()
{
#ifdef Q_OS_LINUX
    if (m_handle >= 0)
        ::close(m_handle);
#endif
}

bool FolderFlush::flush(QString *error)
{
#ifdef Q_OS_LINUX
    if (m_handle >= 0 && ::syncfs(m_handle) != 0 && errno != EINVAL && errno != EROFS) {
        if (error)
            *error = CommonMessages::text(CommonMessages::folderNotFlushed)
                         .arg(QDir::toNativeSeparators(m_folder), systemReason(errno));
        return false;
    }
#else
    ::sync();
#endif
    Q_UNUSED(error);
    return true;
}

} // namespace TextFile
