#pragma once

#include "common/configkeys.h"
#include "modules/globalsettings.h"

#include <QList>
#include <QString>
#include <variant>

// The keys of `global.cfg`, in the order the file is written: configuration keys,
// with Slotwright's own rules. One row per key drives reading and writing.
namespace GlobalKeys {

enum class Form
{
    Flag,         // YES / NO; the upper-cased value YES ticks the box
    ExactFlag,    // YES / NO; only YES as written ticks the box
    InvertedFlag, // the box means the opposite: YES as written unticks it, a ticked box is written NO
    Number,       // whole number, brought into min..max by its control
    Text,         // taken and written as it stands
    MouseType,    // 0, 1 or 2 as written chooses the control type; anything else changes nothing
    Orientation,  // list index + 1; a number outside 1..3 chooses no entry
    ResolutionX,  // the free width, or the part of the ArcadeVGA entry before its "x"
    ResolutionY,  // the free height, or the part after the "x"
    AvgaIndex,    // the ArcadeVGA entry; applied once the last line is read
};

using Field =
    std::variant<std::monostate, bool GlobalSettings::*, int GlobalSettings::*, QString GlobalSettings::*>;

struct Key
{
    ConfigKey key;
    Form form;
    Field field;
    int min = 0;
    int max = 0;
    // The line is written only while this setting is on; nullptr: always written.
    bool GlobalSettings::*writtenWhen = nullptr;

    QString name() const; // as written
};

// Every key in write order.
const QList<Key> &all();

// The row of a key, compared without regard to ASCII case; nullptr when the file
// does not use it.
const Key *find(QStringView name);

// The entries of the screen orientation list, in the order of their values 1 to 3.
const QList<QLatin1String> &orientations();

} // namespace GlobalKeys
