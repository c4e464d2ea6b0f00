#pragma once

#include <QString>

// The front-end folder is the folder a tool works on: where the front end and its
// files live. A tool started elsewhere (from the desktop's menu, in the home folder)
// must not scatter cabinet files there; these rules tell it so.
namespace FrontEndFolder {

// A front-end folder holds the front end itself (`zorbit.exe`, or `zorbit` on this
// system) or `config.zorbit`, the start-up pointer that ZorbitManager reads first;
// names match in any case. The demo cabinet and every cabinet set up with the suite
// have one of them.
bool isFrontEndFolder(const QString &folder);

// The folder the tools last worked on, offered again at the next start from the
// menu; empty when there is none. It is kept in the user's settings, not in any
// cabinet.
QString lastUsed();
void setLastUsed(const QString &folder);

enum class DemoCopy
{
    Copied,   // the demo cabinet was copied into the target
    Existing, // the target is already a front-end folder (an earlier copy): untouched
    NotEmpty, // the target holds other files: untouched
    Failed    // the copy failed; what it wrote is gone again, *error names the cause
};

// Copies the installed demo cabinet `demo` (read-only there) into `target`, a new
// or empty folder, so that the tools can change it. Files keep their bytes, scripts
// their execute right.
DemoCopy copyDemo(const QString &demo, const QString &target, QString *error);

} // namespace FrontEndFolder
