/*
 * decode walks the bytes, taking each valid UTF-8 sequence as its code point and each other byte b
 * as the character U+DC00 + b. encode reverses this, writing such a character back as its byte and
 * every other code point as UTF-8. arguments and entries apply decode to what the system hands
 * over, and entries encodes the folder for opendir.
 */
#include "common/nativename.h"

#include <dirent.h>

namespace NativeName {

namespace {

// Only b >= 0x80 occurs, since a byte below 0x80 is always valid ASCII; example: 0xE9 becomes
// U+DCE9.
constexpr char16_t rawBase = 0xDC00; // a raw byte b stands as rawBase + b (b >= 0x80)

bool isRaw(char16_t c)
{
    return c >= rawBase + 0x80 && c <= rawBase + 0xFF;
}

// The length of the valid UTF-8 sequence at `at` and its code point, or 0 when the
// byte there starts none (a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF, a sequence cut short).
int sequenceAt(const uchar *bytes, qsizetype size, qsizetype at, char32_t *code)
{
    const uchar lead = bytes[at];
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        *code = lead;
        return 1;
    }
    // The masks pick out the lead patterns 110xxxxx, 1110xxxx and 11110xxx; a continuation byte
    // 10xxxxxx or a byte from 0xF8 up starts no sequence.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > size)
        return 0;
    for (int i = 1; i < length; ++i) {
        const uchar next = bytes[at + i];
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // least rejects overlong forms: C0 80 yields 0, below 0x80. Rejecting U+D800..U+DFFF means
    // valid input never yields a surrogate, so every surrogate in decode's text is a raw byte.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *code = value;
    return length;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = sequenceAt(data, bytes.size(), at, &code);
        // Only the lead byte is taken raw, and the scan resumes at the next byte: C3 28 gives
        // U+DCC3 and then "(".
        if (length == 0) {
            text += QChar(char16_t(rawBase + data[at]));
            ++at;
            continue;
        }
        // Code points above U+FFFF need a surrogate pair in a QString.
        if (code >= 0x10000) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        at += length;
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        // Raw characters are checked first, so a lone U+DC80..U+DCFF turns back into its byte.
        if (isRaw(c)) {
            bytes += char(c - rawBase);
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text.at(at + 1).unicode());
            ++at;
        } else if (QChar::isSurrogate(c)) {
            code = 0xFFFD; // no name on the disk decodes to it
        }
        // Plain UTF-8 lengths by range: U+00E9 gives C3 A9.
        if (code < 0x80) {
            bytes += char(code);
        } else if (code < 0x800) {
            bytes += char(0xC0 | (code >> 6));
            bytes += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += char(0xE0 | (code >> 12));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        } else {
            bytes += char(0xF0 | (code >> 18));
            bytes += char(0x80 | ((code >> 12) & 0x3F));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

bool hasRawBytes(QStringView text)
{
    for (const QChar c : text) {
        if (isRaw(c.unicode()))
            return true;
    }
    return false;
}

QStringList arguments(int argc, const char *const *argv)
{
    QStringList list;
    for (int i = 1; i < argc; ++i)
        list.append(decode(QByteArrayView(argv[i])));
    return list;
}

QStringList entries(const QString &folder)
{
    QStringList names;
    // An empty folder means the current folder.
    DIR *dir = ::opendir(encode(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        names.append(decode(name));
    }
    ::closedir(dir);
    return names;
}

} // namespace NativeName
