/*
 * Opens a text file in the platform's editor, unless the test hook is on. With the hook on, open
 * records the path and reports success, and the recorded paths can be read back.
 */
#include "manager/ui/systemeditor.h"

#include "common/ui/scriptedanswers.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

// Nothing to answer: a test only sees which files would have been opened.
ScriptedAnswers<bool> &scripted()
{
    static ScriptedAnswers<bool> answers;
    return answers;
}

} // namespace

bool SystemEditor::open(const QString &path)
{
    // With the hook on, every call succeeds and starts no process.
    if (scripted().isOn()) {
        scripted().record(path);
        return true;
    }
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {path});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

void SystemEditor::setTestHook(bool on)
{
    scripted().setOn(on);
    // Switching the hook on or off also forgets the paths recorded so far.
    scripted().clear();
}

QStringList SystemEditor::openedPaths()
{
    return scripted().recorded();
}
