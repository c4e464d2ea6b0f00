#include "manager/managersession.h"

#include "common/configkeys.h"
#include "common/configrules.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "common/settingsline.h"
#include "common/textfile.h"
#include "manager/gamelistbuilder.h"
#include "manager/managermessages.h"
#include "manager/metadatalist.h"

#include <array>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Settings whose change makes a list stale: the game list follows the ROM folders,
// the LED-Wiz folder and the list names; the metadata and plug-in folders make both
// lists stale.
struct Watched
{
    ConfigKey key;
    bool metadataToo;
};

constexpr std::array<Watched, 8> watched{{
    {ConfigKey::ROMDIR, false},
    {ConfigKey::RELATIVEROMDIR, false},
    {ConfigKey::LEDWIZDIR, false},
    {ConfigKey::GAMELIST, false},
    {ConfigKey::EXCLUDELIST, false},
    {ConfigKey::UseGameList, false},
    {ConfigKey::METADATADIR, true},
    {ConfigKey::PLUGINDIR, true},
}};

// The folders "Rendre les chemins relatif..." cuts the front-end folder off, in
// the order the front end's own tool has always done it.
constexpr std::array<ConfigKey, 11> relativeKeys{
    ConfigKey::MARQUEEDIR,   ConfigKey::CUSTOMDIR1,     ConfigKey::CUSTOMDIR2,    ConfigKey::ROMDIR,
    ConfigKey::SNAPDIR,      ConfigKey::TEMPLATEDIR,    ConfigKey::METADATADIR,   ConfigKey::MAMEEXE,
    ConfigKey::SNAPVIDEODIR, ConfigKey::PICTURELISTDIR, ConfigKey::LOADINGSCREEN,
};

} // namespace

ManagerSession::ManagerSession(const QString &frontEndFolder)
    : m_settings(frontEndFolder), m_dialogFolder(frontEndFolder)
{
}

void ManagerSession::beginStartup()
{
    m_settings.setNumber(ConfigKey::FONTRATIO, 4);
    m_settings.setNumber(ConfigKey::FONTHEIGHTDIVISOR, 3);
}

bool ManagerSession::readStartupPointer(QString *error)
{
    return ReadStartupPointer(frontEndFolder(), &m_startupPath, error);
}

ConfigReadResult ManagerSession::readStartupConfiguration(QString *error, QStringList *listsNotRead)
{
    return open(m_startupPath, error, listsNotRead);
}

void ManagerSession::finishStartup()
{
    m_metadataReload = true;
    m_dialogFolder = frontEndFolder();
    m_settings.path = m_startupPath;
}

bool ManagerSession::categoryFiles(QStringList *names, QString *error) const
{
    names->clear();
    const QString folder = m_settings.resolve(m_settings.text(ConfigKey::METADATADIR));
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = ManagerMessages::text(ManagerMessages::metadataFolderMissing)
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    *names = FrontEndPath::listFiles(folder, QStringLiteral("*.ini"));
    return true;
}

void ManagerSession::fillLedWizDir()
{
    if (!m_settings.text(ConfigKey::LEDWIZDIR).trimmed().isEmpty())
        return;
    LampwrightSettings lampwright;
    if (!lampwright.load(frontEndFolder()) || lampwright.ledWizFolder.isEmpty())
        return;
    m_settings.setText(ConfigKey::LEDWIZDIR, lampwright.ledWizFolder);
    noteChanged(ConfigKey::LEDWIZDIR);
}

ConfigReadResult ManagerSession::open(const QString &path, QString *error, QStringList *listsNotRead)
{
    const QStringList before = watchedValues();
    // A list that cannot be read never stops the read here: the window says so and
    // its file is kept as it is.
    QStringList notRead;
    const ConfigReadResult result = ReadConfigFile(path, m_settings, error, &notRead);
    if (listsNotRead)
        *listsNotRead = notRead;
    if (result == ConfigReadResult::Missing)
        m_settings.path = path;
    // Reading empties the multi-emulator list, and a read to the end fills the list
    // in use from the GAMELIST file: both belong to that file now.
    m_multiEmuListFile = gameListFile();
    if (result == ConfigReadResult::Read)
        listFile() = gameListFile();
    noteChangesSince(before);
    if (result == ConfigReadResult::Read)
        markSaved();
    return result;
}

bool ManagerSession::save(const QString &path, QString *error, const SaveChoice &choice, Refusals *refused)
{
    return saveFiles(&path, m_metadataModified, true, error, choice, refused);
}

bool ManagerSession::saveLists(QString *error, const SaveChoice &choice, Refusals *refused)
{
    return saveFiles(nullptr, true, true, error, choice, refused);
}

bool ManagerSession::writeMetadataList(QString *error)
{
    return saveFiles(nullptr, true, false, error, {}, nullptr);
}

bool ManagerSession::writeGameList(QString *error)
{
    return saveFiles(nullptr, false, true, error, {}, nullptr);
}

bool ManagerSession::saveFiles(const QString *configPath, bool metadata, bool gameList, QString *error,
                               const SaveChoice &choice, Refusals *refused)
{
    // Everything is made ready on a copy, which becomes the session's once saved.
    ConfigSettings next = m_settings;
    QList<FileToSave> files;
    if (configPath) {
        prepareForWrite(*configPath, next);
        files = configFilesToSave(*configPath, next);
    }
    // Where the lists come in the save; -1 when they are not written.
    qsizetype metadataAt = -1;
    if (metadata) {
        QStringList lines = next.metadataList;
        // The front end takes an empty file for a missing one; this line keeps it a list.
        MetadataList::markEmpty(lines);
        const QString path = ::metadataListPath(next.text(ConfigKey::METADATADIR), frontEndFolder());
        if (!keepsUnreadList(next.records.metadataList, path, lines, MetadataList::emptyListLine())) {
            next.metadataList = lines;
            metadataAt = files.size();
            files.append({path, lines, &next.records.metadataList});
        }
    }
    const bool multi = next.flag(ConfigKey::USEENHANCELIST);
    QString gameListFile = listFile();
    qsizetype gameListAt = -1;
    if (gameList && next.flag(ConfigKey::UseGameList)) {
        QStringList &list = multi ? next.multiEmuList : next.gameList;
        FileRecord &record = multi ? next.records.multiEmuList : next.records.gameList;
        const QString path = next.resolve(next.text(ConfigKey::GAMELIST));
        // A list read from another file (GAMELIST was picked, typed or derived since)
        // is never written over this one: the list of this file is read first, as the
        // Game List tab reads it.
        if (!gameListFile.isEmpty() && gameListFile != path) {
            QStringList lines;
            FileRecord read;
            if (!TextFile::read(path, &lines, error, nullptr, &read) && !read.missing())
                return false;
            list = lines;
            record = read;
            gameListFile = path;
        }
        // An empty file would make the front end list every ROM; this line lists none.
        const QString emptyLine = multi ? QString() : GameListBuilder::noFileLine();
        if (!keepsUnreadList(record, path, list, emptyLine)) {
            if (!multi)
                GameListBuilder::markEmpty(list);
            gameListAt = files.size();
            files.append({path, list, &record});
        }
        gameListFile = path;
    }

    DiskFile::SaveBatch batch;
    Refusals found;
    QString firstRefusal;
    for (const FileToSave &file : std::as_const(files)) {
        QString why;
        if (TextFile::stage(batch, file.path, file.lines, &why, file.record, choice.rulesFor(*file.record)))
            continue;
        const QString shown = QDir::toNativeSeparators(file.path);
        switch (file.record->refused) {
        case FileRecord::Refusal::ChangedOnDisk:
            found.changed.append(shown);
            break;
        case FileRecord::Refusal::NotReadWhole:
            found.unread.append(ManagerMessages::text(ManagerMessages::replaceUnreadList)
                                    .arg(shown, file.record->reason)
                                    .arg(file.lines.size()));
            break;
        default:
            if (error)
                *error = why;
            return false;
        }
        if (firstRefusal.isEmpty())
            firstRefusal = why;
    }
    if (!found.isEmpty()) {
        if (refused)
            *refused = found;
        if (error)
            *error = firstRefusal;
        return false;
    }
    if (m_beforeCommit)
        m_beforeCommit();

    QString why;
    const bool committed = batch.commit(&why);
    // The files are put in place in order: the one the disk refused has its record say
    // so; those before it are saved, it and those after it are not.
    qsizetype saved = files.size();
    for (qsizetype i = 0; !committed && i < files.size(); ++i) {
        if (files.at(i).record->refused != FileRecord::Refusal::None) {
            saved = i;
            break;
        }
    }
    if (saved == 0) {
        if (error)
            *error = why;
        return false;
    }
    // A list left out of the save (one that could not be read, as that read left it)
    // has nothing to save.
    const bool metadataSaved = metadata && saved > metadataAt;
    const bool gameListSaved = saved > gameListAt;
    // The lists not saved keep what the user made of them.
    if (!metadataSaved)
        next.metadataList = m_settings.metadataList;
    if (!gameListSaved) {
        next.gameList = m_settings.gameList;
        next.multiEmuList = m_settings.multiEmuList;
        next.records.gameList = m_settings.records.gameList;
        next.records.multiEmuList = m_settings.records.multiEmuList;
        gameListFile = listFile();
    }
    if (!configPath) {
        // Only the lists and what was read of them change.
        m_settings.metadataList = next.metadataList;
        m_settings.gameList = next.gameList;
        m_settings.multiEmuList = next.multiEmuList;
        m_settings.records = next.records;
    } else {
        m_settings = next;
    }
    if (metadataSaved)
        m_metadataModified = false;
    listFile() = gameListFile;
    if (!committed) {
        QStringList written;
        QStringList notWritten;
        for (qsizetype i = 0; i < files.size(); ++i)
            (i < saved ? written : notWritten).append(files.at(i).path);
        if (error)
            *error = why + savedAndNotSaved(written, notWritten);
        return false;
    }
    if (configPath)
        markSaved();
    return true;
}

bool ManagerSession::hasUnsavedChanges() const
{
    return savedState() != m_savedState;
}

void ManagerSession::markSaved()
{
    m_savedState = savedState();
}

ManagerSession::SavedState ManagerSession::savedState() const
{
    SavedState state;
    state.configuration = configLines(m_settings);
    state.activePlugins = m_settings.activePlugins;
    if (m_settings.flag(ConfigKey::UseGameList))
        state.gameList =
            m_settings.flag(ConfigKey::USEENHANCELIST) ? m_settings.multiEmuList : m_settings.gameList;
    if (m_metadataModified)
        state.metadataList = m_settings.metadataList;
    return state;
}

QString ManagerSession::listsNotReadMessage(const QStringList &errors)
{
    return ManagerMessages::text(ManagerMessages::listsNotRead) + QStringLiteral("\n\n") +
           errors.join(QLatin1Char('\n'));
}

QString ManagerSession::savedAndNotSaved(const QStringList &written, const QStringList &notWritten)
{
    QStringList saved;
    for (const QString &file : written)
        saved.append(QDir::toNativeSeparators(file));
    QStringList notSaved;
    for (const QString &file : notWritten)
        notSaved.append(QDir::toNativeSeparators(file));
    QString text = QStringLiteral("\n\n") + ManagerMessages::text(ManagerMessages::savedBeforeError) +
                   QLatin1Char('\n') + saved.join(QLatin1Char('\n'));
    if (!notSaved.isEmpty())
        text += QStringLiteral("\n") + ManagerMessages::text(ManagerMessages::notSaved) + QLatin1Char('\n') +
                notSaved.join(QLatin1Char('\n'));
    return text;
}

QString ManagerSession::gameListFile() const
{
    return m_settings.resolve(m_settings.text(ConfigKey::GAMELIST));
}

QString &ManagerSession::listFile()
{
    return m_settings.flag(ConfigKey::USEENHANCELIST) ? m_multiEmuListFile : m_gameListFile;
}

bool ManagerSession::saveExclusionList(QString *path, QString *error, bool overwrite, bool *changedOnDisk)
{
    *path = m_settings.resolve(m_settings.text(ConfigKey::EXCLUDELIST));
    DiskFile::SaveRules rules;
    rules.overwrite = overwrite;
    const bool saved = TextFile::write(*path, m_settings.gameList, error, &m_exclusionList, rules);
    if (changedOnDisk)
        *changedOnDisk = m_exclusionList.refused == FileRecord::Refusal::ChangedOnDisk;
    return saved;
}

bool ManagerSession::writeStartupPointer(QString *error) const
{
    return WriteStartupPointer(frontEndFolder(), m_settings.path, error);
}

void ManagerSession::makePathsRelative()
{
    const QStringList before = watchedValues();
    const QString romFolder = m_settings.text(ConfigKey::ROMDIR);
    // The emulator keeps seeing the ROM folder as a full path.
    if (FrontEndPath::isAbsolute(romFolder))
        m_settings.setText(ConfigKey::RELATIVEROMDIR, romFolder);
    for (const ConfigKey key : relativeKeys)
        m_settings.setText(key, FrontEndPath::makeRelative(m_settings.text(key), frontEndFolder()));
    m_settings.setFlag(ConfigKey::USERELATIVEROMDIR, true);
    noteChangesSince(before);
}

bool ManagerSession::chooseRomFolder(const QString &folder)
{
    const QStringList before = watchedValues();
    const bool changed = folder != m_settings.text(ConfigKey::ROMDIR);
    m_settings.setText(ConfigKey::ROMDIR, folder);
    m_settings.setText(ConfigKey::RELATIVEROMDIR, folder);
    // A game list names the ROMs of the old folder: it no longer fits.
    const bool listDropped = changed && m_settings.flag(ConfigKey::UseGameList);
    if (listDropped)
        m_settings.setFlag(ConfigKey::UseGameList, false);
    noteChangesSince(before);
    return listDropped;
}

void ManagerSession::noteChanged(ConfigKey key)
{
    for (const Watched &w : watched) {
        if (key == w.key) {
            m_gameListReload = true;
            m_metadataReload = m_metadataReload || w.metadataToo;
        }
    }
    if (key == ConfigKey::AUTOLISTNAME || key == ConfigKey::USEENHANCELIST) {
        const QStringList before = watchedValues();
        ConfigRules::deriveListNames(m_settings);
        noteChangesSince(before);
    }
}

bool ManagerSession::addCommandLine(const QString &code, const QString &commandLine, QString *refusal)
{
    if (refusal)
        refusal->clear();
    if (commandLine.size() <= 4)
        return false;
    // The line must come back as this code's command line on the next read: the
    // reader drops a line without a code, takes a code that is a key of the file for
    // that setting, and cuts the code at its first "=".
    const QString trimmed = code.trimmed();
    QString why;
    if (trimmed.isEmpty())
        why = ManagerMessages::text(ManagerMessages::commandCodeEmpty);
    else if (trimmed.contains(QLatin1Char('=')))
        why = ManagerMessages::text(ManagerMessages::commandCodeHoldsEquals).arg(trimmed);
    else if (const ConfigKeys::Key *key = ConfigKeys::find(trimmed))
        why = ManagerMessages::text(ManagerMessages::commandCodeIsKey).arg(trimmed, QString(key->name));
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    m_settings.extraLines.append(SettingsLine::make(trimmed, commandLine));
    return true;
}

QStringList ManagerSession::romCodes() const
{
    const QString folder = m_settings.resolve(m_settings.text(ConfigKey::ROMDIR));
    QStringList codes;
    for (const QString &file : FrontEndPath::listFiles(folder, QStringLiteral("*"))) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        const QString code = dot > 0 ? file.left(dot) : file;
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

bool ManagerSession::reloadMetadataIfDue(QString *error)
{
    if (!m_metadataReload || !readMetadataList(error))
        return false;
    m_metadataReload = false;
    return true;
}

bool ManagerSession::reloadMetadata(QString *error)
{
    m_metadataModified = false;
    return readMetadataList(error);
}

bool ManagerSession::readMetadataList(QString *error)
{
    QStringList lines;
    FileRecord record;
    QString why;
    const bool read = TextFile::read(metadataListPath(), &lines, &why, nullptr, &record);
    m_settings.records.metadataList = record;
    if (read) {
        m_settings.metadataList = lines;
        return true;
    }
    // A missing list leaves the titles as they were; one that cannot be read is
    // neither shown as another folder's nor written.
    if (!record.missing()) {
        m_settings.metadataList.clear();
        if (error)
            *error = why;
    }
    return false;
}

bool ManagerSession::reloadGameListIfDue(QString *error)
{
    if (!m_settings.flag(ConfigKey::UseGameList) || !m_gameListReload)
        return false;
    reloadGameList(error);
    return true;
}

bool ManagerSession::reloadGameList(QString *error)
{
    m_gameListReload = false;
    const bool multi = m_settings.flag(ConfigKey::USEENHANCELIST);
    const FileRecord &record = multi ? m_settings.records.multiEmuList : m_settings.records.gameList;
    const QStringList &list = multi ? m_settings.multiEmuList : m_settings.gameList;
    const QString file = gameListFile();
    // The list as it was read or saved, from a file that has not changed since, is
    // what a read would give: reading millions of lines again would only hold them
    // twice.
    if (record.readWhole() && QDir::cleanPath(record.path) == QDir::cleanPath(file) &&
        list == m_savedState.gameList && DiskFile::unchangedSince(record)) {
        listFile() = file;
        return true;
    }
    const bool read = ReadGameListFile(m_settings, error);
    listFile() = file;
    return read;
}

bool ManagerSession::purgeGeneratedLists(QString *error) const
{
    const QString base = m_settings.resolve(m_settings.path);
    for (const QString &suffix : {QStringLiteral(".dynagamelst"), QStringLiteral(".dynaextlst")}) {
        const QString file = FrontEndPath::findCaseInsensitive(base + suffix);
        if (QFileInfo(file).isFile() && !QFile::remove(file)) {
            if (error)
                *error =
                    ManagerMessages::text(ManagerMessages::cannotDelete).arg(QDir::toNativeSeparators(file));
            return false;
        }
    }
    return true;
}

QString ManagerSession::verticalListPath() const
{
    // The folder is matched without regard to case even when the file is not there yet.
    const QString folder = m_settings.resolve(QStringLiteral("metadata"));
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, QStringLiteral("vertical_list.txt")));
}

QString ManagerSession::metadataListPath() const
{
    return ::metadataListPath(m_settings.text(ConfigKey::METADATADIR), frontEndFolder());
}

QStringList ManagerSession::watchedValues() const
{
    QStringList values;
    for (const Watched &w : watched) {
        const bool isFlag = ConfigKeys::row(w.key).type == ConfigKeys::Type::Flag;
        values.append(isFlag ? QString::number(m_settings.flag(w.key)) : m_settings.text(w.key));
    }
    return values;
}

void ManagerSession::noteChangesSince(const QStringList &before)
{
    const QStringList after = watchedValues();
    for (qsizetype i = 0; i < qsizetype(watched.size()); ++i) {
        if (before.at(i) != after.at(i)) {
            m_gameListReload = true;
            m_metadataReload = m_metadataReload || watched[i].metadataToo;
        }
    }
}
