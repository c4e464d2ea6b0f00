/*
 * Drives the layout editor's main window through its controls as a user would, then checks the
 * document, the canvas pixels and the texts of any questions. Each test gets a fresh temporary
 * front-end folder with a copy of the demo layout and a start-up configuration pointing at it, and
 * a new window over that folder. Message boxes, questions, file dialogs and colour choosers answer
 * by themselves from answers the test queues beforehand, and they record what they showed. Modal
 * dialogs are driven by static test drivers that a test sets before clicking and cleanup clears.
 * Many checks compare the canvas with a fresh full redraw by LayoutRenderer, so the window's
 * partial redraws must match it pixel for pixel.
 */
#include "common/ui/choicequestion.h"
#include "common/ui/colorchooser.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/layoutslots.h"
#include "layout/recentlayouts.h"
#include "layout/render/layoutrenderer.h"
#include "layout/ui/designcanvas.h"
#include "layout/ui/helpbox.h"
#include "layout/ui/layoutmain.h"
#include "layout/ui/newlayout.h"
#include "layout/ui/palettedlg.h"
#include "layout/ui/propertiesdlg.h"
#include "testsupport.h"

#include <functional>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Slot numbers in LayoutSlots order; elsewhere object(11) serves as click zone 1 and
// ObjectMenuClick(25) as a scroll text.
constexpr int snapSlot = 0;
constexpr int textListSlot = 1;
constexpr int pictureListSlot = 2;
constexpr int marqueeSlot = 3;
constexpr int backgroundSlot = 10;
constexpr int image1Slot = 18;

// Builds a QStringList from UTF-8 literals so that expected rows can be written inline.
QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

} // namespace

// Every private slot is a test, and each _data slot feeds rows to the test of the same name. init
// builds the window anew for every test, so no state passes between tests except the settings and
// the static answer queues, which init and cleanup reset.
class TestEditorMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithNothingOpen();
    void newLayout();
    void newLayoutRefusals_data();
    void newLayoutRefusals();
    void loadShowsTheLayout();
    void loadThatFailsKeepsTheOpenLayout();
    void duplicateLayersTakeNextRows();
    void showHideAndListExclusion();
    void selectByList();
    void selectByCanvasAndDrag_data();
    void selectByCanvasAndDrag();
    void pressSelectsTheObjectOnTop();
    void layerButtons();
    void defineImage();
    void defineImageRefusesNameOutsideWindows1252();
    void pictureOfANameTheFolderHas_data();
    void pictureOfANameTheFolderHas();
    void saveAndCleanAndSave();
    void propertiesDialog();
    void propertiesTypedAndNotApplied_data();
    void propertiesTypedAndNotApplied();
    void soundButtons();
    void previewWithoutFrontEnd();
    void helpShowsOneText();
    void objectListRows();
    void askBeforeLosingChanges_data();
    void askBeforeLosingChanges();
    void noQuestionOnceChangesAreUndone();
    void twoWindowsSaveOneLayout_data();
    void twoWindowsSaveOneLayout();
    void statusBarShowsPathAndModifiedMark();
    void editMenuNamesTheStep();
    void undoAndRedoDrawAsAFullRedraw_data();
    void undoAndRedoDrawAsAFullRedraw();
    void keysOfAnEditor_data();
    void keysOfAnEditor();
    void arrowsNudgeTheSelectedObject();
    void deleteHidesTheSelectedObject();
    void recentLayouts();
    void opensTheStartupLayout();
    void loadRefusesALayoutItCannotDraw();
    void listAndCanvasFollowTheLayout();
    void newLayoutDialogOpensCentred();
    void toolsWindowStartsBeside_data();
    void toolsWindowStartsBeside();
    void toolsWindowShowsEveryTab();

private:
    // Finds a child of the window by its object name. qFatal ends the whole run on a wrong name,
    // rather than letting a test dereference null.
    template <typename T> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QAction *action(const char *name) const { return control<QAction>(name); }
    // Each object's item in the Objects menu is named after its LayoutSlots name followed by
    // "Item"; for example, a slot named image1 gives image1Item.
    QAction *objectItem(int slot) const
    {
        return control<QAction>((QByteArray(LayoutSlots::at(slot).name) + "Item").constData());
    }
    QListWidget *objectList() const { return control<QListWidget>("ListObjects"); }
    // Matches TEMPLATEDIR in the mame.cfg that init writes, so the start-up configuration leads
    // here.
    QString layoutFolder() const { return m_temp->filePath(QStringLiteral("TEMPLATE/Arcade")); }
    QString layoutFile() const { return layoutFolder() + QStringLiteral("/layout.cfg"); }
    void load(const QString &path);
    void makeNew(const QString &folder, const QString &x = QStringLiteral("640"),
                 const QString &y = QStringLiteral("480"));
    LayoutDocument &document() const { return m_window->document(); }
    // Reads the canvas's own image, not the screen, so no repaint is needed before a pixel check.
    QRgb canvasPixel(int x, int y) const { return m_window->canvas()->image().pixel(x, y); }
    // The canvas as a redraw of the whole layout shows it.
    QImage fullRedraw() const;

    // Declared before m_window, so even without cleanup the window would be destroyed before the
    // folder it works in.
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<TEditorMain> m_window;
};

void TestEditorMain::initTestCase()
{
    // The recent layouts go to a settings file of the tests, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void TestEditorMain::init()
{
    // The recent layouts live in these settings, and init clears them, so a list left by one test
    // never shows in the next.
    QSettings(QStringLiteral("Zorbit"), QStringLiteral("Scenewright")).clear();
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // A small front-end folder: the start-up configuration names the demo layout.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade"), layoutFolder()));
    // config.zorbit names mame.cfg, which gives the layout folder as a relative path with a
    // backslash and CRLF line ends; startsWithNothingOpen checks that it resolves to
    // layoutFolder().
    QVERIFY(TestSupport::writeBytes(m_temp->filePath(QStringLiteral("config.zorbit")),
                                    "ConfigName=mame.cfg\r\n"));
    QVERIFY(TestSupport::writeBytes(m_temp->filePath(QStringLiteral("mame.cfg")),
                                    "TEMPLATEDIR=TEMPLATE\\Arcade\r\n"));

    // From here on, nothing blocks on a real dialog. Clearing the shown texts lets each test count
    // only what it caused itself.
    MessageBox::setAutoAnswer(true);
    MessageBox::clearShownTexts();
    ChoiceQuestion::setAutoAnswer(true);
    ChoiceQuestion::clearShownTexts();
    FileDialog::setAutoAnswer(true);
    ColorChooser::setAutoAnswer(true);
    // Shown, so that the checks on visibility, focus and geometry apply to a real window.
    m_window = std::make_unique<TEditorMain>(m_temp->path());
    m_window->show();
}

void TestEditorMain::cleanup()
{
    m_window.reset(); // a window destroyed does not ask
    // The drivers are static and may capture a finished test's locals by reference, so they must
    // not outlive that test.
    TNewLayoutDlg::setTestDriver(nullptr);
    TPropertyDlg::setTestDriver(nullptr);
    THelpBox::setTestDriver(nullptr);
}

void TestEditorMain::load(const QString &path)
{
    // The path is queued for the next file dialog; triggering Load1 then goes through the same
    // path as the menu.
    FileDialog::setNextPath(path);
    action("Load1")->trigger();
}

void TestEditorMain::makeNew(const QString &folder, const QString &x, const QString &y)
{
    // Runs when the New Layout dialog opens: Browse takes the queued folder, the resolution is
    // typed as text, so that non-numbers can be tried, and OK is clicked.
    TNewLayoutDlg::setTestDriver([folder, x, y](TNewLayoutDlg &dialog) {
        FileDialog::setNextPath(folder);
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonBrowse"))->click();
        dialog.findChild<QLineEdit *>(QStringLiteral("EditResoX"))->setText(x);
        dialog.findChild<QLineEdit *>(QStringLiteral("EditResoY"))->setText(y);
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonOk"))->click();
    });
    control<QToolButton>("btNew")->click();
}

void TestEditorMain::startsWithNothingOpen()
{
    // Nothing is open at start: only New and Load are enabled, and the Tools window shows that no
    // object is selected.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbit Front End / Layout Editor v0.19.1"));
    QCOMPARE(m_window->size(), QSize(933, 751));
    QCOMPARE(m_window->palette()->windowTitle(), QStringLiteral("No Object Selected."));
    QVERIFY(m_window->palette()->isVisible());

    const struct
    {
        const char *button;
        const char *hint;
        bool enabled;
    } buttons[] = {
        {"btNew", "New Layout", true},
        {"btLoad", "Load Layout", true},
        {"btSave", "Save Layout", false},
        {"btProperties", "Layout properties", false},
        {"btImage", "Define Image", false},
        {"btImageSelection", "Define selection image", false},
        {"btImageMissing", "Define Missing Image", false},
        {"BtIncLayer", "Increase Layer", false},
        {"BtDecLayer", "Decrease Layer", false},
        {"btShow", "Show/Hide", false},
    };
    for (const auto &button : buttons) {
        QToolButton *found = control<QToolButton>(button.button);
        QCOMPARE(found->toolTip(), QLatin1String(button.hint));
        QCOMPARE(found->isEnabled(), button.enabled);
    }
    QVERIFY(!objectList()->isEnabled());
    // The list always holds its 39 rows, disabled and showing [UNDEF] while no layout is open.
    QCOMPARE(objectList()->count(), 39);
    QCOMPARE(objectList()->item(0)->text(), QStringLiteral("[UNDEF]"));
    for (const char *menu : {"MenuObjects", "MenuImages", "MenuView"})
        QVERIFY(!control<QMenu>(menu)->isEnabled());
    for (const char *item :
         {"Save1", "CleanandSave1", "Properties1", "StopEdition1", "SaveTrajectory1", "Cancel1"})
        QVERIFY(!action(item)->isEnabled());
    QCOMPARE(control<QLabel>("LabelXY")->text(), QStringLiteral("( x , y )"));
    // Tab 1 of PageControl1 is the Script tab, hidden at start.
    QVERIFY(!control<QTabWidget>("PageControl1")->isTabVisible(1)); // the Script tab

    // The first Load looks in the layout folder of the start-up configuration.
    action("Load1")->trigger();
    // No path is queued, so the dialog only records where it would start. canonicalPath resolves
    // symbolic links in the temporary path before the two folders are compared.
    QCOMPARE(QDir(FileDialog::lastProposed()).canonicalPath(), QDir(layoutFolder()).canonicalPath());
}

void TestEditorMain::newLayout()
{
    const QString folder = m_temp->filePath(QStringLiteral("Fresh"));
    QVERIFY(QDir().mkpath(folder));
    // A 1920 by 1080 layout against a canvas that is 1600 by 1200 otherwise: the width becomes
    // 1920 + 30 = 1950, while 1080 + 30 = 1110 is still under 1200, so the height stays.
    makeNew(folder, QStringLiteral("1920"), QStringLiteral("1080"));

    QVERIFY(m_window->layoutOpen());
    QCOMPARE(document().layoutFolder(), folder);
    QCOMPARE(document().resolutionX(), 1920);
    // Wider than the canvas: the canvas grows to hold it, its height stays.
    QCOMPARE(m_window->canvas()->image().size(), QSize(1950, 1200));
    // A new layout hides every object and puts it on the layer equal to its slot, with left at 20
    // times the slot, so slot 3 starts at x 60; the background keeps its own left.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const TLayoutObject &object = document().object(slot);
        QVERIFY(!object.visible);
        QVERIFY(!objectItem(slot)->isChecked());
        QCOMPARE(object.layer, slot);
        if (slot != backgroundSlot)
            QCOMPARE(object.left, 20 * slot);
    }
    QCOMPARE(document().object(backgroundSlot).width, 640);
    QVERIFY(!document().object(snapSlot).dynamik);
    QVERIFY(document().object(marqueeSlot).dynamik);
    QVERIFY(document().object(textListSlot).hasSelection);
    for (const char *item : {"Save1", "CleanandSave1", "Properties1"})
        QVERIFY(action(item)->isEnabled());
    QVERIFY(objectList()->isEnabled());
    // Define Image waits for a selected object, so it stays disabled after New.
    QVERIFY(!control<QToolButton>("btImage")->isEnabled());

    // The first click on an item shows its object.
    objectItem(image1Slot)->trigger();
    QVERIFY(document().object(image1Slot).visible);
    QVERIFY(objectItem(image1Slot)->isChecked());
    QCOMPARE(m_window->currentObject(), &document().object(image1Slot));
    QCOMPARE(m_window->palette()->windowTitle(), QStringLiteral("Properties for : image1"));
}

void TestEditorMain::newLayoutRefusals_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("resolutionX");
    QTest::addColumn<QString>("message");
    // The rows type only X; Y stays at 480. "/tmp/x" is never created, because the resolution is
    // refused before the folder matters.
    QTest::newRow("no folder") << QString() << QStringLiteral("640")
                               << QStringLiteral(
                                      "Invalid Layout folder, you must specify a folder to store the layout");
    QTest::newRow("resolution not a number") << QStringLiteral("/tmp/x") << QStringLiteral("6a0")
                                             << QStringLiteral("\"6a0\" is not a valid whole number.");
    QTest::newRow("resolution too large")
        << QStringLiteral("/tmp/x") << QStringLiteral("100000")
        << QStringLiteral("A resolution of 100000 pixels cannot be drawn: give a value from 1 to 16384.");
}

void TestEditorMain::newLayoutRefusals()
{
    QFETCH(QString, folder);
    QFETCH(QString, resolutionX);
    QFETCH(QString, message);
    // A layout is open first, so the test can show that a refused New leaves it untouched.
    load(layoutFile());
    const QStringList before = document().objectList();
    makeNew(folder, resolutionX);
    // value(0) gives an empty string when nothing was shown, so a missing message fails the
    // comparison without crashing.
    QCOMPARE(MessageBox::shownTexts().value(0), message);
    // Nothing changes: the open layout stays, in its folder.
    QCOMPARE(document().layoutFolder(), layoutFolder());
    QCOMPARE(document().objectList(), before);
    QCOMPARE(document().resolutionX(), 640);
    QVERIFY(document().object(textListSlot).visible);
}

void TestEditorMain::loadShowsTheLayout()
{
    load(layoutFile());
    QVERIFY(m_window->layoutOpen());
    QCOMPARE(document().layoutFolder(), layoutFolder());
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(control<QListWidget>("ListBox1")->count(), 2891);
    for (const char *menu : {"MenuObjects", "MenuImages", "MenuView"})
        QVERIFY(control<QMenu>(menu)->isEnabled());
    for (const char *button : {"btSave", "btProperties", "BtIncLayer", "BtDecLayer", "btShow"})
        QVERIFY(control<QToolButton>(button)->isEnabled());
    for (const char *button : {"btImage", "btImageSelection", "btImageMissing"})
        QVERIFY(!control<QToolButton>(button)->isEnabled());
    QVERIFY(objectItem(textListSlot)->isChecked());
    QVERIFY(!objectItem(pictureListSlot)->isChecked());
    // The list row at an object's layer shows that object's name, so the row index and the layer
    // agree.
    QCOMPARE(objectList()->item(document().object(textListSlot).layer)->text(), QStringLiteral("listtxt"));
    // The layout is drawn: its background at the screen's corner, the canvas around.
    QVERIFY(canvasPixel(1, 470) != qRgb(0, 0, 0));
    QCOMPARE(QColor(canvasPixel(1599, 1199)), QColor(192, 220, 192));
}

void TestEditorMain::loadThatFailsKeepsTheOpenLayout()
{
    load(layoutFile());
    const QString broken = m_temp->filePath(QStringLiteral("Broken"));
    QVERIFY(QDir().mkpath(broken));
    QString error;
    // A file with the tag line and snap_top set to a non-number; the load fails and the message
    // names the key and the value it refused.
    QVERIFY(LayoutFile::writeLines(
        broken + QStringLiteral("/layout.cfg"),
        {LayoutFile::tagLine(), QStringLiteral("snap_visible=-1"), QStringLiteral("snap_top=high")}, &error));
    load(broken + QStringLiteral("/layout.cfg"));
    QVERIFY2(MessageBox::shownTexts().value(0).contains(QLatin1String("snap_top: \"high\"")),
             qPrintable(MessageBox::shownTexts().value(0)));
    QCOMPARE(document().layoutFolder(), layoutFolder());
    QVERIFY(document().object(textListSlot).visible);

    // A Save now writes the open layout to its own folder; the broken file stays.
    const QByteArray brokenBytes = TestSupport::readBytes(broken + QStringLiteral("/layout.cfg"));
    // After the failed load, Save writes the layout that is still open. The result equal to the
    // demo file shows that loading and saving an unchanged layout gives the same bytes.
    action("Save1")->trigger();
    QCOMPARE(TestSupport::readBytes(broken + QStringLiteral("/layout.cfg")), brokenBytes);
    QCOMPARE(TestSupport::readBytes(layoutFile()),
             TestSupport::readBytes(QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade/layout.cfg")));
}

void TestEditorMain::duplicateLayersTakeNextRows()
{
    QString error;
    // A layout file that sets only image5's layer; every other object takes the defaults, which
    // put image3 on layer 20 as well.
    QVERIFY(LayoutFile::writeLines(layoutFile(), {LayoutFile::tagLine(), QStringLiteral("image5_layer=20")},
                                   &error));
    load(layoutFile());
    // Layer 20 twice: Picture 3 (first in slot order) keeps row 20, Picture 5 takes
    // the next free row, and Picture 4 the one after.
    QStringList rows;
    for (int row = 19; row < 24; ++row)
        rows.append(objectList()->item(row)->text());
    QCOMPARE(rows, texts({"image2", "image3", "image5", "image4", "image6"}));
    // image1Slot + 4 is Picture 5, moved from layer 20 to row 21.
    QCOMPARE(document().object(image1Slot + 4).layer, 21);
}

void TestEditorMain::showHideAndListExclusion()
{
    load(layoutFile());
    QVERIFY(document().object(textListSlot).visible);
    // The text list and the picture list exclude each other: hiding one shows the other, and the
    // menu checks follow.
    objectItem(textListSlot)->trigger(); // hide the text list: the picture list shows
    QVERIFY(!document().object(textListSlot).visible);
    QVERIFY(document().object(pictureListSlot).visible);
    QVERIFY(objectItem(pictureListSlot)->isChecked());
    objectItem(pictureListSlot)->trigger(); // and back
    QVERIFY(document().object(textListSlot).visible);
    QVERIFY(!objectItem(pictureListSlot)->isChecked());

    // Show/Hide works on the selected row, as the menu item does.
    const int row = document().object(snapSlot).layer;
    // btShow acts on the current row of the list, not on a slot the test passes in.
    objectList()->setCurrentRow(row);
    control<QToolButton>("btShow")->click();
    QVERIFY(!document().object(snapSlot).visible);
    QVERIFY(!objectItem(snapSlot)->isChecked());
    // A double click on the row does the same: press, release, double click, release.
    const QPoint centre = objectList()->visualItemRect(objectList()->item(row)).center();
    QTest::mouseClick(objectList()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(objectList()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(objectList()->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(document().object(snapSlot).visible);
}

void TestEditorMain::selectByList()
{
    load(layoutFile());
    const int row = document().object(marqueeSlot).layer;
    objectList()->setCurrentRow(row);
    QCOMPARE(m_window->currentObject(), &document().object(marqueeSlot));
    QVERIFY(document().object(marqueeSlot).selected);
    QCOMPARE(m_window->palette()->windowTitle(), QStringLiteral("Properties for : marquee"));
    // The Tools window fills its fields from the selected object, for example EditX with its left.
    QCOMPARE(control<QLineEdit>("EditX")->text(), QString::number(document().object(marqueeSlot).left));
    // The marquee is per game: only its "Missing Object" picture can be defined.
    QVERIFY(!control<QToolButton>("btImage")->isEnabled());
    QVERIFY(control<QToolButton>("btImageMissing")->isEnabled());
    // Its marker inverts the canvas on its left edge.
    TLayoutObject &marquee = document().object(marqueeSlot);
    // A point on the marquee's left edge halfway down, where the selection marker is drawn.
    const QPoint edge(marquee.left, marquee.top + marquee.height / 2);
    LayoutRenderer renderer;
    renderer.setLayoutFolder(layoutFolder());
    QImage unmarked(m_window->canvas()->image().size(), QImage::Format_RGB32);
    // The reference is drawn with the flag cleared, and the flag is then set back, so the document
    // is unchanged for the checks after it.
    marquee.selected = false;
    renderer.RedrawDesign(unmarked, document());
    marquee.selected = true;
    // The marker inverts red, green and blue; the XOR with 0x00FFFFFF leaves the alpha byte alone.
    QCOMPARE(QColor(canvasPixel(edge.x(), edge.y())), QColor(unmarked.pixel(edge) ^ 0x00FFFFFF));

    // The same row again does nothing, even with its object hidden meanwhile.
    document().object(marqueeSlot).visible = false;
    // The slot is called directly, because setting the same current row again emits no change.
    m_window->ListObjectsClick(row);
    QCOMPARE(m_window->currentObject(), &document().object(marqueeSlot));

    // A row without a visible object: nothing is current.
    const int hiddenRow = document().object(image1Slot + 3).layer;
    objectList()->setCurrentRow(hiddenRow);
    QCOMPARE(m_window->currentObject(), nullptr);
    QVERIFY(!document().object(marqueeSlot).selected);
    QCOMPARE(m_window->palette()->windowTitle(), QStringLiteral("No Object Selected."));
    QVERIFY(!m_window->palette()->tabs()->isVisible());
    QVERIFY(!control<QToolButton>("btImageMissing")->isEnabled());
}

void TestEditorMain::selectByCanvasAndDrag_data()
{
    QTest::addColumn<QPoint>("grab");   // from the object's top-left corner
    QTest::addColumn<QPoint>("moveTo"); // canvas point
    QTest::addColumn<QRect>("after");
    // The snap of the demo is at (30, 64), 280 by 210.
    QTest::newRow("move") << QPoint(100, 100) << QPoint(200, 150) << QRect(100, 50, 280, 210);
    // Resize: the press near the bottom-right border, then the move to (400, 300), gives width 400
    // - 30 = 370 and height 300 - 64 = 236.
    QTest::newRow("resize from the border")
        << QPoint(278, 208) << QPoint(400, 300) << QRect(30, 64, 370, 236);
    // The press near the top-left border, then the move past the corner to (1, 1), leaves the
    // position and stops the size at 5 by 5.
    QTest::newRow("resize never below 5") << QPoint(2, 2) << QPoint(1, 1) << QRect(30, 64, 5, 5);
}

void TestEditorMain::selectByCanvasAndDrag()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, moveTo);
    QFETCH(QRect, after);
    load(layoutFile());
    TLayoutObject &snap = document().object(snapSlot);
    QCOMPARE(QRect(snap.left, snap.top, snap.width, snap.height), QRect(30, 64, 280, 210));
    objectList()->setCurrentRow(snap.layer);
    DesignCanvas *canvas = m_window->canvas();
    // Converts the grab offset into canvas coordinates.
    const QPoint start = QPoint(snap.left, snap.top) + grab;
    const QImage before = canvas->image();

    QTest::mousePress(canvas, Qt::LeftButton, {}, start);
    QTest::mouseMove(canvas, moveTo);
    // The object changes on the move, before the release, and the fields of the Tools window
    // follow it.
    QCOMPARE(QRect(snap.left, snap.top, snap.width, snap.height), after);
    QCOMPARE(control<QLabel>("LabelXY")->text(),
             QStringLiteral("( %1 , %2 )").arg(moveTo.x()).arg(moveTo.y()));
    QCOMPARE(control<QLineEdit>("EditX")->text(), QString::number(after.left()));
    QCOMPARE(control<QLineEdit>("EditH")->text(), QString::number(after.height()));
    // During the drag only the marker moves: the picture is still where it was.
    QCOMPARE(canvas->image().pixel(170, 170), before.pixel(170, 170));

    QTest::mouseRelease(canvas, Qt::LeftButton, {}, moveTo);
    LayoutRenderer renderer;
    renderer.setLayoutFolder(layoutFolder());
    QImage expected(canvas->image().size(), QImage::Format_RGB32);
    renderer.RedrawDesign(expected, document());
    // Only on release is the canvas redrawn, and it must then equal a full redraw.
    QCOMPARE(canvas->image(), expected);
}

void TestEditorMain::pressSelectsTheObjectOnTop()
{
    load(layoutFile());
    DesignCanvas *canvas = m_window->canvas();
    // The snap lies over the background; click zone 1 over the text list.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(m_window->currentObject(), &document().object(snapSlot));
    // A click on the canvas selects the list row too.
    QCOMPARE(objectList()->currentRow(), document().object(snapSlot).layer);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(400, 200));
    // Click zone 1 is on top at (400, 200), above the text list.
    QCOMPARE(m_window->currentObject(), &document().object(11));
    QCOMPARE(m_window->palette()->windowTitle(), QStringLiteral("Properties for : clickzone1"));
    // Outside every object the selection stays.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(1000, 1000));
    QCOMPARE(m_window->currentObject(), &document().object(11));

    // Press on an object and drag at once.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 320));
    QCOMPARE(m_window->currentObject(), &document().object(marqueeSlot));
    QTest::mouseMove(canvas, QPoint(110, 330));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(110, 330));
    // The 10 by 10 drag moves the marquee by just that, so these values mean it began at (30,
    // 290).
    QCOMPARE(document().object(marqueeSlot).left, 40);
    QCOMPARE(document().object(marqueeSlot).top, 300);
}

void TestEditorMain::layerButtons()
{
    load(layoutFile());
    const int row = document().object(marqueeSlot).layer;
    objectList()->setCurrentRow(row);
    const QString below = objectList()->item(row + 1)->text();
    // Increase Layer moves the object one row down; the object that was there moves up, and the
    // current row follows the selected object.
    control<QToolButton>("BtIncLayer")->click();
    QCOMPARE(document().object(marqueeSlot).layer, row + 1);
    QCOMPARE(objectList()->item(row)->text(), below);
    QCOMPARE(objectList()->currentRow(), row + 1);
    control<QToolButton>("BtDecLayer")->click();
    // Two Decrease clicks from row + 1 leave the object one row above where it began.
    control<QToolButton>("BtDecLayer")->click();
    QCOMPARE(document().object(marqueeSlot).layer, row - 1);

    // At either end of the list nothing moves.
    objectList()->setCurrentRow(38);
    const QStringList rows = document().objectList();
    control<QToolButton>("BtIncLayer")->click();
    objectList()->setCurrentRow(0);
    control<QToolButton>("BtDecLayer")->click();
    QCOMPARE(document().objectList(), rows);
    // The layers stay a permutation: after the moves, no two slots share a layer.
    QStringList layers;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        layers.append(QString::number(document().object(slot).layer));
    layers.removeDuplicates();
    QCOMPARE(layers.size(), LayoutSlots::Count);
}

void TestEditorMain::defineImage()
{
    load(layoutFile());
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 200, 0));
    const QString outside = m_temp->filePath(QStringLiteral("Pictures/Green.png"));
    QVERIFY(QDir().mkpath(m_temp->filePath(QStringLiteral("Pictures"))));
    QVERIFY(picture.save(outside));

    objectItem(image1Slot + 1)->trigger(); // show and select Picture 2
    QVERIFY(control<QToolButton>("btImage")->isEnabled());
    // A picture has no selection image; only objects like the text list offer one.
    QVERIFY(!control<QToolButton>("btImageSelection")->isEnabled());
    FileDialog::setNextPath(outside);
    control<QToolButton>("btImage")->click();
    // The file chosen outside is copied into the layout folder, and the object stores the bare
    // name.
    QCOMPARE(document().object(image1Slot + 1).imagefilename, QStringLiteral("Green.png"));
    QCOMPARE(TestSupport::readBytes(layoutFolder() + QStringLiteral("/Green.png")),
             TestSupport::readBytes(outside));
    const TLayoutObject &image2 = document().object(image1Slot + 1);
    // The canvas shows the new green picture at a point 50 pixels into the object.
    QCOMPARE(QColor(canvasPixel(image2.left + 50, image2.top + 50)), QColor(0, 200, 0));

    // The selection picture of the text list.
    objectList()->setCurrentRow(document().object(textListSlot).layer);
    QVERIFY(control<QToolButton>("btImageSelection")->isEnabled());
    // Green.png is now in the folder with the same bytes, so no question is asked (see the
    // same-bytes row of pictureOfANameTheFolderHas).
    FileDialog::setNextPath(outside);
    control<QToolButton>("btImageSelection")->click();
    QCOMPARE(document().object(textListSlot).selectionfilename, QStringLiteral("Green.png"));

    // Cancelled: nothing changes.
    control<QToolButton>("btImageSelection")->click();
    QCOMPARE(document().object(textListSlot).selectionfilename, QStringLiteral("Green.png"));
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestEditorMain::pictureOfANameTheFolderHas_data()
{
    // A picture called background.png, not the layout's own, is chosen for the
    // background; then the user undoes, closes without saving, or saves.
    QTest::addColumn<int>("answer"); // Replace, Keep both or Cancel; -1: no question
    QTest::addColumn<bool>("sameBytes");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("ownAfter");             // background.png holds the layout's own picture
    QTest::addColumn<bool>("secondAfter");          // background-2.png is there
    QTest::addColumn<QString>("pictureAfterwards"); // the background's picture in the layout
    enum
    {
        Replace,
        KeepBoth,
        Cancel,
    };
    const QString own = QStringLiteral("background.png");
    const QString second = QStringLiteral("background-2.png");
    // Replace overwrites background.png at once; only undo, closing without saving or loading
    // another layout puts the layout's own picture back.
    QTest::newRow("replace") << int(Replace) << false << QString() << false << false << own;
    QTest::newRow("replace, undo") << int(Replace) << false << QStringLiteral("undo") << true << false << own;
    QTest::newRow("replace, undo, redo")
        << int(Replace) << false << QStringLiteral("redo") << false << false << own;
    QTest::newRow("replace, close without saving")
        << int(Replace) << false << QStringLiteral("discard") << true << false << own;
    QTest::newRow("replace, load another without saving")
        << int(Replace) << false << QStringLiteral("load") << true << false << own;
    QTest::newRow("replace, save, close")
        << int(Replace) << false << QStringLiteral("save") << false << false << own;
    // Keep both copies the choice to background-2.png and points the background at it; undo or
    // discarding removes that file again.
    QTest::newRow("keep both") << int(KeepBoth) << false << QString() << true << true << second;
    QTest::newRow("keep both, undo") << int(KeepBoth) << false << QStringLiteral("undo") << true << false
                                     << own;
    QTest::newRow("keep both, close without saving")
        << int(KeepBoth) << false << QStringLiteral("discard") << true << false << own;
    QTest::newRow("cancel") << int(Cancel) << false << QString() << true << false << own;
    // A choice with the same bytes as the layout's own file is taken as it is, and nothing is
    // asked.
    QTest::newRow("the same picture: nothing to ask") << -1 << true << QString() << true << false << own;
}

void TestEditorMain::pictureOfANameTheFolderHas()
{
    QFETCH(int, answer);
    QFETCH(bool, sameBytes);
    QFETCH(QString, then);
    QFETCH(bool, ownAfter);
    QFETCH(bool, secondAfter);
    QFETCH(QString, pictureAfterwards);
    const QString own = layoutFolder() + QStringLiteral("/background.png");
    const QString second = layoutFolder() + QStringLiteral("/background-2.png");
    // The layout's own bytes, read before anything changes, for the checks at the end.
    const QByteArray ownBytes = TestSupport::readBytes(own);
    const QString chosen = m_temp->filePath(QStringLiteral("Pictures/background.png"));
    QVERIFY(QDir().mkpath(m_temp->filePath(QStringLiteral("Pictures"))));
    if (sameBytes) {
        QVERIFY(QFile::copy(own, chosen));
    } else {
        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(qRgb(0, 200, 0));
        QVERIFY(picture.save(chosen));
    }
    const QByteArray chosenBytes = TestSupport::readBytes(chosen);
    const QString other = m_temp->filePath(QStringLiteral("Other"));
    // A second copy of the layout folder, for the row that loads another layout.
    QVERIFY(TestSupport::copyFolder(layoutFolder(), other));
    load(layoutFile());

    objectList()->setCurrentRow(document().object(backgroundSlot).layer);
    // Cleared after load, so only a question raised by btImage is counted.
    ChoiceQuestion::clearShownTexts();
    if (answer >= 0)
        ChoiceQuestion::setNextAnswer(answer);
    FileDialog::setNextPath(chosen);
    control<QToolButton>("btImage")->click();
    QCOMPARE(ChoiceQuestion::shownTexts().size(), answer >= 0 ? 1 : 0);
    if (answer >= 0) {
        QVERIFY(ChoiceQuestion::shownTexts().value(0).contains(QLatin1String("background-2.png")));
        QCOMPARE(ChoiceQuestion::lastDefault(), 1); // Enter keeps both: nothing is lost
    }

    MessageBox::clearShownTexts();
    if (then == QLatin1String("undo") || then == QLatin1String("redo")) {
        action("Undo1")->trigger();
        if (then == QLatin1String("redo"))
            action("Redo1")->trigger();
    } else if (then == QLatin1String("discard")) {
        // Discard answers the question about saving the changes before the window closes.
        MessageBox::setNextAnswer(MessageBox::Discard);
        m_window->close();
    } else if (then == QLatin1String("load")) {
        MessageBox::setNextAnswer(MessageBox::Discard);
        load(other + QStringLiteral("/layout.cfg"));
    } else if (then == QLatin1String("save")) {
        action("Save1")->trigger();
        // Saved: the picture is the layout's own, and Undo now leaves it.
        action("Undo1")->trigger();
        m_window->close();
    }
    QCOMPARE(TestSupport::readBytes(own) == ownBytes, ownAfter);
    // background.png holds the chosen bytes when it was replaced, or when the two files were the
    // same anyway.
    QCOMPARE(TestSupport::readBytes(own) == chosenBytes, !ownAfter || sameBytes);
    QCOMPARE(QFile::exists(second), secondAfter);
    if (secondAfter)
        QCOMPARE(TestSupport::readBytes(second), chosenBytes);
    // After a load, a close without saving or a save and close, the document is no longer the one
    // edited, so the object's picture name is not checked.
    if (then != QLatin1String("load") && then != QLatin1String("discard") && then != QLatin1String("save"))
        QCOMPARE(document().object(backgroundSlot).imagefilename, pictureAfterwards);
    // The canvas shows the picture the folder holds now.
    if ((answer == 0 || answer == 1) &&
        (then.isEmpty() || then == QLatin1String("undo") || then == QLatin1String("redo")))
        QCOMPARE(m_window->canvas()->image(), fullRedraw());
    QVERIFY2(!MessageBox::shownTexts().join(QLatin1Char(' ')).contains(QLatin1String("not put back")),
             qPrintable(MessageBox::shownTexts().join(QLatin1Char(' '))));
}

void TestEditorMain::defineImageRefusesNameOutsideWindows1252()
{
    load(layoutFile());
    // A name with a character outside Windows-1252, which the copy into the layout folder refuses.
    const QString odd = m_temp->filePath(QStringLiteral("\u753b.png"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(odd, "PNG"));
    objectItem(image1Slot + 1)->trigger();
    FileDialog::setNextPath(odd);
    control<QToolButton>("btImage")->click();
    // The message gives the layout folder with native separators, and nothing is copied, so the
    // picture name stays empty.
    QCOMPARE(MessageBox::shownTexts().value(0),
             QStringLiteral("\"\u753b.png\" cannot be copied into \"%1\": the name holds a character that "
                            "Windows-1252 cannot hold.")
                 .arg(QDir::toNativeSeparators(layoutFolder())));
    QVERIFY(document().object(image1Slot + 1).imagefilename.isEmpty());
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/\u753b.png")));
}

void TestEditorMain::saveAndCleanAndSave()
{
    load(layoutFile());
    QVERIFY(TestSupport::writeBytes(layoutFolder() + QStringLiteral("/unused.png"), "x"));
    QVERIFY(TestSupport::writeBytes(layoutFolder() + QStringLiteral("/stale.txt"), "x"));
    // Changed directly in the document, so the next save writes a file that differs from the
    // original.
    document().object(snapSlot).top = 77;
    const QByteArray original = TestSupport::readBytes(layoutFile());
    const QString native = QDir::toNativeSeparators(layoutFile());

    // Cancel to the "Save ...?" question writes nothing.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    control<QToolButton>("btSave")->click();
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Save ") + native + QLatin1Char('?')});
    QCOMPARE(TestSupport::readBytes(layoutFile()), original);

    MessageBox::clearShownTexts();
    // With no answer queued, the question is accepted and "Done!" is shown second.
    control<QToolButton>("btSave")->click();
    QCOMPARE(MessageBox::shownTexts().value(1), QStringLiteral("Done!"));
    QVERIFY(TestSupport::readBytes(layoutFile()) != original);

    // Clean and Save: OK to the question, then keep stale.txt and delete unused.png.
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Ok);
    MessageBox::setNextAnswer(MessageBox::Cancel); // stale.txt
    MessageBox::setNextAnswer(MessageBox::Ok);     // unused.png
    action("CleanandSave1")->trigger();
    const QStringList asked = MessageBox::shownTexts();
    QCOMPARE(asked.value(0), QStringLiteral("Clean layout folder by deleting unused files and Save ") +
                                 native + QLatin1Char('?'));
    // The question and one question per unused file; background.png is in use and is not offered.
    QCOMPARE(asked.size(), 3); // no closing message
    QVERIFY(asked.value(1).contains(QLatin1String("stale.txt")));
    QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel); // Enter keeps the file
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/stale.txt")));
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/unused.png")));
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/background.png")));

    // Cancel to the first question: nothing is asked or deleted.
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Cancel);
    action("CleanandSave1")->trigger();
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/stale.txt")));
}

void TestEditorMain::propertiesDialog()
{
    QString error;
    // A layout file with only the resolution and the control type; every other setting takes its
    // default.
    QVERIFY(LayoutFile::writeLines(layoutFile(),
                                   {LayoutFile::tagLine(), QStringLiteral("RESOLUTIONX=1920"),
                                    QStringLiteral("RESOLUTIONY=1080"), QStringLiteral("Control_type=0")},
                                   &error));
    load(layoutFile());
    // A 1920 layout is wider than the canvas: it grows on load too.
    QCOMPARE(m_window->canvas()->image().width(), 1950);

    // Counts the openings, so the same driver does Apply the first time and Close without Apply
    // the second time.
    int opened = 0;
    TPropertyDlg::setTestDriver([&opened](TPropertyDlg &dialog) {
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        if (opened++ == 0) {
            // The first time, the sounds come first; a control type of 0 shows as the second.
            QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Sound"));
            QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("RadioLeftRight"))->isChecked());
            QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("SpinEditResoX"))->value(), 1920);
            tabs->setCurrentIndex(0);
            ColorChooser::setNextColor(QColor(255, 0, 255));
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonColor"))->click();
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonApply"))->click();
        } else {
            QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("General"));
            dialog.findChild<QSpinBox *>(QStringLiteral("SpinEditResoY"))->setValue(600);
            dialog.findChild<QRadioButton *>(QStringLiteral("RadioUpDown"))->setChecked(true);
            ColorChooser::setNextColor(QColor(0, 0, 255));
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonColor"))->click();
            // Closed without Apply, and the typed values discarded: the colour changed
            // at once, the rest did not.
            ChoiceQuestion::setNextAnswer(1);
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonClose"))->click();
            QCOMPARE(ChoiceQuestion::shownTexts().size(), 1);
        }
    });
    control<QToolButton>("btProperties")->click();
    // Apply wrote the control type chosen on the radio buttons.
    QCOMPARE(document().controlType(), 2);
    QCOMPARE(document().resolutionX(), 1920); // Apply keeps a resolution above 1280
    QCOMPARE(document().transparentColor(), 0xFF00FF);
    control<QToolButton>("btProperties")->click();
    QCOMPARE(document().transparentColor(), 0xFF0000);
    // The 600 typed in the second opening was discarded, and the Up/Down choice with it.
    QCOMPARE(document().resolutionY(), 1080);
    QCOMPARE(document().controlType(), 2);
    // Every object takes the layout's transparent colour.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        QCOMPARE(document().object(slot).transparentcolor, 0xFF0000);
}

void TestEditorMain::propertiesTypedAndNotApplied_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("answer"); // Apply, Discard or Cancel to the question on closing
    QTest::addColumn<int>("resolutionX");
    // Enter applies without asking; Close or Escape asks, with 0 Apply, 1 Discard and 2 Cancel.
    QTest::newRow("Enter applies") << QStringLiteral("enter") << -1 << 800;
    QTest::newRow("Close, apply") << QStringLiteral("close") << 0 << 800;
    QTest::newRow("Close, discard") << QStringLiteral("close") << 1 << 640;
    QTest::newRow("Escape, apply") << QStringLiteral("escape") << 0 << 800;
    QTest::newRow("Close, cancel, then close again") << QStringLiteral("close") << 2 << 640;
}

void TestEditorMain::propertiesTypedAndNotApplied()
{
    QFETCH(QString, then);
    QFETCH(int, answer);
    QFETCH(int, resolutionX);
    // A new layout at the default 640 by 480, so a resolution of 640 afterwards means nothing was
    // applied.
    makeNew(m_temp->filePath(QStringLiteral("Fresh")));
    TPropertyDlg::setTestDriver([&](TPropertyDlg &dialog) {
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        tabs->setCurrentIndex(0);
        // Shown, so that the focus and the key clicks reach the spin box.
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        auto *spin = dialog.findChild<QSpinBox *>(QStringLiteral("SpinEditResoX"));
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("800"));
        // Typed but not applied: the dialog knows it has values waiting.
        QVERIFY(dialog.hasPendingValues());
        if (answer >= 0)
            ChoiceQuestion::setNextAnswer(answer);
        if (then == QLatin1String("enter"))
            QTest::keyClick(spin, Qt::Key_Return);
        else if (then == QLatin1String("escape"))
            QTest::keyClick(spin, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonClose"))->click();
        QCOMPARE(ChoiceQuestion::shownTexts().size(), answer >= 0 ? 1 : 0);
        // Cancel keeps the dialog open with what was typed.
        QCOMPARE(finished.count(), answer == 2 || then == QLatin1String("enter") ? 0 : 1);
        if (answer == 2) {
            QCOMPARE(spin->value(), 800);
            // The second Close discards, so this row ends with 640.
            ChoiceQuestion::setNextAnswer(1);
            dialog.findChild<QPushButton *>(QStringLiteral("ButtonClose"))->click();
        }
        dialog.hide();
    });
    control<QToolButton>("btProperties")->click();
    QCOMPARE(document().resolutionX(), resolutionX);
    // The session counts as modified only when the resolution actually changed.
    QCOMPARE(m_window->session().isModified(), resolutionX != 640);
}

void TestEditorMain::soundButtons()
{
    load(layoutFile());
    const QString sound = m_temp->filePath(QStringLiteral("new.wav"));
    QVERIFY(TestSupport::writeBytes(sound, "RIFF new"));
    // A sound of the intro already in the folder, written with a name in another case.
    QVERIFY(TestSupport::writeBytes(layoutFolder() + QStringLiteral("/Intro.WAV"), "RIFF old"));
    TPropertyDlg::setTestDriver([&](TPropertyDlg &dialog) {
        FileDialog::setNextPath(sound);
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonIntro"))->click();
        FileDialog::setNextPath(sound);
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonBackgroundMusic"))->click();
        FileDialog::setNextPath(m_temp->filePath(QStringLiteral("none.wav")));
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonGameExit"))->click();
        // No path is queued, so Navigate is cancelled without a message; that leaves three texts.
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonNavigate"))->click(); // cancelled
    });
    control<QToolButton>("btProperties")->click();
    const QStringList shown = MessageBox::shownTexts();
    QCOMPARE(shown.size(), 3);
    // An existing sound is never replaced.
    QVERIFY(shown.at(0).startsWith(QStringLiteral("Done!")));
    QVERIFY(shown.at(0).contains(QLatin1String("Intro.WAV")));
    QCOMPARE(TestSupport::readBytes(layoutFolder() + QStringLiteral("/Intro.WAV")), QByteArray("RIFF old"));
    // No intro.wav appears beside Intro.WAV: the existing name is matched without regard to case.
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/intro.wav")));
    QCOMPARE(shown.at(1), QStringLiteral("Done!"));
    // The music is stored as bkmusic.mp3 whatever the name of the file chosen.
    QCOMPARE(TestSupport::readBytes(layoutFolder() + QStringLiteral("/bkmusic.mp3")), QByteArray("RIFF new"));
    // A sound that cannot be read is reported, not taken for done.
    QVERIFY2(shown.at(2).contains(QLatin1String("none.wav")), qPrintable(shown.at(2)));
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/gameexit.wav")));
}

void TestEditorMain::previewWithoutFrontEnd()
{
    load(layoutFile());
    action("PreviewVerticalLeft1")->trigger();
    // The temporary folder holds no front-end program, so Preview reports it by name and leaves no
    // tmplayout.cfg behind.
    QVERIFY2(MessageBox::shownTexts().value(0).contains(LayoutPreview::programName()),
             qPrintable(MessageBox::shownTexts().value(0)));
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/tmplayout.cfg")));
}

void TestEditorMain::helpShowsOneText()
{
    auto *help = m_window->findChild<THelpBox *>();
    QVERIFY(help);
    QStringList visible;
    // Runs each time showTopic shows the box, and records the first line of every memo not hidden;
    // one line per topic means exactly one memo shows each time.
    THelpBox::setTestDriver([&visible](THelpBox &box) {
        for (QPlainTextEdit *memo : box.findChildren<QPlainTextEdit *>()) {
            if (!memo->isHidden())
                visible.append(memo->toPlainText().section(QLatin1Char('\n'), 0, 0));
        }
    });
    for (THelpBox::Topic topic :
         {THelpBox::Topic::Video, THelpBox::Topic::Alpha, THelpBox::Topic::ListEditor, THelpBox::Topic::Mask})
        help->showTopic(topic);
    QCOMPARE(help->windowTitle(), QStringLiteral("Quick Help"));
    QCOMPARE(visible, texts({"VIDEO ON  LAYOUT OBJECT:", "ALPHA BLENDING", "LIST EDITOR", "MASK:"}));
}

void TestEditorMain::objectListRows()
{
    load(layoutFile());
    // The viewport rendered into an image, so the rows' pixels can be counted without a
    // screenshot.
    const QImage list = objectList()->viewport()->grab().toImage();
    const auto row = [&](int layer) { return objectList()->visualItemRect(objectList()->item(layer)); };
    const auto count = [&](const QRect &area, const std::function<bool(const QColor &)> &matches) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += matches(list.pixelColor(x, y)) ? 1 : 0;
        }
        return found;
    };
    const auto colourful = [](const QColor &pixel) { return pixel.saturation() > 80 && pixel.value() > 80; };
    const auto light = [](const QColor &pixel) { return pixel.value() > 200; };

    // The background's thumbnail is its own picture, and its row has its label.
    const QRect background = row(document().object(backgroundSlot).layer);
    // The 50 by 50 thumbnail at the left of the background's row shows its picture in colour.
    QVERIFY(count(QRect(background.left(), background.top(), 50, 50), colourful) > 200);
    // The label to the right of the thumbnail has light pixels.
    QVERIFY(count(QRect(background.left() + 51, background.top() + 15, list.width() - 52, 20), light) > 20);
    // A hidden object: the small not-visible icon only, at the row's corner.
    const int hiddenLayer = 8;
    QVERIFY(!document().object(document().slotOnLayer(hiddenLayer)).visible);
    const QRect hidden = row(hiddenLayer);
    QVERIFY(count(QRect(hidden.left(), hidden.top(), 32, 32), light) > 10);
    // No coloured thumbnail beside the icon of a hidden object.
    QCOMPARE(count(QRect(hidden.left() + 34, hidden.top(), 16, 50), colourful), 0);
}

void TestEditorMain::askBeforeLosingChanges_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    QTest::newRow("load, cancel") << QStringLiteral("load") << int(MessageBox::Cancel) << false << false;
    QTest::newRow("load, discard") << QStringLiteral("load") << int(MessageBox::Discard) << true << false;
    QTest::newRow("load, save") << QStringLiteral("load") << int(MessageBox::Ok) << true << true;
    QTest::newRow("new, cancel") << QStringLiteral("new") << int(MessageBox::Cancel) << false << false;
    QTest::newRow("new, save") << QStringLiteral("new") << int(MessageBox::Ok) << true << true;
    // Asked for by the manager's cabinet check: a trajectory opens its folder's layout.
    QTest::newRow("open a trajectory, cancel")
        << QStringLiteral("open") << int(MessageBox::Cancel) << false << false;
    QTest::newRow("open a trajectory, discard")
        << QStringLiteral("open") << int(MessageBox::Discard) << true << false;
    QTest::newRow("close, cancel") << QStringLiteral("close") << int(MessageBox::Cancel) << false << false;
    QTest::newRow("close, discard") << QStringLiteral("close") << int(MessageBox::Discard) << true << false;
    QTest::newRow("close, save") << QStringLiteral("close") << int(MessageBox::Ok) << true << true;
}

void TestEditorMain::askBeforeLosingChanges()
{
    QFETCH(QString, gesture);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    const QString other = m_temp->filePath(QStringLiteral("Other"));
    QVERIFY(TestSupport::copyFolder(layoutFolder(), other));
    load(layoutFile());
    const QByteArray original = TestSupport::readBytes(layoutFile());
    objectItem(image1Slot + 3)->trigger(); // shows a hidden picture: a change

    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Answer(answer));
    if (gesture == QLatin1String("load"))
        load(other + QStringLiteral("/layout.cfg"));
    else if (gesture == QLatin1String("new"))
        makeNew(m_temp->filePath(QStringLiteral("Fresh")));
    else if (gesture == QLatin1String("open"))
        m_window->openFile(other + QStringLiteral("/Walk.TRAJ"));
    else
        m_window->close();

    QCOMPARE(MessageBox::shownTexts().value(0),
             QStringLiteral("Save the changes to %1?").arg(QDir::toNativeSeparators(layoutFile())));
    // The file changes only when the answer is Ok.
    QCOMPARE(TestSupport::readBytes(layoutFile()) != original, saved);
    if (gesture == QLatin1String("close")) {
        QCOMPARE(m_window->isVisible(), !goesOn);
    } else {
        // After a Discard the document is the other layout, where Picture 4 is still hidden; after
        // a Cancel the edited one stays.
        QCOMPARE(document().layoutFolder() != layoutFolder(), goesOn);
        QCOMPARE(document().object(image1Slot + 3).visible, !goesOn);
    }
    // Modified until saved, or replaced by another layout.
    QCOMPARE(m_window->session().isModified(), !saved && !(goesOn && gesture != QLatin1String("close")));
}

void TestEditorMain::twoWindowsSaveOneLayout_data()
{
    // The first window saves its change; the second then saves its own, and is asked.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("firstInFile");  // the first window's change is in the file
    QTest::addColumn<bool>("secondInFile"); // the second window's
    QTest::addColumn<bool>("secondShowsFirst");
    QTest::addColumn<bool>("secondModified");
    QTest::newRow("overwrite") << int(MessageBox::Ok) << false << true << false << false;
    QTest::newRow("reload") << int(MessageBox::Reload) << true << false << true << false;
    QTest::newRow("cancel") << int(MessageBox::Cancel) << true << false << false << true;
}

void TestEditorMain::twoWindowsSaveOneLayout()
{
    QFETCH(int, answer);
    QFETCH(bool, firstInFile);
    QFETCH(bool, secondInFile);
    QFETCH(bool, secondShowsFirst);
    QFETCH(bool, secondModified);
    const int firstShown = image1Slot + 3; // both hidden in the demo
    const int secondShown = image1Slot + 4;
    load(layoutFile());
    // A second window over the same front-end folder, with the same layout file open.
    TEditorMain second(m_temp->path());
    QVERIFY(second.openLayout(layoutFile()));

    objectItem(firstShown)->trigger();
    action("Save1")->trigger();
    // The second window's change goes through its session, without a menu click.
    second.session().setShown(secondShown, true);
    MessageBox::clearShownTexts();
    // The first answer goes to the "Save ...?" question and the second to the warning that the
    // file changed on disk.
    MessageBox::setNextAnswer(MessageBox::Ok); // "Save ...?"
    MessageBox::setNextAnswer(MessageBox::Answer(answer));
    second.findChild<QAction *>(QStringLiteral("Save1"))->trigger();

    const QStringList asked = MessageBox::shownTexts();
    QCOMPARE(asked.value(1), MessageBox::changedOnDiskText(QDir::toNativeSeparators(layoutFile())));
    // Enter on the warning cancels, so neither window's work is lost.
    QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);
    QCOMPARE(asked.contains(QStringLiteral("Done!")), answer == MessageBox::Ok);
    // The file is read back into a document of its own, independent of both windows.
    LayoutDocument inFile;
    QString error;
    QVERIFY(inFile.LoadLayout(layoutFile(), &error) && inFile.BuildObjectsFromLines(&error));
    QCOMPARE(inFile.object(firstShown).visible, firstInFile);
    QCOMPARE(inFile.object(secondShown).visible, secondInFile);
    // Only Reload makes the second window take the first window's change from the file.
    QCOMPARE(second.document().object(firstShown).visible, secondShowsFirst);
    QCOMPARE(second.session().isModified(), secondModified);
    // The second window closes without a word only when nothing of it is left unsaved.
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Discard);
    second.close();
    QCOMPARE(MessageBox::shownTexts().size(), secondModified ? 1 : 0);
}

void TestEditorMain::noQuestionOnceChangesAreUndone()
{
    load(layoutFile());
    objectItem(image1Slot + 3)->trigger();
    // Undo returns to the state that was loaded, so the session is no longer modified and the
    // close asks nothing.
    action("Undo1")->trigger();
    m_window->close();
    QVERIFY(!m_window->isVisible());
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestEditorMain::statusBarShowsPathAndModifiedMark()
{
    auto *path = control<QLabel>("LabelLayoutPath");
    auto *modified = control<QLabel>("LabelModified");
    QCOMPARE(path->text(), QStringLiteral("No layout open"));
    load(layoutFile());
    QCOMPARE(path->text(), QDir::toNativeSeparators(layoutFile()));
    QVERIFY(modified->text().isEmpty());
    objectItem(image1Slot + 3)->trigger();
    QCOMPARE(modified->text(), QStringLiteral("Modified"));
    // The title stays the caption, whatever the layout.
    QCOMPARE(m_window->windowTitle(), TEditorMain::caption());
    action("Save1")->trigger();
    // A save clears the mark.
    QVERIFY(modified->text().isEmpty());
    action("Undo1")->trigger(); // before the save: differs from the file again
    QCOMPARE(modified->text(), QStringLiteral("Modified"));
}

QImage TestEditorMain::fullRedraw() const
{
    LayoutRenderer renderer;
    renderer.setLayoutFolder(layoutFolder());
    // Same size as the canvas, in RGB32, so that QImage comparison with the canvas can succeed.
    QImage full(m_window->canvas()->image().size(), QImage::Format_RGB32);
    renderer.RedrawDesign(full, document());
    return full;
}

namespace {

constexpr int infoZoneSlot = 4;
constexpr int clickZoneSlot = 11;
constexpr int reflectionSlot = 32;

// A step made as the Tools window makes it: the object shown (a step of its
// own), then the change whose undo and redo are looked at.
struct CanvasStep
{
    int slot;
    std::function<void(TLayoutObject &)> change;
};

// Indexed by the step column of undoAndRedoDrawAsAFullRedraw_data, so the order of the entries
// must stay. Each change moves its drawing far enough that the old and new areas differ.
const CanvasStep canvasSteps[] = {
    {textListSlot,
     [](TLayoutObject &o) {
         o.nbitems += 4;
         o.listvseloffset += 60;
         o.listhseloffset -= 30;
     }},
    {pictureListSlot,
     [](TLayoutObject &o) {
         o.offset += 40;
         o.listbseloffset += 50;
     }},
    {infoZoneSlot,
     [](TLayoutObject &o) {
         o.left += 150;
         o.top += 90;
     }},
    {clickZoneSlot,
     [](TLayoutObject &o) {
         // A long name widens the click zone's label.
         o.name = QStringLiteral("a click zone with a long name");
         o.left += 200;
     }},
    {reflectionSlot,
     [](TLayoutObject &o) {
         o.srcleft += 300;
         o.srctop += 120;
     }},
    {image1Slot, [](TLayoutObject &o) { o.alpha = 90; }},
    {image1Slot, [](TLayoutObject &o) { o.mirrored = !o.mirrored; }},
};

} // namespace

void TestEditorMain::undoAndRedoDrawAsAFullRedraw_data()
{
    // Row -1 shows spots.png on Picture 1 and changes the layout's transparent colour instead of
    // an object.
    QTest::addColumn<int>("step"); // in canvasSteps; -1: another transparent colour
    QTest::newRow("text list items and selection") << 0;
    QTest::newRow("picture list items and selection") << 1;
    QTest::newRow("info zone") << 2;
    QTest::newRow("click zone label") << 3;
    QTest::newRow("reflection source") << 4;
    QTest::newRow("opacity") << 5;
    QTest::newRow("mirrored label") << 6;
    QTest::newRow("transparent colour a picture holds") << -1;
}

void TestEditorMain::undoAndRedoDrawAsAFullRedraw()
{
    QFETCH(int, step);
    // A picture with both colours the layout's transparent colour takes here.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    // A black spot and a green spot: the transparent colour switches between these two, so
    // whichever it becomes, one spot of the picture turns transparent.
    picture.setPixel(3, 3, qRgb(0, 0, 0));
    picture.setPixel(10, 10, qRgb(0, 255, 0));
    QVERIFY(picture.save(layoutFolder() + QStringLiteral("/spots.png"), "PNG"));
    load(layoutFile());
    LayoutSession &session = m_window->session();

    const int slot = step >= 0 ? canvasSteps[step].slot : image1Slot;
    session.select(slot);
    // Showing is a step of its own, so the Undo below takes back only the change after it.
    session.changeCurrent(QStringLiteral("Show"), [&](TLayoutObject &object, QString *) {
        object.visible = true;
        if (step < 0) {
            object.imagefilename = QStringLiteral("spots.png");
            object.usetransparentcolor = true;
        }
        return true;
    });
    if (step >= 0) {
        session.changeCurrent(QStringLiteral("Apply"), [&](TLayoutObject &object, QString *) {
            canvasSteps[step].change(object);
            return true;
        });
    } else {
        // The properties change is made between begin and end, as one properties step.
        session.beginProperties();
        LayoutSettings settings = document().settings();
        settings.transparentColor = settings.transparentColor == 0x00FF00 ? 0 : 0x00FF00;
        session.setProperties(settings);
        session.endProperties();
    }
    const QImage changed = m_window->canvas()->image();
    // After the change, after Undo and after Redo, the canvas must equal what a full redraw gives.
    QCOMPARE(changed, fullRedraw());
    action("Undo1")->trigger();
    QCOMPARE(m_window->canvas()->image(), fullRedraw());
    action("Redo1")->trigger();
    // Redo must reproduce the changed canvas exactly.
    QCOMPARE(m_window->canvas()->image(), changed);
}

void TestEditorMain::editMenuNamesTheStep()
{
    load(layoutFile());
    // Just after a load there is nothing to undo, and the item has no step name.
    QVERIFY(!action("Undo1")->isEnabled());
    QCOMPARE(action("Undo1")->text(), QStringLiteral("Undo"));
    DesignCanvas *canvas = m_window->canvas();
    // The drag from (100, 100) to (150, 120) moves the snap by 50 and 20, so left goes from 30 to
    // 80.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(canvas, QPoint(150, 120));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(150, 120));
    QCOMPARE(action("Undo1")->text(), QStringLiteral("Undo Move snap"));
    const QImage moved = canvas->image();
    action("Undo1")->trigger();
    QCOMPARE(document().object(snapSlot).left, 30);
    // Drawn again where the snap was and is: the canvas a full redraw gives.
    LayoutRenderer renderer;
    renderer.setLayoutFolder(layoutFolder());
    QImage full(canvas->image().size(), QImage::Format_RGB32);
    renderer.RedrawDesign(full, document());
    QCOMPARE(canvas->image(), full);
    QCOMPARE(action("Redo1")->text(), QStringLiteral("Redo Move snap"));
    QCOMPARE(control<QLineEdit>("EditX")->text(), QStringLiteral("30")); // the Tools window follows
    action("Redo1")->trigger();
    QCOMPARE(document().object(snapSlot).left, 80);
    QCOMPARE(canvas->image(), moved);

    // An Apply is one step, whatever it wrote.
    control<QLineEdit>("EditY")->setText(QStringLiteral("5"));
    // Applying the general fields is named Apply, whatever fields it changed.
    control<QPushButton>("ButtonApplyGeneral")->click();
    QCOMPARE(action("Undo1")->text(), QStringLiteral("Undo Apply snap"));
}

void TestEditorMain::keysOfAnEditor_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("new") << QStringLiteral("New1") << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("load") << QStringLiteral("Load1") << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << QStringLiteral("Save1") << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("close") << QStringLiteral("Exit1") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("undo") << QStringLiteral("Undo1") << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("redo") << QStringLiteral("Redo1") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("redo, the other key") << QStringLiteral("Redo1") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("hide") << QStringLiteral("HideSelected1") << QKeySequence(Qt::Key_Delete);
    QTest::newRow("quick help") << QStringLiteral("QuickHelp1") << QKeySequence(Qt::Key_F1);
}

void TestEditorMain::keysOfAnEditor()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    // The shortcuts list must contain the sequence; Redo has two keys.
    QVERIFY2(action(item.toLatin1().constData())->shortcuts().contains(keys), qPrintable(keys.toString()));
}

void TestEditorMain::arrowsNudgeTheSelectedObject()
{
    load(layoutFile());
    DesignCanvas *canvas = m_window->canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 100)); // the snap
    QTest::keyClick(canvas, Qt::Key_Left);
    QTest::keyClick(canvas, Qt::Key_Left);
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
    const TLayoutObject &snap = document().object(snapSlot);
    // Each plain arrow moves 1 pixel and Shift with an arrow moves 10: from (30, 64), two Left and
    // one Shift+Down give (28, 74).
    QCOMPARE(QPoint(snap.left, snap.top), QPoint(28, 74));
    QCOMPARE(control<QLineEdit>("EditY")->text(), QStringLiteral("74"));
    // The nudges make one step.
    action("Undo1")->trigger();
    QCOMPARE(QPoint(snap.left, snap.top), QPoint(30, 64));
    // One undo empties the list: the three nudges make one step, and the click that selected made
    // none.
    QVERIFY(!action("Undo1")->isEnabled());
}

void TestEditorMain::deleteHidesTheSelectedObject()
{
    load(layoutFile());
    // Disabled until something is selected.
    QVERIFY(!action("HideSelected1")->isEnabled());
    QTest::mouseClick(m_window->canvas(), Qt::LeftButton, {}, QPoint(100, 100));
    action("HideSelected1")->trigger();
    QVERIFY(!document().object(snapSlot).visible);
    QVERIFY(!objectItem(snapSlot)->isChecked());
    QVERIFY(!m_window->palette()->tabs()->isVisible());
    QCOMPARE(action("Undo1")->text(), QStringLiteral("Undo Hide snap"));
    action("Undo1")->trigger();
    QVERIFY(document().object(snapSlot).visible);
    QVERIFY(m_window->palette()->tabs()->isVisible());
}

void TestEditorMain::recentLayouts()
{
    auto *recent = control<QMenu>("MenuRecent");
    // The list is empty after init clears the settings, so the menu starts disabled.
    QVERIFY(!recent->isEnabled());
    const QString other = m_temp->filePath(QStringLiteral("Other"));
    QVERIFY(TestSupport::copyFolder(layoutFolder(), other));
    load(layoutFile());
    load(other + QStringLiteral("/layout.cfg"));
    // Newest first: the layout loaded last leads.
    QCOMPARE(RecentLayouts::list(), (QStringList{other + QStringLiteral("/layout.cfg"), layoutFile()}));
    // aboutToShow is emitted by hand, since the menu is never opened; it builds the Recent items.
    Q_EMIT recent->aboutToShow();
    QVERIFY(recent->isEnabled());
    control<QAction>("Recent2")->trigger();
    QCOMPARE(document().layoutFolder(), layoutFolder());
    // Opening an entry moves it to the front.
    QCOMPARE(RecentLayouts::list().value(0), layoutFile());

    // A layout that is gone is said so, and leaves the list.
    QVERIFY(QDir(other).removeRecursively());
    Q_EMIT recent->aboutToShow();
    // Recent2 is now the removed Other layout, which is reported and dropped while the open layout
    // stays.
    control<QAction>("Recent2")->trigger();
    QVERIFY(MessageBox::shownTexts().value(0).contains(QLatin1String("is no longer there")));
    QCOMPARE(RecentLayouts::list(), QStringList{layoutFile()});
    QCOMPARE(document().layoutFolder(), layoutFolder());

    // The last eight.
    for (int i = 0; i < 10; ++i)
        RecentLayouts::add(m_temp->filePath(QStringLiteral("L%1/layout.cfg").arg(i)));
    QCOMPARE(RecentLayouts::list().size(), 8);
    // Of the ten added, only the eight newest stay, with L9 first.
    QCOMPARE(RecentLayouts::list().value(0), m_temp->filePath(QStringLiteral("L9/layout.cfg")));
}

void TestEditorMain::opensTheStartupLayout()
{
    m_window->openStartupLayout();
    QVERIFY(m_window->layoutOpen());
    QCOMPARE(QDir(document().layoutFolder()).canonicalPath(), QDir(layoutFolder()).canonicalPath());

    // Without a start-up configuration, Scenewright starts empty.
    QTemporaryDir empty;
    // An empty folder has no config.zorbit, so no layout opens and nothing is said.
    TEditorMain bare(empty.path());
    bare.openStartupLayout();
    QVERIFY(!bare.layoutOpen());
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestEditorMain::loadRefusesALayoutItCannotDraw()
{
    load(layoutFile());
    objectList()->setCurrentRow(document().object(snapSlot).layer);
    const QImage before = m_window->canvas()->image();
    const QStringList rows = document().objectList();
    const QString huge = m_temp->filePath(QStringLiteral("Huge"));
    QVERIFY(QDir().mkpath(huge));
    QString error;
    // A resolution that is refused, so the load must leave the open layout as it was.
    QVERIFY(LayoutFile::writeLines(
        huge + QStringLiteral("/layout.cfg"),
        {LayoutFile::tagLine(), QStringLiteral("RESOLUTIONX=99999"), QStringLiteral("image1_visible=-1")},
        &error));
    load(huge + QStringLiteral("/layout.cfg"));
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral(
                 "A resolution of 99999 pixels cannot be drawn: give a value from 1 to 16384.")});
    // The open layout stays, in the list, the Tools window and on the canvas alike.
    QCOMPARE(document().layoutFolder(), layoutFolder());
    QCOMPARE(document().objectList(), rows);
    QCOMPARE(m_window->palette()->windowTitle(), QStringLiteral("Properties for : snap"));
    QCOMPARE(m_window->canvas()->image(), before);
}

void TestEditorMain::listAndCanvasFollowTheLayout()
{
    const QString folder = m_temp->filePath(QStringLiteral("Wide"));
    QVERIFY(QDir().mkpath(folder));
    makeNew(folder, QStringLiteral("4000"), QStringLiteral("3000"));
    // 4000 + 30 by 3000 + 30: the canvas grows in both directions.
    QCOMPARE(m_window->canvas()->image().size(), QSize(4030, 3030));
    objectList()->scrollToBottom();
    QVERIFY(objectList()->verticalScrollBar()->value() > 0);
    load(layoutFile());
    // A smaller layout gives the memory back; the list starts at its first row.
    QCOMPARE(m_window->canvas()->image().size(), QSize(1600, 1200));
    QCOMPARE(objectList()->verticalScrollBar()->value(), 0);
}

void TestEditorMain::newLayoutDialogOpensCentred()
{
    QPoint centre;
    // Where the dialog shows: a dialog shown for the first time takes its own size.
    TNewLayoutDlg::setTestDriver(
        [&centre](TNewLayoutDlg &dialog) { centre = QRect(dialog.pos(), dialog.sizeHint()).center(); });
    control<QToolButton>("btNew")->click();
    const QPoint expected = m_window->geometry().center();
    // Within 2 pixels, to allow for rounding in halving the sizes.
    QVERIFY2((centre - expected).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                                                        .arg(centre.x())
                                                                        .arg(centre.y())
                                                                        .arg(expected.x())
                                                                        .arg(expected.y())));
}

void TestEditorMain::toolsWindowStartsBeside_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("at");
    // The main window's right edge is 100 + 933 = 1033, and the tools window lands 4 pixels past
    // it at x 1037, 60 below the main window's top.
    QTest::newRow("room on the right") << QRect(100, 100, 933, 751) << QPoint(1037, 160);
    // The right edge is 1833, and 1833 + 400 is past 1920, so the window goes left of the main
    // window: 900 - 400 - 4 = 496.
    QTest::newRow("room on the left only") << QRect(900, 100, 933, 751) << QPoint(496, 160);
    // No room on either side, so it goes against the screen's right edge: 1920 - 400 = 1520.
    QTest::newRow("no room beside: over the right edge") << QRect(0, 0, 1920, 1040) << QPoint(1520, 60);
    // 900 + 60 = 960 plus a height of 300 would pass 1080, so y is held at 1080 - 300 = 780.
    QTest::newRow("low on the screen: kept on it") << QRect(100, 900, 933, 751) << QPoint(1037, 780);
}

void TestEditorMain::toolsWindowStartsBeside()
{
    QFETCH(QRect, main);
    QFETCH(QPoint, at);
    // The window is 400 by 300 and the screen area 1920 by 1080.
    QCOMPARE(TPalette::placeBeside(main, QSize(400, 300), QRect(0, 0, 1920, 1080)), at);
}

void TestEditorMain::toolsWindowShowsEveryTab()
{
    load(layoutFile());
    // A scroll text has seven tabs, the most of any object.
    m_window->ObjectMenuClick(25, true);
    QTabBar *bar = m_window->palette()->tabs()->tabBar();
    // No scroll buttons, and a tab bar at least as wide as it asks for, means every tab shows in
    // full.
    QVERIFY(!m_window->palette()->tabs()->usesScrollButtons());
    QVERIFY(bar->width() >= bar->sizeHint().width());
}

// A full QApplication, since these tests build widgets.
QTEST_MAIN(TestEditorMain)
#include "tst_editormain.moc"
