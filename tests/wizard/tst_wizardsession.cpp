/*
 * Tests the session object behind the wizard with no window. Before each test a fresh temporary
 * cabinet is built from the fixture, and the message texts the session reports through are
 * defined. makeSession creates a session on that folder and lists the supplied category files at
 * once. saveRun drives one session through the whole path: category reading, base configuration,
 * tree building, grid editing and generate, writing into a folder named Saved. The loading tests
 * then read that folder back with a second session whose id differs, so values read back can be
 * told apart from the session's own defaults.
 */
#include "common/messageslots.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"
#include "wizardfixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;
using WizardFixture::crlf;
using WizardFixture::strings;
using Source = WizardSession::Source;
using LoadResult = WizardSession::LoadResult;

// The steps behind the wizard window: category files, base configuration, loading
// a saved multi-configuration and the grid built after it.
class TestWizardSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before every test function, so each test gets its own cabinet and sees no
    // files saved or removed by another.
    void init();
    void stepOrder_data();
    void stepOrder();
    void suppliedCategoryFiles();
    void readingCategories();
    void missingCategoryFile();
    void movingCategories();
    void baseConfiguration_data();
    void baseConfiguration();
    void loadGivesBackASavedRun();
    void loadStopsAtTheFirstBadFile_data();
    void loadStopsAtTheFirstBadFile();
    void reloadedNamesFollowRowPositions();
    void gridFileGoneAfterLoad();

private:
    QString path(const QString &name) const { return m_temp->filePath(name); }
    // The default id differs from the 1234 that saveRun writes, so a test can tell whether LoadSet
    // took the id from the saved folder or kept the session's own.
    std::unique_ptr<WizardSession> makeSession(const QString &id = QStringLiteral("77"));
    // A saved multi-configuration in `Saved`: Zorbit with Maze, Shooter and the
    // existing Street.cfg, its own layouts and names, source mode 3.
    void saveRun();

    // Replaced in each init. Destroying the old QTemporaryDir removes its folder along with
    // everything a test wrote there.
    std::unique_ptr<QTemporaryDir> m_temp;
    // Every session gets a pointer to these slots. They outlive each session because sessions are
    // local to a test.
    MessageSlots m_messages;
};

void TestWizardSession::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // The fixture provides the supplied category files under METADATA, base.cfg and
    // cfgs/Street.cfg, which the tests read and point at.
    QVERIFY(WizardFixture::create(m_temp->path()));
    // The expected error texts below are the defaults defined here, so they must exist before any
    // session reports a message.
    TreewrightLanguage::defineMessages(m_messages);
}

std::unique_ptr<WizardSession> TestWizardSession::makeSession(const QString &id)
{
    auto session = std::make_unique<WizardSession>(m_temp->path(), id, &m_messages);
    // Listing at once sets the choice to the first supplied file, so every test starts with choice
    // 0 rather than none.
    session->listCategoryFiles();
    return session;
}

void TestWizardSession::stepOrder_data()
{
    // Each row gives a source mode and the expected forward and backward step for each of steps 1
    // to 6.
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<int>>("next");
    QTest::addColumn<QList<int>>("back");
    // next[i] and back[i] are the steps after and before step i + 1.
    QTest::newRow("supplied file") << int(Source::Supplied) << QList<int>{2, 3, 4, 5, 6, 6}
                                   << QList<int>{1, 1, 2, 3, 4, 5};
    QTest::newRow("external file") << int(Source::External) << QList<int>{2, 3, 4, 5, 6, 6}
                                   << QList<int>{1, 1, 2, 3, 4, 5};
    // With existing configurations only, step 1 goes forward to 3 and step 4 goes back to 1, while
    // step 3 still goes back to 2. At both ends the step stays put in every mode: the next of 6 is
    // 6 and the previous of 1 is 1.
    QTest::newRow("existing only") << int(Source::ExistingOnly) << QList<int>{3, 3, 4, 5, 6, 6}
                                   << QList<int>{1, 1, 2, 1, 4, 5};
}

void TestWizardSession::stepOrder()
{
    QFETCH(int, source);
    QFETCH(QList<int>, next);
    QFETCH(QList<int>, back);
    auto session = makeSession();
    session->setSource(Source(source));
    // Step s is checked against index s - 1. For existing only, nextStep(1) must give next.at(0) =
    // 3.
    for (int step = 1; step <= 6; ++step) {
        QCOMPARE(session->nextStep(step), next.at(step - 1));
        QCOMPARE(session->previousStep(step), back.at(step - 1));
    }
}

void TestWizardSession::suppliedCategoryFiles()
{
    auto session = makeSession();
    // Only the files under METADATA are listed, with the case of their names kept.
    QCOMPARE(session->categoryFiles(), strings({"Alpha.INI", "Genre.ini"}));
    QCOMPARE(session->categoryChoice(), 0);
    // The list has two entries, so 5 is out of range. The choice becomes -1 rather than keeping 0
    // or clamping to 1.
    session->setCategoryChoice(5);
    QCOMPARE(session->categoryChoice(), -1);

    // Once the folder is gone, listing again empties the list instead of keeping the earlier
    // names, and the choice points at nothing.
    QVERIFY(QDir(path(QStringLiteral("METADATA"))).removeRecursively());
    session->listCategoryFiles();
    QVERIFY(session->categoryFiles().isEmpty());
    QCOMPARE(session->categoryChoice(), -1);
}

void TestWizardSession::readingCategories()
{
    auto session = makeSession();
    session->setCategoryChoice(1);
    QString error;
    QVERIFY(session->readCategoryFile(&error));
    // In file order; the settings lines before the first category are kept as lines.
    QCOMPARE(session->available(), strings({"Maze", "Shooter", "Fighter"}));
    // Headers keep their brackets and game lines stay under them. categoryLines is the file as
    // read, while available holds only the category names.
    QCOMPARE(session->categoryLines(), strings({"RootFolderIcon=mame", "[Maze]", "pacman", "mspacman",
                                                "[Shooter]", "galaga", "xevious", "[Fighter]", "sf2"}));

    // An external file, found whatever the case of its name.
    session->setSource(Source::External);
    // A second read replaces the available list, so only the external file's category remains.
    session->setExternalCategoryFile(QStringLiteral("metadata/alpha.ini"));
    QVERIFY(session->readCategoryFile(&error));
    QCOMPARE(session->available(), strings({"Only"}));
}

void TestWizardSession::missingCategoryFile()
{
    auto session = makeSession();
    session->setCategoryChoice(1);
    QString error;
    QVERIFY(session->readCategoryFile(&error));
    // available[1], Shooter, is selected before the failing read.
    session->add(1);
    session->setSource(Source::External);
    session->setExternalCategoryFile(path(QStringLiteral("gone.ini")));
    QVERIFY(!session->readCategoryFile(&error));
    QCOMPARE(error,
             QStringLiteral("Le fichier :") + QDir::toNativeSeparators(path(QStringLiteral("gone.ini"))) +
                 QStringLiteral(" est introuvable, le tri automatique par categorie ne sera pas possible!"));
    // The failed read empties what came from the file but keeps the selection, so the user's
    // earlier choices survive a bad category file.
    QVERIFY(session->available().isEmpty());
    QVERIFY(session->categoryLines().isEmpty());
    QCOMPARE(session->selected(), strings({"Shooter"}));
}

void TestWizardSession::movingCategories()
{
    auto session = makeSession();
    session->setCategoryChoice(1);
    QString error;
    QVERIFY(session->readCategoryFile(&error));
    session->add(1);
    QCOMPARE(session->selected(), strings({"Shooter"}));
    // addAll appends the remaining categories in available order after what was already selected,
    // so Shooter stays first.
    session->addAll();
    QCOMPARE(session->selected(), strings({"Shooter", "Maze", "Fighter"}));
    QVERIFY(session->available().isEmpty());
    // remove(0) sends Shooter back. The later add(7) is past the end of the one-entry list and
    // changes nothing.
    session->remove(0);
    session->add(7);
    QCOMPARE(session->available(), strings({"Shooter"}));
    // removeAll appends the selection to available in selected order. Shooter is already back, so
    // the list reads Shooter, Maze, Fighter rather than file order.
    session->removeAll();
    QCOMPARE(session->available(), strings({"Shooter", "Maze", "Fighter"}));
}

void TestWizardSession::baseConfiguration_data()
{
    // Columns: the text typed in the field, the bytes written to base.cfg first (empty means
    // nothing is written), and the expected error (empty means success).
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("File does not exist! You must select an existing file");
    // The field names BASE.CFG while the file written is base.cfg, and it is still accepted.
    QTest::newRow("working configuration") << "BASE.CFG" << WizardFixture::baseConfiguration() << "";
    // An empty field, an absent file and a folder all give the same message.
    QTest::newRow("empty field") << "" << QByteArray() << missing;
    QTest::newRow("no such file") << "nothere.cfg" << QByteArray() << missing;
    QTest::newRow("a folder") << "METADATA" << QByteArray() << missing;
    // This file has TEMPLATEDIR but lacks two other required lines. The message names only those
    // two.
    QTest::newRow("without the lines generation replaces")
        << "base.cfg" << crlf({"TEMPLATEDIR=T", "UseGameList=YES"})
        << "La configuration de base \"base.cfg\" n'a pas de ligne ROMEXTENSION, GAMELIST. Choisissez une "
           "configuration enregistrée par ZorbitManager.";
}

void TestWizardSession::baseConfiguration()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    // Rows with empty bytes keep whatever the fixture put in the folder.
    if (!file.isEmpty())
        QVERIFY(writeBytes(path(QStringLiteral("base.cfg")), file));
    auto session = makeSession();
    session->setBasePath(field);
    QString error;
    // Success is expected exactly when no message is given, and the error must equal the message,
    // the empty one included.
    QCOMPARE(session->readBaseConfiguration(&error), message.isEmpty());
    QCOMPARE(error, message);
    // A failed read leaves the base configuration with no lines.
    QCOMPARE(session->base().lines().isEmpty(), !message.isEmpty());
}

void TestWizardSession::saveRun()
{
    auto session = makeSession(QStringLiteral("1234"));
    session->setCategoryChoice(1);
    QString error;
    QVERIFY(session->readCategoryFile(&error));
    session->addAll();
    session->setBasePath(QStringLiteral("base.cfg"));
    QVERIFY(session->readBaseConfiguration(&error));
    // The first top-level node is the root selector each session starts with; the saved nodes go
    // under it.
    const ConfigTree::NodeId zorbit = session->tree().children(ConfigTree::none).first();
    session->tree().AddGenerated(zorbit, {QStringLiteral("Maze"), QStringLiteral("Shooter")});
    session->tree().AddExisting(zorbit, QStringLiteral("cfgs/Street.cfg"));
    // Grid row 0 holds the titles. It is followed by the root, Maze, Shooter and Street in tree
    // order, so row 2 below is Maze.
    QVERIFY(session->buildGrid(&error));
    LayoutGrid &grid = session->grid();
    // Only Maze's row gets its own layout and rom folder; the other rows keep the base
    // configuration's defaults.
    grid.SetLayout(2, QStringLiteral("TEMPLATE\\Maze"));
    grid.SetRomFolder(2, QStringLiteral("ROMS\\Maze"));
    grid.SetDisplayedName(1, QStringLiteral("Menu"));
    grid.SetDisplayedName(2, QStringLiteral("Labyrinthes"));
    grid.SetDisplayedName(3, QStringLiteral("Tirs"));
    // Set just before generating, so the saved choices record source 3.
    session->setSource(Source::ExistingOnly);
    session->setName(QStringLiteral("Saved"));
    QStringList written;
    bool startupPointer = false;
    // The written list and the startup flag are not examined; only success matters for building
    // the saved folder.
    QVERIFY2(session->generate(&written, &startupPointer, &error), qPrintable(error));
}

void TestWizardSession::loadGivesBackASavedRun()
{
    saveRun();
    auto session = makeSession();
    QString error;
    QCOMPARE(session->LoadSet(path(QStringLiteral("Saved")), &error), LoadResult::Loaded);
    // The name comes from the folder and the id from the saved choices.
    QCOMPARE(session->name(), QStringLiteral("Saved"));
    QCOMPARE(session->wizardId(), QStringLiteral("1234"));
    QCOMPARE(session->tree().lines(),
             strings({"Zorbit.sel", "\tMaze.wiz", "\tShooter.wiz", "\tcfgs/Street.cfg"}));
    QCOMPARE(session->selected(), strings({"Maze", "Shooter", "Fighter"}));
    QCOMPARE(session->basePath(), QStringLiteral("base.cfg"));
    // The choice and the source come from the third and fifth lines of conf.multiconf.
    QCOMPARE(session->categoryChoice(), 1);
    QCOMPARE(session->source(), Source::ExistingOnly);
    QCOMPARE(session->loadedFolder(), path(QStringLiteral("Saved")));
    // Until step 4 rebuilds it, the grid shows the saved columns in its own shape.
    QCOMPARE(session->grid().column(LayoutGrid::DisplayedName), strings({"Displayed Name", "Menu"}));

    // Walking the steps again gives the run back as it was saved.
    QVERIFY(session->readBaseConfiguration(&error));
    // buildGrid rebuilds the rows from the loaded tree and takes the displayed names from the
    // loaded folder, by row position.
    QVERIFY(session->buildGrid(&error));
    QCOMPARE(session->grid().column(LayoutGrid::DisplayedName),
             strings({"Displayed Name", "Menu", "Labyrinthes", "Tirs", "cfgs/Street"}));
    // Rows without their own layout show the base configuration's default, so only Maze's row
    // differs.
    QCOMPARE(session->grid().column(LayoutGrid::Layout),
             strings({"Layout", "C:\\ZORBITFE\\TEMPLATE\\Arcade", "TEMPLATE\\Maze",
                      "C:\\ZORBITFE\\TEMPLATE\\Arcade", "C:\\ZORBITFE\\TEMPLATE\\Arcade"}));
    QCOMPARE(session->grid().cell(2, LayoutGrid::RomFolder), QStringLiteral("ROMS\\Maze"));
    // The choices come back in their saved order: id, base path, category choice, external file
    // (empty here) and source.
    QCOMPARE(session->choiceLines(), strings({"1234", "base.cfg", "1", "", "3"}));
}

void TestWizardSession::loadStopsAtTheFirstBadFile_data()
{
    // Each row names the saved file to remove or overwrite, what LoadSet must return and say, and
    // which parts reached the session before it stopped. The rows show the read order: tree,
    // selected categories, grid files, then choices.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("treeRead");
    QTest::addColumn<bool>("selectedRead");
    QTest::addColumn<bool>("idRead");
    // Without a tree the result is NoTree, not Failed. The row's empty message is contained in any
    // error text.
    QTest::newRow("no tree file") << "Tree.multiconf" << QByteArray() << int(LoadResult::NoTree) << ""
                                  << false << false << false;
    // A child may sit only one tab deeper than the line above it.
    QTest::newRow("tree jumps two levels")
        << "Tree.multiconf" << crlf({"Zorbit.sel", "\t\tMaze.wiz"}) << int(LoadResult::Failed)
        << "Ligne 2 de \"%1\" : \"\\t\\tMaze.wiz\" est à plus d'un niveau sous "
           "la ligne précédente."
        << false << false << false;
    // A node becomes a file name and a menu line: an escape sequence has no place there.
    QTest::newRow("tree node with a control character")
        << "Tree.multiconf" << crlf({"Zorbit.sel", "\tMa\x1b[2Jze.wiz"}) << int(LoadResult::Failed)
        << "Ligne 2 de \"%1\" : \"Ma\\x1b[2Jze.wiz\" ne peut pas être un nœud de l'arbre" << false << false
        << false;
    // treeRead is true from here on: a failure after the tree keeps the tree already read.
    QTest::newRow("no selected categories") << "Selected.multiconf" << QByteArray() << int(LoadResult::Failed)
                                            << "Cannot open file" << true << false << false;
    // A missing grid file stops the load before the choices, so the id stays the session's own.
    QTest::newRow("no grid file") << "Grid2.multiconf" << QByteArray() << int(LoadResult::Failed)
                                  << "Cannot open file" << true << true << false;
    QTest::newRow("no choices") << "conf.multiconf" << QByteArray() << int(LoadResult::Failed)
                                << "Cannot open file" << true << true << false;
    // The id is the first line of the file and is taken before the bad third line stops the load.
    QTest::newRow("choice is not a number")
        << "conf.multiconf" << crlf({"1234", "base.cfg", "two", "", "1"}) << int(LoadResult::Failed)
        << "\"two\" is not a valid whole number" << true << true << true;
    // A source Treewright never writes would be taken for one it does.
    QTest::newRow("source other than 1, 2 or 3")
        << "conf.multiconf" << crlf({"1234", "base.cfg", "1", "", "9"}) << int(LoadResult::Failed)
        << "Ligne 5 de \"%1\" : \"9\" n'est pas une source de catégories (1, 2 ou 3)." << true << true
        << true;
}

void TestWizardSession::loadStopsAtTheFirstBadFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(bool, treeRead);
    QFETCH(bool, selectedRead);
    QFETCH(bool, idRead);
    saveRun();
    const QString target = path(QStringLiteral("Saved/") + file);
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(target));
    else
        QVERIFY(writeBytes(target, bytes));

    auto session = makeSession();
    // A node of the session's own: if the tree file is not read, the tree keeps the root and Mine
    // (2 nodes); a read tree replaces them with the 4 saved ones.
    session->tree().AddSelector(ConfigTree::none, QStringLiteral("Mine"));
    QString error;
    // The folder is given with a trailing slash, and the name is still Saved.
    QCOMPARE(int(session->LoadSet(path(QStringLiteral("Saved/")), &error)), result);
    // Messages naming the file carry %1, filled with the native form of its path.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(QDir::toNativeSeparators(target));
    QVERIFY2(error.contains(message), qPrintable(error));
    // The name is the folder's at once; what was read before the bad file stays.
    QCOMPARE(session->name(), QStringLiteral("Saved"));
    QCOMPARE(session->tree().count(), treeRead ? 4 : 2);
    QCOMPARE(session->selected().size(), selectedRead ? 3 : 0);
    // 77 is makeSession's default; 1234 appears only once conf.multiconf has been read.
    QCOMPARE(session->wizardId(), QLatin1String(idRead ? "1234" : "77"));
    // The grid files were all read: step 4 takes the displayed names from the folder.
    QCOMPARE(session->loadedFolder().isEmpty(), !selectedRead || file == QLatin1String("Grid2.multiconf"));
}

void TestWizardSession::reloadedNamesFollowRowPositions()
{
    saveRun();
    // An emptied displayed name is an empty line of the grid file.
    QVERIFY(writeBytes(path(QStringLiteral("Saved/Grid3.multiconf")),
                       crlf({"Displayed Name", "", "Labyrinthes", "Tirs", "Rue"})));
    auto session = makeSession();
    QString error;
    QCOMPARE(session->LoadSet(path(QStringLiteral("Saved")), &error), LoadResult::Loaded);
    QVERIFY(session->readBaseConfiguration(&error));
    // The saved names were empty, Labyrinthes, Tirs and Rue. Rebuilt, rows 1 to 4 show
    // Labyrinthes, Tirs, Rue and an empty name, so the empty line holds no row of its own.
    QVERIFY(session->buildGrid(&error));
    QCOMPARE(session->grid().column(LayoutGrid::DisplayedName),
             strings({"Displayed Name", "Labyrinthes", "Tirs", "Rue", ""}));

    // A node added before step 4 takes the name of the row it lands on.
    session->tree().AddSelector(ConfigTree::none, QStringLiteral("First"));
    // The new selector is added last among the top-level nodes. The old root, still first, is then
    // removed with its children.
    const ConfigTree::NodeId first = session->tree().children(ConfigTree::none).last();
    session->tree().Remove(session->tree().children(ConfigTree::none).first());
    // The tree is now First with Maze under it. Its two rows take the names of rows 1 and 2,
    // Labyrinthes and Tirs.
    session->tree().AddGenerated(first, {QStringLiteral("Maze")});
    QVERIFY(session->buildGrid(&error));
    QCOMPARE(session->grid().column(LayoutGrid::DisplayedName),
             strings({"Displayed Name", "Labyrinthes", "Tirs"}));
    // Layouts stay with their configuration.
    QCOMPARE(session->grid().cell(2, LayoutGrid::Layout), QStringLiteral("TEMPLATE\\Maze"));
}

void TestWizardSession::gridFileGoneAfterLoad()
{
    saveRun();
    auto session = makeSession();
    QString error;
    QCOMPARE(session->LoadSet(path(QStringLiteral("Saved")), &error), LoadResult::Loaded);
    QVERIFY(QFile::remove(path(QStringLiteral("Saved/Grid3.multiconf"))));
    // buildGrid reads Grid3.multiconf from the loaded folder again, so the file must still exist
    // at step 4. Without it, buildGrid fails and the error names the file.
    QVERIFY(!session->buildGrid(&error));
    QVERIFY2(error.contains(QStringLiteral("Grid3.multiconf")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestWizardSession)
#include "tst_wizardsession.moc"
