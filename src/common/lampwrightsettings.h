#pragma once

#include <QString>

// Lampwright's own settings, kept in `lampwright.wizcfg` in the front-end folder:
// line 1 the LED-Wiz folder, line 2 the MAME path, line 3 the pause between two USB
// reports to one board, in milliseconds. The one reader and writer of that file:
// Lampwright keeps its settings there, ZorbitManager takes the LED-Wiz folder.
class LampwrightSettings
{
public:
    static QString fileName() { return QStringLiteral("lampwright.wizcfg"); }

    QString ledWizFolder; // as stored: relative to the front-end folder or absolute
    QString mamePath;
    int reportSpacingMs = 10;

    // Reads the file in `folder`; a missing file or line leaves the value empty
    // (or at its default). False only when an existing file cannot be read.
    bool load(const QString &folder, QString *error = nullptr);
    bool save(const QString &folder, QString *error) const;

    // The LED-Wiz folder as a path of this machine, or empty when none is set.
    QString resolvedLedWizFolder(const QString &frontEndFolder) const;
};
