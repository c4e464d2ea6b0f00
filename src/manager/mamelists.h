#pragma once

#include "hardware/mamefilter.h"

#include <QList>
#include <QString>
#include <QStringList>

class ConfigSettings;
class MameMachines;

// A configuration's game list and titles made from MAME's list and a filter:
// what "From MAME list..." on the Game List tab, "Titles from MAME list..." on
// the Meta Data tab and `zorbitctl gamelist|metadata from-mame` do alike.
namespace MameLists {

enum class Sort
{
    Name,
    Title,
};

// What the filter needs of the configuration: its ROM folder's games for
// `--owned`, the games of its categories. False, with the reason in *error, for a
// category file that cannot be read or a category it does not hold. A category
// file is looked for as given (taken from the front-end folder when relative),
// then in the configuration's metadata folder, where the Game List tab offers
// them; lines it left out are said in *notes.
bool context(const ConfigSettings &settings, const MameFilter &filter, MameFilterContext *context,
             QString *error, QStringList *notes = nullptr);

// The game-list lines of the machines kept: `<name>.<ROM extension in lower
// case>`, as the Game List tab writes a game, sorted by name or by title.
QStringList gameListLines(const MameMachines &machines, const QList<qsizetype> &kept,
                          const QString &extension, Sort sort);

struct GameListChange
{
    qsizetype added = 0;
    qsizetype alreadyThere = 0; // lines left out when adding: the game list has them
};

// Puts `lines` into the game list: in place of what it holds, or after it, each
// line not there yet (compared without regard to case, as the front end
// compares file names). The `<NO FILE>` line of an empty list goes, and comes
// back when the list ends up empty.
GameListChange putInGameList(QStringList &gameList, const QStringList &lines, bool replace);

struct TitlesChange
{
    qsizetype added = 0;
    qsizetype kept = 0;     // a title there already, kept as the user wrote it
    qsizetype replaced = 0; // a title there already, replaced by MAME's
    // "<name>: <description>" of each description Windows-1252 cannot hold, even
    // without its accents.
    QStringList leftOut;
};

// Gives each machine kept its MAME description as title in the lines of
// FullList.txt. A code with a title keeps it unless `replace`; lines that are no
// title (no double quote) stay as they are; the list stays in the Meta Data
// tab's order.
TitlesChange putTitles(QStringList &fullList, const MameMachines &machines, const QList<qsizetype> &kept,
                       bool replace);

// `text` as Windows-1252 can hold it: as it is, or with each character the code
// page lacks replaced by its plain form without accents ("Ō" gives "O"). False
// when a character has no such form (Japanese, Chinese...).
bool toWindows1252(const QString &text, QString *plain);

// The summary lines of a titles change: added, kept, replaced, left out.
QString titlesSummary(const TitlesChange &change);

} // namespace MameLists
