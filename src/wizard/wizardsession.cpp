#include "wizard/wizardsession.h"

#include "common/categoryfile.h"
#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "wizard/generation.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"

#include <QDir>
#include <QFileInfo>

WizardSession::WizardSession(const QString &frontEndFolder, const QString &wizardId,
                             const MessageSlots *messages)
    : m_frontEndFolder(frontEndFolder), m_wizardId(wizardId), m_messages(messages)
{
}

int WizardSession::nextStep(int step) const
{
    if (step == 1 && m_source == Source::ExistingOnly)
        return 3;
    return std::min(step + 1, 6);
}

int WizardSession::previousStep(int step) const
{
    if (step == 4 && m_source == Source::ExistingOnly)
        return 1;
    return std::max(step - 1, 1);
}

QString WizardSession::metadataFolder() const
{
    return FrontEndPath::resolve(QStringLiteral("METADATA"), m_frontEndFolder);
}

void WizardSession::listCategoryFiles()
{
    m_categoryFiles = FrontEndPath::listFiles(metadataFolder(), QStringLiteral("*.ini"));
    m_categoryChoice = m_categoryFiles.isEmpty() ? -1 : 0;
}

void WizardSession::setCategoryChoice(int index)
{
    m_categoryChoice = index >= 0 && index < m_categoryFiles.size() ? index : -1;
}

QString WizardSession::categoryFilePath() const
{
    switch (m_source) {
    case Source::Supplied:
        return FrontEndPath::join(metadataFolder(), m_categoryFiles.value(m_categoryChoice));
    case Source::External:
        return m_externalCategoryFile.isEmpty()
                   ? QString()
                   : FrontEndPath::resolve(m_externalCategoryFile, m_frontEndFolder);
    case Source::ExistingOnly:
        break;
    }
    return {};
}

bool WizardSession::readCategoryFile(QString *error)
{
    CategoryFile file;
    const bool read = file.read(categoryFilePath(), CategoryFile::NameOrder::FileOrder, error);
    m_categoryLines = file.lines;
    m_available = file.names;
    return read;
}

void WizardSession::addAll()
{
    m_selected += m_available;
    m_available.clear();
}

void WizardSession::add(int availableIndex)
{
    if (availableIndex >= 0 && availableIndex < m_available.size())
        m_selected.append(m_available.takeAt(availableIndex));
}

void WizardSession::remove(int selectedIndex)
{
    if (selectedIndex >= 0 && selectedIndex < m_selected.size())
        m_available.append(m_selected.takeAt(selectedIndex));
}

void WizardSession::removeAll()
{
    m_available += m_selected;
    m_selected.clear();
}

bool WizardSession::readBaseConfiguration(QString *error)
{
    const QString path =
        m_basePath.isEmpty() ? QString() : FrontEndPath::resolve(m_basePath, m_frontEndFolder);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        *error = QStringLiteral("File does not exist! You must select an existing file");
        return false;
    }
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    const BaseConfiguration base(lines);
    const QStringList missing = base.missingKeys();
    if (!missing.isEmpty()) {
        *error = m_messages->text(TreewrightLanguage::baseKeyMissing)
                     .arg(QDir::toNativeSeparators(m_basePath), missing.join(QStringLiteral(", ")));
        return false;
    }
    m_base = base;
    return true;
}

bool WizardSession::readFolderFile(const QString &folder, const QString &name, QStringList *lines,
                                   QString *error) const
{
    return TextFile::read(FrontEndPath::join(folder, name), lines, error);
}

bool WizardSession::buildGrid(QString *error)
{
    m_grid.BuildGrid(m_tree, m_base);
    if (m_loadedFolder.isEmpty())
        return true;
    QStringList displayedNames;
    if (!readFolderFile(m_loadedFolder, MultiConfFiles::grid(LayoutGrid::DisplayedName), &displayedNames,
                        error))
        return false;
    m_grid.LoadColumn(LayoutGrid::DisplayedName, displayedNames);
    // Layouts and ROM folders chosen in an earlier run come back with their
    // configuration; a grid file that is gone leaves the base configuration's.
    QStringList names, layouts, romFolders;
    if (readFolderFile(m_loadedFolder, MultiConfFiles::grid(LayoutGrid::ConfigName), &names, nullptr) &&
        readFolderFile(m_loadedFolder, MultiConfFiles::grid(LayoutGrid::Layout), &layouts, nullptr) &&
        readFolderFile(m_loadedFolder, MultiConfFiles::grid(LayoutGrid::RomFolder), &romFolders, nullptr))
        m_grid.restoreFolders(names, layouts, romFolders);
    return true;
}

QString WizardSession::defaultName() const
{
    return QStringLiteral("MultiConf_") + m_wizardId;
}

void WizardSession::fillDefaultName()
{
    if (m_name.size() < 2)
        m_name = defaultName();
}

QString WizardSession::folder() const
{
    return FrontEndPath::resolve(m_name, m_frontEndFolder);
}

bool WizardSession::generate(QStringList *written, bool *startupPointer, QString *error)
{
    written->clear();
    *startupPointer = false;
    // Without a name the files would land in the front-end folder itself.
    if (m_name.trimmed().isEmpty())
        m_name = defaultName();

    GenerationInput input;
    input.frontEndFolder = m_frontEndFolder;
    input.name = m_name;
    input.tree = m_tree;
    input.grid = m_grid;
    input.selected = m_selected;
    input.choiceLines = choiceLines();
    input.categoryLines = m_categoryLines;
    input.base = m_base;
    input.basePath = m_basePath;
    input.relative = m_relative;
    input.clock = m_clock;

    Generation generation;
    if (!generation.plan(input, *m_messages, error) || !generation.write(*m_messages, written, error))
        return false;
    *startupPointer = generation.writesStartupPointer();
    return true;
}

WizardSession::LoadResult WizardSession::LoadSet(const QString &folder, QString *error)
{
    QString last = QDir::fromNativeSeparators(folder);
    while (last.size() > 1 && last.endsWith(QLatin1Char('/')))
        last.chop(1);
    m_name = FrontEndPath::fileNamePart(last);

    const QString treePath =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, MultiConfFiles::tree()));
    if (!QFileInfo(treePath).isFile())
        return LoadResult::NoTree;

    QStringList lines;
    if (!TextFile::read(treePath, &lines, error))
        return LoadResult::Failed;
    ConfigTree tree;
    qsizetype badLine = -1;
    if (!ConfigTree::fromLines(lines, &tree, &badLine)) {
        *error =
            m_messages->text(TreewrightLanguage::treeLevel)
                .arg(QString::number(badLine + 1), QDir::toNativeSeparators(treePath), lines.at(badLine));
        return LoadResult::Failed;
    }
    m_tree = tree;

    if (!readFolderFile(folder, MultiConfFiles::selected(), &lines, error))
        return LoadResult::Failed;
    m_selected = lines;

    // Shown only until step 4 builds the grid again.
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column) {
        if (!readFolderFile(folder, MultiConfFiles::grid(column), &lines, error))
            return LoadResult::Failed;
        m_grid.LoadColumn(LayoutGrid::Column(column), lines);
    }
    m_loadedFolder = folder;

    const QString choicesPath = FrontEndPath::join(folder, MultiConfFiles::choices());
    if (!TextFile::read(choicesPath, &lines, error))
        return LoadResult::Failed;
    m_wizardId = lines.value(0);
    m_basePath = lines.value(1);
    int choice = -1;
    if (!WholeNumber::read(WholeNumber::Rule::Settings, lines.value(2), &choice)) {
        *error =
            WholeNumber::message(choicesPath, 3, QStringLiteral("the category file choice"), lines.value(2));
        return LoadResult::Failed;
    }
    setCategoryChoice(choice);
    m_externalCategoryFile = lines.value(3);
    const QString source = lines.value(4).trimmed();
    if (source == QLatin1String("1"))
        m_source = Source::Supplied;
    else if (source == QLatin1String("2"))
        m_source = Source::External;
    else if (source == QLatin1String("3"))
        m_source = Source::ExistingOnly;
    return LoadResult::Loaded;
}

QStringList WizardSession::choiceLines() const
{
    return {m_wizardId, m_basePath, QString::number(m_categoryChoice), m_externalCategoryFile,
            QString::number(int(m_source))};
}
