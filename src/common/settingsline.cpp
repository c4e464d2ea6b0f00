/*
 * Takes apart, builds and edits `KEY=value` lines. split, keyOf, find and both replace functions
 * all cut a line at its first "=" and compare keys with sameKey, so a line with no "=" never
 * matches a key.
 */
#include "common/settingsline.h"

namespace SettingsLine {

// Only a to z change: "é" or "ß" stays as it is.
QString asciiUpper(QStringView text)
{
    QString upper = text.toString();
    for (QChar &c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

bool sameKey(QStringView a, QStringView b)
{
    // Case folding here maps one character to one, so keys of different lengths can never be
    // equal.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'a' && x <= u'z')
            x = x - u'a' + u'A';
        if (y >= u'a' && y <= u'z')
            y = y - u'a' + u'A';
        if (x != y)
            return false;
    }
    return true;
}

bool split(const QString &line, QString *key, QString *value)
{
    // The first "=" splits the line: "A=B=C" gives key "A" and value "B=C".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    if (key)
        *key = line.left(equals);
    if (value)
        *value = line.mid(equals + 1);
    return true;
}

QString keyOf(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals);
}

QString make(const QString &key, const QString &value)
{
    return key + QLatin1Char('=') + value;
}

// With `last`, the loop keeps overwriting `found`: for lines "A=1", "a=2", "B=3" and key "A", the
// result is 0 for first and 1 for last.
qsizetype find(const QStringList &lines, QStringView key, bool last)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype equals = lines.at(i).indexOf(QLatin1Char('='));
        if (equals >= 0 && sameKey(QStringView(lines.at(i)).left(equals), key)) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

qsizetype replaceOrAppend(QStringList &lines, const QString &key, const QString &value)
{
    // Only the first match is rewritten, and any later duplicates stay. The key is written with
    // the caller's spelling, so "volume=3" becomes "VOLUME=…" when the key is passed as "VOLUME".
    const qsizetype at = find(lines, key);
    if (at >= 0) {
        lines[at] = make(key, value);
        return at;
    }
    lines.append(make(key, value));
    return lines.size() - 1;
}

qsizetype replaceEveryOrAppend(QStringList &lines, const QString &key, const QString &value)
{
    qsizetype replaced = 0;
    for (QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && sameKey(QStringView(line).left(equals), key)) {
            line = make(key, value);
            ++replaced;
        }
    }
    if (replaced == 0)
        lines.append(make(key, value));
    return replaced;
}

} // namespace SettingsLine
