#pragma once

#include <QString>

class QWidget;

// Files the designer brings into a layout: pictures, masks, trajectories and
// videos are chosen anywhere and copied into the layout folder, where the front
// end finds them by their bare name.
namespace LayoutFileChooser {

// Asks for a file (`filter` in Qt's form) and copies it into `folder`, replacing a
// file of that name: under `fixedName` when one is given, else under the chosen
// file's own name, which must be one file name of the folder, as the front end
// looks it up. Returns the bare name,
// or an empty string when the dialog was cancelled or the copy refused or failed
// (after saying why; nothing is written then).
QString copyIn(QWidget *parent, const QString &folder, const QString &filter, const QString &fixedName = {});

} // namespace LayoutFileChooser
