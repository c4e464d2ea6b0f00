#include "common/ui/display.h"

#include <cstdio>
#include <QByteArray>
#include <QtGlobal>

bool haveDisplay(const char *programName)
{
    // An explicit platform (offscreen for tests and screenshots, wayland, xcb)
    // is the user's choice; Qt reports its own failure then.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr,
                 "%s: no display. This is a desktop program: start it in a graphical session "
                 "(DISPLAY or WAYLAND_DISPLAY must be set), or under xvfb-run.\n",
                 programName);
    return false;
}
