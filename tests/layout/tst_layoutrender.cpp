/*
 * Tests drawing of layout documents by building each one in a temporary layout folder, writing PNG
 * pictures beside it, drawing it with the renderer and checking single pixels or counts of
 * matching pixels in areas. init runs before every test function and gives each one a fresh
 * folder, a fresh 64 by 48 document and a fresh renderer pointed at that same folder. show then
 * makes one object visible at a rectangle, and the test sets whatever else the case needs. Helpers
 * fill pictures with one colour, count pixels, convert colours to the stored layout form and forge
 * a PNG header that declares a size but holds no pixels. Some tests also read the renderer's
 * picture cache through decodeCount, or compare whole images against notices painted the way the
 * renderer paints them.
 */
#include "layout/layoutattributes.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/render/canvasfonts.h"
#include "layout/render/layoutrenderer.h"
#include "testsupport.h"

#include <functional>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Slot indices into the document's objects; manyPicturesAreDecodedTogether uses image1Slot and the
// six slots after it as seven image objects.
constexpr int snapSlot = 0;
constexpr int textListSlot = 1;
constexpr int pictureListSlot = 2;
constexpr int image1Slot = 18;

// Screen pixels are compared with these exact values; moneyGreen is what the tests expect behind
// notices and on the canvas around the screen.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb green = qRgb(0, 255, 0);
const QRgb magenta = qRgb(255, 0, 255);
const QRgb moneyGreen = qRgb(192, 220, 192);

// 0x00BBGGRR, as layouts store colours.
int stored(QRgb rgb)
{
    // Red goes to the low byte and blue to the high one: magenta (255, 0, 255) gives 0xFF00FF,
    // green gives 0x00FF00 and blue (0, 0, 255) gives 0xFF0000.
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

// A PNG file whose header gives the picture's size, without pixels.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // Bitwise CRC-32 over a chunk's type and data, the check value every PNG chunk carries, so a
    // reader accepts the chunks and gets as far as the header.
    const auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFF;
        for (char byte : bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
        }
        return ~crc;
    };
    // Writes a value as four bytes, most significant first, the order PNG uses for lengths, sizes
    // and check values.
    const auto big = [](quint32 value) {
        const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    // A chunk is its data length, then the type name and the data, then the check value computed
    // over type and data together.
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray typed = QByteArray(type) + data;
        return big(quint32(data.size())) + typed + big(crc32(typed));
    };
    // The header declares width and height but the data chunk is empty, so a reader can learn the
    // picture's size from a file of a few dozen bytes and never decode pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR", big(width) + big(height) + QByteArray("\x08\x06\x00\x00\x00", 5)) +
           chunk("IDAT", QByteArray()) + chunk("IEND", QByteArray());
}

bool writePicture(const QString &path, const QImage &image)
{
    // The format is forced, so a name ending in .zor or .PNG still holds PNG bytes and only the
    // name differs between rows.
    return image.save(path, "PNG");
}

QImage filled(int width, int height, QRgb colour)
{
    // RGB32 keeps every pixel opaque, so pixel() returns values that compare equal to the qRgb
    // constants above.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// QRect::right() and bottom() are inclusive, so the loops visit exactly width times height pixels:
// QRect(0, 0, 64, 10) covers x 0 to 63 and y 0 to 9, 640 pixels in all.
int count(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &matches)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            found += matches(image.pixel(x, y)) ? 1 : 0;
    }
    return found;
}

int count(const QImage &image, const QRect &area, QRgb colour)
{
    return count(image, area, [colour](QRgb pixel) { return pixel == colour; });
}

// Text is drawn smoothed: its pixels are counted by what they are mostly.
bool bright(QRgb pixel)
{
    // With the dark backgrounds the text tests use, only pixels mostly covered by white text pass
    // this threshold; a pixel of (10, 10, 10) has a grey level of 10.
    return qGray(pixel) > 160;
}

} // namespace

class TestLayoutRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test function, and also before each data row, so no file, object setting
    // or cache entry survives from one case to the next.
    void init();
    void opacityPatternAndTransparentColour_data();
    void opacityPatternAndTransparentColour();
    void masks_data();
    void masks();
    void listSelectionRectangle_data();
    void listSelectionRectangle();
    void textListStopsBelowItsRectangle();
    void noticesStandInForPictures_data();
    void noticesStandInForPictures();
    void redrawShowsPictureChangedOnDisk();
    void manyPicturesAreDecodedTogether();
    void markerDrawnTwiceRestoresCanvas();
    void missingFaceFallsBack();
    void screenIsTheCanvasWithoutMarker();
    void numbersAtTheEndsOfIntDraw_data();
    void numbersAtTheEndsOfIntDraw();

private:
    // A file of the layout folder.
    QString path(const QString &name) const { return m_dir->filePath(QStringLiteral("layout/") + name); }
    // The layout screen of the document, drawn as the canvas draws it.
    QImage screen();
    // Returns a reference into m_document, which stays valid until the next init replaces the
    // document.
    TLayoutObject &show(int slot, int left, int top, int width, int height);

    // Held by pointer so that init can swap in a new folder, which removes the old one and
    // everything written into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LayoutDocument> m_document;
    // Replaced in init so that its picture cache, and with it decodeCount, starts from nothing in
    // each test.
    LayoutRenderer m_renderer;
};

void TestLayoutRender::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_document = std::make_unique<LayoutDocument>();
    // The layout folder is a folder of its own, so that a name can try to leave it.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("layout")));
    // An empty name gives the layout folder itself; path() always prefixes "layout/".
    m_document->setLayoutFolder(path(QString()));
    // A 64 by 48 screen unless a test sets another size; screen() draws at the document's
    // resolution.
    m_document->setResolutionX(64);
    m_document->setResolutionY(48);
    m_renderer = LayoutRenderer();
    // The document and the renderer each keep their own folder, and pictures are looked up in the
    // renderer's, so both must name the same place.
    m_renderer.setLayoutFolder(path(QString()));
}

QImage TestLayoutRender::screen()
{
    // The image is as large as the document's resolution, so the object coordinates given to show
    // are screen pixel coordinates.
    return m_renderer.screen(*m_document);
}

TLayoutObject &TestLayoutRender::show(int slot, int left, int top, int width, int height)
{
    // Only visibility and the rectangle change; every other attribute keeps what the document
    // already held for that slot.
    TLayoutObject &object = m_document->object(slot);
    object.visible = true;
    object.left = left;
    object.top = top;
    object.width = width;
    object.height = height;
    return object;
}

void TestLayoutRender::opacityPatternAndTransparentColour_data()
{
    // alpha is the object's opacity, useTransparentColor whether magenta is left out, and
    // storedAlphaAfter the alpha the object holds once drawn.
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("useTransparentColor");
    QTest::addColumn<int>("storedAlphaAfter");
    QTest::newRow("opaque") << 255 << true << 255;
    QTest::newRow("pattern in the colour") << 120 << false << 120;
    QTest::newRow("pattern left out") << 120 << true << 120;
    // Drawing raises a stored alpha of 0 to 1, and the expectation loop below applies the same
    // rule before choosing patterned pixels.
    QTest::newRow("alpha 0 is all colour, then 1") << 0 << false << 1;
}

void TestLayoutRender::opacityPatternAndTransparentColour()
{
    QFETCH(int, alpha);
    QFETCH(bool, useTransparentColor);
    QFETCH(int, storedAlphaAfter);
    // A white picture with a magenta column; magenta is the layout's transparent
    // colour. Drawn at its own size, each pixel lands on one screen pixel.
    QImage picture = filled(20, 16, white);
    for (int y = 0; y < 16; ++y)
        picture.setPixel(3, y, magenta);
    // The picture is 20 by 16 and the object below is too, so the picture is not scaled and
    // picture pixel (x, y) lands at screen pixel (10 + x, 5 + y).
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), picture));
    TLayoutObject &object = show(image1Slot, 10, 5, 20, 16);
    object.imagefilename = QStringLiteral("pic.png");
    object.alpha = alpha;
    object.transparentcolor = stored(magenta);
    object.usetransparentcolor = useTransparentColor;

    // The screen is black where nothing is drawn, which the expected colour below relies on.
    const QImage drawn = screen();
    const QRgb absent = useTransparentColor ? black : magenta; // the black screen shows through
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Opacity is drawn as a pattern of whole pixels, not by blending, so every pixel is
            // either the picture's white or the absent colour.
            const int a = std::max(alpha, 1);
            // A pixel is left out when a is 50 or less, or when (x * y) % a is under 50. With
            // alpha 120, pixel (5, 9) gives 45 and is left out while (7, 9) gives 63 and is drawn;
            // with alpha 0, a is 1 and every pixel is left out.
            const bool patterned = a < 255 && (a <= 50 || (x * y) % a < 50);
            // Column 3 is magenta in the picture, so it is treated like a patterned pixel: black
            // with the transparent colour in use, magenta without.
            const QRgb expected = patterned || x == 3 ? absent : white;
            QVERIFY2(drawn.pixel(10 + x, 5 + y) == expected,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // Checked after drawing, so the row with alpha 0 shows the object itself now holding 1.
    QCOMPARE(object.alpha, storedAlphaAfter);
}

void TestLayoutRender::masks_data()
{
    // whiteHalf and otherHalf are the colours expected under the mask's white and blue halves.
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("useTransparentColor");
    QTest::addColumn<QRgb>("whiteHalf");
    QTest::addColumn<QRgb>("otherHalf");
    // The mask's left half is white, its right half blue; the transparent colour is blue.
    QTest::newRow("image mask") << image1Slot << true << green << black;
    // Without the transparent colour, the blue half of the image mask is expected to show blue on
    // the screen instead of the black background.
    QTest::newRow("image mask, colour kept") << image1Slot << false << green << qRgb(0, 0, 255);
    QTest::newRow("selection mask") << pictureListSlot << true << green << black;
    // For the selection mask with the transparent colour off, the white half is expected to show
    // white instead of the green selection picture.
    QTest::newRow("selection mask, white opaque") << pictureListSlot << false << white << qRgb(0, 0, 255);
}

void TestLayoutRender::masks()
{
    QFETCH(int, slot);
    QFETCH(bool, useTransparentColor);
    QFETCH(QRgb, whiteHalf);
    QFETCH(QRgb, otherHalf);
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), filled(20, 20, green)));
    // Columns 0 and 1 are white, columns 2 and 3 blue; once the mask is stretched over the
    // 20-pixel object, x = 4 falls in the white half and x = 15 in the blue one.
    QImage mask = filled(4, 2, white);
    for (int y = 0; y < 2; ++y) {
        mask.setPixel(2, y, qRgb(0, 0, 255));
        mask.setPixel(3, y, qRgb(0, 0, 255));
    }
    QVERIFY(writePicture(path(QStringLiteral("mask.png")), mask));

    TLayoutObject &object = show(slot, 0, 0, 20, 20);
    // 0xFF0000 in the stored order, the same blue as the mask's right half.
    object.transparentcolor = stored(qRgb(0, 0, 255));
    object.usetransparentcolor = useTransparentColor;
    if (slot == image1Slot) {
        object.imagefilename = QStringLiteral("pic.png");
        object.imagemaskfilename = QStringLiteral("mask.png");
        object.useimagemask = true;
    } else {
        // A one-item picture list whose selection covers the item exactly.
        object.nbitems = 1;
        // A fixed selection sits on the item itself, so the green selection picture is expected
        // over the item's area of the list.
        object.fixselection = true;
        // The list item is a black picture, so wherever green shows it comes from the selection
        // picture.
        QVERIFY(writePicture(path(QStringLiteral("item.png")), filled(2, 2, black)));
        object.imagefilename = QStringLiteral("item.png");
        object.selectionfilename = QStringLiteral("pic.png");
        object.selectionmaskfilename = QStringLiteral("mask.png");
        object.useselectionmask = true;
    }
    const QImage drawn = screen();
    // Compared as QColor so that a failure prints readable colour values instead of raw integers.
    QCOMPARE(QColor(drawn.pixel(4, 10)), QColor(whiteHalf));
    QCOMPARE(QColor(drawn.pixel(15, 10)), QColor(otherHalf));
}

void TestLayoutRender::listSelectionRectangle_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("settings"); // attribute=value, as a layout line holds them
    QTest::addColumn<QRect>("selection");      // relative to the list's top-left corner

    // Turns the literal settings into a QStringList that the test prefixes with the slot name.
    const auto lines = [](std::initializer_list<const char *> items) {
        QStringList list;
        for (const char *item : items)
            list.append(QLatin1String(item));
        return list;
    };
    // The list is 100 by 200 at (20, 30).
    QTest::newRow("middle of five items")
        << textListSlot << lines({"nbitems=5", "font_sizey=40", "offset=0", "fixselection=0"})
        << QRect(0, 100, 100, 40);
    // Items are 30 + 10 = 40 apart, so item 2 starts at 80; less half of the 10-pixel space this
    // gives 75, and with the space included the selection is 40 tall.
    QTest::newRow("fixed, space included") << textListSlot
                                           << lines({"nbitems=5", "font_sizey=30", "offset=10",
                                                     "fixselection=-1", "selectionpos=2", "includeoffset=-1"})
                                           << QRect(0, 75, 100, 40);
    // Item 1 starts at 30 + 5 = 35; half the 5-pixel space is 2.5, rounded to even 2, giving a top
    // of 33 and a height of 35.
    QTest::newRow("half the space rounds to even")
        << textListSlot
        << lines({"nbitems=5", "font_sizey=30", "offset=5", "fixselection=-1", "selectionpos=1",
                  "includeoffset=-1"})
        << QRect(0, 33, 100, 35);
    // The dynamic offset gives item 1 a horizontal shift of 7, and the selection at position 1
    // moves with it to x = 7.
    QTest::newRow("follows its item's offset")
        << textListSlot
        << lines({"nbitems=3", "font_sizey=20", "fixselection=-1", "selectionpos=1", "dynamicoffset=0,7,0,"})
        << QRect(7, 20, 100, 20);
    // The selection moves 5 left and 3 down, its width grows by 10 to 110 and its height by 2 to
    // 22; with no selectionpos it stays on the first item.
    QTest::newRow("own shift and growth")
        << textListSlot
        << lines({"nbitems=3", "font_sizey=20", "fixselection=-1", "listhseloffset=-5", "listvseloffset=3",
                  "listrseloffset=10", "listbseloffset=2"})
        << QRect(-5, 3, 110, 22);
    QTest::newRow("free mode") << textListSlot
                               << lines({"nbitems=2", "listfreemode=-1", "selectionpos=1",
                                         "listitemspositions=0,0,10,10;30,40,50,20;"})
                               << QRect(10, 10, 50, 20);
    // Four items share the list's 200 pixels, so each is 50 tall and so is the selection.
    QTest::newRow("picture list: height shared by items")
        << pictureListSlot << lines({"nbitems=4", "fixselection=0"}) << QRect(0, 100, 100, 50);
}

void TestLayoutRender::listSelectionRectangle()
{
    QFETCH(int, slot);
    QFETCH(QStringList, settings);
    QFETCH(QRect, selection);
    // A screen large enough for the 100 by 200 list at (20, 30) to lie wholly on it.
    m_document->setResolutionX(200);
    m_document->setResolutionY(300);
    // The selection picture is plain green, so its drawn area is found by counting green pixels.
    QVERIFY(writePicture(path(QStringLiteral("sel.png")), filled(4, 4, green)));
    QStringList lines{QStringLiteral("LQX=0119990101")};
    // Each layout line is the slot's name, an underscore and attribute=value, as the loader reads
    // them.
    const QString name = QLatin1String(LayoutSlots::at(slot).name);
    for (const QString &setting :
         settings + QStringList{QStringLiteral("visible=-1"), QStringLiteral("left=20"),
                                QStringLiteral("top=30"), QStringLiteral("width=100"),
                                QStringLiteral("height=200"), QStringLiteral("selectionfilename=sel.png"),
                                QStringLiteral("font_color=0")})
        lines.append(name + QLatin1Char('_') + setting);
    QString error;
    // Going through a written file, loading and building makes the settings pass through the same
    // parsing as a saved layout.
    QVERIFY(LayoutFile::writeLines(path(QStringLiteral("layout.cfg")), lines, &error));
    QVERIFY(m_document->LoadLayout(path(QStringLiteral("layout.cfg")), &error));
    QVERIFY2(m_document->BuildObjectsFromLines(&error), qPrintable(error));
    // Set after building, so the list text is drawn with a face that does not exist; font_color=0
    // keeps that text black, so it never adds green pixels.
    m_document->object(slot).fontname = QStringLiteral("nosuchface");

    const QImage drawn = screen();
    // The expected rectangle was given relative to the list, which sits at (20, 30).
    const QRect expected = selection.translated(20, 30);
    // Every pixel of the rectangle must be green, not just most of them, so a selection one pixel
    // too small also fails.
    QCOMPARE(count(drawn, expected, green), expected.width() * expected.height());
    // Just outside each edge: no selection.
    for (const QPoint outside : {QPoint(expected.left() - 1, expected.center().y()),
                                 QPoint(expected.right() + 1, expected.center().y()),
                                 QPoint(expected.center().x(), expected.top() - 1),
                                 QPoint(expected.center().x(), expected.bottom() + 1)})
        QVERIFY2(drawn.pixel(outside) != green,
                 qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
}

void TestLayoutRender::textListStopsBelowItsRectangle()
{
    // A list only 25 pixels tall on a screen 100 tall, so anything drawn below it would land on
    // visible screen.
    TLayoutObject &list = show(textListSlot, 0, 0, 64, 25);
    m_document->setResolutionX(64);
    m_document->setResolutionY(100);
    // Background and selection are both (10, 10, 10), far below the brightness threshold, so only
    // the white list text counts as bright.
    QVERIFY(writePicture(path(QStringLiteral("back.png")), filled(4, 4, qRgb(10, 10, 10))));
    QVERIFY(writePicture(path(QStringLiteral("sel.png")), filled(4, 4, qRgb(10, 10, 10))));
    list.imagefilename = QStringLiteral("back.png");
    list.selectionfilename = QStringLiteral("sel.png");
    list.nbitems = 10;
    list.font_sizey = 10;
    // Items are 10 + 5 = 15 pixels apart: the first starts at 0, the second at 15 and is cut at
    // 25, the third at 30.
    list.offset = 5;
    list.font_color = stored(white);
    const QImage drawn = screen();
    // Items at 0 and 15 are drawn, the one at 30 lies below the list and is not;
    // the second is cut at the list's bottom.
    QVERIFY(count(drawn, QRect(0, 0, 64, 10), bright) > 0);
    QVERIFY(count(drawn, QRect(0, 15, 64, 10), bright) > 0);
    // Rows 25 to 99, everything below the list, must hold no bright pixel at all.
    QCOMPARE(count(drawn, QRect(0, 25, 64, 75), bright), 0);
}

void TestLayoutRender::noticesStandInForPictures_data()
{
    // picture is the name given to the object, files the files put in the layout folder, notice
    // the notice expected in its place.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("notice");
    // Both files differ in case from the requested back.png, and the row still expects the .zor
    // file beside it to be found.
    QTest::newRow("protected beside")
        << snapSlot << QStringLiteral("back.png")
        << QStringList{QStringLiteral("Back.PNG"), QStringLiteral("Back.zor")} << QStringLiteral("protected");
    QTest::newRow("protected name") << image1Slot << QStringLiteral("back.zor")
                                    << QStringList{QStringLiteral("back.zor")} << QStringLiteral("protected");
    // A name that contains .zor before its real extension is expected to count as protected.
    QTest::newRow("list item .zor") << pictureListSlot << QStringLiteral("item.zor.png")
                                    << QStringList{QStringLiteral("item.zor.png")}
                                    << QStringLiteral("protected");
    QTest::newRow("missing") << snapSlot << QStringLiteral("gone.png") << QStringList()
                             << QStringLiteral("missing");
    // An empty picture name gets the same notice as a file that does not exist.
    QTest::newRow("not defined") << image1Slot << QString() << QStringList() << QStringLiteral("missing");
    QTest::newRow("name leaving the folder")
        << image1Slot << QStringLiteral("../pic.png") << QStringList() << QStringLiteral("missing");
    QTest::newRow("not a picture") << image1Slot << QStringLiteral("text.png") << QStringList()
                                   << QStringLiteral("unreadable");
    // Only the forged header's declared size makes this file too large; it is a few dozen bytes on
    // disk.
    QTest::newRow("larger than pictures are decoded")
        << image1Slot << QStringLiteral("poster.png") << QStringList() << QStringLiteral("too large");
}

void TestLayoutRender::noticesStandInForPictures()
{
    QFETCH(int, slot);
    QFETCH(QString, picture);
    QFETCH(QStringList, files);
    QFETCH(QString, notice);
    for (const QString &file : std::as_const(files))
        QVERIFY(writePicture(path(file), filled(8, 8, green)));
    // A real picture just outside the layout folder, so "../pic.png" names an existing file and
    // the row shows that it is still reported missing.
    QVERIFY(writePicture(path(QStringLiteral("../pic.png")), filled(8, 8, green)));
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("text.png")), "not a picture"));
    // 40000 by 40000 as declared in the header; the file holds no pixel data.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("poster.png")), pngHeader(40000, 40000)));
    m_document->setResolutionX(400);
    m_document->setResolutionY(120);
    // The object covers the whole 400 by 120 screen, so the notice fills the image that is
    // compared below.
    TLayoutObject &object = show(slot, 0, 0, 400, 120);
    object.imagefilename = picture;
    // Gives the list slots one item, so their item picture is drawn, or replaced by a notice.
    object.nbitems = 1;
    object.selectionforeground = false; // the list item covers its selection

    const QImage drawn = screen();
    if (notice == QLatin1String("protected") || notice == QLatin1String("missing"))
        QCOMPARE(m_renderer.cache().decodeCount(), 0); // a protected picture is never opened
    // More than half of the screen is the notice's background.
    QVERIFY(count(drawn, QRect(0, 0, 400, 120), moneyGreen) > 400 * 120 / 2);
    QVERIFY(count(drawn, QRect(10, 0, 390, 100), white) > 50); // the text
    // No green pixel at all, so no picture written by this test was drawn.
    QCOMPARE(count(drawn, QRect(0, 0, 400, 120), green), 0);

    // The notice says which it is: the texts differ.
    QImage expected(400, 120, QImage::Format_RGB32);
    // The screen outside the notice is black, and the notice's rectangle covers it all but the
    // border.
    expected.fill(Qt::black);
    {
        // Painted as the renderer is expected to paint a notice, so that the whole-image QCOMPARE
        // below checks every pixel, text included.
        QPainter painter(&expected);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(moneyGreen));
        // With a one-pixel pen, drawRect(0, 0, 399, 119) outlines the full 400 by 120 area in
        // black and fills the inside with moneyGreen.
        painter.drawRect(0, 0, 399, 119);
        painter.setFont(CanvasFonts::pointFont(QString(), 12));
        painter.setPen(Qt::white);
        // The four notice builders are public on LayoutRenderer, so the expected text comes from
        // the same place the drawn text comes from.
        const QStringList lines =
            notice == QLatin1String("protected")   ? LayoutRenderer::protectedNotice()
            : notice == QLatin1String("missing")   ? LayoutRenderer::missingNotice(object.name)
            : notice == QLatin1String("too large") ? LayoutRenderer::tooLargeNotice(object.name, picture)
                                                   : LayoutRenderer::unreadableNotice(object.name, picture);
        // Lines start at x = 10 and are 20 pixels apart, each placed on its baseline one ascent
        // below its top.
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QPointF(10, 20 * i + painter.fontMetrics().ascent()), lines.at(i));
    }
    QCOMPARE(drawn, expected);
}

void TestLayoutRender::manyPicturesAreDecodedTogether()
{
    // Seven pictures, one a copy of another's name: each file is decoded once, on
    // the first redraw, and every object shows its own.
    const QRgb colours[] = {green,           magenta,           qRgb(200, 0, 0),
                            qRgb(0, 0, 200), qRgb(200, 200, 0), qRgb(0, 200, 200)};
    m_document->setResolutionX(80);
    // Objects are ten pixels apart along the top row, and the seventh uses pic0.png again because
    // of i % 6.
    for (int i = 0; i < 7; ++i) {
        TLayoutObject &object = show(image1Slot + i, 10 * i, 0, 8, 8);
        object.imagefilename = QStringLiteral("pic%1.png").arg(i % 6);
        // Only six files exist; the seventh object shares the first file.
        if (i < 6)
            QVERIFY(writePicture(path(object.imagefilename), filled(8, 8, colours[i])));
    }
    const QImage drawn = screen();
    // Six decodes for seven objects: the shared file is decoded once.
    QCOMPARE(m_renderer.cache().decodeCount(), 6);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(QColor(drawn.pixel(10 * i + 4, 4)), QColor(colours[i % 6]));
    // A second redraw with nothing changed on disk must decode nothing.
    screen();
    QCOMPARE(m_renderer.cache().decodeCount(), 6);
}

void TestLayoutRender::redrawShowsPictureChangedOnDisk()
{
    // An 8 by 8 object for an 8 by 8 picture, so (4, 4) lies inside it.
    TLayoutObject &object = show(image1Slot, 0, 0, 8, 8);
    object.imagefilename = QStringLiteral("pic.png");
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), filled(8, 8, green)));
    QCOMPARE(QColor(screen().pixel(4, 4)), QColor(green));
    QCOMPARE(QColor(screen().pixel(4, 4)), QColor(green));
    QCOMPARE(m_renderer.cache().decodeCount(), 1); // decoded once for both redraws

    // Same size, other colour, a later time: the next redraw shows it.
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), filled(8, 8, magenta)));
    // Opened read-write because setFileTime needs an open file.
    QFile file(path(QStringLiteral("pic.png")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A minute ahead, so the time differs from the first write even when both writes fall within
    // the file system's time resolution.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(QColor(screen().pixel(4, 4)), QColor(magenta));

    // With the file gone, the next redraw must show the missing notice instead of the cached green
    // picture.
    QVERIFY(QFile::remove(path(QStringLiteral("pic.png"))));
    QCOMPARE(QColor(screen().pixel(4, 4)), QColor(moneyGreen)); // the missing notice
}

void TestLayoutRender::markerDrawnTwiceRestoresCanvas()
{
    // The canvas image is 200 by 150, larger than the 120 by 100 screen, so RedrawDesign draws the
    // area around the screen too.
    m_document->setResolutionX(120);
    m_document->setResolutionY(100);
    QImage base(200, 150, QImage::Format_RGB32);
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), filled(8, 8, green)));
    TLayoutObject &object = show(image1Slot, 20, 10, 30, 40);
    object.imagefilename = QStringLiteral("pic.png");
    object.selected = true;
    // A selected object gets its marker drawn as part of the redraw.
    m_renderer.RedrawDesign(base, *m_document);
    // The marker inverts the pixels on the object's edges and corners.
    QCOMPARE(QColor(base.pixel(20, 30)), QColor(qRgb(255, 0, 255)));
    QCOMPARE(QColor(base.pixel(35, 30)), QColor(green)); // inside, untouched

    // Snapshot with the marker on, to compare against after the marker is drawn twice more.
    const QImage marked = base;
    QPainter painter(&base);
    // Drawing the marker over itself inverts the same pixels back, taking it off.
    LayoutRenderer::DrawMarker(painter, object);
    const QImage erased = base;
    // A second drawing puts it back, so the image must equal the snapshot exactly.
    LayoutRenderer::DrawMarker(painter, object);
    painter.end();
    QCOMPARE(base, marked);
    // With the marker taken off, the edge pixel shows the picture's green again.
    QCOMPARE(QColor(erased.pixel(20, 30)), QColor(green));

    object.selected = false;
    m_renderer.RedrawDesign(base, *m_document);
    // Taking the marker off by drawing it again must leave the very canvas a redraw with nothing
    // selected produces.
    QCOMPARE(base, erased);
}

void TestLayoutRender::missingFaceFallsBack()
{
    // A face name that is not installed maps to another face.
    const QString fallback = CanvasFonts::face(QStringLiteral("smallfont"));
    QVERIFY(fallback != QLatin1String("smallfont"));
    // Any unknown name is expected to map to that same fallback face.
    QCOMPARE(CanvasFonts::face(QStringLiteral("no face of this name")), fallback);
    // Relies on at least one font family being installed; an installed face is expected to map to
    // itself.
    const QString present = QFontDatabase::families().constFirst();
    QCOMPARE(CanvasFonts::face(present), present);

    // A click zone's label is written in that face on its yellow strip.
    show(11, 0, 0, 64, 48);
    const QImage drawn = screen();
    // Reddish text pixels: high red, low green; more than five of them in the top 12 rows.
    QVERIFY(count(drawn, QRect(0, 0, 64, 12),
                  [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 120; }) > 5);
    // More than 20 pure yellow pixels in the same rows, the strip behind the label.
    QVERIFY(count(drawn, QRect(0, 0, 64, 12), qRgb(255, 255, 0)) > 20);
}

void TestLayoutRender::screenIsTheCanvasWithoutMarker()
{
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), filled(8, 8, green)));
    TLayoutObject &object = show(image1Slot, 5, 5, 20, 20);
    object.imagefilename = QStringLiteral("pic.png");
    object.selected = true;
    // The same canvas size twice, once drawn with the marker and once without.
    QImage base(120, 100, QImage::Format_RGB32);
    m_renderer.RedrawDesign(base, *m_document);
    object.selected = false;
    QImage unmarked(120, 100, QImage::Format_RGB32);
    m_renderer.RedrawDesign(unmarked, *m_document);
    // The marker must change some pixels, otherwise the comparison below would prove nothing.
    QVERIFY(base != unmarked);
    // The screen is the top-left 64 by 48 of the canvas drawn without marker, at the document's
    // default resolution from init.
    QCOMPARE(screen(), unmarked.copy(0, 0, 64, 48));
    // Around the screen: its shadow and the canvas colour.
    QCOMPARE(QColor(base.pixel(70, 55)), QColor(92, 128, 92));
    QCOMPARE(QColor(base.pixel(110, 90)), QColor(moneyGreen));
}

void TestLayoutRender::numbersAtTheEndsOfIntDraw_data()
{
    QTest::addColumn<QString>("number");
    // The lowest and highest 32-bit int values, and zero as the plain case.
    QTest::newRow("lowest") << QStringLiteral("-2147483648");
    QTest::newRow("highest") << QStringLiteral("2147483647");
    QTest::newRow("zero") << QStringLiteral("0");
}

void TestLayoutRender::numbersAtTheEndsOfIntDraw()
{
    // Every number of every kind of object at once, as a damaged or hostile file
    // holds them: the layout opens and draws, whole and thumbnail, without one sum
    // leaving 32 bits (the sanitizer build stops at the first that would).
    QFETCH(QString, number);
    // A header line, then for every slot: visible, and every integer and colour attribute set to
    // the row's number.
    QStringList lines{LayoutFile::tagLine()};
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const QString name = QLatin1String(LayoutSlots::at(slot).name);
        lines.append(name + QStringLiteral("_visible=-1"));
        for (const LayoutAttribute &attribute : LayoutAttributes::all()) {
            if (attribute.type == AttributeType::Int || attribute.type == AttributeType::Colour)
                lines.append(name + QLatin1Char('_') + QLatin1String(attribute.key) + QLatin1Char('=') +
                             number);
        }
        // These switches turn on the fixed selection, included spacing, per-item fonts and
        // per-item alpha, so those code paths also run with extreme values.
        for (const char *line : {"_fixselection=-1", "_includeoffset=-1", "_listfontdef=-1",
                                 "_listalphadef=-1", "_imagefilename=pic.png", "_selectionfilename=pic.png"})
            lines.append(name + QLatin1String(line));
        const QString n = number;
        // Every numeric field of the list texts holds the number as well, within their own
        // formats.
        lines.append(name + QStringLiteral("_dynamicoffset=%1,%1,").arg(n));
        lines.append(name + QStringLiteral("_listfontdefinitions=%1,%1,%1,arial;%1,%1,%1,x;").arg(n));
        lines.append(name + QStringLiteral("_listalphadefinitions=%1,%1;%1,0;").arg(n));
    }
    // A real picture for every image and selection name, so the drawing goes past the missing
    // notice and into picture placement.
    QVERIFY(writePicture(path(QStringLiteral("pic.png")), filled(8, 8, green)));
    m_document->takeLoadedLines(lines, 2);
    QString error;
    // Building must succeed for every row, even with every value at an end of the int range.
    QVERIFY2(m_document->BuildObjectsFromLines(&error), qPrintable(error));
    // Set after building, so the drawn screen is 64 by 48 whatever the lines set.
    m_document->setResolutionX(64);
    m_document->setResolutionY(48);
    // The free-mode row: every item rectangle at the ends too.
    for (int slot : {textListSlot, pictureListSlot}) {
        TLayoutObject &list = m_document->object(slot);
        list.listitemspositions = QStringLiteral("%1,%1,%1,%1;").arg(number);
        // The positions text must parse, so that free mode below has item rectangles at the ends
        // too.
        QVERIFY(list.ParseListItemsPositions());
    }
    // The whole screen is drawn once before the thumbnails and once more for each list in free
    // mode.
    screen();
    QImage thumbnail(50, 50, QImage::Format_RGB32);
    QPainter painter(&thumbnail);
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        // Each object is drawn scaled into a 50 by 50 rectangle, and its marker drawn as well, so
        // the thumbnail and marker sums meet the same extreme values.
        m_renderer.DrawInRect(painter, m_document->object(slot), QRect(0, 0, 50, 50));
        LayoutRenderer::DrawMarker(painter, m_document->object(slot));
    }
    // Free mode is switched on only now, so the screen above was drawn with the regular list
    // layout first.
    for (int slot : {textListSlot, pictureListSlot}) {
        m_document->object(slot).listfreemode = true;
        screen();
    }
    // At either end of the range the document records values it had to bound; at zero it records
    // none.
    QCOMPARE(m_document->boundedValues().isEmpty(), number == QLatin1String("0"));
}

// A full application object is created, since the tests paint text and use the font database.
QTEST_MAIN(TestLayoutRender)
#include "tst_layoutrender.moc"
