#pragma once

#include <QString>

// The screen resolution of a settings file (a configuration or `global.cfg`): an
// entry of the ArcadeVGA list (AVGAIDX, the index into ConfigKeys::resolutions())
// or a custom width and height (RESOLUTIONX, RESOLUTIONY).
namespace ArcadeVga {

struct Choice
{
    bool arcadeVga = false;
    int entry = -1; // -1: no entry of the list is chosen
    QString width;
    QString height;
};

// Applies the AVGAIDX value of a file, after its last line: -1 (blanks around it
// allowed) chooses the custom resolution and leaves the rest; any other whole
// number chooses ArcadeVGA with the list entry at that index (none when the list
// has none there) and sets the custom fields to 640 x 480. False, with nothing
// changed, when the value is no whole number.
bool applyIndex(const QString &value, Choice *choice);

// What the file gets: RESOLUTIONX and RESOLUTIONY are the parts of the chosen entry
// before and after its "x" (both empty when no entry is chosen) or the custom
// fields as typed; AVGAIDX is the entry's index, or -1.
QString writtenWidth(const Choice &choice);
QString writtenHeight(const Choice &choice);
int writtenIndex(const Choice &choice);

} // namespace ArcadeVga
