/*
 * Checks ConfigTree, the indented tree of configuration nodes: building it with the Add calls,
 * removing subtrees, telling a node's kind and name from its text, and turning the tree into
 * TAB-indented lines and back. nodes() lists nodes in pre-order, each child after its parent's
 * earlier children, and lines() prefixes each text with one TAB per level of depth. fromLines
 * either replaces the whole tree or, on a refused line, empties it and reports that line's index.
 */
#include "wizard/configtree.h"
#include "wizardfixture.h"

#include <QTest>

class TestConfigTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newWizardHasZorbit();
    void addsInOrderUnderSelectedNode();
    void removeTakesTheSubtree();
    void kindsAndNames_data();
    void kindsAndNames();
    void treeLinesRoundTrip();
    void loadingLines_data();
    void loadingLines();
    void jumpOfTwoLevelsIsRefused_data();
    void jumpOfTwoLevelsIsRefused();
};

using WizardFixture::strings;

namespace {

// Node texts in the order nodes() gives, without the TABs lines() adds, so order is checked apart
// from depth.
QStringList texts(const ConfigTree &tree)
{
    QStringList all;
    for (ConfigTree::NodeId node : tree.nodes())
        all.append(tree.text(node));
    return all;
}

} // namespace

void TestConfigTree::newWizardHasZorbit()
{
    const ConfigTree tree = ConfigTree::startingTree();
    QCOMPARE(tree.lines(), QStringList{QStringLiteral("Zorbit.sel")});
}

void TestConfigTree::addsInOrderUnderSelectedNode()
{
    ConfigTree tree = ConfigTree::startingTree();
    // The starting tree's single top-level node, Zorbit.sel; children(none) lists the top level.
    const ConfigTree::NodeId zorbit = tree.children(ConfigTree::none).first();
    // AddSelector appends .sel to the name and returns the new node, so later calls can add under
    // it.
    const ConfigTree::NodeId arcade = tree.AddSelector(zorbit, QStringLiteral("Arcade"));
    tree.AddGenerated(arcade, {QStringLiteral("Maze"), QStringLiteral("Shooter")});
    tree.AddExisting(zorbit, QStringLiteral("C:\\Zorbit\\Mame.cfg"));
    // Nothing selected: a new top-level node, after the others.
    tree.AddSelector(ConfigTree::none, QStringLiteral("Music.v2"));
    // An empty name is kept, leaving only the .sel mark as text. The node goes last among Arcade's
    // children, after Maze and Shooter, which puts it before the Mame.cfg added under Zorbit
    // earlier.
    tree.AddSelector(arcade, QString());

    QCOMPARE(texts(tree), (strings({"Zorbit.sel", "Arcade.sel", "Maze.wiz", "Shooter.wiz", ".sel",
                                    "C:\\Zorbit\\Mame.cfg", "Music.v2.sel"})));
    // Index 2 of nodes() is Maze.wiz: Zorbit is at depth 0, Arcade at 1, Maze at 2.
    QCOMPARE(tree.depth(tree.nodes().at(2)), 2);
    QCOMPARE(tree.count(), 7);
}

void TestConfigTree::removeTakesTheSubtree()
{
    ConfigTree tree = ConfigTree::startingTree();
    const ConfigTree::NodeId zorbit = tree.children(ConfigTree::none).first();
    const ConfigTree::NodeId arcade = tree.AddSelector(zorbit, QStringLiteral("Arcade"));
    const ConfigTree::NodeId maze = tree.AddGenerated(arcade, {QStringLiteral("Maze")}).first();
    tree.AddGenerated(zorbit, {QStringLiteral("Shooter")});

    // Arcade's subtree holds Maze, so Maze goes too, while Shooter, a child of Zorbit, stays.
    tree.Remove(arcade);
    QCOMPARE(texts(tree), (strings({"Zorbit.sel", "Shooter.wiz"})));
    QVERIFY(!tree.contains(maze));
    // Adding under a removed node adds at the top level rather than into nothing.
    tree.AddSelector(arcade, QStringLiteral("Late"));
    QCOMPARE(tree.lines().last(), QStringLiteral("Late.sel"));
}

void TestConfigTree::kindsAndNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("selector") << "Arcade.sel" << int(ConfigTree::Kind::Selector) << "Arcade";
    // Only the last mark decides the kind; the dots before it stay in the name.
    QTest::newRow("selector with dots") << "Best.of.sel" << int(ConfigTree::Kind::Selector) << "Best.of";
    QTest::newRow("category") << "Shoot'em up.wiz" << int(ConfigTree::Kind::Generated) << "Shoot'em up";
    // The .cfg mark is matched in any case, and configName drops both the folder, even one given
    // with backslashes, and the extension.
    QTest::newRow("existing, upper case")
        << "C:\\Zorbit\\Street.Fighter.CFG" << int(ConfigTree::Kind::Existing) << "Street.Fighter";
    QTest::newRow("existing, native path")
        << "/cab/zorbit/mame.cfg" << int(ConfigTree::Kind::Existing) << "mame";
    QTest::newRow("a selector named after a category")
        << "Maze.wiz.sel" << int(ConfigTree::Kind::Selector) << "Maze.wiz";
    // Text with none of the three marks is Unknown, and its name is the whole text.
    QTest::newRow("no mark") << "notes" << int(ConfigTree::Kind::Unknown) << "notes";
}

void TestConfigTree::kindsAndNames()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(int(ConfigTree::kindOf(text)), kind);
    QCOMPARE(ConfigTree::configName(text), name);
}

void TestConfigTree::treeLinesRoundTrip()
{
    ConfigTree tree = ConfigTree::startingTree();
    const ConfigTree::NodeId zorbit = tree.children(ConfigTree::none).first();
    const ConfigTree::NodeId arcade = tree.AddSelector(zorbit, QStringLiteral("Arcade"));
    const ConfigTree::NodeId classics = tree.AddSelector(arcade, QStringLiteral("Classics"));
    tree.AddGenerated(classics, {QStringLiteral("Maze")});
    tree.AddExisting(arcade, QStringLiteral("C:\\cfg\\sf2.cfg"));
    tree.AddGenerated(zorbit, {QStringLiteral("Fighter")});
    tree.AddSelector(ConfigTree::none, QStringLiteral("Other"));

    const QStringList lines = tree.lines();
    // Each level adds one TAB: Maze, under Classics, under Arcade, under Zorbit, gets three.
    QCOMPARE(lines, (strings({"Zorbit.sel", "\tArcade.sel", "\t\tClassics.sel", "\t\t\tMaze.wiz",
                              "\t\tC:\\cfg\\sf2.cfg", "\tFighter.wiz", "Other.sel"})));
    ConfigTree loaded;
    qsizetype bad = -1;
    QVERIFY(ConfigTree::fromLines(lines, &loaded, &bad));
    // Reading the lines back and writing them again gives the same lines.
    QCOMPARE(loaded.lines(), lines);
}

void TestConfigTree::loadingLines_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("tree");
    // A blank and a TAB each count for one level, in any mix, and the tree written back uses TABs
    // only.
    QTest::newRow("blanks count as TABs")
        << strings({"Zorbit.sel", " Arcade.sel", "\t Ghost.wiz", " \tMaze.wiz"})
        << strings({"Zorbit.sel", "\tArcade.sel", "\t\tGhost.wiz", "\t\tMaze.wiz"});
    // A selector whose name begins with a blank comes back without it, a level deeper.
    QTest::newRow("name beginning with a blank") << strings({"Zorbit.sel", "\tArcade.sel", "\t Retro.sel"})
                                                 << strings({"Zorbit.sel", "\tArcade.sel", "\t\tRetro.sel"});
    // Going back up any number of levels is accepted: D.sel returns from depth 2 to the top.
    QTest::newRow("back up two levels") << strings({"A.sel", "\tB.sel", "\t\tC.wiz", "D.sel", "\tE.wiz"})
                                        << strings({"A.sel", "\tB.sel", "\t\tC.wiz", "D.sel", "\tE.wiz"});
    QTest::newRow("back up one of two levels") << strings({"A.sel", "\tB.sel", "\t\tC.wiz", "\tF.wiz"})
                                               << strings({"A.sel", "\tB.sel", "\t\tC.wiz", "\tF.wiz"});
    // The first line is top level whatever its indentation, and the next line, with the same one
    // TAB, still becomes its child.
    QTest::newRow("first line indented is a top-level node")
        << strings({"\tA.sel", "\tB.sel"}) << strings({"A.sel", "\tB.sel"});
    QTest::newRow("empty file") << QStringList() << QStringList();
}

void TestConfigTree::loadingLines()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, tree);
    // Starting from a non-empty tree shows that fromLines replaces the contents rather than adding
    // to them; the empty file leaves no node at all.
    ConfigTree loaded = ConfigTree::startingTree();
    qsizetype bad = -1;
    QVERIFY(ConfigTree::fromLines(file, &loaded, &bad));
    QCOMPARE(loaded.lines(), tree);
}

void TestConfigTree::jumpOfTwoLevelsIsRefused_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<int>("badLine");
    // A line may go at most one level deeper than the line before it; the reported index counts
    // from 0 at the first line.
    QTest::newRow("second line") << strings({"Zorbit.sel", "\t\tMaze.wiz"}) << 1;
    // C.sel is back at the top, so D.wiz's two TABs jump from depth 0 to 2, at index 3.
    QTest::newRow("after going back up") << strings({"A.sel", "\tB.sel", "C.sel", "\t\tD.wiz"}) << 3;
    // Two blanks are two levels, just as two TABs.
    QTest::newRow("by blanks") << strings({"A.sel", "  B.sel"}) << 1;
}

void TestConfigTree::jumpOfTwoLevelsIsRefused()
{
    QFETCH(QStringList, file);
    QFETCH(int, badLine);
    ConfigTree loaded = ConfigTree::startingTree();
    qsizetype bad = -1;
    QVERIFY(!ConfigTree::fromLines(file, &loaded, &bad));
    QCOMPARE(bad, qsizetype(badLine));
    // A refused file leaves the tree empty, neither the starting tree nor the lines read before
    // the refused one.
    QCOMPARE(loaded.count(), 0);
}

QTEST_GUILESS_MAIN(TestConfigTree)
#include "tst_configtree.moc"
