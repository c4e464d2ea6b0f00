/*
 * Holds the state of one wizard run and carries out the steps on it, with no window involved. Each
 * step reads or builds what the next one needs: the category file gives the available and selected
 * lists, the base configuration is read and checked, the grid is built from the tree and the base,
 * and Generation plans and then writes the files. set() and generationInput() copy the fields into
 * the value types that saving and generation take, and LoadSet copies a read set back into the
 * fields. Unsaved work is found by comparing the tree's lines with the copy markSaved took, and by
 * a flag that grid edits set. replay chains the load, the category read, the base read and the
 * grid build into one run that asks nothing.
 */
#include "wizard/wizardsession.h"

#include "common/categoryfile.h"
#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "wizard/generation.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"

#include <QDir>
#include <QFileInfo>

WizardSession::WizardSession(const QString &frontEndFolder, const QString &wizardId,
                             const MessageSlots *messages)
    : m_frontEndFolder(frontEndFolder), m_wizardId(wizardId), m_messages(messages)
{
    // The starting tree then counts as saved, so a window closed at once asks nothing.
    markSaved();
}

// With no category file, step 2 has nothing to do: from step 1, Supplied goes to 2 but
// ExistingOnly goes to 3; the result never passes 6.
int WizardSession::nextStep(int step) const
{
    if (step == 1 && m_source == Source::ExistingOnly)
        return 3;
    return std::min(step + 1, 6);
}

int WizardSession::previousStep(int step) const
{
    // The way back from step 4 goes straight to step 1 for ExistingOnly; otherwise it is step - 1,
    // never below 1.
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
    // The first file is chosen when there is one, and -1 means no choice.
    m_categoryChoice = m_categoryFiles.isEmpty() ? -1 : 0;
}

void WizardSession::setCategoryChoice(int index)
{
    // Any index out of range, including one read from a saved set, becomes -1.
    m_categoryChoice = index >= 0 && index < m_categoryFiles.size() ? index : -1;
}

QString WizardSession::categoryFilePath() const
{
    switch (m_source) {
    case Source::Supplied:
        // value() gives an empty name for -1 or any index out of range, where at() would assert.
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

bool WizardSession::readCategoryFile(QString *error, QString *note)
{
    CategoryFile file;
    // The path is worked out again for the note, since the file object does not hand it back.
    const bool read = file.read(categoryFilePath(), CategoryFile::NameOrder::FileOrder, error);
    if (note)
        *note = file.leftOutMessage(categoryFilePath());
    // These are replaced even when the read fails, so the available list shows whatever the file
    // object holds; the selected list is never touched.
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
    // Indices out of range are ignored; takeAt removes the entry and the append puts it at the end
    // of the other list.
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
    // error is written without a null check, so callers must pass one.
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
    // m_base changes only after every check has passed, so a failed read leaves the previous base
    // in place.
    m_base = base;
    return true;
}

bool WizardSession::buildGrid(QString *error)
{
    // The grid is rebuilt even if the reads below fail, so a false return leaves the fresh grid
    // without the loaded names.
    m_grid.BuildGrid(m_tree, m_base);
    if (m_loadedFolder.isEmpty())
        return true;
    QStringList displayedNames;
    if (!MultiConfSet::readGridColumn(m_loadedFolder, LayoutGrid::DisplayedName, &displayedNames, error))
        return false;
    m_grid.LoadColumn(LayoutGrid::DisplayedName, displayedNames);
    // Layouts and ROM folders chosen in an earlier run come back with their
    // configuration; a grid file that is gone leaves the base configuration's.
    QStringList names, layouts, romFolders;
    // All three columns must be read before any folder is restored, since the names pair each
    // layout and ROM folder with its configuration; errors here are not reported.
    if (MultiConfSet::readGridColumn(m_loadedFolder, LayoutGrid::ConfigName, &names, nullptr) &&
        MultiConfSet::readGridColumn(m_loadedFolder, LayoutGrid::Layout, &layouts, nullptr) &&
        MultiConfSet::readGridColumn(m_loadedFolder, LayoutGrid::RomFolder, &romFolders, nullptr))
        m_grid.restoreFolders(names, layouts, romFolders);
    return true;
}

QString WizardSession::defaultName() const
{
    // A wizard id of 1234 gives "MultiConf_1234".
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

bool WizardSession::plan(Generation *generation, QString *error)
{
    // Without a name the files would land in the front-end folder itself.
    if (m_name.trimmed().isEmpty())
        m_name = defaultName();

    const bool planned = generation->plan(generationInput(), *m_messages, error);
    // The verdict is kept even when planning fails, so the caller can tell an OtherFiles refusal
    // apart from other errors.
    m_folderVerdict = generation->folderVerdict();
    return planned;
}

GenerationInput WizardSession::generationInput() const
{
    GenerationInput input;
    input.frontEndFolder = m_frontEndFolder;
    input.name = m_name;
    input.set = set();
    input.grid = m_grid;
    input.categoryLines = m_categoryLines;
    input.base = m_base;
    input.relative = m_relative;
    input.clock = m_clock;
    input.allowedFolder = m_allowedFolder;
    return input;
}

bool WizardSession::generate(QStringList *written, bool *startupPointer, QString *error,
                             const Generation::Progress &progress)
{
    // Both outputs are reset first, so that they describe only this call.
    written->clear();
    *startupPointer = false;
    Generation generation;
    if (!plan(&generation, error) || !generation.write(*m_messages, written, error, progress))
        return false;
    *startupPointer = generation.writesStartupPointer();
    // Marked as saved only when every file was written.
    markSaved();
    return true;
}

WizardSession::LoadResult WizardSession::LoadSet(const QString &folder, QString *error)
{
    // Trailing slashes are cut, keeping a lone "/", so "C:/FE/MySet/" names the set "MySet"; the
    // name is set even when no tree is found.
    QString last = QDir::fromNativeSeparators(folder);
    while (last.size() > 1 && last.endsWith(QLatin1Char('/')))
        last.chop(1);
    m_name = FrontEndPath::fileNamePart(last);

    // Read over what the session holds: what a failure stops before stays as it was.
    MultiConfSet loaded = set();
    MultiConfSet::Part readUpTo = MultiConfSet::Part::Nothing;
    // loaded starts as a copy of the session, so each part the read does not reach keeps its
    // current value.
    const MultiConfSet::ReadResult result = loaded.read(folder, *m_messages, error, &readUpTo);
    if (result == MultiConfSet::ReadResult::NoTree)
        return LoadResult::NoTree;

    m_tree = loaded.tree;
    m_selected = loaded.selected;
    if (readUpTo >= MultiConfSet::Part::Grid) {
        // Shown only until step 4 builds the grid again.
        for (int column = 0; column < LayoutGrid::ColumnCount; ++column)
            m_grid.LoadColumn(LayoutGrid::Column(column), loaded.grid.at(column));
        // Recording the folder makes later grid builds read the saved names, layouts and ROM
        // folders from it.
        m_loadedFolder = folder;
    }
    m_wizardId = loaded.wizardId;
    m_basePath = loaded.basePath;
    setCategoryChoice(loaded.categoryChoice);
    m_externalCategoryFile = loaded.externalCategoryFile;
    m_source = loaded.source;
    // On Failed the partly read set has already been copied in, but markSaved is not called, so
    // closing asks about the loss.
    if (result != MultiConfSet::ReadResult::Read)
        return LoadResult::Failed;
    markSaved();
    return LoadResult::Loaded;
}

bool WizardSession::replay(const QString &folder, QString *error)
{
    switch (LoadSet(folder, error)) {
    case LoadResult::Loaded:
        break;
    case LoadResult::NoTree:
        *error = m_messages->text(TreewrightLanguage::noSavedSet)
                     .arg(QDir::toNativeSeparators(folder), MultiConfFiles::tree());
        return false;
    case LoadResult::Failed:
        return false;
    }
    // Step 1: the category file the set names must be there.
    if (m_source != Source::ExistingOnly) {
        const QString categories = categoryFilePath();
        if (!QFileInfo(categories).isFile()) {
            *error =
                m_source == Source::Supplied && m_categoryChoice < 0
                    ? m_messages->text(TreewrightLanguage::categoryNotListed).arg(MultiConfFiles::choices())
                    : m_messages->text(TreewrightLanguage::categoryFileMissing)
                          .arg(QDir::toNativeSeparators(categories));
            return false;
        }
        if (!readCategoryFile(error))
            return false;
    }
    // Step 3, then step 4's grid.
    if (m_basePath.isEmpty() || !QFileInfo(FrontEndPath::resolve(m_basePath, m_frontEndFolder)).isFile()) {
        *error = m_messages->text(TreewrightLanguage::baseMissing).arg(QDir::toNativeSeparators(m_basePath));
        return false;
    }
    if (!readBaseConfiguration(error) || !buildGrid(error))
        return false;
    // Last, so the name is only filled for a set that replayed fully.
    fillDefaultName();
    return true;
}

QStringList WizardSession::choiceLines() const
{
    return set().choiceLines();
}

MultiConfSet WizardSession::set() const
{
    MultiConfSet current;
    current.tree = m_tree;
    current.selected = m_selected;
    // The grid is copied one column at a time into the set's column array.
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column)
        current.grid[column] = m_grid.column(LayoutGrid::Column(column));
    current.wizardId = m_wizardId;
    current.basePath = m_basePath;
    current.categoryChoice = m_categoryChoice;
    current.externalCategoryFile = m_externalCategoryFile;
    current.source = m_source;
    return current;
}

void WizardSession::editGrid(int row, LayoutGrid::Column column, const QString &text)
{
    // Writing the same text again does not count as an edit.
    if (m_grid.cell(row, column) == text)
        return;
    m_grid.setCell(row, column, text);
    m_gridEdited = true;
}

bool WizardSession::hasUnsavedWork() const
{
    // Only the tree and grid edits are compared; choices made on other steps are not tracked.
    return m_gridEdited || m_tree.lines() != m_savedTree;
}

void WizardSession::markSaved()
{
    m_savedTree = m_tree.lines();
    m_gridEdited = false;
}

bool WizardSession::gridFitsTree() const
{
    const QList<ConfigTree::NodeId> nodes = m_tree.nodes();
    // Row 0 holds no node: three nodes need four rows, and rows 1 to 3 must hold the node texts in
    // the order of nodes().
    if (m_grid.rowCount() != nodes.size() + 1)
        return false;
    for (qsizetype k = 0; k < nodes.size(); ++k) {
        if (m_grid.cell(int(k + 1), LayoutGrid::ConfigName) != m_tree.text(nodes.at(k)))
            return false;
    }
    return true;
}

bool WizardSession::saveSet(QString *error)
{
    // Filled first, so that folder() below has a name to resolve.
    fillDefaultName();
    // The grid is rebuilt only when it no longer matches the tree, which keeps grid edits that
    // still fit.
    if (!gridFitsTree() && !buildGrid(error))
        return false;
    MultiConfSet saved = set();
    // Column 0 as generation leaves it, so that a later run gives each
    // configuration back its layout and ROM folder.
    for (qsizetype row = 1; row < saved.grid[LayoutGrid::ConfigName].size(); ++row) {
        QString &name = saved.grid[LayoutGrid::ConfigName][row];
        name = ConfigTree::configName(name);
    }
    QString reason;
    // The name is checked before any folder is judged or written.
    if (!SafeName::isSafe(m_name, &reason)) {
        *error = m_messages->text(TreewrightLanguage::unsafeSetName).arg(ShownText::cut(m_name), reason);
        return false;
    }
    const QString setFolder = folder();
    // The verdict is stored, so closeEvent can see an OtherFiles refusal and offer allowFolder.
    m_folderVerdict = SetFolder::judge(generationInput(), setFolder, *m_messages, error);
    if (m_folderVerdict != SetFolder::Verdict::Usable)
        return false;
    if (!saved.write(setFolder, error))
        return false;
    markSaved();
    return true;
}
