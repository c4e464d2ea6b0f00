/*
 * Exits with 1 when there is no display; otherwise ScenewrightStart::run's result is the exit
 * code.
 */
#include "common/ui/display.h"
#include "layout/ui/scenewrightstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!haveDisplay(argv[0]))
        return 1;
    QApplication app(argc, argv);
    return ScenewrightStart::run();
}
