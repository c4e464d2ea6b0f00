#pragma once

#include "common/configfile.h"
#include "common/configsettings.h"

#include <functional>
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
    // Lists that could not be read are said in *listsNotRead (see open).
    ConfigReadResult readStartupConfiguration(QString *error, QStringList *listsNotRead = nullptr);
    void finishStartup();
    // The category files (`*.ini`) of the metadata folder; false when the folder is missing.
    bool categoryFiles(QStringList *names, QString *error) const;
    // After the group: an empty LED-Wiz folder takes the first line of the
    // hardware manager's `lampwright.wizcfg`.
    void fillLedWizDir();

    // Reads another configuration over the current settings. The path becomes the
    // current one also when the file does not exist; not when the read fails. A list
    // of the configuration that cannot be read (too large, a link to a drive that is
    // not there...) does not stop the read: the list is empty, its file is kept as it
    // is on the disk, and the message naming it goes into *listsNotRead.
    ConfigReadResult open(const QString &path, QString *error, QStringList *listsNotRead = nullptr);

    // What stopped a save before anything was written, for the window to ask about:
    // the files that another program changed since they were read (or saved here),
    // and the lists that could not be read but were changed since (one text each,
    // naming the file, why it was not read and the lines that would replace it).
    struct Refusals
    {
        QStringList changed;
        QStringList unread;
        bool isEmpty() const { return changed.isEmpty() && unread.isEmpty(); }
    };

    // Saves the configuration at `path` with its active plug-in list, the metadata
    // list when it was edited and the game list when the configuration uses one:
    // all together or not at all. A list that could not be read, still as empty as
    // that read left it, is not written: its file stays as it is. A file changed on
    // the disk since it was read, or an unread list that was changed, stops the save
    // with nothing written and is named in *refused; `choice` carries what the user
    // chose then. Only when the disk refuses a file after every file was written
    // beside its target is the save left part-way: the message then lists the files
    // saved and the ones that were not.
    bool save(const QString &path, QString *error, const SaveChoice &choice = {},
              Refusals *refused = nullptr);
    // "Sauvegarder" of the Meta Data tab: the metadata list, and the game list when
    // the configuration uses one, as save writes them.
    bool saveLists(QString *error, const SaveChoice &choice = {}, Refusals *refused = nullptr);
    // Writes the game list (or the multi-emulator list) when `UseGameList` is on.
    // When GAMELIST names another file than the one the list was read from, the list
    // of that file is read first (empty when there is none): a list never replaces
    // another file's.
    bool writeGameList(QString *error);
    // Writes the metadata list to `FullList.txt` of the metadata folder (an empty
    // list as the one line "Metadata") and clears the modified flag.
    bool writeMetadataList(QString *error);
    // "Sauver comme liste d'exclusion": the game list, as it is, into the
    // EXCLUDELIST file, whose path goes into *path for the message. A file that
    // another program changed since this session saved it is kept, with
    // *changedOnDisk set, unless `overwrite`.
    bool saveExclusionList(QString *path, QString *error, bool overwrite = false,
                           bool *changedOnDisk = nullptr);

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
    // while due; true when it was read. A list that cannot be read is emptied, its
    // file kept as it is, and *error says why; the reload stays due.
    bool reloadMetadataIfDue(QString *error = nullptr);
    // Reads the metadata list of a newly chosen metadata folder; unsaved edits are
    // dropped. False when there is none (the titles stay) or it cannot be read (as
    // above, with the reason).
    bool reloadMetadata(QString *error = nullptr);
    // The game list, read again from its file when its tab shows while due; true
    // when it was read (a list that cannot be read is emptied, and *error says why).
    bool reloadGameListIfDue(QString *error = nullptr);
    // Reads the GAMELIST file again into the list the configuration uses (the
    // multi-emulator list when USEENHANCELIST is on), emptied when the file is
    // missing or cannot be read (false, with the reason: its file is kept as it is),
    // and clears the game-list reload flag.
    bool reloadGameList(QString *error = nullptr);

    // Deletes the lists the front end generated for the current configuration.
    bool purgeGeneratedLists(QString *error) const;

    // `metadata\vertical_list.txt` of the front-end folder.
    QString verticalListPath() const;
    // `FullList.txt` of the metadata folder.
    QString metadataListPath() const;

    // What the window says of lists that could not be read: their messages after
    // what becomes of them.
    static QString listsNotReadMessage(const QStringList &errors);

    // For tests: runs between the staging of a save and its commit, where only the
    // disk can still refuse a file.
    void setBeforeCommit(std::function<void()> hook) { m_beforeCommit = std::move(hook); }

private:
    // The GAMELIST file.
    QString gameListFile() const;
    // Saves together the configuration at *configPath (none: the lists alone), the
    // metadata list when `metadata`, the game list when `gameList` and the
    // configuration uses one.
    bool saveFiles(const QString *configPath, bool metadata, bool gameList, QString *error,
                   const SaveChoice &choice, Refusals *refused);
    // What a save that stopped part-way says after the error.
    static QString savedAndNotSaved(const QStringList &written, const QStringList &notWritten);
    // Reads FullList.txt of the metadata folder into the metadata list; see reloadMetadata.
    bool readMetadataList(QString *error);
    // The file the list in use (the multi-emulator list or the game list) belongs to:
    // the one it was read from or written to, or GAMELIST when the configuration was
    // read (empty: none yet, the list is free).
    QString &listFile();
    // Sets the reload flags for the watched settings that differ from `before`.
    void noteChangesSince(const QStringList &before);
    QStringList watchedValues() const;
    // Everything hasUnsavedChanges compares. The lists share their lines with the
    // settings' own until one is changed: a list of millions of lines is neither
    // copied nor compared line by line while it is as it was.
    struct SavedState
    {
        QStringList configuration;
        QStringList activePlugins;
        QStringList gameList;     // the list in use, when the configuration uses one
        QStringList metadataList; // when edited
        bool operator==(const SavedState &) const = default;
    };
    SavedState savedState() const;

    ConfigSettings m_settings;
    QString m_startupPath;
    QString m_dialogFolder;
    bool m_gameListReload = true;
    bool m_metadataReload = false;
    bool m_metadataModified = false;
    QString m_gameListFile;
    QString m_multiEmuListFile;
    SavedState m_savedState;
    FileRecord m_exclusionList; // the exclusion list as this session last saved it
    std::function<void()> m_beforeCommit;
};
