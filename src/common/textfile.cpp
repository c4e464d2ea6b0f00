#include "common/textfile.h"

#include "common/commonmessages.h"
#include "common/nativename.h"
#include "common/wholenumber.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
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

// Refuses, as a reader's reason, lines past maxLines.
class LineCounter
{
public:
    explicit LineCounter(const LineSink &line) : m_line(line) {}
    void operator()(QByteArrayView bytes)
    {
        if (++m_count <= maxLines)
            m_line(bytes);
    }
    bool tooMany() const { return m_count > maxLines; }

private:
    const LineSink &m_line;
    qsizetype m_count = 0;
};

} // namespace

bool isWideText(QByteArrayView head)
{
    // The marks of UTF-16 and UTF-32, little and big endian.
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ||
        head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return true;
    // Without a mark: NUL bytes beside the letters, which no Windows-1252 text
    // holds more than once in a while.
    const QByteArrayView start = head.first(std::min<qsizetype>(head.size(), 4096));
    const qsizetype nuls = std::count(start.begin(), start.end(), '\0');
    return nuls >= 2 && nuls * 4 >= start.size();
}

bool read(const QString &path, QStringList *lines, QString *error, ReadNotes *notes, FileRecord *record)
{
    QStringList read;
    const LineSink line = appendingTo(&read);
    LineCounter counter(line);
    const LineSink counted = [&counter](QByteArrayView bytes) { counter(bytes); };
    LineSplitter splitter(counted);
    bool first = true;
    bool wide = false;
    const bool opened = DiskFile::read(
        path, maxFileBytes,
        [&](const char *data, qsizetype size) {
            if (first)
                wide = isWideText(QByteArrayView(data, size));
            first = false;
            if (!wide && !counter.tooMany())
                splitter.add(data, size);
        },
        error, record);
    if (!opened)
        return false;
    QString reason;
    if (!wide && !counter.tooMany())
        splitter.finish(notes);
    if (wide)
        reason = CommonMessages::text(CommonMessages::wideText);
    else if (counter.tooMany())
        reason = CommonMessages::text(CommonMessages::tooManyLines).arg(maxLines);
    if (!reason.isEmpty()) {
        if (record) {
            record->state = FileRecord::State::NotRead;
            record->reason = reason;
        }
        if (error)
            *error =
                CommonMessages::text(CommonMessages::cannotOpen).arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    *lines = std::move(read);
    return true;
}

bool readBytes(const QString &path, QByteArray *bytes, QString *error, qint64 maxBytes, FileRecord *record)
{
    QByteArray read;
    if (!DiskFile::read(
            path, maxBytes, [&read](const char *data, qsizetype size) { read.append(data, size); }, error,
            record))
        return false;
    *bytes = std::move(read);
    return true;
}

bool readOpen(int fd, const QString &name, QByteArray *bytes, QString *error, qint64 maxBytes)
{
    QByteArray read;
    if (!DiskFile::readOpen(
            fd, name, maxBytes, [&read](const char *data, qsizetype size) { read.append(data, size); },
            error))
        return false;
    *bytes = std::move(read);
    return true;
}

bool write(const QString &path, const QStringList &lines, QString *error, FileRecord *record,
           const DiskFile::SaveRules &rules)
{
    QByteArray bytes;
    if (!encodeLines(lines, &bytes, error, path))
        return false;
    return DiskFile::save(path, bytes, error, record, rules);
}

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error, FileRecord *record,
                const DiskFile::SaveRules &rules)
{
    return DiskFile::save(path, bytes, error, record, rules);
}

bool stage(DiskFile::SaveBatch &batch, const QString &path, const QStringList &lines, QString *error,
           FileRecord *record, const DiskFile::SaveRules &rules)
{
    QByteArray bytes;
    if (!encodeLines(lines, &bytes, error, path))
        return false;
    return batch.stage(path, bytes, error, record, rules);
}

bool makeFolder(const QString &path, QString *error)
{
    return DiskFile::makeFolder(path, error);
}

bool writeExact(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!encodeLines(lines, &bytes, error, path))
        return false;
    // Nothing waits for the disk here: FolderFlush does, once for the folder.
    DiskFile::SaveRules rules;
    rules.flush = false;
    rules.exactName = true;
    return DiskFile::save(path, bytes, error, nullptr, rules);
}

FolderFlush::FolderFlush(const QString &folder) : m_folder(folder)
{
#ifdef Q_OS_LINUX
    // The file system's write errors are counted from here on.
    m_handle = ::open(NativeName::encode(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
