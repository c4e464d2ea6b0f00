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
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(SuiteTools::Tool::Scenewright))
        return 0;

    // The folder Scenewright is started in is the front-end folder.
    TEditorMain window(QDir::currentPath());
    // ZorbitManager's "Outils" button brings this window forward instead of
    // starting a second Scenewright.
    new SingleInstance(&window, SuiteTools::channel(SuiteTools::Tool::Scenewright));
    ToolStart::show(&window);
    window.openStartupLayout();
    return app.exec();
}
