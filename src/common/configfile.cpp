/*
 * Reads a configuration file into ConfigSettings and writes it back, with both directions driven
 * by the ConfigKeys table. Reading sets a few defaults and passes each line, in order, to a
 * LineReader that applies its key. It then applies the ArcadeVGA index, reads the game list,
 * FullList.txt and the active plug-in list, and runs the ConfigRules derivations. Writing works on
 * a copy: configLines() rebuilds every line, and the configuration and its plug-in list are staged
 * in one DiskFile batch, configuration first. A pointer file in the front-end folder names the
 * configuration to open at start.
 */
#include "common/configfile.h"

#include "common/arcadevga.h"
#include "common/commonmessages.h"
#include "common/configkeys.h"
#include "common/configrules.h"
#include "common/frontendpath.h"
#include "common/settingsline.h"
#include "common/textfile.h"
#include "common/wholenumber.h"

#include <QDir>
#include <QFileInfo>

using ConfigKeys::Key;
using ConfigKeys::Read;
using ConfigKeys::Special;
using ConfigKeys::Type;

namespace {

// These are the exact upper-case words flag lines are written with; Read::Exact flags also read
// only this spelling as true.
const QString yes = QStringLiteral("YES");
const QString no = QStringLiteral("NO");

// A case-sensitive test on the whole path: "plugnplay.cfg" matches, even as part of a folder name,
// but "PlugNPlay.cfg" does not.
bool isPlugAndPlay(const QString &path)
{
    return path.contains(QLatin1String("plugnplay.cfg"), Qt::CaseSensitive);
}

// The kind each kind key selects.
ConfigKind kindOfKey(ConfigKey key)
{
    switch (key) {
    case ConfigKey::IsSelectionScreen:
        return ConfigKind::Selector;
    case ConfigKey::JukeBox:
        return ConfigKind::MusicJukebox;
    case ConfigKey::Video:
        return ConfigKind::VideoJukebox;
    // Any kind key other than the three named here selects running without an emulator.
    default:
        return ConfigKind::RunWithoutEmulator;
    }
}

// Reads the list file `file` into `lines`, and what was read into `record`. A
// missing file empties the list, or leaves it as it is (`keepWhenMissing`). A file
// that is there but cannot be read empties the list and gives false with the
// reason: a save would otherwise take the empty list for the file's.
bool readListFile(const QString &file, QStringList &lines, FileRecord &record, bool keepWhenMissing,
                  QString *error)
{
    QStringList read;
    QString why;
    // The record is filled even when the read fails, which lets missing() tell an absent file from
    // one that cannot be read.
    if (TextFile::read(file, &read, &why, nullptr, &record)) {
        lines = std::move(read);
        return true;
    }
    // An absent file is no error; the metadata list passes keepWhenMissing, so its titles survive,
    // while the other lists become empty.
    if (record.missing()) {
        if (!keepWhenMissing)
            lines.clear();
        return true;
    }
    lines.clear();
    if (error)
        *error = why;
    return false;
}

// Fills the active plug-in list of the configuration being read from the
// plug-in folder, or empties it when the folder or the list file is missing.
bool reloadActivePlugins(ConfigSettings &settings, const QString &configPath, QString *error)
{
    // Cleared first, so that a second PLUGINDIR line does not leave behind the list or record of
    // the first one.
    settings.activePlugins.clear();
    settings.records.activePlugins = FileRecord();
    if (!QFileInfo(settings.resolve(settings.text(ConfigKey::PLUGINDIR))).isDir())
        return true;
    return readListFile(pluginListPath(settings, configPath), settings.activePlugins,
                        settings.records.activePlugins, false, error);
}

// Applies the lines of one configuration file to the settings, in file order. What must wait for
// the last line (AVGAIDX, the plug-in failure, whether CONFIGNAME appeared) it keeps in public
// fields that ReadConfigFile reads afterwards. It holds the path by reference, so it must not
// outlive that string.
class LineReader
{
public:
    LineReader(ConfigSettings &settings, const QString &path, bool goPastLists)
        : m_settings(settings), m_path(path), m_goPastLists(goPastLists)
    {
    }

    // Applies one line; false with *error set when its value is not a whole number.
    bool apply(const QString &line, int lineNumber, QString *error);

    bool configNameSeen = false;
    // AVGAIDX is applied after the last line; its line is kept for the message.
    QString avgaHolder = QStringLiteral("-1");
    // The later of several AVGAIDX lines wins. With none, avgaHolder stays "-1", which applyIndex
    // always accepts, so an avgaLine of 0 never reaches a message.
    int avgaLine = 0;
    // Why the active plug-in list of the last PLUGINDIR line could not be read.
    QString pluginsNotRead;

private:
    bool applyKey(const Key &key, const QString &value, int lineNumber, QString *error);
    // A whole number by the settings rule; false with the message when it is none.
    bool readNumber(const Key &key, const QString &value, int lineNumber, int *number, QString *error) const;

    // Settings are changed in place, line by line, so a line that fails leaves the earlier lines
    // applied.
    ConfigSettings &m_settings;
    // The path as the caller gave it, unresolved: it names the file in messages, decides the
    // plug-and-play test and names the plug-in list.
    const QString &m_path;
    bool m_goPastLists;
};

bool LineReader::apply(const QString &line, int lineNumber, QString *error)
{
    QString name;
    QString value;
    if (!SettingsLine::split(line, &name, &value))
        return true;
    // The front end reads a value up to a NUL, and a path holding one names no file
    // here: such a line is refused as a value that cannot be stored, never kept.
    if (line.contains(QChar(u'\0'))) {
        if (error)
            *error = CommonMessages::at(WholeNumber::place(m_path, lineNumber, name),
                                        CommonMessages::text(CommonMessages::nulInValue));
        return false;
    }
    // Unknown names are kept verbatim and written back where the ExtraLines key stands in the
    // table.
    const Key *key = ConfigKeys::find(name);
    if (!key) {
        // A line that starts with "=" names nothing and is dropped.
        if (!name.isEmpty())
            m_settings.extraLines.append(line);
        return true;
    }
    return applyKey(*key, value, lineNumber, error);
}

bool LineReader::readNumber(const Key &key, const QString &value, int lineNumber, int *number,
                            QString *error) const
{
    if (WholeNumber::read(WholeNumber::Rule::Settings, value, number))
        return true;
    if (error)
        *error = WholeNumber::message(m_path, lineNumber, key.name, value);
    return false;
}

bool LineReader::applyKey(const Key &key, const QString &value, int lineNumber, QString *error)
{
    // Ignored and Dropped lines change nothing; Dropped keys are also never written back.
    if (key.read == Read::Ignored || key.read == Read::Dropped)
        return true;

    const ConfigKey id = key.id;
    switch (key.special) {
    case Special::ConfigName:
        configNameSeen = true;
        m_settings.setText(id, value);
        return true;
    case Special::RomExtension:
        m_settings.setText(id, isPlugAndPlay(m_path) ? QStringLiteral("pnp") : value);
        return true;
    // The value is looked up case-insensitively among transFiles() and stored as the list spells
    // it: "english.txt" against "English.txt" stores "English.txt". No match stores an empty text.
    case Special::TransFile: {
        QString chosen;
        for (const QString &file : m_settings.transFiles()) {
            if (file.compare(value, Qt::CaseInsensitive) == 0) {
                chosen = file;
                break;
            }
        }
        m_settings.setText(id, chosen);
        return true;
    }
    // Each PLUGINDIR line rereads the plug-in list at once. pluginsNotRead is cleared each time,
    // so only the last line's failure is reported. When lists may be gone past, that failure is
    // kept for ReadConfigFile and reading goes on.
    case Special::PluginDir:
        m_settings.setText(id, value);
        pluginsNotRead.clear();
        if (reloadActivePlugins(m_settings, m_path, &pluginsNotRead))
            return true;
        if (m_goPastLists)
            return true;
        if (error)
            *error = pluginsNotRead;
        return false;
    case Special::Kind:
        // IsSelectionScreen selects the selector for any value except the exact "NO" and sets
        // ROMEXTENSION to CFG, which a ROMEXTENSION line further down still replaces. The other
        // kind keys select their kind only on the exact "YES", and a later kind line overrides an
        // earlier one.
        if (id == ConfigKey::IsSelectionScreen) {
            if (value != no) {
                m_settings.setKind(ConfigKind::Selector);
                m_settings.setText(ConfigKey::ROMEXTENSION, QStringLiteral("CFG"));
            }
        } else if (value == yes) {
            m_settings.setKind(kindOfKey(id));
        }
        return true;
    case Special::MouseType: {
        const QString upper = SettingsLine::asciiUpper(value);
        // Only 0, 1, 2 and 4 are taken; any other value leaves the number as it was.
        for (const char *choice : {"0", "1", "2", "4"}) {
            if (upper == QLatin1String(choice))
                m_settings.setNumber(id, upper.toInt());
        }
        return true;
    }
    case Special::LedMode:
        // The value must be exactly the decimal text of a mode in [min, max]: "05" or " 5" matches
        // nothing, and the number stays as it was.
        for (int mode = key.min; mode <= key.max; ++mode) {
            if (value == QString::number(mode))
                m_settings.setNumber(id, mode);
        }
        return true;
    case Special::TextAlign:
        // Only these exact upper-case words are taken; anything else keeps the previous alignment.
        for (const char *align : {"LEFT", "CENTER", "RIGHT"}) {
            if (value == QLatin1String(align))
                m_settings.setText(id, value);
        }
        return true;
    case Special::LoadingScreen:
        // The text is kept even when it is NONE; the flag alone tells whether a loading screen is
        // on, and writing puts NONE back when it is off.
        m_settings.setText(id, value);
        m_settings.setLoadingScreen(SettingsLine::asciiUpper(value) != QLatin1String("NONE"));
        return true;
    case Special::AvgaIndex:
        // Deferred because applyIndex resets the custom width and height to 640 x 480; applied
        // after every line, the result does not depend on where the RESOLUTIONX and RESOLUTIONY
        // lines stand.
        avgaHolder = value;
        avgaLine = lineNumber;
        return true;
    case Special::Extension:
        m_settings.extensions.append(value);
        return true;
    case Special::Choice: {
        int chosen = 0;
        if (!readNumber(key, value, lineNumber, &chosen, error))
            return false;
        // A number outside [min, max] is stored as min - 1: with min 0 and max 3, a value of 7
        // becomes -1. A value that is no whole number fails the read.
        m_settings.setNumber(id, chosen >= key.min && chosen <= key.max ? chosen : key.min - 1);
        return true;
    }
    default:
        break;
    }

    switch (key.type) {
    case Type::Text:
        m_settings.setText(id, value);
        return true;
    case Type::Flag:
        // Read::Exact flags are true only for "YES" as written; other flags are true for yes in
        // any ASCII case. Any other value is false.
        m_settings.setFlag(id,
                           key.read == Read::Exact ? value == yes : SettingsLine::asciiUpper(value) == yes);
        return true;
    case Type::Number: {
        int number = 0;
        // A value that is no whole number fails the whole read, with a message naming the file,
        // line and key.
        if (!readNumber(key, value, lineNumber, &number, error))
            return false;
        m_settings.setNumber(id, number);
        return true;
    }
    }
    return true;
}

// The list files that travel with the configuration, taken from the front-end
// folder when their path is relative. A list file that is there but cannot be read
// is an error, as the configuration itself would be, unless the caller takes the
// messages of such lists (`listsNotRead`) and keeps their files as they are.
bool readListFiles(ConfigSettings &settings, QString *error, QStringList *listsNotRead)
{
    QString why;
    // Without listsNotRead, the first failure ends the read with its reason in *error; with it,
    // the reason is collected and the next list is still read.
    auto notRead = [&] {
        if (!listsNotRead) {
            if (error)
                *error = why;
            return false;
        }
        listsNotRead->append(why);
        return true;
    };
    if (!ReadGameListFile(settings, &why) && !notRead())
        return false;
    // A missing metadata list leaves the titles as they were.
    const QString metadata =
        metadataListPath(settings.text(ConfigKey::METADATADIR), settings.frontEndFolder());
    return readListFile(metadata, settings.metadataList, settings.records.metadataList, true, &why) ||
           notRead();
}

// A key without a condition is always written. A flag condition writes the key when the flag is
// on; any other condition writes it when that key's number equals writtenWhenValue.
bool isWritten(const Key &key, const ConfigSettings &settings)
{
    if (!key.writtenWhen)
        return true;
    const ConfigKey condition = *key.writtenWhen;
    if (ConfigKeys::row(condition).type == Type::Flag)
        return settings.flag(condition);
    return settings.number(condition) == key.writtenWhenValue;
}

} // namespace

// USEENHANCELIST chooses which list, and which record, the GAMELIST file is read into; the other
// list is left as it is.
bool ReadGameListFile(ConfigSettings &settings, QString *error)
{
    const bool multi = settings.flag(ConfigKey::USEENHANCELIST);
    return readListFile(settings.resolve(settings.text(ConfigKey::GAMELIST)),
                        multi ? settings.multiEmuList : settings.gameList,
                        multi ? settings.records.multiEmuList : settings.records.gameList, false, error);
}

QString metadataListPath(const QString &metadataDir, const QString &frontEndFolder)
{
    const QString folder = FrontEndPath::resolve(metadataDir, frontEndFolder);
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, QStringLiteral("FullList.txt")));
}

QString pluginListPath(const ConfigSettings &settings, const QString &configPath)
{
    // The list file sits in the plug-in folder and is named from fileNamePart of the configuration
    // path followed by ".plugin.load".
    const QString folder = settings.resolve(settings.text(ConfigKey::PLUGINDIR));
    return FrontEndPath::findCaseInsensitive(
        FrontEndPath::join(folder, FrontEndPath::fileNamePart(configPath) + QStringLiteral(".plugin.load")));
}

ConfigReadResult ReadConfigFile(const QString &path, ConfigSettings &settings, QString *error,
                                QStringList *listsNotRead)
{
    // These two run before the file is looked at, so they hold even when the read ends as Missing
    // or Failed.
    settings.multiEmuList.clear();
    settings.setNumber(ConfigKey::LAYOUTORIENTATION, 2);

    const QString file = settings.resolve(path);
    // A folder at the path counts as missing, and no record is kept for it.
    if (QFileInfo(file).isDir())
        return ConfigReadResult::Missing;
    QStringList lines;
    FileRecord record;
    QString why;
    // A link to a file that is not there is no missing configuration: it says so.
    if (!TextFile::read(file, &lines, &why, nullptr, &record)) {
        if (record.missing()) {
            settings.records.configuration = record;
            return ConfigReadResult::Missing;
        }
        if (error)
            *error = why;
        return ConfigReadResult::Failed;
    }

    // Every configuration starts as run-with-emulator with ZIP. extraLines and extensions only
    // grow while lines are read, so they are emptied here. Keys the file does not name keep the
    // values the settings already held.
    settings.setKind(ConfigKind::RunWithEmulator);
    settings.setText(ConfigKey::ROMEXTENSION, QStringLiteral("ZIP"));
    settings.extraLines.clear();
    settings.extensions.clear();

    LineReader reader(settings, path, listsNotRead != nullptr);
    // Lines are numbered from 1 for messages, and the first failing line stops the read.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!reader.apply(lines.at(i), int(i + 1), error))
            return ConfigReadResult::Failed;
    }

    // Starts from the current resolution, so a custom size already set is kept when AVGAIDX is -1.
    ArcadeVga::Choice resolution = settings.resolution();
    if (!ArcadeVga::applyIndex(reader.avgaHolder, &resolution)) {
        if (error)
            *error =
                WholeNumber::message(path, reader.avgaLine, QStringLiteral("AVGAIDX"), reader.avgaHolder);
        return ConfigReadResult::Failed;
    }
    settings.setResolution(resolution);

    // The path and record are set only once every line has been applied and the AVGAIDX value has
    // been read.
    settings.path = path;
    settings.records.configuration = record;
    if (listsNotRead && !reader.pluginsNotRead.isEmpty())
        listsNotRead->append(reader.pluginsNotRead);
    ConfigRules::deriveListNames(settings);
    if (!readListFiles(settings, error, listsNotRead))
        return ConfigReadResult::Failed;
    ConfigRules::deriveScreenSaverSource(settings);
    ConfigRules::applyScreenSaverRules(settings);
    ConfigRules::deriveListNames(settings);
    // Without a ConfigName line, the name falls back to fileNamePart of the path.
    if (!reader.configNameSeen)
        settings.setText(ConfigKey::CONFIGNAME, FrontEndPath::fileNamePart(path));
    return ConfigReadResult::Read;
}

// Lines come out in the order of ConfigKeys::all(), not the order of the file that was read.
QStringList configLines(const ConfigSettings &settings)
{
    QStringList lines;
    for (const Key &key : ConfigKeys::all()) {
        if (key.read == Read::Dropped || !isWritten(key, settings))
            continue;
        const ConfigKey id = key.id;
        auto add = [&](const QString &value) { lines.append(SettingsLine::make(key.name, value)); };
        switch (key.special) {
        case Special::Kind:
            // Only the key of the current kind is written, as YES; kindOfKey never gives
            // RunWithEmulator, so that kind writes none of them.
            if (settings.kind() == kindOfKey(id))
                add(yes);
            continue;
        case Special::GpWizMode: {
            const int index = settings.number(ConfigKey::GPWIZFRONTENDMODEIDX);
            const QList<QLatin1String> &modes = ConfigKeys::gp49Modes();
            // GPWIZFRONTENDMODEIDX indexes gp49Modes(); an index outside the list writes the key
            // with an empty value.
            add(index >= 0 && index < modes.size() ? QString(modes.at(index)) : QString());
            continue;
        }
        case Special::MouseType:
        case Special::LedMode: {
            const int choice = settings.number(id);
            // MouseType writes 0, 1, 2 or 4, the values the reader takes, and LedMode writes a
            // mode within [min, max]; any other number leaves the key out.
            const bool chosen = key.special == Special::MouseType
                                    ? (choice >= 0 && choice <= 4 && choice != 3)
                                    : (choice >= key.min && choice <= key.max);
            if (chosen)
                add(QString::number(choice));
            continue;
        }
        case Special::ResolutionX:
            add(ArcadeVga::writtenWidth(settings.resolution()));
            continue;
        case Special::ResolutionY:
            add(ArcadeVga::writtenHeight(settings.resolution()));
            continue;
        case Special::AvgaIndex:
            add(QString::number(ArcadeVga::writtenIndex(settings.resolution())));
            continue;
        case Special::ExtraLines:
            lines.append(settings.extraLines);
            continue;
        case Special::LoadingScreen:
            add(settings.loadingScreen() ? settings.text(id) : QStringLiteral("NONE"));
            continue;
        case Special::MultiExtension:
            // YES is written only when there is at least one extension; otherwise the key is left
            // out, while each extension gets its own line below.
            if (!settings.extensions.isEmpty())
                add(yes);
            continue;
        case Special::Extension:
            for (const QString &extension : settings.extensions)
                add(extension);
            continue;
        default:
            break;
        }
        switch (key.type) {
        case Type::Text:
            add(settings.text(id));
            break;
        case Type::Flag:
            add(settings.flag(id) ? yes : no);
            break;
        case Type::Number:
            add(QString::number(settings.number(id)));
            break;
        }
    }
    return lines;
}

// Readies a copy of the settings for the file at `path`: it sets the path, derives the list names
// and, as on reading, sets pnp for plug-and-play.
void prepareForWrite(const QString &path, ConfigSettings &settings)
{
    settings.path = path;
    ConfigRules::deriveListNames(settings);
    if (isPlugAndPlay(path))
        settings.setText(ConfigKey::ROMEXTENSION, QStringLiteral("pnp"));
}

DiskFile::SaveRules SaveChoice::rulesFor(const FileRecord &record) const
{
    DiskFile::SaveRules rules;
    // A file whose last read failed follows replaceUnread; any other file follows
    // overwriteChanged.
    rules.overwrite = record.state == FileRecord::State::NotRead ? replaceUnread : overwriteChanged;
    return rules;
}

bool keepsUnreadList(const FileRecord &record, const QString &path, const QStringList &lines,
                     const QString &emptyLine)
{
    // True only for a list whose read failed at this same path (compared after cleanPath, case
    // kept) and that now holds nothing or just emptyLine: writing it would replace content never
    // read with an empty list.
    if (record.state != FileRecord::State::NotRead || QDir::cleanPath(record.path) != QDir::cleanPath(path))
        return false;
    return lines.isEmpty() || (!emptyLine.isEmpty() && lines == QStringList{emptyLine});
}

QList<FileToSave> configFilesToSave(const QString &path, ConfigSettings &next)
{
    // The configuration file always comes first; WriteConfigFile's handling of a failed commit
    // depends on that.
    QList<FileToSave> files{{next.resolve(path), configLines(next), &next.records.configuration}};
    if (QFileInfo(next.resolve(next.text(ConfigKey::PLUGINDIR))).isDir()) {
        const QString listFile = pluginListPath(next, path);
        if (!keepsUnreadList(next.records.activePlugins, listFile, next.activePlugins))
            files.append({listFile, next.activePlugins, &next.records.activePlugins});
    }
    return files;
}

bool WriteConfigFile(const QString &path, ConfigSettings &settings, QString *error, QStringList *written,
                     const SaveChoice &choice)
{
    // All work goes on a copy, so `settings` stays untouched unless the configuration file itself
    // is written.
    ConfigSettings next = settings;
    prepareForWrite(path, next);
    const QList<FileToSave> files = configFilesToSave(path, next);
    DiskFile::SaveBatch batch;
    for (const FileToSave &file : files) {
        DiskFile::SaveRules rules = choice.rulesFor(*file.record);
        rules.stream = choice.stream && file.record == &next.records.configuration;
        // A file that cannot be staged ends the save before commit is called.
        if (!TextFile::stage(batch, file.path, file.lines, error, file.record, rules))
            return false;
    }
    QString why;
    if (batch.commit(&why)) {
        settings = next;
        if (written) {
            for (const FileToSave &file : files)
                written->append(FrontEndPath::findCaseInsensitive(file.path));
        }
        return true;
    }
    // The files are put in place in order: the one the disk refused has its record
    // say so, and the ones before it are saved.
    if (files.first().record->refused != FileRecord::Refusal::None) {
        if (error)
            *error = why;
        return false;
    }
    // Otherwise only the plug-in list failed: the configuration is saved, so the settings take the
    // copy, only the configuration's path is reported, and the error names the list.
    settings = next;
    if (written)
        written->append(FrontEndPath::findCaseInsensitive(files.first().path));
    if (error)
        *error = CommonMessages::text(CommonMessages::pluginListNotSaved).arg(why);
    return false;
}

bool ReadStartupPointer(const QString &frontEndFolder, QString *path, QString *error)
{
    QStringList lines;
    if (!TextFile::read(FrontEndPath::join(frontEndFolder, QStringLiteral("config.zorbit")), &lines, error))
        return false;
    // Only the value counts; a first line without "=" is the path itself.
    const QString first = lines.value(0);
    // Only the first line counts; an empty file gives an empty first line through lines.value(0).
    if (!SettingsLine::split(first, nullptr, path))
        *path = first;
    return true;
}

bool WriteStartupPointer(const QString &frontEndFolder, const QString &path, QString *error)
{
    // Writes one ConfigName line, whose value ReadStartupPointer reads back as the path.
    return TextFile::write(FrontEndPath::join(frontEndFolder, QStringLiteral("config.zorbit")),
                           {SettingsLine::make(QStringLiteral("ConfigName"), path)}, error);
}
