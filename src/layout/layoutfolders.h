#pragma once

#include <QString>

// Where the editor looks for layouts, and how files come into a layout folder.
namespace LayoutFolders {

// The folder the open dialog starts in before any layout is open: the layout
// folder (`TEMPLATEDIR`) of the front end's start-up configuration when it
// exists, else the front-end folder itself.
QString startFolder(const QString &frontEndFolder);

// The layout.cfg of the start-up configuration's layout folder, when the front
// end has a start-up configuration whose TEMPLATEDIR holds one; else empty.
QString startupLayout(const QString &frontEndFolder);

// Copies the file `source` into the layout folder `folder` as `name`, replacing a
// file of that name. The front end finds pictures, masks, trajectories and videos
// by their bare name in the layout folder, so `name` must be one file name there:
// any other is refused before anything is read or written. False, with the
// message in *error (`what` names the file: "picture", "trajectory"), when the
// name is refused, the source cannot be read or the copy cannot be written.
bool copyIn(const QString &source, const QString &folder, const QString &name, const QString &what,
            QString *error);

} // namespace LayoutFolders
