#include "wizard/generation.h"

#include "common/diskfile.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "wizard/treewrightlanguage.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

using Kind = ConfigTree::Kind;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The file name of the configuration a node gives, without ".cfg": a selector's
// name ("Zorbit" is the front end's `Main`), a category's name, or an existing
// file's name.
QString fileStem(const QString &text)
{
    const QString name = ConfigTree::configName(text);
    if (ConfigTree::kindOf(text) == Kind::Selector && name == QLatin1String("Zorbit"))
        return QStringLiteral("Main");
    return name;
}

// How a selector's menu list names a child: its configuration name with ".cfg"; an
// existing file's name in lower case.
QString menuEntry(const QString &childText)
{
    const QString name = ConfigTree::configName(childText);
    if (ConfigTree::kindOf(childText) == Kind::Existing)
        return name.toLower() + QStringLiteral(".cfg");
    return name + QStringLiteral(".cfg");
}

// The stamped copies of the existing leaves' game lists (`mame.txt_1700000000000`)
// in the multi-configuration folder: those earlier generations left, and those this
// one makes.
class StampedCopies
{
public:
    explicit StampedCopies(const QString &folder) : m_folder(folder)
    {
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &entry : entries) {
            const qsizetype cut = entry.lastIndexOf(QLatin1Char('_'));
            const QStringView stamp = QStringView(entry).mid(cut + 1);
            if (cut > 0 && !stamp.isEmpty() &&
                std::all_of(stamp.begin(), stamp.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                m_copies.append({entry.left(cut).toCaseFolded(), entry, stamp.toLongLong(), {}, false});
        }
    }

    // A copy of list `listName` that holds `bytes`, or an empty string.
    QString find(const QString &listName, const QByteArray &bytes)
    {
        for (Copy &copy : m_copies) {
            if (copy.list != listName.toCaseFolded())
                continue;
            if (!copy.read) {
                copy.read = true;
                TextFile::readBytes(QDir(m_folder).filePath(copy.name), &copy.bytes, nullptr);
            }
            if (copy.bytes == bytes)
                return copy.name;
        }
        return {};
    }

    void add(const QString &listName, const QString &name, const QByteArray &bytes)
    {
        m_copies.append({listName.toCaseFolded(), name, std::numeric_limits<qint64>::max(), bytes, true});
    }

    void use(const QString &listName, const QString &name) { m_used[listName.toCaseFolded()].append(name); }

    // Copies of the lists this generation copies that no configuration will name:
    // of each list the few most recent stay (a set generated again by an older
    // tree may still name one), the older ones go.
    QStringList stale() const
    {
        QStringList paths;
        for (auto used = m_used.cbegin(); used != m_used.cend(); ++used) {
            QList<Copy> others;
            for (const Copy &copy : m_copies) {
                if (copy.list == used.key() && !used.value().contains(copy.name))
                    others.append(copy);
            }
            std::sort(others.begin(), others.end(),
                      [](const Copy &a, const Copy &b) { return a.stamp > b.stamp; });
            const qsizetype keep = std::max<qsizetype>(0, keptCopies - used.value().size());
            for (qsizetype i = keep; i < others.size(); ++i)
                paths.append(QDir(m_folder).filePath(others.at(i).name));
        }
        return paths;
    }

private:
    // The most copies of one list a folder keeps, those in use included.
    static constexpr qsizetype keptCopies = 3;

    struct Copy
    {
        QString list; // case-folded
        QString name;
        qint64 stamp;
        QByteArray bytes;
        bool read;
    };
    QString m_folder;
    QList<Copy> m_copies;
    QHash<QString, QStringList> m_used;
};

} // namespace

QStringList categoryGames(const QStringList &categoryLines, const QString &name)
{
    const QString header = QLatin1Char('[') + name + QLatin1Char(']');
    QStringList games;
    bool inCategory = false;
    for (const QString &line : categoryLines) {
        if (line.startsWith(QLatin1Char('['))) {
            inCategory = line == header;
            continue;
        }
        if (inCategory)
            games.append(line + QStringLiteral(".zip"));
    }
    return games;
}

bool Generation::plan(const GenerationInput &input, const MessageSlots &messages, QString *error)
{
    m_files.clear();
    m_staleCopies.clear();
    m_startupPointer = false;
    m_folderVerdict = SetFolder::Verdict::Usable;
    m_grid = input.grid;
    auto fail = [&](const QString &message) {
        m_files.clear();
        if (error)
            *error = message;
        return false;
    };
    QString reason;
    if (!SafeName::isSafe(input.name, &reason))
        return fail(messages.text(TreewrightLanguage::unsafeSetName).arg(ShownText::cut(input.name), reason));
    const QStringList missing = input.base.missingKeys();
    if (!missing.isEmpty())
        return fail(messages.text(TreewrightLanguage::baseKeyMissing)
                        .arg(native(input.set.basePath), missing.join(QStringLiteral(", "))));

    const QString &frontEnd = input.frontEndFolder;
    m_folder = FrontEndPath::resolve(input.name, frontEnd);
    // Never into a folder of the cabinet, and into another existing folder only when
    // the user said so.
    QString folderError;
    m_folderVerdict = SetFolder::judge(input, m_folder, messages, &folderError);
    if (m_folderVerdict != SetFolder::Verdict::Usable)
        return fail(folderError);
    auto inFolder = [&](const QString &fileName) { return FrontEndPath::join(m_folder, fileName); };
    auto valueOf = [&](const QString &path) {
        return input.relative ? FrontEndPath::makeRelative(path, frontEnd) : path;
    };
    // The first text that cannot be stored stops the plan; its message stays in *error.
    bool encoded = true;
    auto addLines = [&](const QString &path, const QStringList &lines, QList<File> *into = nullptr) {
        QByteArray bytes;
        if (encoded && !TextFile::encodeLines(lines, &bytes, error, path))
            encoded = false;
        (into ? into : &m_files)->append({path, bytes, {}});
    };
    // The selectors' menu lists and configurations are written after every leaf,
    // from the bottom of the tree up: a generation that stops part-way leaves no
    // menu naming a configuration that was not written, and over an earlier set
    // the menus the front end reads stay those of that set.
    QList<QList<File>> menus;

    // Each row is handled once, by the kind its text had when Finish was pressed.
    const int rows = m_grid.rowCount();
    QList<Kind> kinds(rows, Kind::Unknown);
    for (int row = 1; row < rows; ++row)
        kinds[row] = ConfigTree::kindOf(m_grid.cell(row, LayoutGrid::ConfigName));

    // Every name that becomes a file name, and every existing leaf, before anything else.
    for (int row = 1; row < rows; ++row) {
        const QString text = m_grid.cell(row, LayoutGrid::ConfigName);
        if (kinds.at(row) == Kind::Unknown)
            continue;
        const QString name =
            kinds.at(row) == Kind::Existing ? FrontEndPath::fileNamePart(text) : ConfigTree::configName(text);
        // The longest file a node gives counts: its menu or game list.
        const QString extension = kinds.at(row) == Kind::Selector    ? QStringLiteral(".cfg.CONFLIST")
                                  : kinds.at(row) == Kind::Generated ? QStringLiteral(".cfg.GAMELIST")
                                                                     : QString();
        if (!SafeName::isSafeWithExtension(name, extension, &reason))
            return fail(messages.text(TreewrightLanguage::unsafeName)
                            .arg(ShownText::cut(text), ShownText::cut(name), reason));
        if (kinds.at(row) == Kind::Existing && !QFileInfo(FrontEndPath::resolve(text, frontEnd)).isFile())
            return fail(messages.text(TreewrightLanguage::leafMissing).arg(native(text)));
    }

    // Two configurations that give one file would write it twice, the second
    // replacing the first without a word; Windows compares names without regard
    // to case.
    QHash<QString, int> givenBy;
    for (int row = 1; row < rows; ++row) {
        const QString text = m_grid.cell(row, LayoutGrid::ConfigName);
        QStringList names;
        switch (kinds.at(row)) {
        case Kind::Selector:
            names = {fileStem(text) + QStringLiteral(".cfg"),
                     fileStem(text) + QStringLiteral(".cfg.CONFLIST")};
            break;
        case Kind::Generated:
            names = {ConfigTree::configName(text) + QStringLiteral(".cfg"),
                     ConfigTree::configName(text) + QStringLiteral(".cfg.GAMELIST")};
            break;
        case Kind::Existing:
            names = {FrontEndPath::fileNamePart(text)};
            break;
        case Kind::Unknown:
            break;
        }
        for (const QString &name : std::as_const(names)) {
            const QString key = name.toCaseFolded();
            const auto other = givenBy.constFind(key);
            if (other != givenBy.cend() && other.value() != row)
                return fail(messages.text(TreewrightLanguage::sameFile)
                                .arg(ShownText::cut(m_grid.cell(other.value(), LayoutGrid::ConfigName)),
                                     ShownText::cut(text), ShownText::cut(name)));
            givenBy.insert(key, row);
        }
    }

    BaseConfiguration base = input.base;
    const QString folderValue = valueOf(m_folder);
    const qsizetype metadataAt = base.position(BaseConfiguration::MetadataDir);
    const QString metadataLine = metadataAt >= 0 ? base.lines().at(metadataAt) : QString();
    const ConfigTree &tree = input.set.tree;
    const QList<ConfigTree::NodeId> nodes = tree.nodes();

    // Selectors: each lists its children's configurations in its menu list.
    for (int row = 1; row < rows; ++row) {
        if (kinds.at(row) != Kind::Selector)
            continue;
        const QString text = m_grid.cell(row, LayoutGrid::ConfigName);
        const QString name = ConfigTree::configName(text);
        m_grid.setCell(row, LayoutGrid::ConfigName, name);
        const QString stem = fileStem(text);
        m_startupPointer = m_startupPointer || stem.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0;

        QStringList menu;
        for (ConfigTree::NodeId node : nodes) {
            if (tree.text(node) != name + QLatin1String(".sel"))
                continue;
            for (ConfigTree::NodeId child : tree.children(node))
                menu.append(menuEntry(tree.text(child)));
        }
        const QString menuPath = inFolder(stem + QStringLiteral(".cfg.CONFLIST"));
        QList<File> &files = menus.emplace_back();
        addLines(menuPath, menu, &files);

        base.set(BaseConfiguration::TemplateDir, m_grid.cell(row, LayoutGrid::Layout));
        base.set(BaseConfiguration::RomExtension, QStringLiteral("CFG"));
        base.set(BaseConfiguration::RomDir, folderValue);
        base.set(BaseConfiguration::MetadataDir, folderValue);
        base.set(BaseConfiguration::UseGameList, QStringLiteral("YES"));
        base.set(BaseConfiguration::IsSelectionScreen, QStringLiteral("YES"));
        base.set(BaseConfiguration::GameList, valueOf(menuPath));
        addLines(inFolder(stem + QStringLiteral(".cfg")), base.lines(), &files);
    }
    // The leaves keep the base configuration's metadata folder.
    base.restoreLine(BaseConfiguration::MetadataDir, metadataLine);

    // Generated leaves: the games of one category each.
    for (int row = 1; row < rows; ++row) {
        if (kinds.at(row) != Kind::Generated)
            continue;
        const QString name = ConfigTree::configName(m_grid.cell(row, LayoutGrid::ConfigName));
        m_grid.setCell(row, LayoutGrid::ConfigName, name);
        const QString gameListPath = inFolder(name + QStringLiteral(".cfg.GAMELIST"));
        addLines(gameListPath, categoryGames(input.categoryLines, name));

        base.set(BaseConfiguration::TemplateDir, m_grid.cell(row, LayoutGrid::Layout));
        base.set(BaseConfiguration::GameList, valueOf(gameListPath));
        base.set(BaseConfiguration::RomExtension, QStringLiteral("ZIP"));
        base.set(BaseConfiguration::RomDir, m_grid.cell(row, LayoutGrid::RomFolder));
        base.set(BaseConfiguration::UseGameList, QStringLiteral("YES"));
        base.set(BaseConfiguration::IsSelectionScreen, QStringLiteral("NO"));
        addLines(inFolder(name + QStringLiteral(".cfg")), base.lines());
    }

    // Existing leaves: copied with a stamped copy of their own game list.
    const auto clock = input.clock ? input.clock : [] { return QDateTime::currentMSecsSinceEpoch(); };
    qint64 lastStamp = -1;
    StampedCopies copies(m_folder);
    for (int row = 1; row < rows; ++row) {
        if (kinds.at(row) != Kind::Existing)
            continue;
        const QString path = m_grid.cell(row, LayoutGrid::ConfigName);
        const QString fileName = FrontEndPath::fileNamePart(path);
        m_grid.setCell(row, LayoutGrid::ConfigName, ConfigTree::configName(path));

        QByteArray bytes;
        if (!TextFile::readBytes(FrontEndPath::resolve(path, frontEnd), &bytes, &reason))
            return fail(reason);
        QStringList lines = TextFile::decodeLines(bytes);
        qsizetype gameListAt = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (SettingsLine::asciiUpper(lines.at(i)).startsWith(QLatin1String("GAMELIST=")))
                gameListAt = i;
        }
        if (gameListAt < 0) {
            m_files.append({inFolder(fileName), bytes, {}});
            continue;
        }
        const QString gameList = lines.at(gameListAt).mid(9);
        const QString listName = FrontEndPath::fileNamePart(gameList);
        // A game list that cannot be read is not copied; the line names a copy all the same.
        QByteArray listBytes;
        const bool readable =
            TextFile::readBytes(FrontEndPath::resolve(gameList, frontEnd), &listBytes, nullptr);
        // A copy of this list made by an earlier generation serves again: a copy is
        // made only when the list changed.
        QString copyName = readable ? copies.find(listName, listBytes) : QString();
        if (copyName.isEmpty()) {
            // Two copies of game lists of the same name never share a stamp.
            lastStamp = std::max(clock(), lastStamp + 1);
            copyName = listName + QLatin1Char('_') + QString::number(lastStamp);
            if (!SafeName::isSafe(copyName, &reason))
                return fail(messages.text(TreewrightLanguage::unsafeName)
                                .arg(ShownText::cut(path), ShownText::cut(copyName), reason));
            if (readable) {
                m_files.append({inFolder(copyName), listBytes, {}});
                copies.add(listName, copyName, listBytes);
            }
        }
        copies.use(listName, copyName);
        lines[gameListAt] = SettingsLine::make(QStringLiteral("GAMELIST"), inFolder(copyName));
        addLines(inFolder(fileName), lines);
    }
    m_staleCopies = copies.stale();

    QStringList fullList;
    for (int row = 1; row < rows; ++row) {
        fullList.append(m_grid.cell(row, LayoutGrid::ConfigName) + QStringLiteral("   \"") +
                        m_grid.cell(row, LayoutGrid::DisplayedName) + QLatin1Char('"'));
    }
    addLines(inFolder(QStringLiteral("FullList.txt")), fullList);
    for (auto menu = menus.crbegin(); menu != menus.crend(); ++menu)
        m_files += *menu;

    // The set, for a later run, with the grid as generation leaves it.
    MultiConfSet saved = input.set;
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column)
        saved.grid[column] = m_grid.column(LayoutGrid::Column(column));
    for (const MultiConfSet::File &file : saved.files())
        addLines(inFolder(file.name), file.lines);

    if (m_startupPointer) {
        addLines(FrontEndPath::join(frontEnd, QStringLiteral("config.zorbit")),
                 {QStringLiteral("ConfigName=") + inFolder(QStringLiteral("Main.cfg"))});
    }
    if (!encoded) {
        m_files.clear();
        return false;
    }
    // What each file to be replaced holds now: a file that cannot be read (a link to
    // a drive that is not there, a file too large) is never written over, and one
    // that changes before its turn comes is not either.
    for (File &file : m_files) {
        QString why;
        DiskFile::read(file.path, TextFile::maxFileBytes, {}, &why, &file.record);
        if (file.record.state == FileRecord::State::NotRead)
            return fail(why + QLatin1Char('\n') + messages.text(TreewrightLanguage::targetUnreadable));
    }
    return true;
}

bool Generation::write(const MessageSlots &messages, QStringList *written, QString *error,
                       const Progress &progress)
{
    written->clear();
    auto fail = [&](const QString &why) {
        if (error) {
            *error = why + QLatin1Char('\n');
            if (written->isEmpty())
                *error += messages.text(TreewrightLanguage::nothingWritten);
            else
                *error += messages.text(TreewrightLanguage::writeFailed) + QLatin1Char('\n') +
                          written->join(QLatin1Char('\n'));
        }
        return false;
    };
    QString folderError;
    if (!TextFile::makeFolder(m_folder, &folderError))
        return fail(folderError);
    for (File &file : m_files) {
        if (progress)
            progress(written->size(), m_files.size(), QDir(m_folder).relativeFilePath(file.path));
        QString why;
        if (!TextFile::writeBytes(file.path, file.bytes, &why, &file.record))
            return fail(why);
        written->append(file.path);
    }
    // Copies no configuration of the set names any more; a copy that stays is no harm.
    for (const QString &copy : m_staleCopies)
        QFile::remove(copy);
    return true;
}
