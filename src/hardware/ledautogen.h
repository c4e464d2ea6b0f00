#pragma once

#include "common/diskfile.h"

#include <functional>
#include <QString>
#include <QStringList>

struct MameInput;
struct MameList;
class WiringMap;

// The game files of every game of MAME's list at once: for each input line, the
// coins, then each player's buttons and joystick, lit through the wiring.
namespace LedAutogen {

// The controls a game lights, in order: `PLAYER <c> COIN` for each coin c (1-4),
// then for each player p (1-4) `PLAYER <p> BUTTON <k>` for each of his buttons k
// (1-8) and the joystick controls of the game's control type.
QStringList controls(const MameInput &input);

// The joystick controls of a control type for player p: the directions of
// joy2way, vjoy2way, joy4way, joy8way, stick, trackball, paddle and wheel, the
// gun's CUSTOM1; a double joystick lights two players' sticks (players 1 and 2
// for player 1, players 3 and 4 for the others). Any other type lights none.
QStringList joystick(const QString &type, int player);

struct Result
{
    int written = 0;     // game files written
    int kept = 0;        // existing files left as they were ("new roms only")
    QStringList skipped; // game names that cannot be file names, "<name>: <reason>"
    int notGames = 0;    // devices, BIOS sets and machines that do not run, left out
    bool cancelled = false;
    QString error; // why it stopped, when it did
};

// Told before each input line; false stops the run.
using Progress = std::function<bool(int done, int total)>;

// Writes `<game>.led` into `folder` for each input line of the list, in order;
// with `newOnly` a game that has a file keeps it. A game whose name with ".led"
// cannot be a file name (SafeName: too long, a character Windows refuses) is left
// out, named in result->skipped, and the run goes on. A players, coins or buttons
// count that is not a whole number stops the run at that game, and so does a file
// that cannot be written (under `rules`: a read-only one unless forced): false,
// with the reason in result->error (`xmlPath` names the list); the files written
// before stay. The games the list left out are counted in *result.
bool run(const MameList &list, const WiringMap &wiring, const QString &folder, bool newOnly,
         const QString &xmlPath, Result *result, const Progress &progress = {},
         const DiskFile::SaveRules &rules = {});

// "All Settings for game have been done! ..."
QString doneMessage();
// What is said when the LED-Wiz folder holds no board file: every game file then
// lights nothing.
QString noBoardFileMessage();

// The message a finished, cancelled or stopped run ends with.
QString summary(const Result &result);

} // namespace LedAutogen
