#include "layout/layoutfile.h"

#include "common/settingsline.h"
#include "common/textfile.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>

namespace LayoutFile {

namespace {

int shiftOf(int lineNumber, int generation)
{
    // Generation 1 shifts by the whole line number; only its value mod 256 matters.
    return generation == 1 ? (lineNumber + Offset) % 256 : lineNumber % Modulus + Offset;
}

void shift(char *from, char *to, int by)
{
    // Bytes wrap mod 256, so adding 256 minus a shift undoes it: 0xFE shifted by 6 becomes 0x04,
    // and 0x04 shifted by 250 returns to 0xFE.
    for (char *byte = from; byte < to; ++byte)
        *byte = char((quint8(*byte) + by) & 0xFF);
}

QByteArray shifted(QByteArray line, int by)
{
    shift(line.begin(), line.end(), by);
    return line;
}

// A byte no layout line may hold: CR, LF and the other control characters but TAB.
bool isForbidden(char byte)
{
    return quint8(byte) < 32 && byte != '\t';
}

} // namespace

QString tagLine()
{
    return QStringLiteral("LQX=0119990101");
}

int tagGeneration(const QString &line)
{
    // A bare "LQX" line counts as the tag too. Every line of a layout is asked.
    if (line.size() < 3 || (line.front() != QLatin1Char('L') && line.front() != QLatin1Char('l')))
        return 0;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const QStringView key = equals < 0 ? QStringView(line) : QStringView(line).left(equals);
    if (!SettingsLine::sameKey(key, u"LQX"))
        return 0;
    const QStringView value = equals < 0 ? QStringView() : QStringView(line).mid(equals + 1);
    // Leading blanks of the value are ignored; a tag with no '=' or an empty value is generation
    // 1.
    return value.trimmed().startsWith(QLatin1String("01")) ? 2 : 1;
}

QByteArray Crypte(QByteArray line, int lineNumber)
{
    // Scrambling here always uses the generation-2 shift, whatever the file was read as.
    return shifted(std::move(line), shiftOf(lineNumber, 2));
}

QByteArray DeCrypte(QByteArray line, int lineNumber, int generation)
{
    return shifted(std::move(line), 256 - shiftOf(lineNumber, generation));
}

bool readLines(const QString &path, QStringList *lines, int *generation, QString *error, FileRecord *record)
{
    QByteArray bytes;
    if (!TextFile::readBytes(path, &bytes, error, TextFile::maxFileBytes, record))
        return false;
    *lines = decodeLines(bytes, generation);
    return true;
}

QStringList decodeLines(const QByteArray &bytes, int *generation)
{
    QStringList lines;
    // With no tag line, tagSeen stays false, every line is decoded plain and the generation
    // reported is 1.
    int found = 1;
    bool tagSeen = false;
    QByteArray unscrambled; // one buffer for every line: a layout has thousands
    TextFile::splitLines(bytes, [&](QByteArrayView raw) {
        const qsizetype n = lines.size();
        QString line;
        if (n > 0 && tagSeen) {
            unscrambled.resize(raw.size());
            std::copy(raw.cbegin(), raw.cend(), unscrambled.begin());
            shift(unscrambled.begin(), unscrambled.end(), 256 - shiftOf(int(n), found));
            line = TextFile::decode(unscrambled);
        } else {
            line = TextFile::decode(raw);
        }
        // Every decoded line is checked, so a later tag line switches the generation used for the
        // lines after it.
        if (const int tagged = tagGeneration(line)) {
            tagSeen = true;
            found = tagged;
        }
        lines.append(std::move(line));
    });
    *generation = found;
    return lines;
}

bool encode(const QStringList &lines, QByteArray *bytes, QString *error, const QString &fileName)
{
    QByteArray out;
    qsizetype length = 0;
    for (const QString &line : lines)
        length += line.size() + 2;
    out.reserve(length);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        // start marks where this line's bytes begin, so the forbidden-byte check and the shift
        // touch only this line.
        const qsizetype start = out.size();
        if (!TextFile::encodeAppend(line, &out, error, fileName))
            return false;
        // Checked on the encoded bytes before the shift: a CR or LF here would split the line when
        // it is read back.
        const auto bad = std::find_if(out.cbegin() + start, out.cend(), isForbidden);
        if (bad != out.cend()) {
            if (error) {
                // key starts as the simplified whole line, which split may replace with the line's
                // key for the message.
                QString key = line.simplified();
                SettingsLine::split(line, &key, nullptr);
                *error = QCoreApplication::translate("LayoutFile",
                                                     "The value of \"%1\" holds a line break or a control "
                                                     "character (code %2), which a layout line cannot hold; "
                                                     "nothing was written.")
                             .arg(key)
                             .arg(int(quint8(*bad)));
            }
            return false;
        }
        if (n > 0)
            shift(out.begin() + start, out.end(), shiftOf(int(n), 2));
        out += "\r\n";
    }
    *bytes = std::move(out);
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error, FileRecord *record,
                const DiskFile::SaveRules &rules)
{
    QByteArray bytes;
    // Encoding first means a refused line leaves the file on the disk untouched.
    if (!encode(lines, &bytes, error, path))
        return false;
    return TextFile::writeBytes(path, bytes, error, record, rules);
}

} // namespace LayoutFile
