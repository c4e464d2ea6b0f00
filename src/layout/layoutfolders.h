#pragma once

#include <QString>

// Where the editor looks for layouts.
namespace LayoutFolders {

// The folder the open dialog starts in before any layout is open: the layout
// folder (`TEMPLATEDIR`) of the front end's start-up configuration when it
// exists, else the front-end folder itself.
QString startFolder(const QString &frontEndFolder);

// The layout.cfg of the start-up configuration's layout folder, when the front
// end has a start-up configuration whose TEMPLATEDIR holds one; else empty.
QString startupLayout(const QString &frontEndFolder);

} // namespace LayoutFolders
