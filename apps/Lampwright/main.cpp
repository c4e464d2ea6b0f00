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
    // Started from the menu, the tool first needs a front-end folder to work in.
    if (!ToolStart::begin(Tool::Lampwright))
        return 0;

    // Every board call goes to the real boards and to the virtual board at once.
    HidApiTransport transport;
    UsbLedWiz usb(&transport);
    VirtualLedWiz virtualBoard;
    LedWizFanOut boards({&usb, &virtualBoard});

    LedWizMain window(QDir::currentPath(), &boards, &virtualBoard, &usb);
    new SingleInstance(&window, SuiteTools::channel(Tool::Lampwright));
    ToolStart::show(&window);
    return app.exec();
}
