#include "common/ui/toolstart.h"

#include "common/frontendfolder.h"
#include "common/suiteinstall.h"
#include "common/ui/frontendfolderdialog.h"
#include "common/ui/windowplacement.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

namespace {

constexpr const char *grabVariable = "ZORBIT_GRAB_WINDOW";

QIcon toolIcon(SuiteTools::Tool tool)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(SuiteInstall::desktopId(tool)));
    return icon;
}

FrontEndFolderDialog::Language language(SuiteTools::Tool tool)
{
    using SuiteTools::Tool;
    switch (tool) {
    case Tool::ZorbitManager:
    case Tool::Treewright:
    case Tool::Slotwright:
        return FrontEndFolderDialog::Language::French;
    default:
        return FrontEndFolderDialog::Language::English;
    }
}

// Draws the dialog the tool waits on, else `window`, into the file named by the
// variable and ends the tool there: nothing after it may run, no question may stay.
[[noreturn]] void grabAndEnd(QWidget *window)
{
    QWidget *shown = QApplication::activeModalWidget();
    if (!shown)
        shown = window;
    // The start-up step has just set texts and paths (the language's among them):
    // the layouts take them in, and the window its final size, before it is drawn.
    for (int round = 0; round < 10; ++round) {
        const QSize before = shown->size();
        QCoreApplication::sendPostedEvents();
        if (shown->size() == before)
            break;
    }
    const QString file = qEnvironmentVariable(grabVariable);
    const bool saved = shown->grab().save(file, "PNG");
    if (saved)
        std::printf("%s\n", shown->windowTitle().toUtf8().constData());
    else
        std::fprintf(stderr, "%s: cannot write \"%s\"\n", grabVariable, file.toLocal8Bit().constData());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(saved ? 0 : 2);
}

// Once the events already queued (the window's own start-up step among them) have run.
void grabSoon(QWidget *window)
{
    if (qEnvironmentVariableIsEmpty(grabVariable))
        return;
    QTimer::singleShot(0, window, [window] { grabAndEnd(window); });
}

} // namespace

namespace ToolStart {

bool begin(SuiteTools::Tool tool)
{
    QGuiApplication::setDesktopFileName(SuiteInstall::desktopId(tool));
    QApplication::setWindowIcon(toolIcon(tool));

    QString folder = QDir::currentPath();
    if (!FrontEndFolder::isFrontEndFolder(folder)) {
        const QString lastUsed = FrontEndFolder::lastUsed();
        const QString demo =
            SuiteInstall::demoCabinet(SuiteInstall::programFolders(QCoreApplication::applicationDirPath()));
        FrontEndFolderDialog dialog(language(tool), folder, demo,
                                    QFileInfo(lastUsed).isDir() ? lastUsed : QString());
        grabSoon(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        folder = dialog.chosenFolder();
        // The chosen folder was checked a moment ago; one that went since is reported.
        if (!QDir::setCurrent(folder)) {
            std::fprintf(stderr, "%s: cannot work in \"%s\"\n",
                         SuiteTools::program(tool).toLocal8Bit().constData(),
                         folder.toLocal8Bit().constData());
            return false;
        }
    }
    FrontEndFolder::setLastUsed(folder);
    return true;
}

QString fileArgument()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return {};
    return QFileInfo(arguments.at(1)).absoluteFilePath();
}

void show(QWidget *window)
{
    centreOnScreen(window);
    window->show();
    shown(window);
}

void shown(QWidget *window)
{
    grabSoon(window);
}

} // namespace ToolStart
