#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One `<input>` line of MAME's XML game list, with what the LED and GP49-Wiz
// generations need of it.
struct MameInput
{
    QString game;    // the game it belongs to, lower case
    int line = 0;    // its line in the file, for messages
    QString control; // the control type autogeneration uses ("joy8way", "paddle", ...)
    QString gp49;    // the control type the GP49-Wiz modes use
    int players = 0;
    int coins = 0;
    int buttons = 0;
    // The first of players, coins and buttons (in that order) that is not a whole
    // number, and its text; empty when all three are numbers.
    QString badField;
    QString badValue;
};

// What a game list file holds for the generations: every game name and every
// input line, in file order.
struct MameList
{
    QStringList games;
    QList<MameInput> inputs;
};

// MAME's XML game list (`mame -listxml`), read as text line by line, each line
// lower-cased, never as a whole: today's lists are some 270 MB.
//
// A line holding "<game" (MAME before 2015) or "<machine" (every MAME since) starts
// a game, named by its first `name="..."`. A line holding "<input" belongs to the
// current game; one holding "<control" belongs to the input line before it.
//
// An input line that names its control type (`control="joy4way"`, the old lists)
// is taken as it stands: each attribute it lacks takes the line's first quoted
// value, the players count. Since 2015 the input line names no type and each
// player's controls follow in `<control type="joy" player="1" buttons="6"
// ways="8"/>` elements: the type then comes from the game's first control element
// (controlType) and the buttons from the largest `buttons` among them, a missing
// coins or buttons count being 0.
namespace MameXml {

enum class Outcome
{
    Read,
    Cancelled,
    Failed,
};

// Told now and then how far the reading is (bytes read of the file's size) and
// which game it reads; false stops the reading.
using Progress = std::function<bool(qint64 done, qint64 size, const QString &game)>;

// Reads the file at `path` into *list. Failed, with the reason in *error, when it
// cannot be read; Cancelled when `progress` said stop (*list then holds what was
// read so far).
Outcome read(const QString &path, MameList *list, QString *error, const Progress &progress = {});

// XML path + " not found!": the list to read is not there.
QString notFound(const QString &path);

// The value of attribute `name` in a lower-cased line: the text from the first
// double quote at or after `name="` to the next double quote. A line without
// `name="` gives its first quoted value.
QString attribute(QStringView line, QLatin1StringView name);

// The control type of the old lists for a control element's `type` and `ways`:
// "joy" with ways 8, 16, 5 or strange2 is joy8way, 4 or 3 joy4way, 2 or 1
// joy2way, vertical2 vjoy2way; "doublejoy" and "triplejoy" the same with the
// prefix doublejoy (vdoublejoy2way); stick, paddle, dial, trackball, lightgun,
// pedal, keypad and keyboard, and the old types themselves, keep their name; any
// other type (mouse, positional, only_buttons, mahjong, ...) names no joystick
// and gives an empty type.
QString controlType(const QString &type, const QString &ways);

} // namespace MameXml
