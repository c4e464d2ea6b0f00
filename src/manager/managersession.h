#pragma once

#include "common/configfile.h"
#include "common/configsettings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What ZorbitManager works on behind its window: the settings of the configuration
// being edited, the few states of the load / save cycle, and the operations of the
// bottom buttons and the helpers of the tabs. The window only shows the settings
// and calls these.
class ManagerSession
{
public:
    // `frontEndFolder` is the folder the manager was started in.
    explicit ManagerSession(const QString &frontEndFolder);

    ConfigSettings &settings() { return m_settings; }
    const ConfigSettings &settings() const { return m_settings; }
    QString frontEndFolder() const { return m_settings.frontEndFolder(); }

    // The configuration named by `config.zorbit`, as read at start-up.
    QString startupPath() const { return m_startupPath; }
    // Where the open and save dialogs for configurations start.
    QString dialogFolder() const { return m_dialogFolder; }

    // The game list (or the metadata list) must be read again the next time its tab shows.
    bool gameListReloadDue() const { return m_gameListReload; }
    bool metadataReloadDue() const { return m_metadataReload; }
    // The metadata list was edited and is written on the next save.
    bool metadataModified() const { return m_metadataModified; }
    void setMetadataModified(bool modified) { m_metadataModified = modified; }

    // Start-up, in the order the window runs them. The guarded group is
    // readStartupPointer, readStartupConfiguration, (the language step,)
    // finishStartup and categoryFiles: the first that fails ends it.
    void beginStartup();
    bool readStartupPointer(QString *error);
    // A start-up configuration that does not exist is no error: the defaults stay.
    ConfigReadResult readStartupConfiguration(QString *error);
    void finishStartup();
    // The category files (`*.ini`) of the metadata folder; false when the folder is missing.
    bool categoryFiles(QStringList *names, QString *error) const;
    // After the group: an empty LED-Wiz folder takes the first line of the
    // hardware manager's `lampwright.wizcfg`.
    void fillLedWizDir();

    // Reads another configuration over the current settings. The path becomes the
    // current one also when the file does not exist; not when the read fails.
    ConfigReadResult open(const QString &path, QString *error);

    // Writes the configuration to `path`, then the metadata list when it was edited
    // and the game list when the configuration uses one. Stops at the first file
    // that cannot be written; when files were written before it, the message lists
    // them and the lists that were not written.
    bool save(const QString &path, QString *error);
    // Writes the game list (or the multi-emulator list) when `UseGameList` is on.
    // When GAMELIST names another file than the one the list was read from, the list
    // of that file is read first (empty when there is none): a list never replaces
    // another file's.
    bool writeGameList(QString *error);
    // Writes the metadata list to `FullList.txt` of the metadata folder (an empty
    // list as the one line "Metadata") and clears the modified flag.
    bool writeMetadataList(QString *error);
    // "Sauver comme liste d'exclusion": the game list, as it is, into the
    // EXCLUDELIST file, whose path goes into *path for the message.
    bool saveExclusionList(QString *path, QString *error) const;

    // Changes that a save would write and that were neither read nor saved: the
    // configuration's settings, its active plug-ins, its game list in use and an
    // edited metadata list, compared with what they were at the last read, the last
    // save or markSaved.
    bool hasUnsavedChanges() const;
    // What the window shows now is what the user starts from (after the start-up).
    void markSaved();

    // Makes the current configuration the one the front end starts with.
    bool writeStartupPointer(QString *error) const;

    // Cuts the front-end folder off the folder settings where they lie in it, and
    // makes the front end pass the ROM folder as the emulator sees it.
    void makePathsRelative();

    // A ROM folder chosen with its picker. True when a game list was in use and has
    // been switched off because the folder changed.
    bool chooseRomFolder(const QString &folder);

    // Must be called after the window changed the setting `key`: sets the reload
    // flags and follows the automatic list names.
    void noteChanged(ConfigKey key);

    // Exception tab: appends `<code>=<command line>` to the per-ROM command lines.
    // A command line of four characters or fewer adds nothing (false, no refusal). A
    // code the next read would not give back (empty, holding "=", or a key of the
    // configuration in any case) is refused with the reason in *refusal.
    bool addCommandLine(const QString &code, const QString &commandLine, QString *refusal = nullptr);
    // The ROM codes offered for a per-ROM command line: the ROM folder's files
    // without their extension.
    QStringList romCodes() const;

    // The metadata list of the current metadata folder, read when its tab shows
    // while due; true when it was read.
    bool reloadMetadataIfDue();
    // Reads the metadata list of a newly chosen metadata folder; unsaved edits are dropped.
    void reloadMetadata();
    // The game list, read again from its file when its tab shows while due; true
    // when it was read.
    bool reloadGameListIfDue();
    // Reads the GAMELIST file again into the list the configuration uses (the
    // multi-emulator list when USEENHANCELIST is on), emptied when the file is
    // missing, and clears the game-list reload flag.
    void reloadGameList();

    // Deletes the lists the front end generated for the current configuration.
    bool purgeGeneratedLists(QString *error) const;

    // `metadata\vertical_list.txt` of the front-end folder.
    QString verticalListPath() const;
    // `FullList.txt` of the metadata folder.
    QString metadataListPath() const;

private:
    // The GAMELIST file, the list in use (the multi-emulator list or the game list)
    // and the file that list belongs to: the one it was read from or written to, or
    // GAMELIST when the configuration was read (empty: none yet, the list is free).
    QString gameListFile() const;
    // The lists a save writes after the configuration, in order.
    struct SideList
    {
        QString path;
        bool (ManagerSession::*write)(QString *error);
    };
    QList<SideList> sideLists();
    // What a save that stopped part-way says after the error.
    static QString savedAndNotSaved(const QStringList &written, const QList<SideList> &notWritten);
    QStringList &list();
    QString &listFile();
    // Sets the reload flags for the watched settings that differ from `before`.
    void noteChangesSince(const QStringList &before);
    QStringList watchedValues() const;
    // Everything hasUnsavedChanges compares, as lines.
    QStringList savedState() const;

    ConfigSettings m_settings;
    QString m_startupPath;
    QString m_dialogFolder;
    bool m_gameListReload = true;
    bool m_metadataReload = false;
    bool m_metadataModified = false;
    QString m_gameListFile;
    QString m_multiEmuListFile;
    QStringList m_savedState;
};
