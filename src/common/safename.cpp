/*
 * Checks whether a name read from a file may become a file name inside one folder.
 * isSafeWithExtension runs its checks in a fixed order and stops at the first refusal, writing
 * that check's CommonMessages text to the optional reason; isSafe is the same check with no
 * extension. The code page check goes through TextFile::encode, and the control-character helpers
 * are shared with other callers.
 */
#include "common/safename.h"

#include "common/commonmessages.h"
#include "common/textfile.h"

#include <algorithm>

namespace SafeName {

namespace {

// The stem is the text before the first dot, trimmed and upper-cased: "lpt1.txt" gives "LPT1",
// which is four long, starts with LPT and ends in '1', so it is refused, while "COM10" is five
// long and passes.
bool isReservedDevice(const QString &name)
{
    // Windows reserves these names whatever extension follows them.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList plain = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                      QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                      QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (plain.contains(stem))
        return true;
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    // The digits 0 to 9, and the superscript ones, two and three of Windows-1252.
    const QChar digit = stem.at(3);
    return (digit >= QLatin1Char('0') && digit <= QLatin1Char('9')) || digit == QChar(0xB9) ||
           digit == QChar(0xB2) || digit == QChar(0xB3);
}

QString tr(QLatin1String key)
{
    return CommonMessages::text(key);
}

} // namespace

bool isSafe(const QString &name, QString *reason)
{
    return isSafeWithExtension(name, QString(), reason);
}

bool isSafeWithExtension(const QString &name, const QString &extension, QString *reason)
{
    // Sets the reason only when a pointer was given and always yields false, so each check can
    // return it directly.
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (name.isEmpty())
        return refuse(tr(CommonMessages::nameEmpty));
    // The limit is counted in UTF-8 bytes of name plus extension: 128 "é" take 256 bytes and are
    // refused, though they are only 128 characters.
    if ((name + extension).toUtf8().size() > maxBytes)
        return refuse(tr(CommonMessages::nameTooLong).arg(maxBytes));
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return refuse(tr(CommonMessages::nameSeparator));
    // The name is known not to be empty here, so a dot count equal to its length means only dots:
    // ".", ".." or "...". This check runs before the trailing-dot check, so such names get the
    // dots message.
    if (name.count(QLatin1Char('.')) == name.size())
        return refuse(tr(CommonMessages::nameDots));
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return refuse(tr(CommonMessages::nameTrailing));
    if (holdsControlCharacter(name))
        return refuse(tr(CommonMessages::nameControl));
    static const QString forbidden = QStringLiteral("<>:\"|?*");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return refuse(tr(CommonMessages::nameForbidden));
    }
    QByteArray bytes;
    // Only success matters here; the encoded bytes are thrown away, and no error text is asked for
    // because the message comes from this function's own key.
    if (!TextFile::encode(name, &bytes, nullptr))
        return refuse(tr(CommonMessages::nameCodePage));
    if (isReservedDevice(name))
        return refuse(tr(CommonMessages::nameDevice));
    return true;
}

bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f);
}

bool holdsControlCharacter(QStringView name)
{
    return std::any_of(name.begin(), name.end(), isControlCharacter);
}

} // namespace SafeName
