/*
 * Tests LayoutDocument and its helpers in-process: loading layout.cfg, building each slot's
 * TLayoutObject from the lines, writing it back, bounding numbers, cleaning unused files, reading
 * script sections, building preview commands, finding the start-up layout folder and copying files
 * into a layout folder. Loading is two steps, LoadLayout to read the lines and
 * BuildObjectsFromLines to apply them, and the load helper runs both in that order. Each case
 * works in its own folder under one temporary directory. storedLines turns a document into the
 * header values plus every slot's saved lines, so two layouts can be compared as lists.
 */
#include "common/foldercopy.h"
#include "common/safename.h"
#include "common/textfile.h"
#include "hostilenames.h"
#include "layout/layoutattributes.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"
#include "layout/layoutfolders.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "testsupport.h"

#include <limits>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns UTF-8 C strings into a QStringList so data rows stay short.
QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

// Everything a layout stores, as the lines of a write, for comparing two layouts.
QStringList storedLines(const LayoutDocument &document)
{
    // The header values come first, then each slot in slot order, so two lists are equal only when
    // the same slots hold the same values.
    QStringList lines{QString::number(document.resolutionX()), QString::number(document.resolutionY()),
                      QString::number(document.transparentColor()), QString::number(document.controlType())};
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        document.object(slot).SaveToLines(lines);
    return lines;
}

// One entry per slot, in slot order; removeDuplicates on the result counts how many distinct
// layers exist.
QStringList layers(const LayoutDocument &document)
{
    QStringList result;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        result.append(QString::number(document.object(slot).layer));
    return result;
}

} // namespace

// Qt Test creates one instance for the whole run, so m_dir lives across all cases while init gives
// each case a fresh m_folder.
class TestLayoutDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void demoLayoutRoundTripsByteForByte();
    void writtenLayoutRoundTrips();
    void oldGenerationBecomesNewGeneration();
    void scrambledOldGenerationReads();
    void applyLine_data();
    void applyLine();
    void headerAndOldKeys();
    void conversionErrorNamesLine();
    void layersEndUpDistinct_data();
    void layersEndUpDistinct();
    void refusedValueWritesNothing();
    void numbersBeyondTheLimit_data();
    void numbersBeyondTheLimit();
    void capitalisedValuesSaveAgain();
    void cleanAndSaveAsksForUnusedFilesOnly();
    void failedCleanAndSaveDeletesNothing();
    void scriptSections();
    void previewCommands_data();
    void previewCommands();
    void previewWithoutFrontEnd();
    void loadStartsInStartupLayoutFolder_data();
    void loadStartsInStartupLayoutFolder();
    void copyInReplacesTheLayoutsFile();
    void copyInRefusesHostileNames_data();
    void copyInRefusesHostileNames();

private:
    bool load(LayoutDocument &document, const QString &path, QString *warning = nullptr);
    void writeLines(const QStringList &lines);

    QTemporaryDir m_dir;
    QString m_folder;
};

void TestLayoutDocument::init()
{
    QVERIFY(m_dir.isValid());
    // The folder is named after the test function and, for data rows, the hash of the row tag.
    // Tags such as "vertical <--" hold characters some file systems refuse in names.
    m_folder = m_dir.filePath(QStringLiteral("layout-%1").arg(QLatin1String(QTest::currentTestFunction())));
    if (QTest::currentDataTag())
        m_folder += QLatin1Char('-') + QString::number(qHash(QLatin1String(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(m_folder));
}

bool TestLayoutDocument::load(LayoutDocument &document, const QString &path, QString *warning)
{
    QString error;
    // The build runs only if the read succeeded; either failure is reported with the path and the
    // error, and false is returned so the caller's QVERIFY stops the case.
    const bool ok = document.LoadLayout(path, &error, warning) && document.BuildObjectsFromLines(&error);
    if (!ok)
        TestSupport::fail(QStringLiteral("loading %1 failed: %2").arg(path, error));
    return ok;
}

// A plain (generation 1) layout.cfg in the test's folder.
void TestLayoutDocument::writeLines(const QStringList &lines)
{
    QString error;
    // TextFile writes the lines as they are, without the tag line that LayoutFile adds.
    QVERIFY2(TextFile::write(m_folder + QStringLiteral("/layout.cfg"), lines, &error), qPrintable(error));
}

void TestLayoutDocument::demoLayoutRoundTripsByteForByte()
{
    const QString demo = QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade/layout.cfg");
    LayoutDocument document;
    QString warning;
    QVERIFY(load(document, demo, &warning));
    QCOMPARE(document.generation(), 2);
    QVERIFY(warning.isEmpty());
    QVERIFY(document.object(1).visible); // the text list of the demo

    const QString copy = m_folder + QStringLiteral("/layout.cfg");
    QString error;
    // Writing back the loaded demo must give the same bytes, so nothing is lost or reordered when
    // loading and writing a generation-2 file.
    QVERIFY2(document.WriteLayout(copy, &error), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(copy), TestSupport::readBytes(demo));
}

void TestLayoutDocument::writtenLayoutRoundTrips()
{
    LayoutDocument document;
    document.setResolutionX(1280);
    document.setResolutionY(1024);
    document.setTransparentColor(0xFF00FF);
    document.setControlType(2);
    TLayoutObject &list = document.object(1);
    list.visible = true;
    list.fontname = QStringLiteral("comic sans ms");
    list.dynamicoffset = QStringLiteral("0,10,-10,");
    list.listfontdefinitions = QStringLiteral("12,20,255,arial;");
    list.textalign = QStringLiteral("CENTER");
    // The values are chosen to test the round trip: lower-case and non-ASCII text, a tab, a
    // negative colour, and list strings that are parsed into tables.
    list.font_color = -2147483643; // a system colour, negative like the front end writes it
    TLayoutObject &scroll = document.object(25);
    scroll.defaultext = QStringLiteral("INSERT Coin\t– Réglé");
    scroll.speed = 255;
    document.object(11).action = QStringLiteral("RUNGAME");

    const QString path = m_folder + QStringLiteral("/layout.cfg");
    QString error;
    QVERIFY2(document.WriteLayout(path, &error), qPrintable(error));
    const QByteArray written = TestSupport::readBytes(path);
    QCOMPARE(written.count("\r\n"), 2891);
    QVERIFY(written.startsWith("LQX=0119990101\r\n"));

    LayoutDocument back;
    QVERIFY(load(back, path));
    QCOMPARE(back.generation(), 2);
    QCOMPARE(back.loadedLines().size(), 2891);
    // storedLines must match, and the parsed tables too: the third offset of "0,10,-10," is -10,
    // and the first font of "12,20,255,arial;" has colour 255.
    QCOMPARE(storedLines(back), storedLines(document));
    QCOMPARE(back.object(1).offsets[2], -10);
    QCOMPARE(back.object(1).itemfonts[0].color, 255);
    // Writing the reloaded document must give the bytes of the first write again, so repeated
    // saves do not change the file.
    QVERIFY2(back.WriteLayout(path, &error), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(path), written);
}

void TestLayoutDocument::oldGenerationBecomesNewGeneration()
{
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/oldgen.cfg"),
                        m_folder + QStringLiteral("/layout.cfg")));
    LayoutDocument document;
    QString warning;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg"), &warning));
    QCOMPARE(document.generation(), 1);
    QCOMPARE(warning, LayoutDocument::oldGenerationMessage());
    // The warning is the fixed old-generation message, which spans four lines.
    QCOMPARE(warning.count(QLatin1Char('\n')), 3);

    // The old header names the background's size, not the screen's.
    QCOMPARE(document.resolutionX(), 640);
    const TLayoutObject &background = document.object(LayoutSlots::BackgroundSlot);
    QCOMPARE(background.width, 800);
    QCOMPARE(background.height, 600);
    QCOMPARE(background.layer, 10); // background_foreground=yes
    QVERIFY(background.visible);
    QCOMPARE(background.imagefilename, QStringLiteral("layout.png"));
    QCOMPARE(document.transparentColor(), 16711935);
    QCOMPARE(document.controlType(), 2);

    const TLayoutObject &snap = document.object(0);
    QCOMPARE(snap.imagefilename, QStringLiteral("missingsnapshot.png"));
    QCOMPARE(snap.width, 200);
    QCOMPARE(snap.transparentcolor, 16711935);
    const TLayoutObject &listtxt = document.object(1);
    QCOMPARE(listtxt.fontname, QStringLiteral("arial black"));
    QCOMPARE(listtxt.alphaselection, 128);
    QCOMPARE(listtxt.dynamicoffset, QStringLiteral("0,5,10,5,0,"));
    QCOMPARE(listtxt.offsets[2], 10);
    // The picture line of the marquee comes last, so it stands.
    QCOMPARE(document.object(3).imagefilename, QStringLiteral("mymarquee.png"));
    QCOMPARE(document.object(12).action, QStringLiteral("NEXTGAME"));
    QCOMPARE(document.object(25).defaultext, QStringLiteral("Insert Coin"));
    // Objects without a line keep the kind's default picture empty.
    QVERIFY(document.object(4).imagefilename.isEmpty());

    // The converted document is written as generation 2: it reads back with no warning, with the
    // tag line first and with every stored value unchanged.
    const QString path = m_folder + QStringLiteral("/new.cfg");
    QString error;
    QVERIFY2(document.WriteLayout(path, &error), qPrintable(error));
    LayoutDocument back;
    QVERIFY(load(back, path, &warning));
    QCOMPARE(back.generation(), 2);
    QVERIFY(warning.isEmpty());
    QCOMPARE(back.loadedLines().first(), LayoutFile::tagLine());
    QCOMPARE(storedLines(back), storedLines(document));
}

void TestLayoutDocument::scrambledOldGenerationReads()
{
    // A generation-1 file with a tag shifts each line by its whole line number.
    const QList<QByteArray> lines{"LQX=0000", "snap_top=77", "snap_visible=yes"};
    QByteArray bytes;
    // The tag line (n = 0) stays as it is. Every byte of line n is raised by n +
    // LayoutFile::Offset and wrapped to a byte by the mask, so "snap_top=77" is shifted by 1 +
    // Offset.
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        if (n > 0) {
            for (char &b : line)
                b = char((quint8(b) + n + LayoutFile::Offset) & 0xFF);
        }
        bytes += line + "\r\n";
    }
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/layout.cfg"), bytes));
    LayoutDocument document;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    QCOMPARE(document.generation(), 1);
    QCOMPARE(document.object(0).top, 77);
    QVERIFY(document.object(0).visible);
}

void TestLayoutDocument::applyLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("stored"); // the attribute's value after the build
    auto row = [](const char *tag, const char *line, const char *attribute, const char *stored) {
        QTest::newRow(tag) << QString::fromUtf8(line) << QString::fromUtf8(attribute)
                           << QString::fromUtf8(stored);
    };

    // The rows show how values are normalised. For listtxt_visible only yes (any case) or -1 give
    // -1, and 1 gives 0, while snap_blink takes 2 or True as on. Keys match in any case and are
    // saved in the attribute's own spelling.
    row("visible yes", "listtxt_visible=yes", "listtxt_visible", "-1");
    row("visible -1", "listtxt_visible=-1", "listtxt_visible", "-1");
    row("visible 1 is not", "listtxt_visible=1", "listtxt_visible", "0");
    row("visible YES", "listtxt_visible=YES", "listtxt_visible", "-1");
    row("switch 2", "snap_blink=2", "snap_blink", "-1");
    row("switch true", "snap_blink=True", "snap_blink", "-1");
    row("switch false", "snap_selectionforeground=false", "snap_selectionforeground", "0");
    row("key case", "SNAP_HASSELECTION=-1", "snap_hasSelection", "-1");
    // Some text values are lower-cased (trajectory files, text), defaultext keeps its case, and
    // textalign and action are upper-cased. Blanks and a second "=" stay in the value.
    row("name and key in capitals", "IMAGE3_TrajectoryFile=A.traj", "image3_trajectoryFile", "a.traj");
    row("switch 0", "snap_selectionforeground=0", "snap_selectionforeground", "0");
    row("number with blanks and sign", "snap_top= +7 ", "snap_top", "7");
    row("trajectoryFile", "image1_trajectoryfile=Path.TRAJ", "image1_trajectoryFile", "path.traj");
    row("text lower case", "custom1_text=Custom Dir :", "custom1_text", "custom dir :");
    row("defaultext keeps case", "scrolltext3_defaultext=Hello World", "scrolltext3_defaultext",
        "Hello World");
    row("textalign upper", "info_textalign=center", "info_textalign", "CENTER");
    row("action upper", "clickzone7_action=Exit", "clickzone7_action", "EXIT");
    // An older key name is stored under its current name, an unknown key changes nothing, and
    // background_ keys land on the layout_ attributes.
    row("selection_alpha", "list_selection_alpha=12", "list_alphaselection", "12");
    row("value keeps blanks", "info_fontname= arial ", "info_fontname", " arial ");
    row("value with =", "info_text=a=b", "info_text", "a=b");
    row("unknown key ignored", "snap_nosuchkey=5", "snap_top", "0");
    row("background is layout", "background_top=9", "layout_top", "9");
}

void TestLayoutDocument::applyLine()
{
    QFETCH(QString, line);
    QFETCH(QString, attribute);
    QFETCH(QString, stored);
    QString error;
    // Written with the tag line, so the file reads as generation 2 and the line is applied as
    // written.
    QVERIFY(LayoutFile::writeLines(m_folder + QStringLiteral("/layout.cfg"), {LayoutFile::tagLine(), line},
                                   &error));
    LayoutDocument document;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    const QStringList lines = storedLines(document);
    // The prefix includes "=", so an attribute never matches a longer key that merely starts with
    // the same name.
    const QString prefix = attribute + QLatin1Char('=');
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); });
    QVERIFY(found != lines.end());
    QCOMPARE(found->mid(prefix.size()), stored);
}

void TestLayoutDocument::headerAndOldKeys()
{
    QString error;
    QVERIFY(
        LayoutFile::writeLines(m_folder + QStringLiteral("/layout.cfg"),
                               {LayoutFile::tagLine(), QStringLiteral("RESOLUTIONX=1024"),
                                QStringLiteral("RESOLUTIONY=768"), QStringLiteral("Transparent_color=255"),
                                QStringLiteral("Control_type=2"), QStringLiteral("layout_width=333")},
                               &error));
    LayoutDocument document;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    QCOMPARE(document.resolutionX(), 1024);
    QCOMPARE(document.resolutionY(), 768);
    QCOMPARE(document.transparentColor(), 255);
    QCOMPARE(document.controlType(), 2);
    // The header sizes the background too, until its own line comes.
    QCOMPARE(document.object(LayoutSlots::BackgroundSlot).width, 333);
    // With no layout_height line, the background keeps RESOLUTIONY as its height, while its own
    // layout_width line replaced the header width.
    QCOMPARE(document.object(LayoutSlots::BackgroundSlot).height, 768);
    // Transparent_color is applied to every slot, and every slot carries the name from the
    // LayoutSlots table.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        QCOMPARE(document.object(slot).transparentcolor, 255);
        QCOMPARE(document.object(slot).name, QLatin1String(LayoutSlots::at(slot).name));
    }
    // No line sets these flags, so they show the defaults that these slots start with.
    QVERIFY(document.object(3).dynamik);
    QVERIFY(document.object(0).dynamik);
    QVERIFY(document.object(2).hasSelection);
}

void TestLayoutDocument::conversionErrorNamesLine()
{
    writeLines({QStringLiteral("snap_top=5"), QStringLiteral("snap_left=abc"), QStringLiteral("snap_width=7"),
                QStringLiteral("image1_layer=3"), QStringLiteral("image2_layer=3")});
    LayoutDocument document;
    QString error;
    QVERIFY(document.LoadLayout(m_folder + QStringLiteral("/layout.cfg"), &error));
    QVERIFY(!document.BuildObjectsFromLines(&error));
    // The error gives the line number, the quoted path, the key and the value, in that order.
    QVERIFY2(
        error.startsWith(QLatin1String("Line 2 of \"")) &&
            error.endsWith(QLatin1String("layout.cfg\", snap_left: \"abc\" is not a valid whole number.")),
        qPrintable(error));
    QCOMPARE(document.object(0).top, 5);
    QCOMPARE(document.object(0).width, 320); // after the bad line: not applied
    QStringList distinct = layers(document);
    distinct.removeDuplicates();
    QCOMPARE(distinct.size(), LayoutSlots::Count);

    for (const QString &bad :
         {QStringLiteral("snap_blink=maybe"), QStringLiteral("listtxt_dynamicoffset=1,x,"),
          QStringLiteral("RESOLUTIONX=big"), QStringLiteral("snap_top=99999999999")}) {
        writeLines({bad});
        QVERIFY(document.LoadLayout(m_folder + QStringLiteral("/layout.cfg"), &error));
        QVERIFY2(!document.BuildObjectsFromLines(&error), qPrintable(bad));
        QVERIFY2(error.contains(QLatin1String("Line 1")), qPrintable(error));
    }
}

void TestLayoutDocument::layersEndUpDistinct_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected"); // "slot=layer" pairs

    // Each expected entry reads "slot=layer". With no layer lines, every slot's layer is its slot
    // number.
    QTest::newRow("no layer lines: slot order")
        << QStringList() << strings({"0=0", "1=1", "10=10", "11=11", "38=38"});
    // As the pairs show, slot 22 asks for 20, which slot 20 holds by default. Slot 20 keeps it as
    // the earlier slot, slot 22 takes 21, and slot 21 moves on to 22.
    QTest::newRow("same layer: first in slot order, then next free row")
        << strings({"image5_layer=20"}) << strings({"20=20", "22=21", "21=22", "23=23"});
    // Requests past the last row do not keep their number: slot 0 ends at 10 while slots 1 to 10
    // each move down one, and 37 and 38 stay put.
    QTest::newRow("past the last row: first free row") << strings({"snap_layer=50", "reflection7_layer=60"})
                                                       << strings({"1=0", "10=9", "0=10", "37=37", "38=38"});
    // A negative request puts slot 32 at 0. Slots 0 to 31 each move up one, and slot 33 keeps 33.
    QTest::newRow("below zero comes first")
        << strings({"reflection1_layer=-4"}) << strings({"32=0", "0=1", "10=11", "11=12", "31=32", "33=33"});
}

void TestLayoutDocument::layersEndUpDistinct()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    writeLines(lines);
    LayoutDocument document;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    QStringList all = layers(document);
    all.removeDuplicates();
    QCOMPARE(all.size(), LayoutSlots::Count);
    for (const QString &pair : std::as_const(expected)) {
        const int slot = pair.section(QLatin1Char('='), 0, 0).toInt();
        const int layer = pair.section(QLatin1Char('='), 1).toInt();
        QCOMPARE(document.object(slot).layer, layer);
        // objectList is indexed by layer, so it must give back the name of the slot placed there.
        QCOMPARE(document.objectList().at(layer), document.object(slot).name);
    }
}

void TestLayoutDocument::refusedValueWritesNothing()
{
    LayoutDocument document;
    document.setLayoutFolder(m_folder);
    // A value with a line break would split into two file lines; Save refuses it, names the key,
    // and creates no layout.cfg.
    document.object(4).fontname = QStringLiteral("Arial\nBold");
    QString error;
    QVERIFY(!document.Save(&error));
    QVERIFY2(error.contains(QLatin1String("info_fontname")), qPrintable(error));
    QVERIFY(!QFile::exists(document.layoutFilePath()));
}

void TestLayoutDocument::numbersBeyondTheLimit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("written"); // the line a save writes for it
    QTest::addColumn<bool>("named");      // the editor tells about it
    const auto row = [](const char *tag, const char *line, const char *written, bool named) {
        QTest::newRow(tag) << QString::fromLatin1(line) << QString::fromLatin1(written) << named;
    };
    // Plain numbers outside ±1048576 are written at the nearest limit and named in the message. A
    // value exactly at the limit is kept without being named.
    row("font height, the lowest int", "listtxt_font_sizey=-2147483648", "listtxt_font_sizey=-1048576", true);
    row("font size, the highest int", "info_font_sizex=2147483647", "info_font_sizex=1048576", true);
    row("edge", "snap_left=2147483647", "snap_left=1048576", true);
    row("selection position", "listtxt_selectionpos=-2000000", "listtxt_selectionpos=-1048576", true);
    row("time", "image1_visibleblink=1048577", "image1_visibleblink=1048576", true);
    row("at the limit", "snap_top=-1048576", "snap_top=-1048576", false);
    row("resolution", "RESOLUTIONX=99999999", "RESOLUTIONX=1048576", true);
    // Colours are kept as given even at the lowest int, and so is a transparent colour of -1;
    // nothing about them is named.
    row("colour: a bit pattern", "snap_font_color=-2147483648", "snap_font_color=-2147483648", false);
    row("transparent colour", "Transparent_color=-1", "Transparent_color=-1", false);
    // A list keeps its text as the file holds it; only its table is bounded.
    row("offsets", "list_dynamicoffset=2147483647,-2147483648,", "list_dynamicoffset=2147483647,-2147483648,",
        false);
    row("fonts", "listtxt_listfontdefinitions=-2147483648,-2147483648,-2147483648,arial;",
        "listtxt_listfontdefinitions=-2147483648,-2147483648,-2147483648,arial;", false);
}

void TestLayoutDocument::numbersBeyondTheLimit()
{
    QFETCH(QString, line);
    QFETCH(QString, written);
    QFETCH(bool, named);
    LayoutDocument document;
    // The lines go straight into the document as generation 2, with no file involved.
    document.takeLoadedLines({LayoutFile::tagLine(), line}, 2);
    QString error;
    QVERIFY2(document.BuildObjectsFromLines(&error), qPrintable(error));
    const QStringList lines = document.layoutLines();
    QVERIFY2(lines.contains(written), qPrintable(line));
    // boundedValues is non-empty, and the message contains "key=", exactly for the rows marked as
    // named.
    QCOMPARE(!document.boundedValues().isEmpty(), named);
    const QString message = document.boundedValuesMessage();
    QCOMPARE(message.contains(line.section(QLatin1Char('='), 0, 0) + QLatin1Char('=')), named);

    // Every table entry the canvas adds up is within the limit too.
    constexpr int limit = LayoutAttributes::NumberLimit;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const TLayoutObject &object = document.object(slot);
        QVERIFY(std::abs(object.offsets[0]) <= limit && std::abs(object.offsets[1]) <= limit);
        QVERIFY(std::abs(object.itemfonts[0].size) <= limit && std::abs(object.itemfonts[0].height) <= limit);
    }
    // The fonts row keeps its colour field of the lowest int in the table, because colours are not
    // bounded. Every other row leaves the default LayoutItemFont colour.
    QCOMPARE(document.object(1).itemfonts[0].color, line.contains(QLatin1String("listfontdefinitions"))
                                                        ? std::numeric_limits<int>::min()
                                                        : LayoutItemFont().color);

    // What a save writes reads back as it is, with nothing more to tell.
    LayoutDocument again;
    // Reading the saved lines again must give the same lines and nothing to report, so bounding
    // settles after one save.
    again.takeLoadedLines(lines, 2);
    QVERIFY2(again.BuildObjectsFromLines(&error), qPrintable(error));
    QCOMPARE(again.layoutLines(), lines);
    QVERIFY(again.boundedValues().isEmpty());
}

void TestLayoutDocument::capitalisedValuesSaveAgain()
{
    // The capitals of µ and ƒ are not Windows-1252 characters: a layout holding them
    // must still save, and as it was read.
    QString error;
    QVERIFY(LayoutFile::writeLines(m_folder + QStringLiteral("/layout.cfg"),
                                   {LayoutFile::tagLine(), QString::fromUtf8("info_textalign=\u00b5center"),
                                    QString::fromUtf8("clickzone1_action=\u0192exit\u00ff")},
                                   &error));
    LayoutDocument document;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    // Upper-casing raises the ASCII letters, while µ, ƒ and ÿ come back as they were. Save must
    // accept these values, and a second load must read the same action.
    QCOMPARE(document.object(4).textalign, QString::fromUtf8("\u00b5CENTER"));
    QCOMPARE(document.object(11).action, QString::fromUtf8("\u0192EXIT\u00ff"));
    document.setLayoutFolder(m_folder);
    QVERIFY2(document.Save(&error), qPrintable(error));
    LayoutDocument again;
    QVERIFY(load(again, m_folder + QStringLiteral("/layout.cfg")));
    QCOMPARE(again.object(11).action, document.object(11).action);
}

void TestLayoutDocument::cleanAndSaveAsksForUnusedFilesOnly()
{
    const QStringList files =
        strings({"Back.png", "old.png", "once.png", "Zorbit.vbs", "tmplayout.cfg", "secret.zor",
                 "pic.ZOR.png", "bkmusic.mp3", "NAVIGATE.WAV", "image7.avi", "selection.avi", "layout.cfg",
                 "Mask.PNG", "path.traj", "sel.png"});
    // Every file holds "x". The names differ in case from the names set below, and the results
    // show that matching ignores case: Back.png and Mask.PNG count as used.
    for (const QString &file : files)
        QVERIFY(TestSupport::writeBytes(m_folder + QLatin1Char('/') + file, "x"));

    LayoutDocument document;
    document.setLayoutFolder(m_folder);
    document.object(10).imagefilename = QStringLiteral("back.png");
    document.object(1).selectionfilename = QStringLiteral("sel.png");
    document.object(1).imagemaskfilename = QStringLiteral("mask.png");
    document.object(18).trajectoryFile = QStringLiteral("path.traj");
    document.object(5).imagefilename = QStringLiteral("once.png");
    QString error;
    QVERIFY2(document.Save(&error), qPrintable(error)); // a plain save deletes nothing
    for (const QString &file : files)
        QVERIFY(QFile::exists(m_folder + QLatin1Char('/') + file));

    // once.png was named at the last save: it stays even though nothing names it now.
    document.object(5).imagefilename.clear();
    QStringList asked;
    auto confirm = [&](const QString &question) {
        asked.append(question);
        return !question.contains(QLatin1String("Zorbit.vbs")); // Cancel keeps that one
    };
    // Only old.png, tmplayout.cfg and Zorbit.vbs are offered, in that order and with the exact
    // wording compared here. The other files are left alone even where no object names them, and
    // refusing one question keeps only that file.
    QVERIFY2(document.CleanAndSave(confirm, &error), qPrintable(error));
    const QString native = QDir::toNativeSeparators(m_folder + QLatin1Char('/'));
    QCOMPARE(asked,
             (QStringList{
                 QStringLiteral("The  file ") + native + QStringLiteral("old.png will be deleted ."),
                 QStringLiteral("The  file ") + native + QStringLiteral("tmplayout.cfg will be deleted ."),
                 QStringLiteral("The  file ") + native + QStringLiteral("Zorbit.vbs will be deleted .")}));
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/old.png")));
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/tmplayout.cfg")));
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/Zorbit.vbs")));
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/once.png")));
    // Used names are kept as the document spells them, in lower case here.
    QVERIFY(document.usedFiles().contains(QStringLiteral("mask.png")));

    // The cleaning ends with the save: the next plain save asks nothing.
    asked.clear();
    QVERIFY(document.Save(&error));
    QVERIFY(asked.isEmpty());
}

// The old layout.cfg may name the files cleaning would remove: when the new one
// cannot be written, nothing is offered for deletion and the folder stays whole.
void TestLayoutDocument::failedCleanAndSaveDeletesNothing()
{
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/layout.cfg"), "previous layout\r\n"));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/old.png"), "named by the previous layout"));
    const QStringList before = TestSupport::filesBelow(m_folder);
    LayoutDocument document;
    // Built from new objects, the layout is far larger than the 1024-byte limit below, so writing
    // layout.cfg fails.
    document.CreateNewObjects();
    document.setLayoutFolder(m_folder);
    QStringList asked;
    QString error;
    bool saved = true;
    {
        // The limit lasts only for this block, so the checks after it can read the folder
        // normally.
        const TestSupport::FileSizeLimit limit(1024);
        QVERIFY(limit.isActive());
        saved = document.CleanAndSave(
            [&](const QString &question) {
                asked.append(question);
                return true;
            },
            &error);
    }
    QVERIFY(!saved);
    // The error carries the system's text for EFBIG. No question was asked, the listing is
    // unchanged, and the previous layout.cfg keeps its bytes.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QVERIFY(asked.isEmpty());
    QCOMPARE(TestSupport::filesBelow(m_folder), before);
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/layout.cfg")),
             QByteArray("previous layout\r\n"));
}

void TestLayoutDocument::scriptSections()
{
    writeLines({QStringLiteral("snap_top=1")});
    LayoutDocument document;
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    for (const QStringList &section : document.script())
        QVERIFY(section.isEmpty());

    // The script is copied under an upper-case name and still found.
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/Zorbit.vbs"),
                        m_folder + QStringLiteral("/ZORBIT.VBS")));
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    // Seven sections; text outside a section's bounds is not kept, and the last section is read up
    // to the end of the file.
    const LayoutScript::Sections expected{
        strings({"Dim score"}),
        strings({"Function Twice(x)", "  Twice = 2 * x", "End Function"}),
        strings({"  score = 0"}),
        QStringList(),
        strings({"  ' the last section has no end"}),
        QStringList(),
        QStringList(),
    };
    QCOMPARE(document.script(), expected);
    QCOMPARE(QLatin1String(LayoutScript::sections()[3].memo), QLatin1String("MemoOnFrameDisplay"));

    // A folder without the script leaves the sections as they were.
    QVERIFY(QFile::remove(m_folder + QStringLiteral("/ZORBIT.VBS")));
    QVERIFY(load(document, m_folder + QStringLiteral("/layout.cfg")));
    QCOMPARE(document.script(), expected);
}

void TestLayoutDocument::previewCommands_data()
{
    QTest::addColumn<LayoutPreview::Orientation>("orientation");
    QTest::addColumn<QStringList>("arguments");
    const QString option = QStringLiteral("-preview:") +
                           QDir::toNativeSeparators(QStringLiteral("/cab/TEMPLATE/My Layout/tmplayout.cfg"));
    QTest::newRow("horizontal") << LayoutPreview::Orientation::Horizontal << QStringList{option};
    QTest::newRow("vertical <--") << LayoutPreview::Orientation::VerticalLeft
                                  << QStringList{QStringLiteral("-O:2"), option};
    QTest::newRow("vertical -->") << LayoutPreview::Orientation::VerticalRight
                                  << QStringList{QStringLiteral("-O:3"), option};
}

void TestLayoutDocument::previewCommands()
{
    QFETCH(LayoutPreview::Orientation, orientation);
    QFETCH(QStringList, arguments);
    const LayoutPreview::Command command = LayoutPreview::command(
        orientation, QStringLiteral("/cab"), QStringLiteral("/cab/TEMPLATE/My Layout/tmplayout.cfg"));
    QCOMPARE(command.program, QStringLiteral("/cab/") + LayoutPreview::programName());
    QCOMPARE(command.arguments, arguments);
}

void TestLayoutDocument::previewWithoutFrontEnd()
{
    LayoutDocument document;
    document.setLayoutFolder(m_folder);
    const QString startFolder = m_dir.filePath(QStringLiteral("empty-cabinet"));
    QVERIFY(QDir().mkpath(startFolder));
    QString error;
    // The start folder lacks the program, so Preview fails, names both the program and the folder,
    // and writes no preview file.
    QVERIFY(!document.Preview(LayoutPreview::Orientation::Horizontal, startFolder, &error));
    QVERIFY2(error.contains(LayoutPreview::programName()) &&
                 error.contains(QDir::toNativeSeparators(startFolder)),
             qPrintable(error));
    QVERIFY(!QFile::exists(document.previewFilePath()));
}

void TestLayoutDocument::loadStartsInStartupLayoutFolder_data()
{
    QTest::addColumn<QByteArray>("pointer");       // config.zorbit
    QTest::addColumn<QByteArray>("configuration"); // cab.cfg
    QTest::addColumn<QString>("expected");         // below the front-end folder
    // config.zorbit names the configuration file, whose templatedir key is matched in any case.
    // The backslash path must find the existing folder Skins/Neon.
    QTest::newRow("layout of the start-up configuration")
        << QByteArray("ConfigName=cab.cfg\r\n") << QByteArray("ROMDIR=x\r\ntemplatedir=skins\\Neon\r\n")
        << QStringLiteral("Skins/Neon");
    // An empty expected path means the front-end folder itself. It is used when there is no
    // start-up configuration, or when its layout folder does not exist.
    QTest::newRow("no start-up configuration") << QByteArray() << QByteArray() << QString();
    QTest::newRow("layout folder missing")
        << QByteArray("ConfigName=cab.cfg\r\n") << QByteArray("TEMPLATEDIR=skins\\Gone\r\n") << QString();
}

void TestLayoutDocument::loadStartsInStartupLayoutFolder()
{
    QFETCH(QByteArray, pointer);
    QFETCH(QByteArray, configuration);
    QFETCH(QString, expected);
    // Skins/Neon exists in every row, so only the pointer and configuration files decide the
    // result.
    QVERIFY(QDir(m_folder).mkpath(QStringLiteral("Skins/Neon")));
    if (!pointer.isEmpty()) {
        QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/config.zorbit"), pointer));
        QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/cab.cfg"), configuration));
    }
    const QString found = LayoutFolders::startFolder(m_folder);
    // canonicalPath is empty for a missing folder, so equal paths show that startFolder returned
    // an existing folder.
    QCOMPARE(QDir(found).canonicalPath(), QDir(m_folder + QLatin1Char('/') + expected).canonicalPath());
}

void TestLayoutDocument::copyInReplacesTheLayoutsFile()
{
    const QString source = m_dir.filePath(QStringLiteral("chosen/Ship.png"));
    QVERIFY(TestSupport::writeBytes(source, "new picture"));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/Ship.png"), "old picture"));
    QString error;
    // Replace overwrites the layout's file with the chosen one's bytes.
    QCOMPARE(FolderCopy::copyInto(source, m_folder, QStringLiteral("Ship.png"), FolderCopy::Existing::Replace,
                                  &error),
             FolderCopy::Result::Copied);
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/Ship.png")), QByteArray("new picture"));

    // A source that cannot be read is named, and the layout's file stays.
    QCOMPARE(FolderCopy::copyInto(source + QStringLiteral(".gone"), m_folder, QStringLiteral("Ship.png"),
                                  FolderCopy::Existing::Replace, &error),
             FolderCopy::Result::Failed);
    QVERIFY2(error.contains(QStringLiteral("Ship.png.gone")), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/Ship.png")), QByteArray("new picture"));
}

// Pictures, masks, trajectories and videos come into the layout folder under a name
// the designer's file carries: a name that is not one file name of that folder is
// refused with its reason, and nothing is written anywhere.
void TestLayoutDocument::copyInRefusesHostileNames_data()
{
    // The rows come from the shared table of hostile names and fill the "name" column.
    TestSupport::addHostileNameRows();
}

void TestLayoutDocument::copyInRefusesHostileNames()
{
    QFETCH(QString, name);
    const QString source = m_dir.filePath(QStringLiteral("chosen/anything.traj"));
    QVERIFY(TestSupport::writeBytes(source, "0,0,0,0,-1;\r\n"));
    const QStringList before = TestSupport::filesBelow(m_dir.path());
    QString reason;
    // SafeName must refuse each name with a reason, copyInto must fail with that reason in its
    // error, and nothing may change anywhere under the temporary directory, including outside the
    // layout folder.
    QVERIFY(!SafeName::isSafe(name, &reason));
    QString error;
    QCOMPARE(FolderCopy::copyInto(source, m_folder, name, FolderCopy::Existing::Replace, &error),
             FolderCopy::Result::Failed);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(TestSupport::filesBelow(m_dir.path()), before);
}

QTEST_GUILESS_MAIN(TestLayoutDocument)
#include "tst_layoutdocument.moc"
