/*
 * Builds the command line that runs the front end in preview mode on one layout, then starts it.
 * command finds the front-end program in the start folder and adds the preview options. available
 * checks that the program is there, and start runs that check before launching the front end
 * detached, with the start folder as its working folder.
 */
#include "layout/layoutpreview.h"

#include "common/frontendpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace LayoutPreview {

QString programName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("zorbit.exe");
#else
    return QStringLiteral("zorbit");
#endif
}

Command command(Orientation orientation, const QString &startFolder, const QString &layoutPath)
{
    Command result;
    // The program is looked up in the folder the editor started from, ignoring the case of the
    // name.
    result.program = FrontEndPath::findCaseInsensitive(FrontEndPath::join(startFolder, programName()));
    // Horizontal orientation adds no orientation option.
    if (orientation == Orientation::VerticalLeft)
        result.arguments.append(QStringLiteral("-O:2"));
    else if (orientation == Orientation::VerticalRight)
        result.arguments.append(QStringLiteral("-O:3"));
    // The front end takes the path glued to the option, as one argument.
    result.arguments.append(QStringLiteral("-preview:") + QDir::toNativeSeparators(layoutPath));
    return result;
}

bool available(const Command &command, const QString &startFolder, QString *error)
{
    // A folder bearing the program's name fails this check as well.
    if (!QFileInfo(command.program).isFile()) {
        if (error)
            *error = QCoreApplication::translate("LayoutPreview",
                                                 "The front end \"%1\" was not found in \"%2\", the folder "
                                                 "the editor was started from; the preview cannot be shown.")
                         .arg(programName(), QDir::toNativeSeparators(startFolder));
        return false;
    }
    return true;
}

bool start(const Command &command, const QString &startFolder, QString *error)
{
    if (!available(command, startFolder, error))
        return false;
    // The front end runs detached: the editor neither waits for it nor learns how it ends.
    if (!QProcess::startDetached(command.program, command.arguments, startFolder)) {
        if (error)
            *error =
                QCoreApplication::translate("LayoutPreview", "The front end \"%1\" could not be started.")
                    .arg(QDir::toNativeSeparators(command.program));
        return false;
    }
    return true;
}

} // namespace LayoutPreview
