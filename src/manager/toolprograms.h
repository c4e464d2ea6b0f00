#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

// The programs the "Outils" tab brings forward or starts.
namespace ToolPrograms {

struct Tool
{
    QLatin1String button;      // objectName of its button
    QLatin1String windowTitle; // title of its main window, which names its single-instance channel
    QLatin1String program;     // executable name, without `.exe`
    bool inSuite;              // false for ZorbitKeys, which has no channel and is only started
};

const QList<Tool> &all();

// The tool of a button; nullptr for any other control.
const Tool *forButton(QStringView button);

// The executable file name of a program on this system (`Lampwright.exe` on Windows).
QString executableName(QLatin1String program);

// The program to start: looked for in the front-end folder first (name matched
// without regard to case), then in `programFolder`, the folder of the running
// manager. Empty when neither holds it.
QString locate(const Tool &tool, const QString &frontEndFolder, const QString &programFolder);

} // namespace ToolPrograms
