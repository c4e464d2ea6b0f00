#include "common/suitetools.h"
#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/windowplacement.h"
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

    // The folder Slotwright is started in is the front-end folder.
    SlotwrightWindow window(QDir::currentPath());
    // ZorbitManager's "Outils" button brings this window forward instead of
    // starting a second Slotwright.
    new SingleInstance(&window, SuiteTools::channel(Tool::Slotwright));
    window.adjustSize();
    centreOnScreen(&window);
    window.show();
    return app.exec();
}
