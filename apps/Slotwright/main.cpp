#include "common/suitetools.h"
#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "modules/ui/slotwrightwindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    using SuiteTools::Tool;
    QApplication app(argc, argv);
    setUpApplication(Tool::Slotwright);
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(Tool::Slotwright))
        return 0;

    // The folder Slotwright is started in is the front-end folder.
    SlotwrightWindow window(QDir::currentPath());
    // ZorbitManager's "Outils" button brings this window forward instead of
    // starting a second Slotwright.
    new SingleInstance(&window, SuiteTools::channel(Tool::Slotwright));
    window.adjustSize();
    ToolStart::show(&window);
    return app.exec();
}
