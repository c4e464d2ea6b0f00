#pragma once

#include "wizard/baseconfiguration.h"
#include "wizard/configtree.h"
#include "wizard/generation.h"
#include "wizard/layoutgrid.h"
#include "wizard/multiconfset.h"

#include <functional>
#include <QString>
#include <QStringList>

class MessageSlots;

// What Treewright works on behind its window, for one run: the choices of the six
// steps, the category file, the base configuration, the configuration tree and
// the layout grid, the loading of a saved multi-configuration and the generation
// of its files. The window shows these and calls the steps; zorbitctl walks the
// same steps without a window.
class WizardSession
{
public:
    // Where the categories come from (step 1), as `conf.multiconf` stores it.
    using Source = MultiConfSet::Source;

    // `frontEndFolder` is the folder Treewright was started in; `wizardId` the
    // millisecond tick count of the start, which names a multi-configuration that
    // is given no name. `messages` holds the texts of Treewright's own messages.
    WizardSession(const QString &frontEndFolder, const QString &wizardId, const MessageSlots *messages);

    QString frontEndFolder() const { return m_frontEndFolder; }
    QString wizardId() const { return m_wizardId; }

    // Steps are numbered 1 to 6. Step 2 is left out when no category file is used.
    int nextStep(int step) const;
    int previousStep(int step) const;

    // Step 1. The category files supplied with the front end: the `*.ini` files of
    // its METADATA folder, sorted; the first is chosen. None when the folder is missing.
    QString metadataFolder() const;
    void listCategoryFiles();
    const QStringList &categoryFiles() const { return m_categoryFiles; }
    int categoryChoice() const { return m_categoryChoice; }
    void setCategoryChoice(int index);
    QString externalCategoryFile() const { return m_externalCategoryFile; }
    void setExternalCategoryFile(const QString &path) { m_externalCategoryFile = path; }
    Source source() const { return m_source; }
    void setSource(Source source) { m_source = source; }

    // The category file of the chosen source (empty for ExistingOnly).
    QString categoryFilePath() const;
    // Reads it into the category lines and the available categories (in file
    // order); the selected categories stay. False, with the message, when the file
    // is missing: the wizard goes on with no categories then. *note names the lines
    // left out (names with a control character), or is empty.
    bool readCategoryFile(QString *error, QString *note = nullptr);
    const QStringList &categoryLines() const { return m_categoryLines; }

    // Step 2: moving categories between the two lists. Moved entries go to the end
    // of the other list, in their order.
    const QStringList &available() const { return m_available; }
    const QStringList &selected() const { return m_selected; }
    void addAll();
    void add(int availableIndex);
    void remove(int selectedIndex);
    void removeAll();

    // Step 3: the base configuration. False, with the message, when the path names
    // no file, the file cannot be read, or it lacks a line generation must replace.
    QString basePath() const { return m_basePath; }
    void setBasePath(const QString &path) { m_basePath = path; }
    bool readBaseConfiguration(QString *error);
    const BaseConfiguration &base() const { return m_base; }

    // Step 4.
    ConfigTree &tree() { return m_tree; }
    const ConfigTree &tree() const { return m_tree; }
    // Rebuilds the layout grid from the tree and the base configuration. After a
    // load, the displayed names are read again from the loaded folder's grid file,
    // and each configuration gets back the layout and ROM folder saved for it.
    // False, with the message, when that grid file cannot be read.
    bool buildGrid(QString *error);

    // Step 5.
    LayoutGrid &grid() { return m_grid; }
    const LayoutGrid &grid() const { return m_grid; }
    // A cell changed by one of the step's buttons: the user's own work, which
    // closing the window does not drop without a question.
    void editGrid(int row, LayoutGrid::Column column, const QString &text);
    QString defaultName() const; // "MultiConf_" and the wizard id
    // A name shorter than two characters becomes the default one.
    void fillDefaultName();

    // Step 6.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    bool relative() const { return m_relative; }
    void setRelative(bool relative) { m_relative = relative; }
    // The multi-configuration folder: the front-end folder's sub-folder of the name.
    QString folder() const;

    // Works out every file of the multi-configuration, writing nothing (an empty
    // name takes the default one first). False, with the message, when it cannot
    // be generated: a name that cannot be a file name, two configurations that give
    // the same file, a base configuration without the lines generation replaces, an
    // existing leaf that is gone, a text Windows-1252 cannot hold.
    bool plan(Generation *generation, QString *error);
    // Finish: plans, then writes every file. False, with the message, when nothing
    // could be generated or a write failed; *written lists the files written, in
    // order. *startupPointer tells whether `config.zorbit` was among them.
    // `progress` follows the writing, file by file.
    bool generate(QStringList *written, bool *startupPointer, QString *error,
                  const Generation::Progress &progress = {});
    // The tick count that stamps the game-list copies of existing leaves.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // How the last plan (or saveSet) judged the multi-configuration folder. After an
    // OtherFiles refusal the window asks, and allowFolder() lets the next plan and
    // save write into that one folder all the same.
    SetFolder::Verdict folderVerdict() const { return m_folderVerdict; }
    void allowFolder(const QString &folder) { m_allowedFolder = folder; }

    // "Charger une Multiconf existante". The name becomes the folder's last
    // component at once; then the tree, the selected categories, the grid columns
    // and the choices are read from the folder's files, in that order, each
    // replacing what was there. NoTree: the folder holds no tree file, nothing else
    // changed. Failed: a file could not be read, *error says why, and what was read
    // before it stays.
    enum class LoadResult
    {
        Loaded,
        NoTree,
        Failed
    };
    LoadResult LoadSet(const QString &folder, QString *error);
    QString loadedFolder() const { return m_loadedFolder; }

    // What zorbitctl does with a saved multi-configuration: loads `folder` and walks
    // the steps again as a user who changes nothing, reading the category file and
    // the base configuration and building the grid. False, with the message, at
    // the first step that cannot be passed: a folder without a saved tree, a set
    // that cannot be read, a category file or base configuration that is missing.
    bool replay(const QString &folder, QString *error);

    // `conf.multiconf`: the wizard id, the base configuration, the category file
    // choice, the external category file and the source.
    QStringList choiceLines() const;
    // The set as it stands: the tree, the selected categories, the grid columns as
    // the grid holds them and the choices.
    MultiConfSet set() const;

    // Work that closing the window would lose: the tree or a step-5 cell changed
    // since the start, the last load or the last save. The choices of the other
    // steps are soon made again. Generation saves it all.
    bool hasUnsavedWork() const;
    // Saves the set into the multi-configuration folder (the default name when it
    // has none) without generating anything, for "Charger une Multiconf existante"
    // to give it back: the grid is built first when the tree has changed since
    // (as step 4 builds it), and holds each configuration's name as generation
    // writes it. False, with the message, when the folder is not the set's to write
    // into (as for Finish) or a file cannot be written.
    bool saveSet(QString *error);
    // The work as it stands is what the user starts from (after the start-up).
    void markSaved();

private:
    // What generation takes, as the session stands.
    GenerationInput generationInput() const;
    // The grid fits the tree: one row per node, in order.
    bool gridFitsTree() const;

    QString m_frontEndFolder;
    QString m_wizardId;
    const MessageSlots *m_messages;

    QStringList m_categoryFiles;
    int m_categoryChoice = -1;
    QString m_externalCategoryFile;
    Source m_source = Source::Supplied;
    QStringList m_categoryLines;
    QStringList m_available;
    QStringList m_selected;

    QString m_basePath;
    BaseConfiguration m_base;

    ConfigTree m_tree = ConfigTree::startingTree();
    LayoutGrid m_grid;

    QString m_name;
    bool m_relative = false;
    QString m_loadedFolder;
    std::function<qint64()> m_clock;
    QString m_allowedFolder;
    SetFolder::Verdict m_folderVerdict = SetFolder::Verdict::Usable;
    QStringList m_savedTree;
    bool m_gridEdited = false;
};
