/*
 * Builds a configuration's game-list lines and FullList.txt titles from MAME's machines. context
 * reads what a filter needs: the owned ROM names, and the games inside and outside the chosen
 * categories. gameListLines turns the kept machine indexes into file-name lines. putInGameList
 * merges those lines into the game list, comparing without regard to case. putTitles merges
 * descriptions into FullList.txt lines, matching codes with case. Both first drop the list's
 * empty-list marker and put it back when the list ends up empty. toWindows1252 and titlesSummary
 * serve putTitles and the report it leads to.
 */
#include "manager/mamelists.h"

#include "common/categoryfile.h"
#include "common/configsettings.h"
#include "common/frontendpath.h"
#include "common/metadatalines.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "hardware/mamemachines.h"
#include "manager/gamelistbuilder.h"
#include "manager/managermessages.h"
#include "manager/metadatalist.h"

#include <algorithm>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace MameLists {

namespace {

// "FILE:NAME": the file is everything before the last colon, so that a drive
// letter ("C:\Zorbit\Catver.ini:Maze") stays in it.
bool readCategory(const ConfigSettings &settings, const QString &given, QSet<QString> *games, QString *error,
                  QStringList *notes)
{
    // With "C:\Zorbit\Catver.ini:Maze" the file is "C:\Zorbit\Catver.ini" and the name is "Maze".
    // With no colon, lastIndexOf gives -1, so left and mid both return the whole text as file and
    // as name.
    const qsizetype colon = given.lastIndexOf(QLatin1Char(':'));
    const QString file = given.left(colon);
    const QString name = given.mid(colon + 1);
    const QString asGiven = FrontEndPath::resolve(file, settings.frontEndFolder());
    const QString inMetadata =
        CategoryFile::managerPath(settings.text(ConfigKey::METADATADIR), file, settings.frontEndFolder());
    // The path as given is used only when it names an existing file; otherwise the metadata
    // folder's copy is read.
    const QString path = QFileInfo(asGiven).isFile() ? asGiven : inMetadata;
    CategoryFile categories;
    // A failed read returns false before `games` is touched.
    if (!categories.read(path, CategoryFile::NameOrder::FileOrder, error))
        return false;
    // The name and file are cut before they go into the message, so a long value stays readable.
    if (!categories.names.contains(name)) {
        *error = ManagerMessages::text(ManagerMessages::mameNoCategory)
                     .arg(ShownText::cut(name), ShownText::cut(file));
        return false;
    }
    // Notes are optional; with no list, left-out lines are not reported.
    if (notes && !categories.leftOut.isEmpty())
        notes->append(categories.leftOutMessage(path));
    // unite adds to the games of earlier categories, and a game in two categories appears once.
    games->unite(MameFiltering::categoryGames(categories.lines, name));
    return true;
}

bool isWindows1252(QChar c)
{
    // The code page holds Latin-1 from 0xA0 on and these 27 characters in 0x80-0x9F;
    // a control character has no place in a title line.
    static const QString extra = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    // Code points 0x80-0x9F pass only through `extra`; everything from 0xA0 to 0xFF and from 0x20
    // below 0x80 passes at once.
    return (c.unicode() >= 0x20 && c.unicode() < 0x80) || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) ||
           extra.contains(c);
}

} // namespace

bool context(const ConfigSettings &settings, const MameFilter &filter, MameFilterContext *context,
             QString *error, QStringList *notes)
{
    *context = MameFilterContext();
    // The ROM folder is listed only when the filter asks for owned games.
    if (filter.owned) {
        const QString extension = settings.text(ConfigKey::ROMEXTENSION);
        context->owned = MameFiltering::ownedNames(
            GameListBuilder::listRomFiles(settings.resolve(settings.text(ConfigKey::ROMDIR)), extension),
            extension);
    }
    for (const QString &category : filter.categories) {
        // The first category that fails stops the loop, and later categories are not read.
        if (!readCategory(settings, category, &context->inCategories, error, notes))
            return false;
    }
    for (const QString &category : filter.notCategories) {
        if (!readCategory(settings, category, &context->outCategories, error, notes))
            return false;
    }
    return true;
}

QStringList gameListLines(const MameMachines &machines, const QList<qsizetype> &kept,
                          const QString &extension, Sort sort)
{
    QList<qsizetype> order = kept;
    if (sort == Sort::Title) {
        // stable_sort keeps the kept order among machines whose descriptions compare equal.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return GameListBuilder::comesBefore(machines.description(a), machines.description(b));
        });
    }
    // With extension "ZIP", machine "pacman" gives "pacman.zip".
    const QString suffix = QLatin1Char('.') + extension.toLower();
    QStringList lines;
    lines.reserve(order.size());
    for (qsizetype index : order)
        lines.append(machines.name(index) + suffix);
    // Sorting by name works on the finished lines, so the whole file names are compared.
    if (sort == Sort::Name)
        GameListBuilder::sortList(lines);
    return lines;
}

GameListChange putInGameList(QStringList &gameList, const QStringList &lines, bool replace)
{
    GameListChange change;
    if (replace)
        gameList.clear();
    // The marker goes before lines are indexed, so it is neither counted as a game already there
    // nor left ahead of the new lines.
    gameList.removeAll(GameListBuilder::noFileLine());
    QSet<QString> there;
    there.reserve(gameList.size() + lines.size());
    for (const QString &line : std::as_const(gameList))
        there.insert(line.toCaseFolded());
    for (const QString &line : lines) {
        if (there.contains(line.toCaseFolded())) {
            ++change.alreadyThere;
            continue;
        }
        // Each added line joins the set, so a line repeated in `lines` is added once and counted
        // once more in alreadyThere.
        there.insert(line.toCaseFolded());
        gameList.append(line);
        ++change.added;
    }
    GameListBuilder::markEmpty(gameList);
    return change;
}

TitlesChange putTitles(QStringList &fullList, const MameMachines &machines, const QList<qsizetype> &kept,
                       bool replace)
{
    TitlesChange change;
    fullList.removeAll(MetadataList::emptyListLine());
    // Codes are matched as the front end looks titles up: case counts.
    QHash<QString, qsizetype> lineOf;
    lineOf.reserve(fullList.size());
    // Only lines holding a double quote are titles. The first line of a code is the one matched
    // later.
    for (qsizetype i = 0; i < fullList.size(); ++i) {
        if (!fullList.at(i).contains(QLatin1Char('"')))
            continue;
        const QString code = MetadataLines::editorEntry(fullList.at(i)).code;
        if (!lineOf.contains(code))
            lineOf.insert(code, i);
    }
    for (qsizetype index : kept) {
        const QString code = machines.name(index);
        QString title;
        // The title is trimmed before conversion. A failure records the untrimmed description and
        // leaves any existing title of that code alone.
        if (!toWindows1252(machines.description(index).trimmed(), &title)) {
            change.leftOut.append(code + QStringLiteral(": ") + ShownText::cut(machines.description(index)));
            continue;
        }
        const auto found = lineOf.constFind(code);
        if (found == lineOf.cend()) {
            // The new line's index is recorded, so a machine listed twice in `kept` finds it and
            // counts as kept or replaced.
            lineOf.insert(code, fullList.size());
            fullList.append(MetadataList::make(code, title));
            ++change.added;
        } else if (replace && MetadataLines::editorEntry(fullList.at(found.value())).title != title) {
            fullList[found.value()] = MetadataList::make(code, title);
            ++change.replaced;
        } else {
            ++change.kept;
        }
    }
    MetadataList::sort(fullList);
    MetadataList::markEmpty(fullList);
    return change;
}

bool toWindows1252(const QString &text, QString *plain)
{
    // A text the code page already holds is copied unchanged, with no per-character work.
    if (std::all_of(text.cbegin(), text.cend(), isWindows1252)) {
        *plain = text;
        return true;
    }
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isWindows1252(c)) {
            out.append(c);
            continue;
        }
        // NFKD splits "é" into "e" and a combining accent, and the accent is then removed.
        // Compatibility forms may also split into several characters, as "ﬁ" gives "fi".
        QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
        decomposed.removeIf([](QChar part) { return part.isMark(); });
        // One character with no usable form fails the whole text, and *plain is left as it was.
        if (decomposed.isEmpty() || !std::all_of(decomposed.cbegin(), decomposed.cend(), isWindows1252))
            return false;
        out.append(decomposed);
    }
    *plain = out;
    return true;
}

QString titlesSummary(const TitlesChange &change)
{
    // Each chained arg fills the lowest remaining placeholder, so %1 to %4 take added, kept,
    // replaced and the left-out count in that order.
    QString text = ManagerMessages::text(ManagerMessages::mameTitlesSummary)
                       .arg(change.added)
                       .arg(change.kept)
                       .arg(change.replaced)
                       .arg(change.leftOut.size());
    if (!change.leftOut.isEmpty()) {
        // At most ten left-out lines are listed; a last line with an ellipsis marks that more were
        // left out.
        constexpr qsizetype shown = 10;
        text += QLatin1Char('\n') + ManagerMessages::text(ManagerMessages::mameTitlesLeftOut) +
                QLatin1Char('\n') + change.leftOut.mid(0, shown).join(QLatin1Char('\n'));
        if (change.leftOut.size() > shown)
            text += QStringLiteral("\n…");
    }
    return text;
}

} // namespace MameLists
