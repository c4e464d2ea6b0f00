#pragma once

#include "common/suitetools.h"

#include <QString>
#include <QStringList>

// Where an installed suite keeps its programs and shared files. The layout is the
// one `cmake --install` and the Debian package make: programs in `<prefix>/bin`,
// shared files (the demo cabinet, the language files) in `<prefix>/share/zorbit`.
// Shared files are found from the programs' folder, so a suite unpacked under any
// root finds its own; a build tree mirrors that layout.
namespace SuiteInstall {

// The folders to look for the suite's programs in: the folder of the running
// program, then the folder the suite installs its programs into, when that is
// another one.
QStringList programFolders(const QString &runningProgramFolder);

// `share/zorbit` beside the first of `programFolders` that has one; empty when
// none has.
QString dataFolder(const QStringList &programFolders);

// The demo cabinet shipped with the suite (`share/zorbit/demo`); empty when it is
// not installed.
QString demoCabinet(const QStringList &programFolders);

// The name the desktop knows a tool by: its menu entry `<id>.desktop`, its icon,
// and on Wayland the application id of its windows.
QString desktopId(SuiteTools::Tool tool);

} // namespace SuiteInstall
