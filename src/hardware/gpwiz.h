#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct MameInput;

// GP49-Wiz joystick modes: `control.gpwiz`, one `<game>=<mode>` line per game, tells
// the front end which mode the 49-way joystick takes for each game.
namespace GpWiz {

QString fileName();

// The mode of a control type for the HAPP / MIDWAY sticks: 3 (8 way) for joy8way,
// doublejoy8way, dial and a players count 1-4 read in place of a type; 4 (4 way)
// for joy4way, doublejoy4way and stick; 6 (2 way horizontal) for joy2way and
// doublejoy2way; 7 (2 way vertical) for vjoy2way and vdoublejoy2way; 1 (raw 49)
// for anything else. WILLIAMS sticks number the same modes 10 higher.
int mode(const QString &type, bool williams);

// The `<game>=<mode>` line of an input line.
QString line(const MameInput &input, bool williams);
// One such line per input line, in file order.
QStringList lines(const QList<MameInput> &inputs, bool williams);

// The help list of the tab: both families of modes.
QStringList helpLines();

} // namespace GpWiz
