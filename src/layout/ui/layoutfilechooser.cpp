/*
 * Implements LayoutFileChooser::bringIn in four steps: a file dialog opened at the layout folder,
 * a check with LayoutSession::fileThere whether a different file already has the target name, a
 * question whose choices depend on whether the name is fixed, and the copy through
 * LayoutSession::bringFile, whose error is shown to the user.
 */
#include "layout/ui/layoutfilechooser.h"

#include "common/showntext.h"
#include "common/ui/choicequestion.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/layoutmessages.h"
#include "layout/layoutsession.h"

#include <QFileInfo>

namespace LayoutFileChooser {

namespace {

// The values are the button indexes in the order the buttons are passed to ChoiceQuestion::ask;
// reordering one means reordering the other.
enum Choice
{
    Replace,
    KeepBoth,
    Cancel,
};

} // namespace

QString bringIn(QWidget *parent, LayoutSession &session, const QString &filter,
                QString TLayoutObject::*member, const QString &fixedName)
{
    const QString chosen =
        FileDialog::open(parent, QStringLiteral("Open"), session.document().layoutFolder(), filter);
    // An empty path means the dialog was cancelled; nothing is copied.
    if (chosen.isEmpty())
        return {};
    QString name = fixedName.isEmpty() ? QFileInfo(chosen).fileName() : fixedName;
    // Only a different file under the same name raises a question; any other result of fileThere
    // goes straight to the copy.
    if (session.fileThere(chosen, name) == LayoutSession::FileThere::Different) {
        if (!fixedName.isEmpty()) {
            // The front end looks for this name alone: there is no second name to keep.
            if (!MessageBox::confirm(
                    parent, LayoutMessages::text(LayoutMessages::fixedFileThere).arg(ShownText::cut(name)),
                    MessageBox::Cancel))
                return {};
        } else {
            // The free name is worked out before asking, so the question can show both names.
            const QString other = session.freeName(name);
            // Keeping both loses nothing: it is what Enter answers.
            const int choice = ChoiceQuestion::ask(parent,
                                                   LayoutMessages::text(LayoutMessages::fileThere)
                                                       .arg(ShownText::cut(name), ShownText::cut(other)),
                                                   {LayoutMessages::text(LayoutMessages::buttonReplace),
                                                    LayoutMessages::text(LayoutMessages::buttonKeepBoth),
                                                    LayoutMessages::text(LayoutMessages::buttonCancel)},
                                                   KeepBoth, Cancel);
            // Cancel is also passed as the answer for Escape, so Escape aborts the same way.
            if (choice == Cancel)
                return {};
            // Replace keeps the original name, so bringFile writes over the file already there.
            if (choice == KeepBoth)
                name = other;
        }
    }
    QString error;
    // A refused copy shows the session's error and returns an empty name, like a cancel.
    if (!session.bringFile(chosen, name, member, &error)) {
        MessageBox::error(parent, error);
        return {};
    }
    return name;
}

} // namespace LayoutFileChooser
