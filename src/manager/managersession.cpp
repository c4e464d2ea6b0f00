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

ConfigReadResult ManagerSession::readStartupConfiguration(QString *error)
{
    return open(m_startupPath, error);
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

ConfigReadResult ManagerSession::open(const QString &path, QString *error)
{
    const QStringList before = watchedValues();
    const ConfigReadResult result = ReadConfigFile(path, m_settings, error);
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

bool ManagerSession::save(const QString &path, QString *error)
{
    QStringList written;
    QString why;
    if (!WriteConfigFile(path, m_settings, &why, &written)) {
        // Stopped at the configuration (nothing written) or at its plug-in list,
        // which the message names.
        if (error)
            *error = written.isEmpty() ? why : why + savedAndNotSaved(written, sideLists());
        return false;
    }
    const QList<SideList> sides = sideLists();
    for (qsizetype i = 0; i < sides.size(); ++i) {
        if (!(this->*sides.at(i).write)(&why)) {
            // The front end reads the new configuration with the lists as they were:
            // the user is told which files are new and which are not.
            if (error)
                *error = why + savedAndNotSaved(written, sides.mid(i));
            return false;
        }
        written.append(sides.at(i).path);
    }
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

QStringList ManagerSession::savedState() const
{
    // Each part ends with a line no file line can be (a file line holds no NUL).
    const QString end(QChar(0));
    QStringList state = configLines(m_settings);
    state << end << m_settings.activePlugins << end;
    if (m_settings.flag(ConfigKey::UseGameList))
        state << (m_settings.flag(ConfigKey::USEENHANCELIST) ? m_settings.multiEmuList : m_settings.gameList);
    state << end;
    if (m_metadataModified)
        state << m_settings.metadataList;
    return state;
}

QList<ManagerSession::SideList> ManagerSession::sideLists()
{
    QList<SideList> sides;
    if (m_metadataModified)
        sides.append({metadataListPath(), &ManagerSession::writeMetadataList});
    if (m_settings.flag(ConfigKey::UseGameList))
        sides.append({gameListFile(), &ManagerSession::writeGameList});
    return sides;
}

QString ManagerSession::savedAndNotSaved(const QStringList &written, const QList<SideList> &notWritten)
{
    QStringList saved;
    for (const QString &file : written)
        saved.append(QDir::toNativeSeparators(file));
    QStringList notSaved;
    for (const SideList &side : notWritten)
        notSaved.append(QDir::toNativeSeparators(side.path));
    QString text = QStringLiteral("\n\n") + ManagerMessages::text(ManagerMessages::savedBeforeError) +
                   QLatin1Char('\n') + saved.join(QLatin1Char('\n'));
    if (!notSaved.isEmpty())
        text += QStringLiteral("\n") + ManagerMessages::text(ManagerMessages::notSaved) + QLatin1Char('\n') +
                notSaved.join(QLatin1Char('\n'));
    return text;
}

bool ManagerSession::writeMetadataList(QString *error)
{
    // The front end takes an empty file for a missing one; this line keeps it a list.
    MetadataList::markEmpty(m_settings.metadataList);
    if (!TextFile::write(metadataListPath(), m_settings.metadataList, error))
        return false;
    m_metadataModified = false;
    return true;
}

bool ManagerSession::writeGameList(QString *error)
{
    if (!m_settings.flag(ConfigKey::UseGameList))
        return true;
    const QString path = gameListFile();
    // A list read from another file (GAMELIST was picked, typed or derived since) is
    // never written over this one: the list of this file is read first, as the Game
    // List tab reads it.
    if (!listFile().isEmpty() && listFile() != path) {
        QStringList lines;
        if (QFileInfo(path).isFile() && !TextFile::read(path, &lines, error))
            return false;
        list() = lines;
        listFile() = path;
    }
    // An empty file would make the front end list every ROM; this line lists none.
    if (!m_settings.flag(ConfigKey::USEENHANCELIST))
        GameListBuilder::markEmpty(m_settings.gameList);
    if (!TextFile::write(path, list(), error))
        return false;
    listFile() = path;
    return true;
}

QString ManagerSession::gameListFile() const
{
    return m_settings.resolve(m_settings.text(ConfigKey::GAMELIST));
}

QStringList &ManagerSession::list()
{
    return m_settings.flag(ConfigKey::USEENHANCELIST) ? m_settings.multiEmuList : m_settings.gameList;
}

QString &ManagerSession::listFile()
{
    return m_settings.flag(ConfigKey::USEENHANCELIST) ? m_multiEmuListFile : m_gameListFile;
}

bool ManagerSession::saveExclusionList(QString *path, QString *error) const
{
    *path = m_settings.resolve(m_settings.text(ConfigKey::EXCLUDELIST));
    return TextFile::write(*path, m_settings.gameList, error);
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

bool ManagerSession::reloadMetadataIfDue()
{
    if (!m_metadataReload)
        return false;
    const QString path = metadataListPath();
    QStringList lines;
    if (!QFileInfo(path).isFile() || !TextFile::read(path, &lines))
        return false;
    m_settings.metadataList = lines;
    m_metadataReload = false;
    return true;
}

void ManagerSession::reloadMetadata()
{
    const QString path = metadataListPath();
    QStringList lines;
    if (QFileInfo(path).isFile() && TextFile::read(path, &lines))
        m_settings.metadataList = lines;
    m_metadataModified = false;
}

bool ManagerSession::reloadGameListIfDue()
{
    if (!m_settings.flag(ConfigKey::UseGameList) || !m_gameListReload)
        return false;
    reloadGameList();
    return true;
}

void ManagerSession::reloadGameList()
{
    ReadGameListFile(m_settings);
    listFile() = gameListFile();
    m_gameListReload = false;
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
