/*
 * Turns each input line of MAME's list into the control names a game lights, then writes them
 * through the wiring as that game's `.led` file. `joystick` picks a row of a fixed table by
 * control type. `controls` adds the coins and each player's buttons and stick. `writeGames` walks
 * the inputs, reporting progress and skipping, keeping or stopping as the rules require. `run`
 * wraps it with the folder check and a final flush, and `summary` turns the Result filled along
 * the way into the closing message.
 */
#include "hardware/ledautogen.h"

#include "common/safename.h"
#include "common/showntext.h"
#include "common/wholenumber.h"
#include "hardware/gamefolder.h"
#include "hardware/gamelines.h"
#include "hardware/gamelist.h"
#include "hardware/mamexml.h"

#include <array>
#include <initializer_list>

namespace LedAutogen {

namespace {

// Caps on what a game can light: counts above them in the list are cut to 4 players, 4 coins and 8
// buttons per player.
constexpr int Players = 4;
constexpr int Coins = 4;
constexpr int Buttons = 8;

// One control type: the direction names it lights and whether it covers two players' sticks.
struct JoystickRow
{
    const char *type;
    bool twoPlayers; // a double joystick: two players' sticks
    std::initializer_list<const char *> directions;
};

// Built once on first use; `joystick` scans it for the first exact type match.
const std::array<JoystickRow, 13> &joystickTable()
{
    static const std::array<JoystickRow, 13> table{{
        {"joy2way", false, {"JOYLEFT", "JOYRIGHT"}},
        {"vjoy2way", false, {"JOYUP", "JOYDOWN"}},
        {"doublejoy2way", true, {"JOYLEFT", "JOYRIGHT"}},
        {"vdoublejoy2way", true, {"JOYUP", "JOYDOWN"}},
        {"joy4way", false, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"}},
        {"doublejoy4way", true, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"}},
        {"joy8way",
         false,
         {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT", "JOYUPLEFT", "JOYDOWNLEFT", "JOYUPRIGHT",
          "JOYDOWNRIGHT"}},
        {"doublejoy8way",
         true,
         {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT", "JOYUPLEFT", "JOYDOWNLEFT", "JOYUPRIGHT",
          "JOYDOWNRIGHT"}},
        {"trackball",
         false,
         {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT", "JOYUPLEFT", "JOYDOWNLEFT", "JOYUPRIGHT",
          "JOYDOWNRIGHT"}},
        {"paddle", false, {"JOYLEFT", "JOYRIGHT"}},
        {"wheel", false, {"JOYLEFT", "JOYRIGHT"}},
        {"stick", false, {"JOYUP", "JOYDOWN", "JOYLEFT", "JOYRIGHT"}},
        {"lightgun", false, {"CUSTOM1"}},
    }};
    return table;
}

// Example: `control(2, "JOYUP")` is "PLAYER 2 JOYUP"; coins use it too, as "PLAYER 1 COIN".
QString control(int player, const char *kind)
{
    return QStringLiteral("PLAYER %1 ").arg(player) + QLatin1String(kind);
}

} // namespace

QStringList joystick(const QString &type, int player)
{
    QStringList result;
    for (const JoystickRow &row : joystickTable()) {
        // Type names match case-sensitively; a type with no row leaves the result empty.
        if (type != QLatin1String(row.type))
            continue;
        // A double joystick lights players 1 and 2 for the first player, 3 and 4
        // for any other.
        const QList<int> players = !row.twoPlayers ? QList<int>{player}
                                   : player == 1   ? QList<int>{1, 2}
                                                   : QList<int>{3, 4};
        for (int p : players) {
            for (const char *direction : row.directions)
                result.append(control(p, direction));
        }
        break;
    }
    return result;
}

QStringList controls(const MameInput &input)
{
    QStringList result;
    // Example: 2 coins, 2 players with 3 buttons each and `joy2way` give 2 coin names, then per
    // player 3 buttons plus JOYLEFT and JOYRIGHT: 12 names.
    for (int coin = 1; coin <= Coins && coin <= input.coins; ++coin)
        result.append(control(coin, "COIN"));
    for (int player = 1; player <= Players && player <= input.players; ++player) {
        for (int button = 1; button <= Buttons && button <= input.buttonsOf(player); ++button)
            result.append(QStringLiteral("PLAYER %1 BUTTON %2").arg(player).arg(button));
        result.append(joystick(input.control, player));
    }
    return result;
}

namespace {

bool writeGames(const QList<MameInput> &inputs, const WiringMap &wiring, GameFolder &files, bool newOnly,
                const QString &xmlPath, Result *result, const Progress &progress,
                const DiskFile::SaveRules &rules)
{
    GameLines lines;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // Asked before each line; a false answer ends the run as cancelled, not as an error, so
        // `run` returns true.
        if (progress && !progress(int(i), int(inputs.size()))) {
            result->cancelled = true;
            return true;
        }
        const MameInput &input = inputs.at(i);
        // A count that was not a whole number stops the whole run here, naming the list file and
        // line.
        if (!input.badField.isEmpty()) {
            result->error =
                WholeNumber::message(xmlPath, input.line, input.badField, ShownText::cut(input.badValue));
            return false;
        }
        QString reason;
        if (!SafeName::isSafeWithExtension(input.game, GameLines::extension(), &reason)) {
            const QString skipped = QStringLiteral("%1: %2").arg(ShownText::cut(input.game), reason);
            // Each skipped name appears once, even when the list's own skipped names already hold
            // it.
            if (!result->skipped.contains(skipped))
                result->skipped.append(skipped);
            continue;
        }
        // With `newOnly`, an existing file is counted as kept and left untouched.
        if (newOnly && files.hasFile(input.game)) {
            ++result->kept;
            continue;
        }
        // `lines` is reused across games and must be emptied so one game's controls do not carry
        // into the next.
        lines.clear();
        for (const QString &name : controls(input))
            lines.add(name, wiring);
        QString error;
        if (!files.write(input.game, lines.lines(), &error, rules)) {
            result->error = error;
            return false;
        }
        ++result->written;
    }
    return true;
}

} // namespace

bool run(const MameList &list, const WiringMap &wiring, const QString &folder, bool newOnly,
         const QString &xmlPath, Result *result, const Progress &progress, const DiskFile::SaveRules &rules)
{
    // Starts from the names and non-games the list already left out; `writeGames` appends to them.
    result->skipped = list.skippedNames;
    result->notGames = list.notGames;
    GameFolder files(folder);
    if (!files.exists()) {
        result->error =
            QStringLiteral("Ledwiz folder is not specified or does not exist: no game file was written.");
        return false;
    }
    const bool ok = writeGames(list.inputs, wiring, files, newOnly, xmlPath, result, progress, rules);
    // Finished, stopped or cancelled, what was written must reach the disk.
    QString error;
    // Runs after success, cancel or a stop alike; a flush failure replaces any earlier error and
    // makes the run fail.
    if (!files.flush(&error)) {
        result->error = error;
        return false;
    }
    return ok;
}

QString doneMessage()
{
    return QStringLiteral(
        "All Settings for game have been done! You can use as is or if you need modify for some game.");
}

QString noBoardFileMessage()
{
    return QStringLiteral(
        "No Setting files found! Did you save on the previous tab? or Check the LED-Wiz folder.");
}

QString summary(const Result &result)
{
    QString text;
    // An error wins over cancellation, and the count says how far the run got.
    if (!result.error.isEmpty()) {
        text = result.error +
               QStringLiteral("\nAutogeneration stopped there; %1 game file(s) were written before it.")
                   .arg(result.written);
    } else if (result.cancelled) {
        text = QStringLiteral("Autogeneration cancelled: %1 game file(s) were written, the others were not.")
                   .arg(result.written);
    } else {
        text = doneMessage();
    }
    QStringList notes{GameList::skippedNote(result.skipped), MameXml::notGamesNote(result.notGames)};
    // Empty notes are dropped; the rest follow a blank line, joined by spaces.
    notes.removeAll(QString());
    return notes.isEmpty() ? text : text + QStringLiteral("\n\n") + notes.join(QLatin1Char(' '));
}

} // namespace LedAutogen
