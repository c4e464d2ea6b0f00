#pragma once

#include <QString>
#include <QStringList>

// The games of the game settings: "_Default" (the default set of lights) first,
// then the others in alphabetical order, case ignored. Their names come from files
// (the LED-Wiz folder, a user game list, MAME's list) and become the names of game
// files, so a name that could not be a file name inside the LED-Wiz folder is left
// out, and counted.
namespace GameList {

QString defaultGame();

struct Names
{
    QStringList names;   // "_Default" first
    QStringList skipped; // each "<name>: <reason>"
};

// "_Default" and `names`, sorted and each once (case ignored), without the names
// that cannot be the names of game files (`<name>.led`).
Names arrange(const QStringList &names);

// The games that have a file in `folder`: each `*.led` file's name cut before the
// first ".led" of its lower-cased form (so `_Default.led` is "_Default").
QStringList namesInFolder(const QString &folder);

// The games of a user game list (one a line, as `mygame.zip`): an entry whose
// upper-cased text holds "ZIP" becomes that text cut before the character in
// front of "ZIP" (`mygame.zip` is "MYGAME"); others stay as they are. Empty lines
// name no game.
QStringList namesOfUserList(const QStringList &lines);

// What a message adds when names were left out ("" when none were): how many, and
// the first of them with the reason.
QString skippedNote(const QStringList &skipped);

} // namespace GameList
