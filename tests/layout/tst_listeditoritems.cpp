/*
 * Checks ListEditorItems, the item model behind the list editor. It covers how open() lays out a
 * list object's items, either as rows at a horizontal offset (offset mode) or as free rectangles
 * (free mode), and how press, move and release select and drag them. It also covers how generate()
 * rearranges items into shapes, and how moveAll() and applyText() shift the items and write them
 * back as text. Each test builds a TLayoutObject with list(), parses its offset or position text,
 * opens an editor on it, then compares item rectangles, the selection and the info string.
 */
#include "layout/layoutobject.h"
#include "layout/listeditoritems.h"

#include <QTest>

using Mode = ListEditorItems::Mode;
using Shape = ListEditorItems::Shape;

namespace {

// Builds a list object at (40, 30), 200 wide, with the given item count and no offsets or
// positions set; free mode falls back to this place when no positions are parsed, as the
// "positions not set" row shows.
TLayoutObject list(int items)
{
    TLayoutObject object;
    object.left = 40;
    object.top = 30;
    object.width = 200;
    object.nbitems = items;
    return object;
}

// Collects each item's left edge in item order so a whole layout compares in one QCOMPARE; tops()
// below does the same for top edges.
QList<int> lefts(const ListEditorItems &items)
{
    QList<int> values;
    for (int i = 0; i < items.count(); ++i)
        values.append(items.item(i).left());
    return values;
}

QList<int> tops(const ListEditorItems &items)
{
    QList<int> values;
    for (int i = 0; i < items.count(); ++i)
        values.append(items.item(i).top());
    return values;
}

} // namespace

class TestListEditorItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening_data();
    void opening();
    void shapes_data();
    void shapes();
    void pressTakesTheLastItem();
    void dragRules_data();
    void dragRules();
    void moveAllAndApplyText();
};

void TestListEditorItems::opening_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text"); // dynamicoffset or listitemspositions
    QTest::addColumn<QList<QRect>>("items");
    // In offset mode without usable offsets, each row sits at x 0, is 100 by 20, and its top steps
    // by 25: 0, 25, 50.
    QTest::newRow("offsets not set") << int(Mode::Offset) << QString()
                                     << QList<QRect>{{0, 0, 100, 20}, {0, 25, 100, 20}, {0, 50, 100, 20}};
    // Fewer than six characters count as not set.
    QTest::newRow("offsets too short") << int(Mode::Offset) << QStringLiteral("5,5,")
                                       << QList<QRect>{{0, 0, 100, 20}, {0, 25, 100, 20}, {0, 50, 100, 20}};
    // Offsets 5, 10 and 15 only move the rows sideways: the lefts become 5, 10, 15, while the tops
    // stay 0, 25, 50.
    QTest::newRow("offsets") << int(Mode::Offset) << QStringLiteral("5,10,15,")
                             << QList<QRect>{{5, 0, 100, 20}, {10, 25, 100, 20}, {15, 50, 100, 20}};
    // Free mode without positions starts from the object: left 40 and width 200 from list(),
    // height 20, tops 30, 55, 80, stepping 25 from its top.
    QTest::newRow("positions not set")
        << int(Mode::Free) << QString()
        << QList<QRect>{{40, 30, 200, 20}, {40, 55, 200, 20}, {40, 80, 200, 20}};
    // Each semicolon group is the left, top, width and height of one item, taken as they are.
    QTest::newRow("positions") << int(Mode::Free) << QStringLiteral("1,2,3,4;5,6,7,8;9,10,11,12;")
                               << QList<QRect>{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
}

void TestListEditorItems::opening()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QList<QRect>, items);
    TLayoutObject object = list(3);
    // Both texts get the same string; each row's string is written for the field its mode reads.
    object.dynamicoffset = object.listitemspositions = text;
    // The parse of the text the row's mode reads must succeed; the other parse may fail on a
    // string written for the other mode.
    QVERIFY(object.ParseDynamicOffset() || mode == int(Mode::Free));
    QVERIFY(object.ParseListItemsPositions() || mode == int(Mode::Offset));
    ListEditorItems editor;
    editor.open(object, Mode(mode));
    QCOMPARE(editor.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(editor.item(i), items.at(i));
}

void TestListEditorItems::shapes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("shape");
    // The index pressed before generate(); the align shapes line the other items up on it, so in
    // the align-left row every left becomes its 100.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("tops");
    // Tops of the five positions given below; the align rows keep them and change only the lefts.
    const QList<int> column{30, 55, 80, 105, 130};
    // Offset-mode rows keep their fixed tops 0 to 100, 25 apart, and only their lefts follow the
    // shape.
    QTest::newRow("sinus") << int(Mode::Offset) << int(Shape::Sinus) << 0 << QList<int>{20, 3, 2, 17, 35}
                           << QList<int>{0, 25, 50, 75, 100};
    // With the steps 20 and 50 passed to generate(), lefts fall by 20 and tops rise by 50 from one
    // item to the next.
    QTest::newRow("diagonal /") << int(Mode::Free) << int(Shape::Antidiagonal) << 0
                                << QList<int>{440, 420, 400, 380, 360} << QList<int>{0, 50, 100, 150, 200};
    // Lefts rise by 20 from 0 and tops by 50 from 0, the same steps as the antidiagonal but going
    // right.
    QTest::newRow("diagonal \\ in free mode: stairs of Q")
        << int(Mode::Free) << int(Shape::Diagonal) << 0 << QList<int>{0, 20, 40, 60, 80}
        << QList<int>{0, 50, 100, 150, 200};
    // Item 2 is 150 wide at 100; the others 200 wide.
    QTest::newRow("align left") << int(Mode::Free) << int(Shape::AlignLeft) << 2
                                << QList<int>{100, 100, 100, 100, 100} << column;
    // Every right edge meets the selected item's, 100 + 150 = 250, so the 200-wide items get left
    // 250 - 200 = 50.
    QTest::newRow("align right") << int(Mode::Free) << int(Shape::AlignRight) << 2
                                 << QList<int>{50, 50, 100, 50, 50} << column;
    // Centres meet the selected item's, 100 + 150 / 2 = 175, so the 200-wide items get left 175 -
    // 100 = 75.
    QTest::newRow("align center") << int(Mode::Free) << int(Shape::AlignCenter) << 2
                                  << QList<int>{75, 75, 100, 75, 75} << column;
}

void TestListEditorItems::shapes()
{
    QFETCH(int, mode);
    QFETCH(int, shape);
    QFETCH(int, selected);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, tops);
    TLayoutObject object = list(5);
    object.listitemspositions =
        QStringLiteral("40,30,200,20;40,55,200,20;100,80,150,20;40,105,200,20;40,130,200,20;");
    QVERIFY(object.ParseListItemsPositions());
    ListEditorItems editor;
    editor.open(object, Mode(mode));
    // Pressing the centre of the chosen item selects it; release() then ends the press before the
    // shape is generated.
    QVERIFY(editor.press(editor.item(selected).center()));
    editor.release();
    // Every row passes the same 20, 50 and 640; the diagonal rows show 20 as the horizontal step
    // and 50 as the vertical one.
    editor.generate(Shape(shape), 20, 50, 640);
    // The leading :: reaches the helper in the anonymous namespace, which the fetched local named
    // lefts would otherwise hide.
    QCOMPARE(::lefts(editor), lefts);
    QCOMPARE(::tops(editor), tops);
}

void TestListEditorItems::pressTakesTheLastItem()
{
    TLayoutObject object = list(3);
    // Items 0 and 1 overlap on the square from (50, 50) to (100, 100); item 2 lies far from both.
    object.listitemspositions = QStringLiteral("0,0,100,100;50,50,100,100;300,300,10,10;");
    QVERIFY(object.ParseListItemsPositions());
    ListEditorItems editor;
    editor.open(object, Mode::Free);
    QVERIFY(editor.press({75, 75})); // in items 0 and 1
    // Where items overlap, the later one, index 1, wins.
    QCOMPARE(editor.selected(), 1);
    editor.release();
    QVERIFY(!editor.press({200, 10})); // in none: the selection stays
    QCOMPARE(editor.selected(), 1);
    // A press that hits nothing starts no drag either.
    QVERIFY(!editor.dragging());
    // The selection stays from one opening to the next.
    editor.open(object, Mode::Offset);
    // Reopening keeps index 1 because the object still has that item; with no offsets parsed, its
    // offset reads 0.
    QCOMPARE(editor.selected(), 1);
    QCOMPARE(editor.info(), QStringLiteral("Item horizontal offset : 0"));
    editor.open(list(1), Mode::Free);
    // The new object has a single item, so the selection comes back to 0.
    QCOMPARE(editor.selected(), 0);
    // The caption text is pinned exactly, spaces included.
    QVERIFY(ListEditorItems::shapeCaption(Shape::Diagonal) == QStringLiteral("Diagonal  \\  "));
}

void TestListEditorItems::dragRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("moveTo");
    // Free move row: the press at (150, 120) is inside the item, and moving to (160, 90) shifts it
    // by +10, -30 to (110, 70).
    QTest::addColumn<QRect>("after");
    QTest::addColumn<QString>("info");
    // The item is at (100, 100), 200 by 50 in free mode; its offset row is at (100, 0).
    QTest::newRow("free move") << int(Mode::Free) << QPoint(150, 120) << QPoint(160, 90)
                               << QRect(110, 70, 200, 50)
                               << QStringLiteral("Item position : 110,70 Size :200 x 50");
    // Pressed 2 pixels inside the bottom-right corner (300, 150), the drag resizes: that corner
    // follows to (400, 300), giving 300 by 200 with the top-left unchanged.
    QTest::newRow("free resize") << int(Mode::Free) << QPoint(298, 148) << QPoint(400, 300)
                                 << QRect(100, 100, 300, 200)
                                 << QStringLiteral("Item position : 100,100 Size :300 x 200");
    // Pressed just inside the top-left corner and dragged to (0, 0), the item keeps its position
    // while its size shrinks, stopping at 5 by 5.
    QTest::newRow("free resize never below 5")
        << int(Mode::Free) << QPoint(102, 102) << QPoint(0, 0) << QRect(100, 100, 5, 5)
        << QStringLiteral("Item position : 100,100 Size :5 x 5");
    // The press (150, 10) is inside the row at (100, 0); moving to (170, 300) adds 20 sideways for
    // 120, and the 290 downward is dropped.
    QTest::newRow("offset moves only sideways")
        << int(Mode::Offset) << QPoint(150, 10) << QPoint(170, 300) << QRect(120, 0, 100, 20)
        << QStringLiteral("Item horizontal offset : 120");
    // Dragging 130 to the left from offset 100 would give -30; the offset stops at 0.
    QTest::newRow("offset never below 0")
        << int(Mode::Offset) << QPoint(150, 10) << QPoint(20, 10) << QRect(0, 0, 100, 20)
        << QStringLiteral("Item horizontal offset : 0");
    // A row has no size to change: its border moves it too.
    QTest::newRow("offset border moves")
        << int(Mode::Offset) << QPoint(101, 1) << QPoint(111, 1) << QRect(110, 0, 100, 20)
        << QStringLiteral("Item horizontal offset : 110");
}

void TestListEditorItems::dragRules()
{
    QFETCH(int, mode);
    QFETCH(QPoint, press);
    QFETCH(QPoint, moveTo);
    QFETCH(QRect, after);
    QFETCH(QString, info);
    TLayoutObject object = list(1);
    // One item with both a free rectangle and an offset row, so the same object serves the rows of
    // both modes.
    object.listitemspositions = QStringLiteral("100,100,200,50;");
    object.dynamicoffset = QStringLiteral("100,0,0,");
    QVERIFY(object.ParseListItemsPositions() && object.ParseDynamicOffset());
    ListEditorItems editor;
    editor.open(object, Mode(mode));
    QVERIFY(editor.press(press));
    // move() returns true while a press is being dragged.
    QVERIFY(editor.move(moveTo));
    QCOMPARE(editor.item(0), after);
    QCOMPARE(editor.info(), info);
    editor.release();
    // After release() a move is refused and leaves the item where the drag put it.
    QVERIFY(!editor.move(QPoint(0, 0)));
    QCOMPARE(editor.item(0), after);
}

void TestListEditorItems::moveAllAndApplyText()
{
    TLayoutObject object = list(3);
    object.dynamicoffset = QStringLiteral("1,11,21,");
    QVERIFY(object.ParseDynamicOffset());
    ListEditorItems editor;
    editor.open(object, Mode::Offset);
    editor.moveAll(-1, 5); // no rows move up or down in offset mode
    // Offsets 1, 11 and 21 each move left by 1, and applyText() writes them back with a comma
    // after each.
    QCOMPARE(editor.applyText(), QStringLiteral("0,10,20,"));
    // Row 2's top stays at 2 × 25 = 50 despite the +5.
    QCOMPARE(editor.item(2).top(), 50);

    // Free mode on the same object: no positions are set, so the items start at list()'s place,
    // left 40 with tops 30, 55 and 80, each 200 by 20.
    editor.open(object, Mode::Free);
    editor.moveAll(1, 0);
    editor.moveAll(0, -1);
    // After +1 in x and -1 in y, the lefts are 41 and the tops 29, 54 and 79, with a semicolon
    // after each group.
    QCOMPARE(editor.applyText(), QStringLiteral("41,29,200,20;41,54,200,20;41,79,200,20;"));
}

QTEST_GUILESS_MAIN(TestListEditorItems)
#include "tst_listeditoritems.moc"
