/*
 * Names the running tool and its version for Qt from the tool table, and picks the title its
 * message boxes carry: a fixed text for the manager, the caption or the program name for the
 * others.
 */
#include "common/ui/suiteapplication.h"

#include "common/ui/messagebox.h"

#include <QCoreApplication>

void setUpApplication(SuiteTools::Tool tool)
{
    using SuiteTools::Tool;
    QCoreApplication::setApplicationName(SuiteTools::program(tool));
    QCoreApplication::setApplicationVersion(SuiteTools::version());
    // The title the tools' message boxes have always carried.
    switch (tool) {
    case Tool::ZorbitManager:
        MessageBox::setTitle(QStringLiteral("Zorbit FE"));
        break;
    case Tool::Lampwright:
    case Tool::Slotwright:
        // These two tools title their boxes by their caption rather than by their program name.
        MessageBox::setTitle(SuiteTools::caption(tool));
        break;
    default:
        MessageBox::setTitle(SuiteTools::program(tool));
        break;
    }
}
