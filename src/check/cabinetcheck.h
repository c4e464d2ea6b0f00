#pragma once

#include <atomic>
#include <functional>
#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class ConfigSettings;

// One thing the cabinet check found: where, how bad, what is wrong and what to do.
// The texts are keys of the manager's message catalog with their arguments, so that
// ZorbitManager shows them in its language and zorbitctl in English.
struct CheckFinding
{
    enum class Level
    {
        Error,   // the front end will fail or show nothing
        Warning, // probably not what was meant
        Note,
    };
    Level level = Level::Error;
    QString file; // relative to the front-end folder when inside it
    int line = 0; // 1-based; 0 for the whole file
    QLatin1String message;
    QLatin1String advice;
    QStringList arguments; // of the message; the advice takes none

    QString messageText() const;
    QString adviceText() const;
    // "error", "warning", "note": the words of zorbitctl and of its JSON.
    static QString levelName(Level level);
    static bool levelFromName(const QString &name, Level *level);
};

// Checks a whole cabinet without writing anything: from `config.zorbit` of the
// front-end folder, every configuration it reaches (selector menus, multi-emulator
// lists, modules), their folders, lists, layouts and plug-ins, then the files of
// the whole cabinet (LED-Wiz, GP49-Wiz, credits, modules, language pointers).
// Every text file is read once; every folder is listed once.
class CabinetCheck
{
public:
    // What a finding is about; each kind has its level and texts.
    enum class Kind
    {
        ConfigMissing,
        ConfigUnreadable,
        FolderMissing,
        OptionalFolderMissing,
        FolderOnOtherSystem,
        ListUnreadable,
        GameMissing,
        GameTwice,
        NoFileAmongGames,
        MenuLoop,
        MultiEmuLine,
        MetadataUnsorted,
        MetadataTwice,
        LayoutMissing,
        LayoutUnreadable,
        LayoutFileMissing,
        LayoutFileUnused,
        ProtectedPicture,
        LampwrightUnreadable,
        LedFolderMissing,
        BoardLine,
        LedFileUnreadable,
        LedControlUnwired,
        GpWizUnreadable,
        GpWizLine,
        PluginUnusable,
        PluginMissing,
        PluginParametersMissing,
        CreditUnreadable,
        ModulePictureMissing,
        GlobalUnreadable,
        LanguageMissing,
        MultiConfUnreadable,
        LoneLineEnd,
        Utf8Text,
        ByteOrderMark,
        UnsafeName,
        CaseTwins,
        RawName,
        MoreOfAKind, // the findings of one kind in one file past the first ones
    };

    // The most findings of one kind in one file listed; the rest are counted in one
    // more finding. A list of a million lines of one game would otherwise give a
    // million findings.
    static constexpr int listedOfAKind = 100;

    explicit CabinetCheck(QString frontEndFolder);
    ~CabinetCheck();
    CabinetCheck(const CabinetCheck &) = delete;
    CabinetCheck &operator=(const CabinetCheck &) = delete;

    // Told the number of files read so far, now and then.
    using Progress = std::function<void(int filesRead)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // May be called from another thread: run() returns soon after, false.
    void cancel() { m_cancelled = true; }
    bool wasCancelled() const { return m_cancelled; }

    // False, with the reason, when the cabinet cannot be checked at all (no such
    // folder, no start-up pointer) or the check was cancelled.
    bool run(QString *error);

    const QList<CheckFinding> &findings() const { return m_findings; }
    int filesRead() const { return m_filesRead; }
    int count(CheckFinding::Level level) const;

    // The findings sorted by file, then line, in a stable order.
    QList<CheckFinding> sortedFindings() const;

private:
    struct Folder
    {
        bool exists = false;
        QString path;
        QHash<QString, QString> names; // lower-cased name -> name on disk
        QStringList files;             // plain files, as listed
    };

    void add(Kind kind, const QString &file, int line, const QStringList &arguments = {});
    QString shown(const QString &path) const;
    const Folder &folder(const QString &path);
    QString fileIn(const QString &folderPath, const QString &name);
    QString resolveFolder(const QString &stored) const;
    // Reads a text file, refused as the tools refuse it (UTF-16, too many lines), and
    // judges its bytes once (line ends, UTF-8, byte-order mark).
    bool readChecked(const QString &path, QByteArray *bytes, qsizetype *lineCount, QString *error);
    bool readText(const QString &path, QStringList *lines, QString *error = nullptr);
    bool stopped();

    void checkConfiguration(const QString &path, const QString &pointingFile, int pointingLine);
    void checkFolders(const ConfigSettings &settings, const QString &file, const QStringList &lines);
    void checkGameList(const ConfigSettings &settings, const QString &file);
    void checkMenu(const ConfigSettings &settings, const QString &file, const QString &listPath);
    void checkMultiEmuList(const QString &listPath);
    void checkExclusionList(const ConfigSettings &settings, const QString &file);
    void checkMetadata(const ConfigSettings &settings);
    void checkPlugins(const ConfigSettings &settings, const QString &configPath);
    void checkLayout(const QString &folderPath, const QString &file);
    void checkMultiConfSet(const QString &folderPath);
    void checkLedWiz();
    void checkGpWiz();
    void checkCredits(const QString &folderPath);
    void checkModules();
    void checkLanguagePointers();

    QString m_frontEndFolder;
    QList<CheckFinding> m_findings;
    QHash<QString, Folder> m_folders;
    QSet<QString> m_configsDone; // canonical paths of configurations checked
    QStringList m_configStack;   // the menus being followed, for loops
    QSet<QString> m_filesDone;   // canonical paths of files read
    QSet<QString> m_layoutsDone;
    QSet<QString> m_listsDone;
    QSet<QString> m_setsDone;
    QSet<QString> m_creditFoldersDone;
    QSet<QString> m_metadataDone;
    QHash<QString, QString> m_romFolders; // ROMDIR of each configuration a multi-emulator list names
    QHash<QString, int> m_ofAKind;        // findings of each kind in each file so far
    QHash<QString, qsizetype> m_leftOut;  // where the count of those left out is
    int m_filesRead = 0;
    Progress m_progress;
    std::atomic<bool> m_cancelled{false};
};
