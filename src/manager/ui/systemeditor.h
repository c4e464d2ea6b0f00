#pragma once

#include <QString>
#include <QStringList>

// Opens a text file in the system's text editor: `notepad.exe` on Windows, the
// desktop's default editor for text files elsewhere.
class SystemEditor
{
public:
    // False when no editor could be started for the file.
    static bool open(const QString &path);

    // Test hook: once on, `open` starts nothing and records the paths instead.
    static void setTestHook(bool on);
    static QStringList openedPaths();
};
