#include "common/suitetools.h"
#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "layout/ui/layoutmain.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    QApplication app(argc, argv);
    setUpApplication(SuiteTools::Tool::Scenewright);
    // A file to open (the manager's cabinet check names one): a Scenewright already
    // open on this cabinet opens it, else this one.
    const QString file = ToolStart::fileArgument();
    if (!file.isEmpty() &&
        SingleInstance::raiseRunning(SuiteTools::channel(SuiteTools::Tool::Scenewright), file))
        return 0;
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(SuiteTools::Tool::Scenewright))
        return 0;

    // The folder Scenewright is started in is the front-end folder.
    TEditorMain window(QDir::currentPath());
    // ZorbitManager's "Outils" button brings this window forward instead of
    // starting a second Scenewright.
    auto *instance = new SingleInstance(&window, SuiteTools::channel(SuiteTools::Tool::Scenewright));
    QObject::connect(instance, &SingleInstance::openRequested, &window, &TEditorMain::openFile);
    ToolStart::show(&window);
    if (file.isEmpty())
        window.openStartupLayout();
    else
        window.openFile(file);
    return app.exec();
}
