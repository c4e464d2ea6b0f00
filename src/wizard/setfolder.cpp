#include "wizard/setfolder.h"

#include "common/configfile.h"
#include "common/configkeys.h"
#include "common/filerecord.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "common/messageslots.h"
#include "common/nativename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "wizard/configtree.h"
#include "wizard/generation.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>

namespace SetFolder {

namespace {

// The keys of a configuration that name a folder, and those that name a file whose
// folder the configuration uses (a game list in LISTS).
constexpr ConfigKey folderKeys[] = {
    ConfigKey::ROMDIR,
    ConfigKey::SNAPDIR,
    ConfigKey::SNAPVIDEODIR,
    ConfigKey::MARQUEEDIR,
    ConfigKey::TEMPLATEDIR,
    ConfigKey::METADATADIR,
    ConfigKey::CUSTOMDIR1,
    ConfigKey::CUSTOMDIR2,
    ConfigKey::CUSTOM1VIDEODIR,
    ConfigKey::CUSTOM2VIDEODIR,
    ConfigKey::CREDITSDIR,
    ConfigKey::RELATIVEROMDIR,
    ConfigKey::PICTURELISTDIR,
    ConfigKey::PLUGINDIR,
    ConfigKey::SCREENSAVERDIR,
    ConfigKey::LEDWIZDIR,
    ConfigKey::SCREENSAVERVIDEODIR,
};
constexpr ConfigKey fileKeys[] = {ConfigKey::GAMELIST, ConfigKey::EXCLUDELIST};

// A path as the file system sees it, for comparing: links followed where it exists,
// and in lower case, as Windows compares names.
QString comparable(const QString &path)
{
    const QFileInfo info(path);
    const QString real = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QDir::cleanPath(real).toCaseFolded();
}

// A file's path for comparing: its folder as `comparable` gives it, its own name as
// it stands. A configuration that is a link to one kept elsewhere still lies where
// its link is.
QString comparableFile(const QString &path)
{
    const QFileInfo info(path);
    return comparable(info.absolutePath()) + QLatin1Char('/') + info.fileName().toCaseFolded();
}

bool isWithin(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Every folder the cabinet uses, with what names it, gathered until one of them is
// the multi-configuration folder or lies in it.
class CabinetFolders
{
public:
    CabinetFolders(const QString &frontEndFolder, const QString &setFolder)
        : m_frontEndFolder(frontEndFolder), m_setFolder(comparable(setFolder))
    {
    }

    bool found() const { return !m_origin.isEmpty(); }
    QString origin() const { return m_origin; }

    void addFolder(const QString &stored, const QString &origin)
    {
        if (found() || stored.trimmed().isEmpty())
            return;
        if (isWithin(comparable(FrontEndPath::resolve(stored, m_frontEndFolder)), m_setFolder))
            m_origin = origin;
    }

    // The folders a configuration file names; one that lies in the multi-configuration
    // folder is the set's own (its selectors name that folder) and counts for nothing.
    void addConfiguration(const QString &stored)
    {
        if (found() || stored.trimmed().isEmpty())
            return;
        const QString path = FrontEndPath::resolve(stored, m_frontEndFolder);
        const QString key = comparableFile(path);
        if (isWithin(key, m_setFolder) || m_read.contains(key))
            return;
        m_read.insert(key);
        QStringList lines;
        if (TextFile::read(path, &lines))
            addLines(FrontEndPath::fileNamePart(path), lines, true);
    }

    // The base configuration: its lists are replaced in every configuration made of
    // it, so only its folders count. A base taken from the set itself is its own.
    void addBase(const QString &stored, const QStringList &lines)
    {
        if (!isWithin(comparableFile(FrontEndPath::resolve(stored, m_frontEndFolder)), m_setFolder))
            addLines(FrontEndPath::fileNamePart(stored), lines, false);
    }

private:
    void addLines(const QString &fileName, const QStringList &lines, bool withLists)
    {
        for (const QString &line : lines) {
            QString name;
            QString value;
            if (!SettingsLine::split(line, &name, &value))
                continue;
            const ConfigKeys::Key *key = ConfigKeys::find(name);
            if (!key)
                continue;
            const QString origin = QStringLiteral("%1, %2").arg(fileName, QString(key->name));
            if (std::find(std::begin(folderKeys), std::end(folderKeys), key->id) != std::end(folderKeys)) {
                addFolder(value, origin);
            } else if (withLists &&
                       std::find(std::begin(fileKeys), std::end(fileKeys), key->id) != std::end(fileKeys)) {
                // A file of the front-end folder itself names no folder of its own.
                const qsizetype cut =
                    std::max(value.lastIndexOf(QLatin1Char('\\')), value.lastIndexOf(QLatin1Char('/')));
                if (cut > 0)
                    addFolder(value.left(cut), origin);
            }
        }
    }

    QString m_frontEndFolder;
    QString m_setFolder;
    QString m_origin;
    QSet<QString> m_read;
};

// Whose set `folder` holds, by the wizard id of its `conf.multiconf`.
enum class Holder
{
    ThisSet,
    Other,      // another set, or no set at all
    Unreadable, // *error says why
};

Holder holder(const QString &folder, const QString &wizardId, QString *error)
{
    QStringList lines;
    FileRecord record;
    if (TextFile::read(FrontEndPath::join(folder, MultiConfFiles::choices()), &lines, error, nullptr,
                       &record))
        return !wizardId.isEmpty() && lines.value(0) == wizardId ? Holder::ThisSet : Holder::Other;
    return record.missing() ? Holder::Other : Holder::Unreadable;
}

} // namespace

Verdict judge(const GenerationInput &input, const QString &folder, const MessageSlots &messages,
              QString *error)
{
    const QString &frontEnd = input.frontEndFolder;
    CabinetFolders cabinet(frontEnd, folder);
    cabinet.addFolder(QStringLiteral("METADATA"), messages.text(TreewrightLanguage::metadataFolderUse));
    cabinet.addFolder(QStringLiteral("plugnplay"), messages.text(TreewrightLanguage::moduleFolderUse));
    LampwrightSettings lampwright;
    if (lampwright.load(frontEnd))
        cabinet.addFolder(lampwright.ledWizFolder, LampwrightSettings::fileName());

    cabinet.addBase(input.set.basePath, input.base.lines());
    // The configurations this set makes use the grid's folders.
    const LayoutGrid &grid = input.grid;
    for (int row = 1; row < grid.rowCount(); ++row) {
        const QString text = grid.cell(row, LayoutGrid::ConfigName);
        const QString name = ConfigTree::configName(text);
        cabinet.addFolder(grid.cell(row, LayoutGrid::Layout),
                          QStringLiteral("%1, %2").arg(name, grid.cell(0, LayoutGrid::Layout)));
        if (ConfigTree::kindOf(text) == ConfigTree::Kind::Generated)
            cabinet.addFolder(grid.cell(row, LayoutGrid::RomFolder),
                              QStringLiteral("%1, %2").arg(name, grid.cell(0, LayoutGrid::RomFolder)));
        else if (ConfigTree::kindOf(text) == ConfigTree::Kind::Existing)
            cabinet.addConfiguration(text);
    }
    // The cabinet's configurations: the one the front end starts on, those beside
    // it, and the modules'.
    QString startup;
    if (ReadStartupPointer(frontEnd, &startup))
        cabinet.addConfiguration(startup);
    for (const QString &name : FrontEndPath::listFiles(frontEnd, QStringLiteral("*.cfg")))
        cabinet.addConfiguration(name);
    const QString modules = FrontEndPath::resolve(QStringLiteral("plugnplay"), frontEnd);
    for (const QString &mask : {QStringLiteral("*.pnp"), QStringLiteral("*.pnx"), QStringLiteral("*.cfg")}) {
        for (const QString &name : FrontEndPath::listFiles(modules, mask)) {
            const QString path = FrontEndPath::join(modules, name);
            QStringList lines;
            if (mask.endsWith(QLatin1String(".cfg")))
                cabinet.addConfiguration(path);
            else if (TextFile::read(path, &lines) && !lines.isEmpty())
                cabinet.addConfiguration(lines.first().section(QLatin1Char('='), 1));
        }
    }
    const QString shownFolder = ShownText::cut(QDir::toNativeSeparators(folder));
    if (cabinet.found()) {
        if (error)
            *error = messages.text(TreewrightLanguage::cabinetFolder)
                         .arg(shownFolder, ShownText::cut(cabinet.origin()));
        return Verdict::Cabinet;
    }

    if (!QFileInfo(folder).isDir() || NativeName::entries(folder).isEmpty())
        return Verdict::Usable;
    QString why;
    switch (holder(folder, input.set.wizardId, &why)) {
    case Holder::ThisSet:
        return Verdict::Usable;
    case Holder::Unreadable:
        if (error)
            *error = why + QLatin1Char('\n') + messages.text(TreewrightLanguage::targetUnreadable);
        return Verdict::Unreadable;
    case Holder::Other:
        break;
    }
    if (QDir::cleanPath(input.allowedFolder) == QDir::cleanPath(folder))
        return Verdict::Usable;
    if (error)
        *error = messages.text(TreewrightLanguage::otherFolder).arg(shownFolder);
    return Verdict::OtherFiles;
}

} // namespace SetFolder
