#include "layout/layoutfile.h"

#include "common/settingsline.h"
#include "common/textfile.h"

#include <QCoreApplication>
#include <QDir>

namespace LayoutFile {

namespace {

int shiftOf(int lineNumber, int generation)
{
    // Generation 1 shifts by the whole line number; only its value mod 256 matters.
    return generation == 1 ? (lineNumber + Offset) % 256 : lineNumber % Modulus + Offset;
}

QByteArray shifted(QByteArray line, int shift)
{
    for (char &byte : line)
        byte = char((quint8(byte) + shift) & 0xFF);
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
    // A bare "LQX" line counts as the tag too.
    QString key = line;
    QString value;
    SettingsLine::split(line, &key, &value);
    if (!SettingsLine::sameKey(key, u"LQX"))
        return 0;
    return value.trimmed().startsWith(QLatin1String("01")) ? 2 : 1;
}

QByteArray Crypte(QByteArray line, int lineNumber)
{
    return shifted(std::move(line), shiftOf(lineNumber, 2));
}

QByteArray DeCrypte(QByteArray line, int lineNumber, int generation)
{
    return shifted(std::move(line), 256 - shiftOf(lineNumber, generation));
}

bool readLines(const QString &path, QStringList *lines, int *generation, QString *error)
{
    QByteArray bytes;
    if (!TextFile::readBytes(path, &bytes, error))
        return false;
    *lines = decodeLines(bytes, generation);
    return true;
}

QStringList decodeLines(const QByteArray &bytes, int *generation)
{
    const QStringList raw = TextFile::decodeLines(bytes);
    QStringList lines;
    lines.reserve(raw.size());
    int found = 1;
    bool tagSeen = false;
    for (qsizetype n = 0; n < raw.size(); ++n) {
        QString line = raw.at(n);
        if (n > 0 && tagSeen) {
            // Every byte decodes to a character and back, so the bytes are the file's.
            QByteArray lineBytes;
            TextFile::encode(line, &lineBytes, nullptr);
            line = TextFile::decode(DeCrypte(lineBytes, int(n), found));
        }
        lines.append(line);
        if (const int tagged = tagGeneration(line)) {
            tagSeen = true;
            found = tagged;
        }
    }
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
        QByteArray encoded;
        if (!TextFile::encode(line, &encoded, error, fileName))
            return false;
        const auto bad = std::find_if(encoded.cbegin(), encoded.cend(), isForbidden);
        if (bad != encoded.cend()) {
            if (error) {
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
        out += n == 0 ? encoded : Crypte(encoded, int(n));
        out += "\r\n";
    }
    *bytes = std::move(out);
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    if (!encode(lines, &bytes, error, path))
        return false;
    return TextFile::writeBytes(path, bytes, error);
}

} // namespace LayoutFile
