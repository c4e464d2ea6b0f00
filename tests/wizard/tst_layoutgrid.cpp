/*
 * Tests how BaseConfiguration finds, replaces and appends key lines, and how LayoutGrid builds its
 * name, layout and ROM folder columns from a ConfigTree and a base configuration. They also cover
 * loading a saved column back and restoring saved folders. Each slot builds its own tree,
 * configuration and grid, so no state passes between slots. Data-driven slots pair a _data
 * function that adds rows with a body that fetches them. Row 0 of each checked grid column holds
 * its header text, which is why expected columns begin with "Config Name", "Layout" and so on.
 */
#include "wizard/baseconfiguration.h"
#include "wizard/configtree.h"
#include "wizard/layoutgrid.h"
#include "wizardfixture.h"

#include <QTest>

using WizardFixture::strings;

class TestLayoutGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyPositions_data();
    void keyPositions();
    void setReplacesOrAppends();
    void buildGridFillsEveryRow();
    void buildGridTakesTheLastKeyLine();
    void loadColumnShifts_data();
    void loadColumnShifts();
    void romDirOnlyForGeneratedRows();
    void restoredFoldersFollowTheirConfiguration();
};

void TestLayoutGrid::keyPositions_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    // Keys go into the table as plain ints and are cast back with BaseConfiguration::Key in
    // keyPositions.
    const int templateDir = BaseConfiguration::TemplateDir, gameList = BaseConfiguration::GameList,
              useGameList = BaseConfiguration::UseGameList, romDir = BaseConfiguration::RomDir,
              romExtension = BaseConfiguration::RomExtension;
    // Matching ignores case: "templatedir=T" at index 1 is found for TemplateDir.
    QTest::newRow("key in any case") << strings({"x=1", "templatedir=T"}) << templateDir << 1;
    // position gives the index of the last matching line, so two GAMELIST lines give 1.
    QTest::newRow("last line wins") << strings({"GAMELIST=a", "GAMELIST=b"}) << gameList << 1;
    // "UseGameList=" holds "GAMELIST=" in another case but does not begin with it, so only index 0
    // counts for GameList.
    QTest::newRow("UseGameList is not GAMELIST")
        << strings({"GAMELIST=a", "UseGameList=YES"}) << gameList << 0;
    QTest::newRow("UseGameList has its own")
        << strings({"GAMELIST=a", "UseGameList=YES"}) << useGameList << 1;
    QTest::newRow("RELATIVEROMDIR is not ROMDIR") << strings({"ROMDIR=a", "RELATIVEROMDIR=b"}) << romDir << 0;
    // TEMPLATEDIR is tested first and takes the line, wherever the text stands.
    QTest::newRow("a line counts once") << strings({"ROMDIR=x TEMPLATEDIR=y"}) << romDir << -1;
    // The key must open the line; text before it means no match and -1.
    QTest::newRow("begins with, not contains") << strings({"XROMEXTENSION=ZIP"}) << romExtension << -1;
    QTest::newRow("missing") << strings({"CONFIGNAME=a"}) << templateDir << -1;
}

void TestLayoutGrid::keyPositions()
{
    QFETCH(QStringList, lines);
    QFETCH(int, key);
    QFETCH(int, position);
    // position returns qsizetype, and QCOMPARE needs both sides of one type, hence the cast of the
    // expected int.
    QCOMPARE(BaseConfiguration(lines).position(BaseConfiguration::Key(key)), qsizetype(position));
}

void TestLayoutGrid::setReplacesOrAppends()
{
    BaseConfiguration base(strings({"CONFIGNAME=a", "ROMEXTENSION=ZIP"}));
    // Of the keys checked here, TEMPLATEDIR and GAMELIST are absent from the two lines and come
    // back in that order.
    QCOMPARE(base.missingKeys(), strings({"TEMPLATEDIR", "GAMELIST"}));
    // TEMPLATEDIR is absent and set returns false; the final line list shows nothing was added for
    // it.
    QVERIFY(!base.set(BaseConfiguration::TemplateDir, QStringLiteral("T")));
    // An existing key is rewritten in place, keeping index 1, and set returns true.
    QVERIFY(base.set(BaseConfiguration::RomExtension, QStringLiteral("CFG")));
    // IsSelectionScreen is absent yet set appends it, spelled in its mixed case as the last line.
    QVERIFY(base.set(BaseConfiguration::IsSelectionScreen, QStringLiteral("YES")));
    // The appended line is the one replaced from then on.
    QVERIFY(base.set(BaseConfiguration::IsSelectionScreen, QStringLiteral("NO")));
    QCOMPARE(base.lines(), strings({"CONFIGNAME=a", "ROMEXTENSION=CFG", "IsSelectionScreen=NO"}));
}

void TestLayoutGrid::buildGridFillsEveryRow()
{
    ConfigTree tree = ConfigTree::startingTree();
    // The only root of the starting tree, shown later as "Zorbit.sel".
    const ConfigTree::NodeId zorbit = tree.children(ConfigTree::none).first();
    // A selector gets ".sel" added ("Best.of.sel"), and its displayed name drops the text from the
    // dot on ("Best").
    tree.AddSelector(zorbit, QStringLiteral("Best.of"));
    tree.AddGenerated(zorbit, {QStringLiteral("Maze")});
    // An existing configuration keeps its path as given, and only its ".cfg" ending is cut from
    // the displayed name.
    tree.AddExisting(zorbit, QStringLiteral("C:\\Cfg\\Street.cfg"));
    tree.AddSelector(zorbit, QStringLiteral("NoDot"));
    LayoutGrid grid;
    grid.BuildGrid(tree, BaseConfiguration(strings({"ROMDIR=C:\\Roms", "TEMPLATEDIR=C:\\T\\Arcade"})));

    // One header row plus the root and the four added nodes, in the order they were added.
    QCOMPARE(grid.rowCount(), 6);
    QCOMPARE(grid.column(LayoutGrid::ConfigName), strings({"Config Name", "Zorbit.sel", "Best.of.sel",
                                                           "Maze.wiz", "C:\\Cfg\\Street.cfg", "NoDot.sel"}));
    QCOMPARE(grid.column(LayoutGrid::DisplayedName),
             strings({"Displayed Name", "Zorbit", "Best", "Maze", "C:\\Cfg\\Street", "NoDot"}));
    // The last row, like the others, takes the whole TEMPLATEDIR and ROMDIR values of the base
    // configuration.
    QCOMPARE(grid.cell(5, LayoutGrid::Layout), QStringLiteral("C:\\T\\Arcade"));
    QCOMPARE(grid.cell(5, LayoutGrid::RomFolder), QStringLiteral("C:\\Roms"));
    QCOMPARE(grid.column(LayoutGrid::Layout).first(), QStringLiteral("Layout"));
}

void TestLayoutGrid::buildGridTakesTheLastKeyLine()
{
    LayoutGrid grid;
    // Unlike position, BuildGrid takes the last line holding the key anywhere, so
    // "XTEMPLATEDIR=odd" wins over the two earlier template lines.
    grid.BuildGrid(ConfigTree::startingTree(),
                   BaseConfiguration(strings({"TEMPLATEDIR=old", "templatedir=Layouts\\New", "romdir=a",
                                              "ROMDIR=Roms\\B", "XTEMPLATEDIR=odd"})));
    // From the 13th character on, wherever "TEMPLATEDIR=" stands; case kept.
    QCOMPARE(grid.cell(1, LayoutGrid::Layout), QStringLiteral("=odd"));
    // "ROMDIR=Roms\\B" is the last ROMDIR line; its value follows the "=".
    QCOMPARE(grid.cell(1, LayoutGrid::RomFolder), QStringLiteral("Roms\\B"));

    // Rebuilding from a configuration without either key leaves the cells as empty strings, not
    // the values of the previous build.
    grid.BuildGrid(ConfigTree::startingTree(), BaseConfiguration(strings({"CONFIGNAME=x"})));
    QCOMPARE(grid.cell(1, LayoutGrid::Layout), QString());
    QCOMPARE(grid.cell(1, LayoutGrid::RomFolder), QString());
}

void TestLayoutGrid::loadColumnShifts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("column");
    QTest::newRow("as saved") << strings({"Displayed Name", "A", "B", "C"})
                              << strings({"Displayed Name", "A", "B", "C"});
    // Empty entries are skipped, the later names move up a row, and the freed last row is left
    // empty.
    QTest::newRow("an empty name moves the later ones up")
        << strings({"Displayed Name", "", "B", "C"}) << strings({"Displayed Name", "B", "C", ""});
    // Lines past the grid's row count are dropped.
    QTest::newRow("more lines than rows")
        << strings({"Displayed Name", "A", "B", "C", "D", "E"}) << strings({"Displayed Name", "A", "B", "C"});
    // Rows without a line become empty rather than keeping "old".
    QTest::newRow("fewer lines than rows")
        << strings({"Displayed Name", "A"}) << strings({"Displayed Name", "A", "", ""});
}

void TestLayoutGrid::loadColumnShifts()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, column);
    LayoutGrid grid;
    grid.setRowCount(4);
    for (int row = 0; row < 4; ++row)
        grid.setCell(row, LayoutGrid::DisplayedName, QStringLiteral("old"));
    grid.LoadColumn(LayoutGrid::DisplayedName, lines);
    QCOMPARE(grid.column(LayoutGrid::DisplayedName), column);
    // LoadColumn never changes the row count.
    QCOMPARE(grid.rowCount(), 4);
}

void TestLayoutGrid::romDirOnlyForGeneratedRows()
{
    LayoutGrid grid;
    grid.setRowCount(4);
    grid.setCell(1, LayoutGrid::ConfigName, QStringLiteral("Zorbit.sel"));
    // The ".wiz" ending is recognised in any case; ".sel" and ".cfg" rows are not generated.
    grid.setCell(2, LayoutGrid::ConfigName, QStringLiteral("Maze.WIZ"));
    grid.setCell(3, LayoutGrid::ConfigName, QStringLiteral("C:\\a.cfg"));
    QVERIFY(!grid.isGeneratedRow(1));
    QVERIFY(grid.isGeneratedRow(2));
    QVERIFY(!grid.isGeneratedRow(3));
}

void TestLayoutGrid::restoredFoldersFollowTheirConfiguration()
{
    // Saved: Zorbit, Maze, Shooter. Now Maze was removed and Fighter added.
    ConfigTree tree = ConfigTree::startingTree();
    const ConfigTree::NodeId zorbit = tree.children(ConfigTree::none).first();
    // Both names are added as leaves under the root in this order, so the grid rows are Zorbit,
    // Shooter and Fighter.
    tree.AddGenerated(zorbit, {QStringLiteral("Shooter"), QStringLiteral("Fighter")});
    LayoutGrid grid;
    grid.BuildGrid(tree, BaseConfiguration(strings({"ROMDIR=R", "TEMPLATEDIR=T"})));
    // The saved names lack the ".sel" and ".wiz" endings of the grid's ConfigName cells, yet
    // Zorbit and Shooter take their saved folders. The saved Maze row matches no node and is
    // dropped. Fighter has no saved row and keeps "T" and "R" from BuildGrid.
    grid.restoreFolders(strings({"Config Name", "Zorbit", "Maze", "Shooter"}),
                        strings({"Layout", "T\\Menu", "T\\Maze", "T\\Space"}),
                        strings({"Rom Folder", "", "R\\maze", "R\\space"}));
    QCOMPARE(grid.column(LayoutGrid::Layout), strings({"Layout", "T\\Menu", "T\\Space", "T"}));
    // Zorbit's saved empty ROM folder replaces the "R" that BuildGrid wrote.
    QCOMPARE(grid.column(LayoutGrid::RomFolder), strings({"Rom Folder", "", "R\\space", "R"}));
}

QTEST_GUILESS_MAIN(TestLayoutGrid)
#include "tst_layoutgrid.moc"
