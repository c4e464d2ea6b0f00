/*
 * Builds, orders and searches the `<code>"<title>"` lines of the metadata list, using
 * GameListBuilder's ordering so that sort and insertSorted agree on where each line goes.
 */
#include "manager/metadatalist.h"

#include "common/metadatalines.h"
#include "manager/gamelistbuilder.h"

#include <algorithm>

namespace MetadataList {

QString make(const QString &code, const QString &title)
{
    return code + QLatin1Char('"') + title + QLatin1Char('"');
}

bool isValidCode(const QString &code)
{
    return !code.contains(QLatin1Char('"'));
}

void sort(QStringList &lines)
{
    GameListBuilder::sortList(lines);
}

qsizetype insertSorted(QStringList &lines, const QString &line)
{
    // upper_bound places the line after any equal ones, so a duplicate goes behind the line
    // already there; the returned index is where the new line now stands.
    const auto at = std::upper_bound(lines.begin(), lines.end(), line, GameListBuilder::comesBefore);
    const qsizetype index = at - lines.begin();
    lines.insert(index, line);
    return index;
}

QString emptyListLine()
{
    return QStringLiteral("Metadata");
}

void markEmpty(QStringList &lines)
{
    if (lines.isEmpty())
        lines.append(emptyListLine());
}

qsizetype find(const QStringList &lines, const QString &code)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (MetadataLines::editorEntry(lines.at(i)).code == code)
            return i;
    }
    return -1;
}

} // namespace MetadataList
