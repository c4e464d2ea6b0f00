#pragma once

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

// The programs of the suite, and the outside key tool that ZorbitManager starts:
// one row each, read by every program's start, by its main window and by the
// manager's "Outils" tab. A new tool adds a row.
namespace SuiteTools {

enum class Tool
{
    ZorbitManager,
    Scenewright,
    Lampwright,
    Treewright,
    Slotwright,
    ZorbitKeys
};

struct Row
{
    Tool tool;
    QLatin1String program; // executable name, without `.exe`
    QLatin1String caption; // title of its main window, exactly
    // The tool listens on a single-instance channel named after its program, so
    // that ZorbitManager brings it forward instead of starting it twice. False for
    // ZorbitKeys, which is not part of the suite and is only started.
    bool singleInstance;
};

const QList<Row> &all();
const Row &row(Tool tool);

QString program(Tool tool);
QString caption(Tool tool);
// The single-instance channel of a tool of the suite; empty for ZorbitKeys.
QString channel(Tool tool);

// The version of the suite, the same for every program: the package's version
// (`0.1.0`). The windows' captions keep their own texts, which the front end's
// users know, whatever number they hold.
QString version();

// The executable file name of a program on this system (`Lampwright.exe` on Windows).
QString executableName(Tool tool);

// The program to start: looked for in the front-end folder first (name matched
// without regard to case), then in `programFolders` in order (the folder of the
// running program, the installed programs' folder). Only an executable file counts;
// anything else of that name is passed over. Empty when no folder holds one.
QString locate(Tool tool, const QString &frontEndFolder, const QStringList &programFolders);

} // namespace SuiteTools
