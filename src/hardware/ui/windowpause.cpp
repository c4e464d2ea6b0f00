/*
 * Pauses with a local event loop that a single-shot timer ends; user input waits, while painting
 * still runs.
 */
#include "hardware/ui/windowpause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

PauseFunction windowPause()
{
    return [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    };
}

void repaintPending()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
