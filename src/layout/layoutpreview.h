#pragma once

#include <QString>
#include <QStringList>

// Showing a layout in the front end itself: the front end is started from the
// folder the editor was started in, with a temporary copy of the layout.
namespace LayoutPreview {

enum class Orientation
{
    Horizontal,
    VerticalLeft,  // "Preview in ZorbitFE Vertical <--"
    VerticalRight, // "Preview in ZorbitFE Vertical -->"
};

struct Command
{
    QString program;
    QStringList arguments;
};

// `zorbit.exe` on Windows, `zorbit` elsewhere.
QString programName();

// The front end in `startFolder` with the arguments that show `layoutPath` in the
// given orientation: "-preview:<path>", with "-O:2" or "-O:3" before it for the
// vertical previews.
Command command(Orientation orientation, const QString &startFolder, const QString &layoutPath);

// False with a message when the command's front end is not there.
bool available(const Command &command, const QString &startFolder, QString *error);

// Starts the command without waiting, `startFolder` current. False with a message
// when the front end is not in that folder or does not start.
bool start(const Command &command, const QString &startFolder, QString *error);

} // namespace LayoutPreview
