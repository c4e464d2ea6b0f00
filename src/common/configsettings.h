#pragma once

#include "common/arcadevga.h"
#include "common/configkeys.h"
#include "common/filerecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What a configuration is for; it decides which fields make sense and the usual
// item extension.
enum class ConfigKind
{
    RunWithEmulator,
    Selector,
    MusicJukebox,
    VideoJukebox,
    RunWithoutEmulator
};

// What the screen saver shows. Snapshots and OwnFolder are not stored: they are
// told apart by comparing the picture folder with the snapshot folder after a read.
enum class ScreenSaverSource
{
    None,
    Snapshots,
    OwnFolder,
    RandomGame,
    Video
};

// What was read of the configuration file and of each list that travels with it,
// each kept for the save that replaces that file: a list that could not be read, or
// a file that another program changed since, is then never written over unasked.
struct ConfigRecords
{
    FileRecord configuration;
    FileRecord gameList;      // the file the game list was read from (or saved to)
    FileRecord multiEmuList;  // the same for the multi-emulator list
    FileRecord metadataList;  // FullList.txt of the metadata folder
    FileRecord activePlugins; // the active plug-in list of the plug-in folder
};

// The settings of one configuration file: one value per key of the key table, the
// kind, the extension list, the extra lines, the current path and the lists that
// travel with a configuration. It starts from the defaults a fresh manager shows.
class ConfigSettings
{
public:
    // `frontEndFolder` is where relative paths, the *.emu transformation files and
    // the side files are taken from.
    explicit ConfigSettings(QString frontEndFolder = {});

    QString frontEndFolder() const { return m_frontEndFolder; }

    // Values by key. A Number stored through setNumber is clamped into the key's
    // range.
    QString text(ConfigKey key) const;
    void setText(ConfigKey key, const QString &value);
    bool flag(ConfigKey key) const;
    void setFlag(ConfigKey key, bool on);
    int number(ConfigKey key) const;
    void setNumber(ConfigKey key, int value);

    ConfigKind kind() const { return m_kind; }
    void setKind(ConfigKind kind) { m_kind = kind; }

    ScreenSaverSource screenSaverSource() const { return m_screenSaverSource; }
    void setScreenSaverSource(ScreenSaverSource source) { m_screenSaverSource = source; }

    // The resolution: an ArcadeVGA entry (index into ConfigKeys::resolutions(), -1
    // for none) or the custom RESOLUTIONX / RESOLUTIONY texts.
    bool arcadeVga() const { return m_arcadeVga; }
    void setArcadeVga(bool on) { m_arcadeVga = on; }
    int resolutionIndex() const { return m_resolutionIndex; }
    void setResolutionIndex(int index) { m_resolutionIndex = index; }
    // The same, with the custom width and height, as the files read and write it.
    ArcadeVga::Choice resolution() const;
    void setResolution(const ArcadeVga::Choice &choice);

    // The own loading screen; its path is the text of LOADINGSCREEN.
    bool loadingScreen() const { return m_loadingScreen; }
    void setLoadingScreen(bool on) { m_loadingScreen = on; }

    QStringList extensions;    // EXT lines, in order
    QStringList extraLines;    // unrecognised lines, kept in order (per-ROM command lines)
    QString path;              // the configuration last read or written, as given
    QStringList gameList;      // the GAMELIST file's entries (single-emulator list)
    QStringList multiEmuList;  // the GAMELIST file's entries when USEENHANCELIST is on
    QStringList metadataList;  // FullList.txt of the metadata folder
    QStringList activePlugins; // the configuration's active plug-ins, in order
    ConfigRecords records;     // what was read of the files of the lines above

    // The *.emu files of the front-end folder that TRANSFILE may name.
    QStringList transFiles() const { return m_transFiles; }

    // A stored path (relative or absolute) as a path this machine can open.
    QString resolve(const QString &stored) const;

private:
    QString m_frontEndFolder;
    QList<QVariant> m_values; // one per key-table row
    ConfigKind m_kind = ConfigKind::RunWithEmulator;
    ScreenSaverSource m_screenSaverSource = ScreenSaverSource::Snapshots;
    bool m_arcadeVga = false;
    int m_resolutionIndex = -1;
    bool m_loadingScreen = false;
    QStringList m_transFiles;
};
