#pragma once

#include "common/configsettings.h"
#include "common/diskfile.h"

#include <QList>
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
// before stays, and the path, list files and derived settings are not updated.
//
// A list file (active plug-ins, game list, metadata list) that is there but cannot
// be read (too large, a link to a drive that is not there...) stops the read too:
// a command would otherwise write what it did not read. A window that tells the
// user and keeps that file as it is gives `listsNotRead`: the read then goes on,
// the list is emptied, its record in `settings.records` says why, and the message
// naming the file goes into *listsNotRead. Every read keeps the records of the
// files it read, for the save that replaces them.
ConfigReadResult ReadConfigFile(const QString &path, ConfigSettings &settings, QString *error = nullptr,
                                QStringList *listsNotRead = nullptr);

// The lines the writer stores for `settings`, in the key table's order. Pure: call
// prepareForWrite first to get what WriteConfigFile writes for a path.
QStringList configLines(const ConfigSettings &settings);

// What writing to `path` changes in the settings before the lines are made: the
// current path, the automatic list names, and `pnp` as the extension of a
// plug'n play configuration.
void prepareForWrite(const QString &path, ConfigSettings &settings);

// What the user chose once a save was refused: to write over the files that
// another program changed since they were read, and over lists that could not be
// read. Neither is done unasked.
struct SaveChoice
{
    bool overwriteChanged = false;
    bool replaceUnread = false;
    // The configuration goes to a device or a FIFO that the user named as the
    // output (a command's OUT): it is written through as a stream.
    bool stream = false;

    // The rules of the save of a file of which `record` was read.
    DiskFile::SaveRules rulesFor(const FileRecord &record) const;
};

// One file of the save of a configuration: its lines, and the record of what was
// read of it, which the save checks and then updates.
struct FileToSave
{
    QString path;
    QStringList lines;
    FileRecord *record = nullptr;
};

// The files WriteConfigFile saves for `next` at `path`, in order: the configuration,
// then the active plug-in list when the plug-in folder exists, each with its record
// in `next` (which prepareForWrite has made ready for `path`). An active plug-in list
// that could not be read and is still as empty as that read left it is left out: its
// file stays as it is on the disk.
QList<FileToSave> configFilesToSave(const QString &path, ConfigSettings &next);

// Whether a list that could not be read (`record`) is still what that read left it:
// nothing, or only the `emptyLine` an empty list is saved as. The file at `path`,
// when it is the one that was not read, is then left as it is on the disk: writing
// it would only lose what it holds.
bool keepsUnreadList(const FileRecord &record, const QString &path, const QStringList &lines,
                     const QString &emptyLine = {});

// Saves the configuration at `path` and the active plug-in list beside the
// plug-ins, all together or not at all (the plug-in list goes into whatever folder
// PLUGINDIR names, as the front end expects). Each file is checked against what
// was read of it (`choice` says what the user allowed); when one cannot be written
// nothing is, and the settings stay as they were. Only when the disk refuses the
// plug-in list after the configuration was put in place (rare once both are
// written beside their targets) is the configuration saved alone, and the message
// says so. The settings take the new path when the configuration was saved;
// *written receives the path of every file saved, so that a caller can say where.
bool WriteConfigFile(const QString &path, ConfigSettings &settings, QString *error = nullptr,
                     QStringList *written = nullptr, const SaveChoice &choice = {});

// The configuration named by `config.zorbit` in the front-end folder: the text
// after the first "=" of its first line. False when the file cannot be read.
bool ReadStartupPointer(const QString &frontEndFolder, QString *path, QString *error = nullptr);

// Makes `path` the start-up configuration: `config.zorbit` becomes the one line
// `ConfigName=<path>`.
bool WriteStartupPointer(const QString &frontEndFolder, const QString &path, QString *error = nullptr);

// Reads the game list file (GAMELIST, taken from the front-end folder when
// relative) into the list the configuration uses: the multi-emulator list when
// USEENHANCELIST is on, the game list otherwise; its record too. A missing file
// empties the list; a file that cannot be read (a FIFO, a file too large, a link to
// nothing) empties it too, and gives false with the reason.
bool ReadGameListFile(ConfigSettings &settings, QString *error = nullptr);

// The metadata list `FullList.txt` of a metadata folder (METADATADIR as stored,
// taken from the front-end folder when relative), in whatever case the file has.
// The manager, Treewright and Lampwright read and write it there.
QString metadataListPath(const QString &metadataDir, const QString &frontEndFolder);

// The active plug-in list file of a configuration: `<plug-in folder>/<file name>.plugin.load`.
QString pluginListPath(const ConfigSettings &settings, const QString &configPath);
