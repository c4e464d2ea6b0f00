#pragma once

#include "common/diskfile.h"

#include <QList>
#include <QString>
#include <QStringList>

struct MameInput;

// GP49-Wiz joystick modes: `control.gpwiz`, one `<game>=<mode>` line per game, tells
// the front end which mode the 49-way joystick takes for each game.
namespace GpWiz {

QString fileName();
// `control.gpwiz` in the front-end folder, where it always goes.
QString pathIn(const QString &frontEndFolder);

// The mode of a control type for the HAPP / MIDWAY sticks: 3 (8 way) for joy8way,
// doublejoy8way, dial and a players count 1-4 read in place of a type; 4 (4 way)
// for joy4way, doublejoy4way and stick; 6 (2 way horizontal) for joy2way and
// doublejoy2way; 7 (2 way vertical) for vjoy2way and vdoublejoy2way; 1 (raw 49)
// for anything else. WILLIAMS sticks number the same modes 10 higher.
int mode(const QString &type, bool williams);
// The mode of a game. On today's list (MameInput::modern) a 49-way stick takes
// 2 (progressive 49), a 16-way stick 8 (16 way) and an analog stick 1 (raw 49);
// every other type, and every game of the old lists, the mode of its type.
int mode(const MameInput &input, bool williams);

// The `<game>=<mode>` line of an input line.
QString line(const MameInput &input, bool williams);
// One such line per input line, in file order.
QStringList lines(const QList<MameInput> &inputs, bool williams);

// The lines of a text edited by hand: a line break after the last line starts no
// new line of the file.
QStringList linesOfText(const QString &text);
// Writes `lines` to `path`, replacing the file whole: a generation and a text
// edited by hand alike. False with the reason in *error.
bool write(const QString &path, const QStringList &lines, QString *error,
           const DiskFile::SaveRules &rules = {});

// The help list of the tab: both families of modes.
QStringList helpLines();

} // namespace GpWiz
