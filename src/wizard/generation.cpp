#include "wizard/generation.h"

#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "wizard/treewrightlanguage.h"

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
    m_startupPointer = false;
    m_grid = input.grid;
    auto fail = [&](const QString &message) {
        m_files.clear();
        if (error)
            *error = message;
        return false;
    };
    QString reason;
    if (!SafeName::isSafe(input.name, &reason))
        return fail(messages.text(TreewrightLanguage::unsafeSetName).arg(input.name, reason));
    const QStringList missing = input.base.missingKeys();
    if (!missing.isEmpty())
        return fail(messages.text(TreewrightLanguage::baseKeyMissing)
                        .arg(native(input.set.basePath), missing.join(QStringLiteral(", "))));

    const QString &frontEnd = input.frontEndFolder;
    m_folder = FrontEndPath::resolve(input.name, frontEnd);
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
        (into ? into : &m_files)->append({path, bytes});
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
        if (!SafeName::isSafe(name, &reason))
            return fail(messages.text(TreewrightLanguage::unsafeName).arg(text, name, reason));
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
    for (int row = 1; row < rows; ++row) {
        if (kinds.at(row) != Kind::Existing)
            continue;
        // Two copies of game lists of the same name never share a stamp.
        lastStamp = std::max(clock(), lastStamp + 1);
        const QString stamp = QString::number(lastStamp);
        const QString path = m_grid.cell(row, LayoutGrid::ConfigName);
        const QString fileName = FrontEndPath::fileNamePart(path);
        m_grid.setCell(row, LayoutGrid::ConfigName, ConfigTree::configName(path));

        QFile source(FrontEndPath::resolve(path, frontEnd));
        if (!source.open(QIODevice::ReadOnly))
            return fail(messages.text(TreewrightLanguage::leafMissing).arg(native(path)));
        const QByteArray bytes = source.readAll();
        QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
        qsizetype gameListAt = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (SettingsLine::asciiUpper(lines.at(i)).startsWith(QLatin1String("GAMELIST=")))
                gameListAt = i;
        }
        if (gameListAt < 0) {
            m_files.append({inFolder(fileName), bytes});
            continue;
        }
        const QString gameList = lines.at(gameListAt).mid(9);
        const QString copyName = FrontEndPath::fileNamePart(gameList) + QLatin1Char('_') + stamp;
        if (!SafeName::isSafe(copyName, &reason))
            return fail(messages.text(TreewrightLanguage::unsafeName).arg(path, copyName, reason));
        // A game list that cannot be read is not copied; the line names the copy all the same.
        QFile list(FrontEndPath::resolve(gameList, frontEnd));
        if (QFileInfo(list).isFile() && list.open(QIODevice::ReadOnly))
            m_files.append({inFolder(copyName), list.readAll()});
        lines[gameListAt] = SettingsLine::make(QStringLiteral("GAMELIST"), inFolder(copyName));
        addLines(inFolder(fileName), lines);
    }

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
    return true;
}

bool Generation::write(const MessageSlots &messages, QStringList *written, QString *error) const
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
    for (const File &file : m_files) {
        QString why;
        if (!TextFile::writeBytes(file.path, file.bytes, &why))
            return fail(why);
        written->append(file.path);
    }
    return true;
}
