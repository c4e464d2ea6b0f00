#pragma once

#include <QString>
#include <span>

// The files of a layout folder that the front end finds by a fixed name: its
// event sounds and background music, the videos it plays instead of some
// pictures, and the event scripts. Cleaning a folder, the properties dialog's
// sound buttons, the Tools window's video buttons and the scripts reader all
// take them from this one table.
enum class FixedFileRole
{
    Sound,  // an event sound, chosen in the properties dialog
    Video,  // played instead of the picture of an object, or of the lists' selection
    Script, // Zorbit.vbs, read for display only
};

struct FixedFile
{
    const char *name;
    FixedFileRole role;
    // Cleaning keeps it without asking (the scripts are asked about like any
    // other file no object names).
    bool keptByCleaning;
    // Sound: the properties dialog's button, its caption, the picker's title and filter.
    const char *control = nullptr;
    const char *caption = nullptr;
    const char *title = nullptr;
    const char *filter = nullptr;
    // Video: the object that plays it; null for the lists' selection.
    const char *object = nullptr;
};

namespace FixedFiles {

std::span<const FixedFile> all();

// The file of that name (compared without regard to case), or null.
const FixedFile *find(const QString &name);
// Cleaning keeps the file without asking: a fixed file, or a protected picture.
bool keptByCleaning(const QString &name);
// The video the object named `objectName` plays, or the lists' selection video
// for an empty name; null for an object that plays none.
const FixedFile *video(const QString &objectName);
// Zorbit.vbs.
QString scriptName();

} // namespace FixedFiles
