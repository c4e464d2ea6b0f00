/*
 * Checks TLayoutObject: its defaults, GetBounds, how SaveToLines writes every attribute as a
 * name-prefixed key line in a fixed order, and the four Parse methods. Those methods turn comma-
 * and semicolon-separated text fields into tables of TableSize entries. The parse tests look at
 * what each parse writes into its table, what it keeps from an earlier parse, and how it closes
 * the stored text with a separator. They also check what a parse reports and keeps when a number
 * fails to convert. The toString overloads let QCOMPARE print LayoutRect and LayoutItemFont values
 * when a comparison fails.
 */
#include "common/textfile.h"
#include "layout/layoutattributes.h"
#include "layout/layoutobject.h"

#include <QTest>

// Readable failures for the table entries.
char *toString(const LayoutRect &rect)
{
    // Prints the corners as (left,top)-(right,bottom).
    return QTest::toString(
        QStringLiteral("(%1,%2)-(%3,%4)").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom));
}

char *toString(const LayoutItemFont &font)
{
    return QTest::toString(
        QStringLiteral("%1,%2,%3,%4").arg(font.size).arg(font.height).arg(font.color).arg(font.name));
}

class TestLayoutObject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createGivesDefaults();
    void saveToLinesWritesEveryAttributeInOrder();
    void saveToLinesUsesSlotName();
    void getBounds();
    void dynamicOffset_data();
    void dynamicOffset();
    void listItemsPositions_data();
    void listItemsPositions();
    void listFontDefinitions();
    void listAlphaDefinitions_data();
    void listAlphaDefinitions();
    void entriesBeyondTableAreDropped();
    void conversionErrorKeepsParsedEntries();
};

void TestLayoutObject::createGivesDefaults()
{
    const TLayoutObject object;
    QCOMPARE(object.name, QStringLiteral("object"));
    QCOMPARE(object.transparentcolor, 0xFFFFFF);
    QCOMPARE(object.selected, false);
    QCOMPARE(object.fontstyle, TLayoutObject::FontStyle());
    for (int i = 0; i < TLayoutObject::TableSize; ++i) {
        QCOMPARE(object.offsets[i], 0);
        QCOMPARE(object.itemrects[i], LayoutRect());
        QCOMPARE(object.itemfonts[i], (LayoutItemFont{24, 24, 0xFFFFFF, QStringLiteral("Arial")}));
        QCOMPARE(object.itemalphas[i], 255);
    }
}

// The expected lines are typed from the attribute list of the layout format, apart
// from the code: they catch a key misspelt, a default wrong or two lines swapped.
void TestLayoutObject::saveToLinesWritesEveryAttributeInOrder()
{
    QStringList expected;
    QString error;
    QVERIFY2(TextFile::read(QStringLiteral(ZORBIT_TEST_DATA "/default-object.txt"), &expected, &error),
             qPrintable(error));
    // The reference file and LayoutAttributes::all must both count 74, so an attribute added to
    // one but not the other fails here.
    QCOMPARE(expected.size(), 74);

    QStringList lines{QStringLiteral("before")};
    const TLayoutObject object;
    // SaveToLines returns the list it was given, by reference, and appends to it; the earlier line
    // stays first.
    QCOMPARE(&object.SaveToLines(lines), &lines);
    QCOMPARE(lines.takeFirst(), QStringLiteral("before"));
    QCOMPARE(lines, expected);
    QCOMPARE(LayoutAttributes::all().size(), size_t(74));
}

void TestLayoutObject::saveToLinesUsesSlotName()
{
    TLayoutObject snap;
    snap.name = QStringLiteral("snap");
    snap.top = 20;
    snap.visible = true;
    snap.textalign = QStringLiteral("CENTER");
    QStringList lines;
    snap.SaveToLines(lines);
    QVERIFY(lines.contains(QStringLiteral("snap_top=20")));
    // A true flag is written as -1.
    QVERIFY(lines.contains(QStringLiteral("snap_visible=-1")));
    QVERIFY(lines.contains(QStringLiteral("snap_textalign=CENTER")));
    // Every key, not only the ones set above, starts with the name and an underscore.
    for (const QString &line : std::as_const(lines))
        QVERIFY2(line.startsWith(QLatin1String("snap_")), qPrintable(line));
}

void TestLayoutObject::getBounds()
{
    TLayoutObject object;
    object.left = 10;
    object.top = 20;
    object.width = 30;
    object.height = 40;
    // The right edge is left + width = 40 and the bottom edge is top + height = 60.
    QCOMPARE(object.GetBounds(), (LayoutRect{10, 20, 40, 60}));
}

void TestLayoutObject::dynamicOffset_data()
{
    // Each row parses before and then text, so the second parse shows what it keeps from the
    // first.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("offsets"); // the first entries of the table afterwards

    QTest::newRow("five") << QString() << QStringLiteral("10,20,30,20,10,")
                          << QStringLiteral("10,20,30,20,10,") << QList<int>{10, 20, 30, 20, 10, 0};
    // Text without a closing comma gets one added to the stored field.
    QTest::newRow("final comma added")
        << QString() << QStringLiteral("0,0,0") << QStringLiteral("0,0,0,") << QList<int>{0, 0, 0, 0};
    // A value with no comma is kept as text, and the table keeps 4,4 from the earlier parse.
    QTest::newRow("no comma is no list")
        << QStringLiteral("4,4,") << QStringLiteral("15") << QStringLiteral("15") << QList<int>{4, 4, 0};
    // Parsing stops at the empty entry, so the 7 after it is never read.
    QTest::newRow("empty entry ends")
        << QString() << QStringLiteral("5,,7,") << QStringLiteral("5,,7,") << QList<int>{5, 0, 0};
    // An empty first entry stops the parse before anything is written, so entry 0 keeps the 3 from
    // the earlier parse.
    QTest::newRow("leading empty entry")
        << QStringLiteral("3,") << QStringLiteral(",5,") << QStringLiteral(",5,") << QList<int>{3, 0};
    // Only as many entries as the new text holds are overwritten; entries 2 and 3 keep 9.
    QTest::newRow("rest kept") << QStringLiteral("9,9,9,9,") << QStringLiteral("1,2,")
                               << QStringLiteral("1,2,") << QList<int>{1, 2, 9, 9, 0};
    QTest::newRow("negative") << QString() << QStringLiteral("-5,-10,") << QStringLiteral("-5,-10,")
                              << QList<int>{-5, -10};
}

void TestLayoutObject::dynamicOffset()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QList<int>, offsets);

    TLayoutObject object;
    object.dynamicoffset = before;
    // The first parse builds the table that the row starts from, and an empty field must parse
    // too.
    QVERIFY(object.ParseDynamicOffset());
    object.dynamicoffset = text;
    QString error;
    QVERIFY2(object.ParseDynamicOffset(&error), qPrintable(error));
    QCOMPARE(object.dynamicoffset, stored);
    for (int i = 0; i < offsets.size(); ++i)
        QCOMPARE(object.offsets[i], offsets.at(i));
}

void TestLayoutObject::listItemsPositions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<LayoutRect>>("rects");
    // Each entry is left,top,width,height, so 10,20,30,40 gives right 10+30=40 and bottom
    // 20+40=60; the entry after the list compares equal to an empty LayoutRect.
    QTest::newRow("one") << QStringLiteral("10,20,30,40;") << QList<LayoutRect>{{10, 20, 40, 60}, {}};
    QTest::newRow("two, last open") << QStringLiteral("0,0,200,50;0,50,200,50")
                                    << QList<LayoutRect>{{0, 0, 200, 50}, {0, 50, 200, 100}, {}};
}

void TestLayoutObject::listItemsPositions()
{
    QFETCH(QString, text);
    QFETCH(QList<LayoutRect>, rects);
    TLayoutObject object;
    object.listitemspositions = text;
    QString error;
    QVERIFY2(object.ParseListItemsPositions(&error), qPrintable(error));
    // A missing closing semicolon is added to the stored text.
    QVERIFY(object.listitemspositions.endsWith(QLatin1Char(';')));
    for (int i = 0; i < rects.size(); ++i)
        QCOMPARE(object.itemrects[i], rects.at(i));
}

void TestLayoutObject::listFontDefinitions()
{
    TLayoutObject object;
    // Fields are size, height, color and name; the name takes everything after the third comma, so
    // a,b stays whole.
    object.listfontdefinitions = QStringLiteral("12,20,255,comic sans ms;8,10,0,a,b;");
    QString error;
    QVERIFY2(object.ParseListFontDefinitions(&error), qPrintable(error));
    QCOMPARE(object.itemfonts[0], (LayoutItemFont{12, 20, 255, QStringLiteral("comic sans ms")}));
    QCOMPARE(object.itemfonts[1], (LayoutItemFont{8, 10, 0, QStringLiteral("a,b")}));
    // The entry after the list compares equal to a default-constructed LayoutItemFont.
    QCOMPARE(object.itemfonts[2], LayoutItemFont());
}

void TestLayoutObject::listAlphaDefinitions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("alphas");
    // Each entry needs two numbers and its first becomes the alpha; entries that are not reached
    // keep 255.
    QTest::newRow("two") << QStringLiteral("128,0;64,0;") << true << QList<int>{128, 64, 255};
    // A bad second number fails the parse after entry 0 is stored, and entry 1 keeps 255.
    QTest::newRow("second number checked") << QStringLiteral("128,0;64,x;") << false << QList<int>{128, 255};
    // A single number fails the parse, and entry 0 keeps 255.
    QTest::newRow("second number needed") << QStringLiteral("128;") << false << QList<int>{255};
}

void TestLayoutObject::listAlphaDefinitions()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QList<int>, alphas);
    TLayoutObject object;
    object.listalphadefinitions = text;
    QCOMPARE(object.ParseListAlphaDefinitions(), ok);
    for (int i = 0; i < alphas.size(); ++i)
        QCOMPARE(object.itemalphas[i], alphas.at(i));
}

void TestLayoutObject::entriesBeyondTableAreDropped()
{
    TLayoutObject object;
    QString text;
    // 300 entries, each holding its position plus one.
    for (int i = 0; i < 300; ++i)
        text += QString::number(i + 1) + QLatin1Char(',');
    object.dynamicoffset = text;
    QVERIFY(object.ParseDynamicOffset());
    QCOMPARE(object.offsets.front(), 1);
    // The last entry holds the 255th value, so the table has 255 entries; values 256 to 300 are
    // dropped, and the parse still succeeds.
    QCOMPARE(object.offsets.back(), 255);
    // The stored text keeps all 300 entries.
    QCOMPARE(object.dynamicoffset, text);
}

void TestLayoutObject::conversionErrorKeepsParsedEntries()
{
    TLayoutObject object;
    object.dynamicoffset = QStringLiteral("7,7,7,");
    QVERIFY(object.ParseDynamicOffset());
    object.dynamicoffset = QStringLiteral("5,x,6");
    QString error;
    QVERIFY(!object.ParseDynamicOffset(&error));
    QVERIFY2(error.contains(QLatin1String("\"x\"")) && error.contains(QLatin1String("dynamicoffset")),
             qPrintable(error));
    // The closing comma is added even when parsing fails.
    QCOMPARE(object.dynamicoffset, QStringLiteral("5,x,6,"));
    // The 5 written before the failure stays, entries 1 and 2 keep 7 from the earlier parse, and
    // the 6 is never read.
    QCOMPARE(object.offsets[0], 5);
    QCOMPARE(object.offsets[1], 7);
    QCOMPARE(object.offsets[2], 7);
}

QTEST_GUILESS_MAIN(TestLayoutObject)
#include "tst_layoutobject.moc"
