#include "common/ui/display.h"
#include "common/ui/singleinstance.h"
#include "manager/ui/tform1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zorbit FE"));

    TForm1 window;
    // The other tools bring the manager forward through this channel.
    SingleInstance channel(&window, window.windowTitle());
    window.show();
    return app.exec();
}
