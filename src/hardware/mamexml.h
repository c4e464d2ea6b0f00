#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QFile;
class QIODevice;

// One `<input>` line of MAME's XML game list, with what the LED and GP49-Wiz
// generations need of it.
struct MameInput
{
    QString game;    // the game it belongs to, lower case
    int line = 0;    // its line in the file, for messages
    QString control; // the control type autogeneration uses ("joy8way", "paddle", ...)
    QString gp49;    // the control type the GP49-Wiz modes use
    // Read from today's `<machine>` list, whose GP49-Wiz modes follow its own rules.
    bool modern = false;
    int players = 0;
    int coins = 0;
    int buttons = 0;
    // On today's list, the buttons of each player (index 0 is player 1) as his own
    // control elements give them; empty when every player has `buttons`.
    QList<int> playerButtons;
    // The first of players, coins and buttons (in that order) that is not a whole
    // number, and its text; empty when all three are numbers.
    QString badField;
    QString badValue;

    // The buttons player `player` (1-4) has.
    int buttonsOf(int player) const;
};

// What a game list file holds for the generations: every game name and every
// input line, in file order, and what was left out of them.
struct MameList
{
    QStringList games;
    QList<MameInput> inputs;
    // Games whose name cannot be a file name, each "<name>: <reason>", the name
    // cut to a readable length.
    QStringList skippedNames;
    // Devices, BIOS sets and machines that do not run, left out of today's list.
    int notGames = 0;
};

// MAME's XML game list (`mame -listxml`), read as text line by line, each line
// lower-cased, never as a whole: today's lists are some 270 MB.
//
// A line holding "<game" (MAME before 2015) or "<machine" (every MAME since) starts
// a game, named by its first `name="..."`. A line holding "<input" belongs to the
// current game; one holding "<control" belongs to the input line before it; one
// holding "<port" belongs to the current game.
//
// An input line that names its control type (`control="joy4way"`, the old lists)
// is taken as it stands: each attribute it lacks takes the line's first quoted
// value, the players count. Since 2015 the input line names no type and each
// player's controls follow in `<control type="joy" player="1" buttons="6"
// ways="8"/>` elements: the type then comes from the game's first control element
// (controlType), a missing coins or buttons count being 0.
//
// Today's `<machine>` list also says what is no game: a device, a BIOS set or a
// machine that does not run (`isdevice="yes"`, `isbios="yes"`, `runnable="no"`)
// is left out and counted. Each player there has the buttons of his own control
// elements (an element without `player` is player 1's). A machine with a port
// tagged "49WAY" (Sinistar, Blitz...) has a 49-way stick: it lights the eight
// directions and takes the progressive 49 mode; a 16-way stick (`ways="16"`)
// lights eight directions and takes the 16-way mode; an analog stick without that
// tag takes the raw 49 mode.
//
// A game's name is read as MAME writes it, with the five XML entities and numeric
// character references (`&lt;`, `&#9;`) decoded, as titles are. On every list, a
// game whose name cannot be a file name (SafeName) is left out and named, for its
// LED file would have no place in the LED-Wiz folder.
//
// Whether what is read is MAME's list at all is decided from its first kilobytes
// (MameListStart), so that a device, a binary file or a text file of hundreds of
// megabytes is refused at once instead of after its last byte.
namespace MameXml {

enum class Outcome
{
    Read,
    // Read, but the list stops before its last element is closed: MAME was
    // stopped, or the file was cut short. *error says so; the games read are there.
    Truncated,
    Cancelled,
    Failed,
};

// The longest line the reader takes: MAME writes lines of a few hundred bytes, and
// a list on one line would otherwise be held whole.
constexpr qsizetype MaxLineBytes = qsizetype(16) << 20;

// Told now and then how far the reading is (bytes read of the file's size) and
// which game it reads; false stops the reading.
using Progress = std::function<bool(qint64 done, qint64 size, const QString &game)>;

// Reads the file at `path` into *list (see open). Failed, with the reason in *error,
// when it cannot be read or is no list to use: empty, not starting as MAME's list
// does, without any `<game>` or `<machine>` element, without one game that has an
// input line, or with a line longer than MaxLineBytes; each message names the last
// line read. Truncated when the list's
// last element is not closed (see Outcome). Cancelled when `progress` said stop
// (*list then holds what was read so far).
Outcome read(const QString &path, MameList *list, QString *error, const Progress &progress = {});
// The same from an open device (standard input, a pipe from MAME), read piece by
// piece as the file is; `path` names it in messages. A pipe has no size: `progress`
// is then told 0.
Outcome read(QIODevice &device, const QString &path, MameList *list, QString *error,
             const Progress &progress = {});

// Opens MAME's list at `path` into `file`, whatever bytes its name holds: a plain
// file, or a FIFO (a pipe from MAME, `<(mame -listxml)`), read as it comes as
// standard input is. False with the reason in *error: no such file (notFound), a
// link to nothing or a loop of links, a folder, a device or a socket.
bool open(const QString &path, QFile *file, QString *error);

// How reading a list piece by piece ended.
enum class LinesEnd
{
    Done,
    LineTooLong, // a line longer than MaxLineBytes
    ReadFailed,  // the device said why: errorString()
    Stopped,     // `piece` said stop
    NotList,     // its start is not MAME's list (MameListStart): *notList says why
};

// Reads `device` in pieces, never whole, and hands `line` each line without its
// CR LF (the last one needs no line end); after each piece `piece` is told the bytes
// read so far and says whether to go on. The reading stops as soon as the start
// shows that this is not MAME's list. Both readers of MAME's list (the LED and
// GP49-Wiz generations', and the game lists' machines) read through here, so that
// they split and refuse the list alike.
LinesEnd readLines(QIODevice &device, const std::function<void(const char *begin, const char *end)> &line,
                   const std::function<bool(qint64 done)> &piece, QString *notList = nullptr);

// Text as MAME writes it in its list: the five XML entities and numeric character
// references decoded (`&lt;` is "<", `&#9;` a TAB); anything else as it stands.
QString decodeEntities(const QString &text);

// XML path + " not found!": the list to read is not there.
QString notFound(const QString &path);

// What a closing message adds for the games left out of `list` ("" when none were).
QString leftOut(const MameList &list);
// The devices, BIOS sets and machines that do not run left out ("" when none were).
QString notGamesNote(int count);

// The value of attribute `name` in a lower-cased line: the text from the first
// double quote at or after `name="` to the next double quote. A line without
// `name="` gives its first quoted value.
QString attribute(QStringView line, QLatin1StringView name);

// The control type of the old lists for a control element's `type` and `ways`:
// "joy" with ways 8, 16, 5 or "5 (half8)" is joy8way, 4, 3 or "3 (half4)" joy4way,
// 2, 1 or strange2 joy2way, vertical2 vjoy2way; "doublejoy" and "triplejoy" the
// same with the prefix doublejoy (vdoublejoy2way); stick, paddle, dial, trackball,
// lightgun, pedal, keypad and keyboard, and the old types themselves, keep their
// name; any other type (mouse, positional, only_buttons, mahjong, ...) names no
// joystick and gives an empty type.
QString controlType(const QString &type, const QString &ways);

} // namespace MameXml
