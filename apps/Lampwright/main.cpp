#include "common/suitetools.h"
#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "hardware/hidapitransport.h"
#include "hardware/ledwizfanout.h"
#include "hardware/ui/ledwizmain.h"
#include "hardware/usbledwiz.h"
#include "hardware/virtualledwiz.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    using SuiteTools::Tool;
    QApplication app(argc, argv);
    setUpApplication(Tool::Lampwright);
    // A file to open (the manager's cabinet check names one): a Lampwright already
    // open on this cabinet opens it, else this one.
    const QString file = ToolStart::fileArgument();
    if (!file.isEmpty() && SingleInstance::raiseRunning(SuiteTools::channel(Tool::Lampwright), file))
        return 0;
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(Tool::Lampwright))
        return 0;

    // Every board call goes to the real boards and to the virtual board at once.
    HidApiTransport transport;
    UsbLedWiz usb(&transport);
    VirtualLedWiz virtualBoard;
    LedWizFanOut boards({&usb, &virtualBoard});

    LedWizMain window(QDir::currentPath(), &boards, &virtualBoard, &usb);
    auto *instance = new SingleInstance(&window, SuiteTools::channel(Tool::Lampwright));
    QObject::connect(instance, &SingleInstance::openRequested, &window, &LedWizMain::openFile);
    ToolStart::show(&window);
    if (!file.isEmpty())
        window.openFile(file);
    return app.exec();
}
