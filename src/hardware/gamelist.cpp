/*
 * Turns raw game names, from the .led files of a folder or the lines of a user list, into the list
 * offered for editing. arrange drops names that cannot be file names, recording why, then drops
 * case-insensitive duplicates, sorts the rest and puts "_Default" first.
 */
#include "hardware/gamelist.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "hardware/gamelines.h"

#include <algorithm>
#include <QSet>

namespace GameList {

QString defaultGame()
{
    return QStringLiteral("_Default");
}

Names arrange(const QStringList &names)
{
    Names result;
    // Seeding the set with "_default" drops any "_Default" given in the input, in any case, so it
    // appears only once, at the front.
    QSet<QString> seen{defaultGame().toLower()};
    for (const QString &name : names) {
        QString reason;
        if (!SafeName::isSafeWithExtension(name, GameLines::extension(), &reason)) {
            result.skipped.append(QStringLiteral("%1: %2").arg(ShownText::cut(name), reason));
            continue;
        }
        // Windows, where the front end runs, takes MYGAME and mygame for one file.
        const QString key = name.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result.names.append(name);
    }
    std::sort(result.names.begin(), result.names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // The exact comparison only settles names that are equal when case is ignored, so their
        // order does not depend on input order.
        return order != 0 ? order < 0 : a < b;
    });
    result.names.prepend(defaultGame());
    return result;
}

QStringList namesInFolder(const QString &folder)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    for (const QString &file : FrontEndPath::listFiles(folder, QStringLiteral("*.led")))
        names.append(file.left(file.toLower().indexOf(QLatin1String(".led"))));
    return names;
}

QStringList namesOfUserList(const QStringList &lines)
{
    QStringList names;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QString upper = line.toUpper();
        const qsizetype zip = upper.indexOf(QLatin1String("ZIP"));
        // A line containing "ZIP" in any case becomes its upper-cased text before the character in
        // front of "ZIP": "pacman.zip" gives "PACMAN". Other lines are kept as they are.
        names.append(zip < 0 ? line : upper.left(qMax<qsizetype>(0, zip - 1)));
    }
    return names;
}

QString skippedNote(const QStringList &skipped)
{
    if (skipped.isEmpty())
        return {};
    // Only the count and the first skipped entry are shown, however many were left out.
    return QStringLiteral("%1 game name(s) were left out because they cannot be file names (first: %2).")
        .arg(skipped.size())
        .arg(skipped.first());
}

} // namespace GameList
