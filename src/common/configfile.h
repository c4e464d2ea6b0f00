#pragma once

#include "common/configsettings.h"

#include <QString>
#include <QStringList>

// Reading and writing front-end configuration files and the start-up pointer
// `config.zorbit` of the front-end folder.

enum class ConfigReadResult
{
    Read,    // the file was read to its end
    Missing, // no such file: only the unconditional resets happened
    Failed,  // a line could not be applied (or the file not opened); see the error
};

// Lays the file at `path` over `settings`. Before anything else the multi-emulator
// list is emptied and the orientation reset; a key the file lacks keeps its value.
// A value that is not a whole number stops the read at its line: what was applied
// before stays, and the path, list files and derived settings are not updated. A
// list file (active plug-ins, game list, metadata list) that exists but cannot be
// read stops the read too.
ConfigReadResult ReadConfigFile(const QString &path, ConfigSettings &settings, QString *error = nullptr);

// The lines the writer stores for `settings`, in the key table's order. Pure: call
// prepareForWrite first to get what WriteConfigFile writes for a path.
QStringList configLines(const ConfigSettings &settings);

// What writing to `path` changes in the settings before the lines are made: the
// current path, the automatic list names, and `pnp` as the extension of a
// plug'n play configuration.
void prepareForWrite(const QString &path, ConfigSettings &settings);

// Writes the whole file at `path` (whole and atomic), then the active plug-in list
// beside the plug-ins. The settings take the new path only when the file was
// written; on failure they are left as they were and nothing is written. The
// plug-in list goes into whatever folder PLUGINDIR names, as the front end expects:
// *written receives the path of every file written, so that a caller can say where.
bool WriteConfigFile(const QString &path, ConfigSettings &settings, QString *error = nullptr,
                     QStringList *written = nullptr);

// The configuration named by `config.zorbit` in the front-end folder: the text
// after the first "=" of its first line. False when the file cannot be read.
bool ReadStartupPointer(const QString &frontEndFolder, QString *path, QString *error = nullptr);

// Makes `path` the start-up configuration: `config.zorbit` becomes the one line
// `ConfigName=<path>`.
bool WriteStartupPointer(const QString &frontEndFolder, const QString &path, QString *error = nullptr);

// Reads the game list file (GAMELIST, taken from the front-end folder when
// relative) into the list the configuration uses: the multi-emulator list when
// USEENHANCELIST is on, the game list otherwise. A missing file empties the list;
// a file that cannot be read (a FIFO, a file too large) empties it too, and gives
// false with the reason.
bool ReadGameListFile(ConfigSettings &settings, QString *error = nullptr);

// The metadata list `FullList.txt` of a metadata folder (METADATADIR as stored,
// taken from the front-end folder when relative), in whatever case the file has.
// The manager, Treewright and Lampwright read and write it there.
QString metadataListPath(const QString &metadataDir, const QString &frontEndFolder);

// The active plug-in list file of a configuration: `<plug-in folder>/<file name>.plugin.load`.
QString pluginListPath(const ConfigSettings &settings, const QString &configPath);
