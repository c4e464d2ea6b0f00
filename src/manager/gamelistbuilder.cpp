/*
 * Splits ROM file names between a game list, which the caller owns and passes in by reference, and
 * the builder's own non-selected list. Entries move either way by selected rows, all at once, or
 * by the names in a category section. Entries are compared by their case-folded form, as file
 * names are. The non-selected list is re-sorted after every change, but the game list is sorted
 * only while setSortsGameList has sorting on. refreshNonSelected reconciles the non-selected list
 * with m_romFiles and the current game list, and the message helpers format the counts that a
 * category walk returns.
 */
#include "manager/gamelistbuilder.h"

#include "common/frontendpath.h"

#include <algorithm>
#include <QHash>
#include <QSet>

namespace {

// Entries are file names, which the front end compares without regard to case.
QString keyOf(const QString &entry)
{
    return entry.toCaseFolded();
}

QSet<QString> keysOf(const QStringList &entries)
{
    QSet<QString> keys;
    keys.reserve(entries.size());
    for (const QString &entry : entries)
        keys.insert(keyOf(entry));
    return keys;
}

// The rows of a list a user selected: valid, each once, in list order.
QList<qsizetype> cleanRows(QList<qsizetype> rows, qsizetype size)
{
    // Example: rows {5, 2, 2, -1} of a list of 4 give {2}. Sorting lets unique drop the repeated
    // 2, and the range test drops -1 and 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [size](qsizetype row) { return row < 0 || row >= size; }),
        rows.end());
    return rows;
}

// Takes the rows out of `list` and returns them, in list order.
QStringList takeRows(QStringList &list, const QList<qsizetype> &rows)
{
    QStringList taken;
    QStringList kept;
    taken.reserve(rows.size());
    kept.reserve(list.size() - rows.size());
    qsizetype next = 0;
    // This is a single merge pass, so rows must be sorted, unique and within the list, which
    // cleanRows ensures. An out-of-order row would never be matched, and the reserve above assumes
    // rows is a subset of the list.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (next < rows.size() && rows.at(next) == i) {
            taken.append(list.at(i));
            ++next;
        } else {
            kept.append(list.at(i));
        }
    }
    list = kept;
    return taken;
}

} // namespace

QStringList GameListBuilder::listRomFiles(const QString &folder, const QString &extension)
{
    return FrontEndPath::listFiles(folder, QStringLiteral("*.") + extension);
}

bool GameListBuilder::comesBefore(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    // Order is case-insensitive first, with a case-sensitive tie-break, so entries that differ
    // only in case still get a fixed order. For example, "ABC" sorts before "abc" because 'A' is
    // below 'a'.
    return order != 0 ? order < 0 : a < b;
}

void GameListBuilder::sortList(QStringList &list)
{
    // Most calls find the list sorted already: checking is cheaper than sorting.
    if (!std::is_sorted(list.cbegin(), list.cend(), comesBefore))
        std::sort(list.begin(), list.end(), comesBefore);
}

void GameListBuilder::markEmpty(QStringList &gameList)
{
    if (gameList.isEmpty())
        gameList.append(noFileLine());
}

void GameListBuilder::setNonSelected(const QStringList &entries)
{
    m_nonSelected = entries;
    sortList(m_nonSelected);
}

void GameListBuilder::setSortsGameList(bool on, QStringList &gameList)
{
    m_sortGameList = on;
    // Turning sorting on sorts the list at once; turning it off keeps its current order.
    sortGameListIfOn(gameList);
}

bool GameListBuilder::refreshNonSelected(const QStringList &gameList, const Progress &progress)
{
    // With no ROM files known, nothing changes and false is returned.
    if (m_romFiles.isEmpty())
        return false;
    // Which ROM files the game list names, looked up from the list's side: a list of
    // millions of lines needs no index of its own, the ROM folder's is enough.
    const QSet<QString> romKeys = keysOf(m_romFiles);
    QSet<QString> inGameList;
    for (const QString &entry : gameList) {
        QString key = keyOf(entry);
        if (romKeys.contains(key))
            inGameList.insert(std::move(key));
    }
    QSet<QString> present = keysOf(m_nonSelected);
    // A ROM file that is in the game list takes one entry of its name off this side.
    QHash<QString, int> toRemove;
    QStringList added;
    for (qsizetype i = 0; i < m_romFiles.size(); ++i) {
        const QString &file = m_romFiles.at(i);
        const QString key = keyOf(file);
        // Each ROM file of this name adds one removal, so two files that differ only in case can
        // remove up to two non-selected entries.
        if (inGameList.contains(key)) {
            if (present.contains(key))
                ++toRemove[key];
        } else if (!present.contains(key)) {
            added.append(file);
            present.insert(key);
        }
        if (progress)
            progress(i + 1);
    }
    if (!toRemove.isEmpty()) {
        QStringList kept;
        kept.reserve(m_nonSelected.size());
        for (const QString &entry : std::as_const(m_nonSelected)) {
            const auto it = toRemove.find(keyOf(entry));
            // Matching entries are removed in list order until the key's count is used up. Entries
            // that match no ROM file stay.
            if (it != toRemove.end() && it.value() > 0)
                --it.value();
            else
                kept.append(entry);
        }
        m_nonSelected = kept;
    }
    // `added` holds the files found neither in the game list nor on this side; present kept it
    // free of repeats. addToNonSelected appends them and re-sorts.
    addToNonSelected(added);
    return true;
}

void GameListBuilder::moveToGameList(QStringList &gameList, const QList<qsizetype> &rows)
{
    gameList.append(takeRows(m_nonSelected, cleanRows(rows, m_nonSelected.size())));
    sortGameListIfOn(gameList);
}

void GameListBuilder::moveAllToGameList(QStringList &gameList)
{
    gameList.append(m_nonSelected);
    m_nonSelected.clear();
    sortGameListIfOn(gameList);
}

void GameListBuilder::moveToNonSelected(QStringList &gameList, const QList<qsizetype> &rows)
{
    // The rows left in the game list keep their order, and the game list is not re-sorted here.
    addToNonSelected(takeRows(gameList, cleanRows(rows, gameList.size())));
}

void GameListBuilder::moveAllToNonSelected(QStringList &gameList)
{
    // The entries are copied before the clear, because gameList itself is the source.
    addToNonSelected(gameList);
    gameList.clear();
}

GameListBuilder::CategoryCount GameListBuilder::addCategory(QStringList &gameList,
                                                            const QStringList &categoryLines,
                                                            const QString &category, const QString &extension,
                                                            bool ownedOnly, const Progress &progress)
{
    CategoryCount count;
    // The sets are built only when ownedOnly is set. Otherwise every category name is appended,
    // even one already listed, and found is not incremented.
    const QSet<QString> romKeys = ownedOnly ? keysOf(m_romFiles) : QSet<QString>();
    QSet<QString> inGameList = ownedOnly ? keysOf(gameList) : QSet<QString>();
    walkCategory(categoryLines, category, extension, &count, progress, [&](const QString &name) {
        if (!ownedOnly) {
            gameList.append(name);
            return;
        }
        const QString key = keyOf(name);
        if (!romKeys.contains(key))
            return;
        if (!inGameList.contains(key)) {
            gameList.append(name);
            inGameList.insert(key);
        }
        // found counts every owned name in the category, including ones already in the game list
        // that were not appended again.
        ++count.found;
    });
    sortGameListIfOn(gameList);
    return count;
}

GameListBuilder::CategoryCount
GameListBuilder::removeCategory(QStringList &gameList, const QStringList &categoryLines,
                                const QString &category, const QString &extension, const Progress &progress)
{
    CategoryCount count;
    // Where each name stands in the game list, first occurrence first: each entry of
    // the category takes the next one away.
    QHash<QString, QList<qsizetype>> positions;
    // Walking backward makes each list hold positions from last to first, so takeLast yields the
    // earliest one. Example: ["a", "x", "A"] gives positions["a"] = {2, 0}; a first "a" in the
    // category removes row 0, a second removes row 2, and a third finds nothing.
    for (qsizetype i = gameList.size() - 1; i >= 0; --i)
        positions[keyOf(gameList.at(i))].append(i);
    QList<bool> removed(gameList.size(), false);
    walkCategory(categoryLines, category, extension, &count, progress, [&](const QString &name) {
        const auto it = positions.find(keyOf(name));
        if (it == positions.end() || it->isEmpty())
            return;
        removed[it->takeLast()] = true;
        ++count.found;
    });
    // When nothing matched, the game list is left exactly as it was.
    if (count.found == 0)
        return count;
    QStringList kept;
    QStringList taken;
    for (qsizetype i = 0; i < gameList.size(); ++i)
        (removed.at(i) ? taken : kept).append(gameList.at(i));
    gameList = kept;
    addToNonSelected(taken);
    return count;
}

void GameListBuilder::walkCategory(const QStringList &categoryLines, const QString &category,
                                   const QString &extension, CategoryCount *count, const Progress &progress,
                                   const std::function<void(const QString &)> &visit)
{
    // The header must match a whole line exactly, including case. The extension is lowercased
    // before it is appended to each name.
    const QString header = QLatin1Char('[') + category + QLatin1Char(']');
    const QString suffix = QLatin1Char('.') + extension.toLower();
    bool inside = false;
    for (qsizetype i = 0; i < categoryLines.size(); ++i) {
        const QString &line = categoryLines.at(i);
        const bool isHeader = line.startsWith(QLatin1Char('['));
        // Any line starting with '[' closes the section, so total counts only the lines between a
        // matching header and the next header. Example: lines [Foo], pacman, [Bar], x, [Foo],
        // galaga, with category Foo and extension ZIP, visit pacman.zip and galaga.zip and give a
        // total of 2.
        if (isHeader && inside)
            inside = false;
        if (inside)
            ++count->total;
        // A header repeated further down opens the category again.
        if (line == header)
            inside = true;
        if (!isHeader && inside)
            visit(line + suffix);
        // progress receives the 0-based index of each line.
        if (progress)
            progress(i);
    }
}

void GameListBuilder::addToNonSelected(const QStringList &entries)
{
    // Returning early skips the sortedness check when nothing was moved.
    if (entries.isEmpty())
        return;
    m_nonSelected.append(entries);
    sortList(m_nonSelected);
}

void GameListBuilder::sortGameListIfOn(QStringList &gameList) const
{
    if (m_sortGameList)
        sortList(gameList);
}

QString GameListBuilder::addedMessage(const QString &category, const CategoryCount &count)
{
    return category + QStringLiteral("->Total:%1 Trouvé:%2").arg(count.total).arg(count.found);
}

QString GameListBuilder::removedMessage(const QString &category, const CategoryCount &count)
{
    return category + QStringLiteral(" Enlevée ->Total:%1 Trouvé:%2").arg(count.total).arg(count.found);
}

QString GameListBuilder::noRomsMessage()
{
    return QStringLiteral("Pas de roms trouvé dans le repetoire ROMS!");
}
