#include "common/suitetools.h"
#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "wizard/ui/wizardmain.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    QApplication app(argc, argv);
    setUpApplication(SuiteTools::Tool::Treewright);
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(SuiteTools::Tool::Treewright))
        return 0;

    // The folder Treewright is started in is the front-end folder; the moment of
    // the start names a multi-configuration that is given no name.
    WizardMain window(QDir::currentPath(), QString::number(QDateTime::currentMSecsSinceEpoch()));
    // ZorbitManager's "Outils" button brings this window forward instead of
    // starting a second Treewright.
    new SingleInstance(&window, SuiteTools::channel(SuiteTools::Tool::Treewright));
    window.adjustSize();
    ToolStart::show(&window);
    return app.exec();
}
