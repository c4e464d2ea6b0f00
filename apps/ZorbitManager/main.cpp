#include "common/suitetools.h"
#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "manager/ui/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    using SuiteTools::Tool;
    QApplication app(argc, argv);
    setUpApplication(Tool::ZorbitManager);
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(Tool::ZorbitManager))
        return 0;

    TForm1 window;
    // The other tools bring the manager forward through this channel.
    SingleInstance channel(&window, SuiteTools::channel(Tool::ZorbitManager));
    ToolStart::show(&window);
    return app.exec();
}
