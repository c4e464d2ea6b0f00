#include "common/textfile.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/wholenumber.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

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

QString quoted(const QString &fileName)
{
    return fileName.isEmpty() ? QString() : QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(fileName));
}

// The index of the first character of `text` that the code page cannot hold, or -1
// with the bytes in *bytes.
qsizetype encodeOrFind(const QString &text, QByteArray *bytes)
{
    QByteArray encoded(text.size(), Qt::Uninitialized);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int byte = byteOf(text.at(at).unicode());
        if (byte < 0)
            return at;
        encoded[at] = char(byte);
    }
    *bytes = std::move(encoded);
    return -1;
}

QString characterRefused(const QString &place, const QString &text, qsizetype bad)
{
    return CommonMessages::at(
        place, CommonMessages::text(CommonMessages::characterNotStored).arg(describe(text, bad)));
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto byte = uchar(c);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? highHalf[byte - 0x80] : char16_t(byte));
    }
    return text;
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

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype stop = end;
        if (!last && stop > start && text.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        lines.append(text.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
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

bool read(const QString &path, QStringList *lines, QString *error)
{
    const QString found = FrontEndPath::findCaseInsensitive(path);
    QFile file(found);
    if (QFileInfo(found).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = CommonMessages::text(CommonMessages::cannotOpen)
                         .arg(QDir::toNativeSeparators(path),
                              QFileInfo(found).isDir() ? CommonMessages::text(CommonMessages::isFolder)
                                                       : file.errorString());
        return false;
    }
    *lines = splitLines(decode(file.readAll()));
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

// QSaveFile refuses a file it may not replace in its own words ("Existing file ... is
// not writable"); the system's reason (a read-only disk, no right to the folder) is
// what tells the cabinet builder what to do about it.
QString openFailure(const QFileDevice &file, const QString &target)
{
#ifdef Q_OS_UNIX
    const QString probe = QFileInfo::exists(target) ? target : QFileInfo(target).absolutePath();
    if (::access(QFile::encodeName(probe).constData(), W_OK) != 0)
        return qt_error_string(errno);
#endif
    return file.errorString();
}

bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *reason)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A disk that fills up takes part of a write and refuses the rest on the next
        // call, with the reason; so a short write is followed up, not taken as done.
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            *reason = file.errorString();
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool writeBytesTo(const QString &target, const QString &path, const QByteArray &bytes, QString *error,
                  bool flush = true)
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error =
                CommonMessages::text(CommonMessages::cannotWrite).arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (QFileInfo(target).isDir())
        return fail(CommonMessages::text(CommonMessages::folderInTheWay));

    // Unbuffered, so that every byte reaches the file system here, where a failure
    // can still be seen: a buffered write that fails only when the file is closed
    // would leave commit() to put an empty or cut file in place of the previous one.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(openFailure(file, target));
    QString reason;
    if (!writeAll(file, bytes, &reason)) {
        file.cancelWriting();
        return fail(reason);
    }
#ifdef Q_OS_UNIX
    // Some file systems (network shares among them) report a full disk only when the
    // data is flushed to it, and commit() does not look at that result.
    if (flush && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        reason = qt_error_string(errno);
        file.cancelWriting();
        return fail(reason);
    }
#endif
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeBytesTo(FrontEndPath::findCaseInsensitive(path), path, bytes, error);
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
#ifdef Q_OS_UNIX
        if (!existing.isDir())
            reason = qt_error_string(ENOTDIR);
        else if (::access(QFile::encodeName(existing.absoluteFilePath()).constData(), W_OK) != 0)
            reason = qt_error_string(errno);
#endif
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
#ifdef Q_OS_UNIX
    // Written aside, then renamed over the file: a reader sees the old file or the
    // new one, never part of one. Unlike QSaveFile, nothing waits for the disk here.
    auto fail = [&](const QString &reason) {
        if (error)
            *error =
                CommonMessages::text(CommonMessages::cannotWrite).arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail(CommonMessages::text(CommonMessages::folderInTheWay));
    const QString aside = path + QStringLiteral(".new");
    QFile file(aside);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(openFailure(file, aside));
    QString reason;
    const bool written = writeAll(file, bytes, &reason);
    file.close();
    if (!written) {
        QFile::remove(aside);
        return fail(reason);
    }
    if (::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString renameReason = qt_error_string(errno);
        QFile::remove(aside);
        return fail(renameReason);
    }
    return true;
#else
    return writeBytesTo(path, path, bytes, error, false);
#endif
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
                         .arg(QDir::toNativeSeparators(m_folder), qt_error_string(errno));
        return false;
    }
#elif defined(Q_OS_UNIX)
    ::sync();
#endif
    Q_UNUSED(error);
    return true;
}

} // namespace TextFile
