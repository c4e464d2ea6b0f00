#include "common/safename.h"

#include "common/textfile.h"

#include <QCoreApplication>

namespace SafeName {

namespace {

bool isReservedDevice(const QString &name)
{
    // Windows reserves these names whatever extension follows them.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList plain = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
    if (plain.contains(stem))
        return true;
    if (stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return stem.at(3) >= QLatin1Char('1') && stem.at(3) <= QLatin1Char('9');
    return false;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("SafeName", text);
}

} // namespace

bool isSafe(const QString &name, QString *reason)
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (name.isEmpty())
        return refuse(tr("the name is empty"));
    if (name.size() > maxLength)
        return refuse(tr("the name is longer than %1 characters").arg(maxLength));
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return refuse(tr("the name holds a folder separator"));
    if (name.count(QLatin1Char('.')) == name.size())
        return refuse(tr("the name would name a folder (\".\" or \"..\")"));
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u <= 0x9f))
            return refuse(tr("the name holds a control character"));
    }
    static const QString forbidden = QStringLiteral("<>:\"|?*");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return refuse(tr("the name holds one of the characters < > : \" | ? *"));
    }
    QByteArray bytes;
    if (!TextFile::encode(name, &bytes, nullptr))
        return refuse(tr("the name holds a character that Windows-1252 cannot hold"));
    if (isReservedDevice(name))
        return refuse(tr("the name is reserved for a device on Windows"));
    return true;
}

} // namespace SafeName
