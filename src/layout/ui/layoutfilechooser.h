#pragma once

#include <QString>

class LayoutSession;
class QWidget;
class TLayoutObject;

// Files the designer brings into a layout: pictures, masks, trajectories and
// videos are chosen anywhere and copied into the layout folder, where the front
// end finds them by their bare name.
namespace LayoutFileChooser {

// Asks for a file (`filter` in Qt's form) and copies it into the session's layout
// folder, under `fixedName` when one is given (a video), else under the chosen
// file's own name, which must be one file name of the folder, as the front end
// looks it up; `member`, when given, of the selected object then names it. A
// different file of that name already there is not replaced unasked: Replace, Keep
// both (the chosen file under a free name; not for a fixed name) or Cancel. A file
// replaced stays within reach of Undo, and comes back when the layout is closed
// without saving (LayoutSession::bringFile). Returns the name the file was brought
// in as, or an empty string when nothing was (cancelled, or refused after saying why).
QString bringIn(QWidget *parent, LayoutSession &session, const QString &filter,
                QString TLayoutObject::*member, const QString &fixedName = {});

} // namespace LayoutFileChooser
