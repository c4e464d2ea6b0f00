#include "manager/ui/systemeditor.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

struct TestState
{
    bool hooked = false;
    QStringList opened;
};

TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

bool SystemEditor::open(const QString &path)
{
    TestState &state = testState();
    if (state.hooked) {
        state.opened.append(path);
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
    testState().hooked = on;
    testState().opened.clear();
}

QStringList SystemEditor::openedPaths()
{
    return testState().opened;
}
