/*
 * Checks that PaletteApply::apply copies a filled-in PaletteFields onto a TLayoutObject, including
 * its derived tables, and that it stops at the first field that does not parse. Fields before the
 * bad one stay written and a broken list keeps its old text and table. Other tests cover the
 * per-item alpha and font definition strings and their round trip through the object's parsers.
 * They also cover the reflection source rectangle and the splitting of position text into lines.
 */
#include "layout/layoutobject.h"
#include "layout/paletteapply.h"

#include <QTest>

namespace {

// Fields that change every value Apply writes.
PaletteFields everyField()
{
    // Each value is readable back on its own, so a test can tell from the object alone which
    // fields apply reached.
    PaletteFields f;
    f.nbItems = 3;
    f.x = QStringLiteral("11");
    f.y = QStringLiteral("12");
    f.w = QStringLiteral("13");
    f.h = QStringLiteral("14");
    f.text = QStringLiteral("Custom dir :");
    f.selectionPos = 2;
    f.fixSelection = true;
    f.offset = 7;
    f.includeOffset = true;
    f.includeHorizontalOffset = true;
    f.selectionForeground = false;
    // Given without its trailing comma; apply appends one and parses the list into the offsets
    // table.
    f.dynamicOffset = QStringLiteral("1,2,3");
    f.useImageMask = true;
    f.gradualMask = true;
    f.useSelectionMask = true;
    // One entry per item; apply joins the entries in order into listitemspositions.
    f.positions = {QStringLiteral("0,0,10,10;"), QStringLiteral("0,20,10,10;")};
    f.freeMode = true;
    f.speed = 4;
    f.scroll = 8;
    // With alphaPerItem left unset this goes to the object's own alpha, and listalphadef stays
    // false.
    f.alpha = 100;
    f.alphaSelection = 50;
    f.textAlign = QStringLiteral("RIGHT");
    return f;
}

} // namespace

class TestPaletteApply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applyWritesEveryField();
    void applyStopsAtTheFirstBadField_data();
    void applyStopsAtTheFirstBadField();
    void perItemAlpha();
    void noChoiceKeepsTheObjectsValue();
    void perItemFonts();
    void reflectionSource();
    void positionLines();
};

void TestPaletteApply::applyWritesEveryField()
{
    TLayoutObject object;
    QString error;
    // apply returns true on success; the error text is only relevant when it returns false.
    QVERIFY(PaletteApply::apply(object, everyField(), &error));
    QCOMPARE(object.nbitems, 3);
    QCOMPARE(QRect(object.left, object.top, object.width, object.height), QRect(11, 12, 13, 14));
    QCOMPARE(object.text, QStringLiteral("Custom dir :"));
    QCOMPARE(object.selectionpos, 2);
    QVERIFY(object.fixselection && object.includeoffset && object.includehorizontaloffset);
    QVERIFY(!object.selectionforeground);
    QCOMPARE(object.offset, 7);
    // The offsets get their last comma back, and their table.
    QCOMPARE(object.dynamicoffset, QStringLiteral("1,2,3,"));
    QCOMPARE(object.offsets[2], 3);
    QVERIFY(object.useimagemask && object.gradualmask && object.useselectionmask);
    QCOMPARE(object.listitemspositions, QStringLiteral("0,0,10,10;0,20,10,10;"));
    // The entry "0,20,10,10" becomes a LayoutRect whose last two values are x+width and y+height:
    // 0+10=10 and 20+10=30.
    QCOMPARE(object.itemrects[1], (LayoutRect{0, 20, 10, 30}));
    QVERIFY(object.listfreemode);
    QCOMPARE(object.speed, 4);
    QCOMPARE(object.scroll, 8);
    QCOMPARE(object.alpha, 100);
    QVERIFY(!object.listalphadef);
    QCOMPARE(object.alphaselection, 50);
    QCOMPARE(object.textalign, QStringLiteral("RIGHT"));
}

void TestPaletteApply::applyStopsAtTheFirstBadField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // Names an entry of the order table in applyStopsAtTheFirstBadField; that entry and all before
    // it must hold the new value.
    QTest::addColumn<QString>("lastWritten"); // the last attribute Apply reached
    // X is read right after nbitems, so only nbitems is written when "1o" fails.
    QTest::newRow("X") << QStringLiteral("x") << QStringLiteral("1o")
                       << QStringLiteral("\"1o\" is not a valid whole number.") << QStringLiteral("nbitems");
    // An empty string is not a number; left, top and width are written before the height fails.
    QTest::newRow("H") << QStringLiteral("h") << QString()
                       << QStringLiteral("\"\" is not a valid whole number.") << QStringLiteral("width");
    // The offsets list is read after text and the three masks, so useselectionmask is the last
    // value written.
    QTest::newRow("offsets") << QStringLiteral("offsets") << QStringLiteral("4,x,")
                             << QStringLiteral("\"x\" is not a valid whole number in dynamicoffset.")
                             << QStringLiteral("useselectionmask");
    // Three numbers and a semicolon: the fourth field is read as the empty string, which fails
    // after listfreemode was set.
    QTest::newRow("positions") << QStringLiteral("positions") << QStringLiteral("1,2,3;")
                               << QStringLiteral("\"\" is not a valid whole number in listitemspositions.")
                               << QStringLiteral("listfreemode");
}

void TestPaletteApply::applyStopsAtTheFirstBadField()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, error);
    QFETCH(QString, lastWritten);
    PaletteFields fields = everyField();
    if (field == QLatin1String("x"))
        fields.x = value;
    else if (field == QLatin1String("h"))
        fields.h = value;
    else if (field == QLatin1String("offsets"))
        fields.dynamicOffset = value;
    else
        fields.positions = {value};

    TLayoutObject object;
    // Parsed old values, so the test can see that a list which fails to parse leaves both its text
    // and its table untouched.
    object.dynamicoffset = QStringLiteral("9,9,9,");
    object.listitemspositions = QStringLiteral("5,5,5,5;");
    QVERIFY(object.ParseDynamicOffset() && object.ParseListItemsPositions());
    QString why;
    QVERIFY(!PaletteApply::apply(object, fields, &why));
    QCOMPARE(why, error);

    // Everything up to the bad field is written, nothing after it.
    const struct
    {
        const char *name;
        bool written;
    } order[] = {
        {"nbitems", object.nbitems == 3},
        {"left", object.left == 11},
        {"top", object.top == 12},
        {"width", object.width == 13},
        {"height", object.height == 14},
        {"text", !object.text.isEmpty()},
        {"useselectionmask", object.useselectionmask},
        {"dynamicoffset", object.dynamicoffset == QLatin1String("1,2,3,")},
        {"listfreemode", object.listfreemode},
        {"listitemspositions", object.listitemspositions.startsWith(QLatin1String("0,0"))},
        {"speed", object.speed == 4},
        {"textalign", object.textalign == QLatin1String("RIGHT")},
    };
    // Every step up to and including lastWritten must be written, every later one not; with
    // lastWritten "width", nbitems to width are true and height onwards false.
    bool reached = true;
    for (const auto &step : order) {
        QVERIFY2(step.written == reached, step.name);
        if (QLatin1String(step.name) == lastWritten)
            reached = false;
    }
    // A list that does not parse keeps its text and its table, so a Save writes a
    // layout that loads again.
    if (field == QLatin1String("offsets")) {
        QCOMPARE(object.dynamicoffset, QStringLiteral("9,9,9,"));
        QCOMPARE(object.offsets[0], 9);
    }
    if (field == QLatin1String("positions")) {
        QCOMPARE(object.listitemspositions, QStringLiteral("5,5,5,5;"));
        // The old "5,5,5,5;" still gives left 5, top 5 and right and bottom 5+5=10.
        QCOMPARE(object.itemrects[0], (LayoutRect{5, 5, 10, 10}));
    }
}

void TestPaletteApply::perItemAlpha()
{
    TLayoutObject object;
    PaletteFields fields = everyField();
    fields.alphaPerItem = true;
    fields.alphaItem = 1;
    fields.alpha = 64;
    // chooserCount(3) gives 4, the number of groups written into listalphadefinitions.
    fields.alphaItemCount = PaletteApply::chooserCount(3);
    QString error;
    QVERIFY(PaletteApply::apply(object, fields, &error));
    // Nb Items 3: four entries in the chooser, four groups.
    QCOMPARE(fields.alphaItemCount, 4);
    // alphaItem 1 picks the second group, which gets 64; the other groups get "255,0".
    QCOMPARE(object.listalphadefinitions, QStringLiteral("255,0;64,0;255,0;255,0;"));
    QVERIFY(object.listalphadef);
    QCOMPARE(object.alpha, 255); // the object's own stays
    QCOMPARE(PaletteApply::chooserEntry(3), QStringLiteral("Game Name 3"));

    // The definitions read back into the same table.
    TLayoutObject reread;
    reread.listalphadefinitions = object.listalphadefinitions;
    QVERIFY(reread.ParseListAlphaDefinitions());
    // Parsing the written text must give the same alpha table that apply built.
    QCOMPARE(reread.itemalphas, object.itemalphas);

    // Switched off again: the Alpha field is the object's.
    fields.alphaPerItem = false;
    // Without per-item alpha the Alpha field goes to the object, and listalphadef is cleared.
    QVERIFY(PaletteApply::apply(object, fields, &error));
    QVERIFY(!object.listalphadef);
    QCOMPARE(object.alpha, 64);
}

void TestPaletteApply::noChoiceKeepsTheObjectsValue()
{
    TLayoutObject object;
    object.textalign = QStringLiteral("JUSTIFY");
    object.scroll = 3;
    PaletteFields fields = everyField();
    // An empty textAlign and a scroll of -1 mean no choice, so the object keeps JUSTIFY and 3.
    fields.textAlign.clear();
    fields.scroll = -1;
    QString error;
    QVERIFY(PaletteApply::apply(object, fields, &error));
    QCOMPARE(object.textalign, QStringLiteral("JUSTIFY"));
    QCOMPARE(object.scroll, 3);
}

void TestPaletteApply::perItemFonts()
{
    TLayoutObject object;
    // Writes three groups for three items; the chosen colour 0x0000FF comes out as decimal 255,
    // and the other groups get "24,24,16777215,Arial".
    PaletteApply::setItemFont(object, 1, {12, 16, 0x0000FF, QStringLiteral("Courier New")}, 3);
    QCOMPARE(object.listfontdefinitions,
             QStringLiteral("24,24,16777215,Arial;12,16,255,Courier New;24,24,16777215,Arial;"));
    TLayoutObject reread;
    reread.listfontdefinitions = object.listfontdefinitions;
    QVERIFY(reread.ParseListFontDefinitions());
    QCOMPARE(reread.itemfonts[1], object.itemfonts[1]);
}

void TestPaletteApply::reflectionSource()
{
    TLayoutObject object;
    QString error;
    QVERIFY(PaletteApply::applySource(object, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), &error));
    QCOMPARE(QRect(object.srcleft, object.srctop, object.srcwidth, object.srcheight), QRect(1, 2, 3, 4));
    // The width "w" fails after left and top took 5 and 6, so width and height keep 3 and 4.
    QVERIFY(!PaletteApply::applySource(object, QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("w"),
                                       QStringLiteral("8"), &error));
    QCOMPARE(QRect(object.srcleft, object.srctop, object.srcwidth, object.srcheight), QRect(5, 6, 3, 4));
    QCOMPARE(error, QStringLiteral("\"w\" is not a valid whole number."));
}

void TestPaletteApply::positionLines()
{
    // The text is cut after each semicolon, which stays on its line; a last piece without one is
    // kept as it is, and empty text gives no lines.
    QCOMPARE(PaletteApply::positionLines(QStringLiteral("1,2,3,4;5,6,7,8;9")),
             (QStringList{QStringLiteral("1,2,3,4;"), QStringLiteral("5,6,7,8;"), QStringLiteral("9")}));
    QVERIFY(PaletteApply::positionLines(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(TestPaletteApply)
#include "tst_paletteapply.moc"
