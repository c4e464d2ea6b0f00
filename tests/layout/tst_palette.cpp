/*
 * Drives the layout editor's properties palette from end to end. init() copies the demo Arcade
 * layout into a temporary folder, makes message boxes, file dialogs, and the colour and font
 * choosers answer on their own, then opens a TEditorMain on the copy and loads its layout.cfg.
 * Each test picks an object by slot with select() and works the palette's controls by object name.
 * It then checks the TLayoutObject, the session's undo history, the canvas image or the files in
 * the layout folder. Help boxes, the list editor and the trajectory tool are worked through
 * test-driver callbacks that receive the dialog, and cleanup() clears these.
 */
#include "common/ui/colorchooser.h"
#include "common/ui/filedialog.h"
#include "common/ui/fontchooser.h"
#include "common/ui/messagebox.h"
#include "layout/layoutattributes.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/layoutslots.h"
#include "layout/palettebindings.h"
#include "layout/ui/designcanvas.h"
#include "layout/ui/helpbox.h"
#include "layout/ui/layoutmain.h"
#include "layout/ui/listeditor.h"
#include "layout/ui/palettedlg.h"
#include "layout/ui/trajectorytool.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Indexes of objects in the loaded document, as passed to document().object(); some rows also use
// plain numbers or offsets from these.
constexpr int snapSlot = 0;
constexpr int textListSlot = 1;
constexpr int pictureListSlot = 2;
constexpr int infoSlot = 4;
constexpr int custom1Slot = 6;
constexpr int backgroundSlot = 10;
constexpr int clickZone1Slot = 11;
constexpr int image1Slot = 18;
constexpr int scrollText1Slot = 25;
constexpr int reflection1Slot = 32;

// Turns C string literals, read as UTF-8, into a QStringList so expected tab and title lists stay
// short.
QStringList texts(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tabsByKind_data();
    void tabsByKind();
    void activeTabStaysWhenShown();
    void controlsByKind();
    void bindingTableIsWhole();
    void eachControlChangesOnlyItsOwnLine_data();
    void eachControlChangesOnlyItsOwnLine();
    void spinBoxesShowTheFilesValue_data();
    void spinBoxesShowTheFilesValue();
    void fillShowsTheObject();
    void applyWritesInOrderAndStopsAtABadField();
    void immediateControlsChangeTheObjectAtOnce();
    void typedValuesAreNeverDropped_data();
    void typedValuesAreNeverDropped();
    void perItemAlpha();
    void perItemFontAndColour();
    void objectFont();
    void maskAgainstScrolling();
    void freeAndOffsetRadios();
    void chosenFilesAreCopiedIn();
    void videos();
    void helpButtons();
    void listEditorAppliesIntoThePalette();
    void listEditorMouseAndAutoApply();
    void drawTrajectoryOnTheCanvas();
    void trajectoryFilesGetTheirExtension();
    void trajectoryCancelledSaveKeepsThePoints();
    void trajectoryTool();

private:
    // Finds a child of the main window by object name; a missing name stops the whole run through
    // qFatal rather than failing one check, since every later use would dereference the null
    // pointer.
    template <typename T> T *control(const char *name) const
    {
        T *found = m_window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    QAction *action(const char *name) const { return control<QAction>(name); }
    // The copy of the demo layout that init() loads and into which chosen files are copied.
    QString layoutFolder() const { return m_temp->filePath(QStringLiteral("TEMPLATE/Arcade")); }
    LayoutDocument &document() const { return m_window->document(); }
    // A reference into the document, so changes made through the palette show here directly and
    // tests can also set fields on it.
    TLayoutObject &object(int slot) const { return document().object(slot); }
    // Shows the object when hidden and makes it the current one.
    void select(int slot);
    QStringList shownTabs() const;
    QString currentTab() const;

    // Made in each init(); replacing the directory in the next init() or destroying the test
    // object removes the old copy with it.
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<TEditorMain> m_window;
    // Taken from the window in init() and taken again on every init(), so it follows the current
    // window.
    TPalette *m_palette = nullptr;
};

void TestPalette::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade"), layoutFolder()));
    // From here on every message box, file dialog and chooser answers without a user; shownTexts()
    // records the messages, and it is emptied so each test sees only its own.
    MessageBox::setAutoAnswer(true);
    MessageBox::clearShownTexts();
    FileDialog::setAutoAnswer(true);
    ColorChooser::setAutoAnswer(true);
    FontChooser::setAutoAnswer(true);
    m_window = std::make_unique<TEditorMain>(m_temp->path());
    m_window->show();
    m_palette = m_window->palette();
    // The next file dialog returns this path, so the Load1 action opens the copied layout.cfg.
    FileDialog::setNextPath(layoutFolder() + QStringLiteral("/layout.cfg"));
    action("Load1")->trigger();
    QVERIFY(m_window->layoutOpen());
}

void TestPalette::cleanup()
{
    // The window goes first, then the drivers; drivers capture test locals by reference, and
    // clearing them keeps a later test from calling into a dead capture.
    m_window.reset();
    THelpBox::setTestDriver(nullptr);
    TListEditorDlg::setTestDriver(nullptr);
    TTrajectoryToolDlg::setTestDriver(nullptr);
}

void TestPalette::select(int slot)
{
    // A hidden object is first shown through the Objects menu, since a hidden object shows no
    // tabs; then it is made current, and the window's current object must be that very instance.
    if (!object(slot).visible)
        m_window->ObjectMenuClick(slot, true);
    m_window->SelectObject(slot);
    QCOMPARE(m_window->currentObject(), &object(slot));
}

QStringList TestPalette::shownTabs() const
{
    QStringList shown;
    // Collects the captions of the tabs left visible for the current object, in tab order.
    QTabWidget *tabs = m_palette->tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i))
            shown.append(tabs->tabText(i));
    }
    return shown;
}

QString TestPalette::currentTab() const
{
    return m_palette->tabs()->tabText(m_palette->tabs()->currentIndex());
}

void TestPalette::tabsByKind_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("tabs");
    // The tab set that several kinds of object share.
    const QStringList picture =
        texts({"General", "Effects", "Images", "Mask", "Display Event", "Trajectory"});
    QTest::newRow("snap") << snapSlot << picture;
    QTest::newRow("text list") << textListSlot
                               << texts({"General", "Effects", "Images", "Font", "Mask", "List Editor"});
    QTest::newRow("picture list") << pictureListSlot
                                  << texts({"General", "Effects", "Images", "Mask", "List Editor"});
    QTest::newRow("marquee") << 3 << texts({"General", "Effects", "Images", "Mask", "Display Event"});
    QTest::newRow("info") << infoSlot << texts({"General", "Font"});
    QTest::newRow("static custom") << 8 << picture;
    QTest::newRow("dynamic custom") << custom1Slot
                                    << texts({"General", "Effects", "Images", "Mask", "Display Event"});
    QTest::newRow("background") << backgroundSlot << picture;
    QTest::newRow("click zone") << clickZone1Slot << texts({"General", "Action"});
    QTest::newRow("picture") << image1Slot + 6 << picture;
    QTest::newRow("scroll text") << scrollText1Slot
                                 << texts({"General", "Effects", "Images", "Mask", "Display Event",
                                           "Scroll Text", "Trajectory"});
    QTest::newRow("reflection") << reflection1Slot
                                << texts(
                                       {"General", "Effects", "Images", "Mask", "Trajectory", "Reflection"});
}

void TestPalette::tabsByKind()
{
    QFETCH(int, slot);
    QFETCH(QStringList, tabs);
    select(slot);
    QCOMPARE(shownTabs(), tabs);
    QVERIFY(m_palette->tabs()->isVisible());
    // The palette title names the object by its name field.
    QCOMPARE(m_palette->windowTitle(), QStringLiteral("Properties for : ") + object(slot).name);

    // Hidden, the object shows no tab at all; shown again, its tabs come back.
    m_window->ObjectMenuClick(slot, false);
    // Hiding the object through the menu must leave no visible tab and hide the tab widget itself.
    QVERIFY(shownTabs().isEmpty());
    QVERIFY(!m_palette->tabs()->isVisible());
    m_window->ObjectMenuClick(slot, true);
    QCOMPARE(shownTabs(), tabs);
}

void TestPalette::activeTabStaysWhenShown()
{
    select(image1Slot);
    // The Mask page is found by widget, so its index does not depend on how many tabs come before
    // it.
    m_palette->tabs()->setCurrentIndex(m_palette->tabs()->indexOf(control<QWidget>("TabMask")));
    select(snapSlot); // has a Mask tab too
    QCOMPARE(currentTab(), QStringLiteral("Mask"));
    select(infoSlot); // has none: the first tab
    QCOMPARE(currentTab(), QStringLiteral("General"));
}

void TestPalette::controlsByKind()
{
    // isHidden() reads a widget's own hidden flag, so a control on a tab page not on screen still
    // counts as shown, where isVisible() would be false.
    const auto shown = [this](const char *name) { return !control<QWidget>(name)->isHidden(); };
    const auto enabled = [this](const char *name) { return control<QWidget>(name)->isEnabled(); };
    select(textListSlot);
    // A text list shows its item count, selection button and alignment, and of the per-item boxes
    // only the font one.
    QVERIFY(shown("SpinEditNbItems") && shown("ButtonChangeSelection") && shown("ComboBoxAlign"));
    QVERIFY(shown("CheckBoxFontPerItem") && !shown("CheckBoxAlphaPerItem"));
    QVERIFY(!shown("CheckBoxMirrored") && !shown("ButtonImportVideo") && !shown("EditText"));
    // A text list has its selection alpha enabled and its speed disabled; the image slot below
    // reverses both.
    QVERIFY(enabled("SpinEditAlphaSelection") && !enabled("SpinEditSpeed"));

    select(image1Slot);
    QVERIFY(!shown("SpinEditNbItems") && !shown("ButtonChangeSelection") && !shown("ComboBoxAlign"));
    // An image shows mirroring, gradual mask and video import, and none of the list controls.
    QVERIFY(shown("CheckBoxMirrored") && shown("CheckBoxGradualMask") && shown("ButtonImportVideo"));
    QVERIFY(!enabled("SpinEditAlphaSelection") && enabled("SpinEditSpeed") && enabled("ComboBoxScroll"));
    // A label goes with its control.
    for (QLabel *label : m_palette->findChildren<QLabel *>()) {
        // Labels are matched by buddy rather than by name, so any label tied to the item-count
        // spin box must hide with it.
        if (label->buddy() == control<QWidget>("SpinEditNbItems"))
            QVERIFY(label->isHidden());
    }

    select(custom1Slot);
    // A dynamic custom object shows the text field but no video import, and its speed is disabled.
    QVERIFY(shown("EditText") && !shown("ButtonImportVideo") && !enabled("SpinEditSpeed"));
    select(pictureListSlot);
    QVERIFY(shown("CheckBoxAlphaPerItem") && !shown("CheckBoxFontPerItem"));
}

void TestPalette::bindingTableIsWhole()
{
    QCOMPARE(m_palette->missingControls(), QStringList());
    // The != between two bools makes exactly one of them true: a row with both a key and a field,
    // or with neither, fails, and field alternative 0 counts as no field.
    for (const PaletteBindings::Binding &binding : PaletteBindings::all()) {
        // A row changes an attribute at once, or a field at Apply: one of the two.
        QVERIFY2(bool(binding.key) != (binding.field.index() != 0), binding.control.data());
        // Each immediate row's key must be an attribute LayoutAttributes::find() knows.
        if (binding.key)
            QVERIFY2(LayoutAttributes::find(QString::fromLatin1(binding.key)), binding.key);
    }
}

void TestPalette::eachControlChangesOnlyItsOwnLine_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    // One row per immediate binding, tagged with the control's name; rows with only an Apply field
    // are left out.
    for (const PaletteBindings::Binding &binding : PaletteBindings::all()) {
        if (binding.key)
            QTest::newRow(binding.control.data())
                << QString(binding.control) << QString::fromLatin1(binding.key);
    }
}

void TestPalette::eachControlChangesOnlyItsOwnLine()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    select(clickZone1Slot);
    QStringList before;
    // The object's saved lines before the change, one key=value line each, to compare with
    // afterwards.
    object(clickZone1Slot).SaveToLines(before);

    QWidget *shown = m_palette->findChild<QWidget *>(control);
    QVERIFY(shown);
    // Each control kind is changed in a way that always alters it: the check box is toggled, the
    // spin box gets +7, the combo box swaps between index 2 and 3 so it never keeps its index, and
    // the line edit gets a trajectory name.
    if (auto *check = qobject_cast<QCheckBox *>(shown))
        check->toggle();
    else if (auto *spin = qobject_cast<QSpinBox *>(shown))
        spin->setValue(spin->value() + 7);
    else if (auto *combo = qobject_cast<QComboBox *>(shown))
        combo->setCurrentIndex(combo->currentIndex() == 2 ? 3 : 2);
    else if (auto *edit = qobject_cast<QLineEdit *>(shown))
        edit->setText(QStringLiteral("walk.traj"));
    else
        QFAIL("a control of a kind the test does not know");

    QStringList after;
    object(clickZone1Slot).SaveToLines(after);
    QStringList changed;
    // Lines are compared position by position, and each changed line is reduced to its key, the
    // text before '='.
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (after.at(i) != before.at(i))
            changed.append(after.at(i).section(QLatin1Char('='), 0, 0));
    }
    // Exactly one line, clickzone1_ plus the binding's key, may differ; any other line changing
    // fails the row.
    QCOMPARE(changed, QStringList{QStringLiteral("clickzone1_") + key});
    // One step of the history, which gives the line back.
    QCOMPARE(m_window->session().undoText(), QStringLiteral("Change %1 clickzone1").arg(key));
    // One undo must restore every line, so the change was recorded as a single step.
    QVERIFY(m_window->session().undo());
    QStringList undone;
    object(clickZone1Slot).SaveToLines(undone);
    QCOMPARE(undone, before);
}

void TestPalette::spinBoxesShowTheFilesValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<int>("value");
    // Values a spin box must show unchanged from the file: 1000 items, alpha 300, selection
    // position 400 and offset -250000.
    QTest::newRow("item count") << QStringLiteral("listtxt_nbitems=1000") << QStringLiteral("SpinEditNbItems")
                                << 1000;
    QTest::newRow("alpha above 255") << QStringLiteral("listtxt_alpha=300") << QStringLiteral("SpinEditAlpha")
                                     << 300;
    QTest::newRow("selection position")
        << QStringLiteral("listtxt_selectionpos=400") << QStringLiteral("SpinEditSelectionPos") << 400;
    QTest::newRow("negative offset") << QStringLiteral("listtxt_offset=-250000")
                                     << QStringLiteral("SpinEditOffset") << -250000;
}

void TestPalette::spinBoxesShowTheFilesValue()
{
    QFETCH(QString, line);
    QFETCH(QString, spin);
    QFETCH(int, value);
    const QString file = layoutFolder() + QStringLiteral("/layout.cfg");
    QString error;
    // layout.cfg is rewritten with just its tag line, the text list made visible, and the one line
    // under test.
    QVERIFY(LayoutFile::writeLines(file, {LayoutFile::tagLine(), QStringLiteral("listtxt_visible=-1"), line},
                                   &error));
    FileDialog::setNextPath(file);
    action("Load1")->trigger();
    select(textListSlot);
    // The spin box's name comes from the row; control() takes a C string, hence the Latin-1
    // conversion.
    QCOMPARE(control<QSpinBox>(spin.toLatin1().constData())->value(), value);
    // An Apply writes the value back as the file held it.
    QStringList before;
    object(textListSlot).SaveToLines(before);
    // Had the spin box clamped the value, Apply would write the clamped number and the lines would
    // differ.
    button("ButtonApplyGeneral")->click();
    QStringList after;
    object(textListSlot).SaveToLines(after);
    QCOMPARE(after, before);
}

void TestPalette::fillShowsTheObject()
{
    select(clickZone1Slot);
    // Values come from the demo layout as copied: the click zone's action, and a text list of nine
    // items with offsets of 12 in offset mode.
    QCOMPARE(control<QComboBox>("ComboBoxAction")->currentText(), QStringLiteral("Run Game / Enter config"));
    select(textListSlot);
    QCOMPARE(control<QLineEdit>("EditDynamicOffset")->text(), QStringLiteral("12,12,12,12,12,12,12,12,12,"));
    QVERIFY(control<QRadioButton>("RadioOffsetMode")->isChecked());
    QCOMPARE(control<QSpinBox>("SpinEditNbItems")->value(), 9);
    QCOMPARE(control<QSpinBox>("SpinEditAlphaSelection")->value(), 200);
    // The alignment is compared with the object's own field rather than a literal.
    QCOMPARE(control<QComboBox>("ComboBoxAlign")->currentText(), object(textListSlot).textalign);
    QVERIFY(!control<QLabel>("ImageSelection")->pixmap().isNull()); // listselection.png
    QVERIFY(control<QLabel>("ImageMask")->pixmap().isNull());       // no mask
    // The choosers list one entry more than there are items.
    QCOMPARE(control<QComboBox>("ComboBoxFontItem")->count(), 10);
    QCOMPARE(control<QComboBox>("ComboBoxFontItem")->itemText(9), QStringLiteral("Game Name 9"));
}

void TestPalette::applyWritesInOrderAndStopsAtABadField()
{
    select(textListSlot);
    TLayoutObject &list = object(textListSlot);
    const int left = list.left;
    // Fields set around a bad X: the item count ahead of X gets written, while Y and the alignment
    // after it do not.
    control<QSpinBox>("SpinEditNbItems")->setValue(4);
    control<QLineEdit>("EditX")->setText(QStringLiteral("1o"));
    control<QLineEdit>("EditY")->setText(QStringLiteral("33"));
    control<QComboBox>("ComboBoxAlign")->setCurrentText(QStringLiteral("RIGHT"));
    button("ButtonApplyGeneral")->click();
    // Apply stops at the first field it cannot read and reports it once, quoting the text.
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("\"1o\" is not a valid whole number.")});
    QCOMPARE(list.nbitems, 4); // before X: written
    QCOMPARE(list.left, left);
    QVERIFY(list.top != 33); // after it: not
    // The alignment keeps the object's LEFT, because the field after the bad X is never reached.
    QCOMPARE(list.textalign, QStringLiteral("LEFT"));

    // Mended, the same Apply writes everything and redraws the list right-aligned.
    MessageBox::clearShownTexts();
    control<QLineEdit>("EditX")->setText(QStringLiteral("50"));
    // The canvas image before, to show that the mended Apply redraws.
    const QImage before = m_window->canvas()->image();
    button("ButtonApplyMask")->click(); // every Apply button is the same
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(list.left, 50);
    QCOMPARE(list.top, 33);
    QCOMPARE(list.textalign, QStringLiteral("RIGHT"));
    // The redrawn canvas differs from the earlier one, so the new place and RIGHT alignment took
    // effect.
    QVERIFY(m_window->canvas()->image() != before);

    // The reflection's own Apply stops the same way.
    select(reflection1Slot);
    control<QLineEdit>("Editsrcx")->setText(QStringLiteral("7"));
    control<QLineEdit>("Editsrcy")->setText(QStringLiteral("y"));
    button("ButtonApplyReflection")->click();
    // Source x 7 is written before the bad source y stops the Reflection Apply.
    QCOMPARE(object(reflection1Slot).srcleft, 7);
    QCOMPARE(MessageBox::shownTexts().value(0), QStringLiteral("\"y\" is not a valid whole number."));
}

void TestPalette::typedValuesAreNeverDropped_data()
{
    // A value typed into a field of an Apply button, then a way of leaving it.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("field"); // a line edit, or a spin box
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("answer"); // to the question "Save the changes...?", when one is asked
    // applied means the object holds the typed value afterwards; inFile means layout.cfg on disk
    // changed.
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("inFile");
    // row() keeps each case on one line; its argument order matches the addColumn calls above.
    const auto row = [](const char *tag, int slot, const char *field, const char *typed, const char *then,
                        int answer, bool applied, bool inFile) {
        QTest::newRow(tag) << slot << QString::fromLatin1(field) << QString::fromLatin1(typed)
                           << QString::fromLatin1(then) << answer << applied << inFile;
    };
    // -1 marks rows where no save question is expected.
    const int none = -1;
    // Enter applies the field but does not save the file; the rows that follow leave by choosing
    // another object in several ways.
    row("X, Enter", snapSlot, "EditX", "123", "enter", none, true, false);
    row("Alpha, Enter", snapSlot, "SpinEditAlpha", "100", "enter", none, true, false);
    row("scroll text, Enter", scrollText1Slot, "EditScrollText", "Hello", "enter", none, true, false);
    row("reflection source, Enter", reflection1Slot, "Editsrcx", "7", "enter", none, true, false);
    row("X, another object chosen in the list", snapSlot, "EditX", "123", "list", none, true, false);
    row("X, another object pressed on the canvas", snapSlot, "EditX", "123", "canvas", none, true, false);
    row("X, the Objects menu", snapSlot, "EditX", "123", "menu", none, true, false);
    // Escape drops the typed value.
    row("X, Escape", snapSlot, "EditX", "123", "escape", none, false, false);
    // A value that is not a number blocks the change of object, and nothing is applied.
    row("X not a number, another object chosen", snapSlot, "EditX", "1o", "list", none, false, false);
    // On quitting, the save question decides: Ok applies and writes layout.cfg, Discard and Cancel
    // do neither.
    row("X, quit and save", snapSlot, "EditX", "123", "quit", int(MessageBox::Ok), true, true);
    row("X, quit and discard", snapSlot, "EditX", "123", "quit", int(MessageBox::Discard), false, false);
    row("X, quit and cancel", snapSlot, "EditX", "123", "quit", int(MessageBox::Cancel), false, false);
}

void TestPalette::typedValuesAreNeverDropped()
{
    QFETCH(int, slot);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(int, answer);
    QFETCH(bool, applied);
    QFETCH(bool, inFile);
    select(slot);
    m_window->session().release(); // a drag the selection above may have started
    // A copy of the object, so the old value can still be read after the object itself changes.
    const TLayoutObject before = object(slot);
    const QString layoutFile = layoutFolder() + QStringLiteral("/layout.cfg");
    // The file's bytes before, compared afterwards to tell whether anything was saved.
    const QByteArray fileBefore = TestSupport::readBytes(layoutFile);
    QWidget *edited = m_palette->findChild<QWidget *>(field);
    QVERIFY(edited);
    // Focus and a full selection make the typed keys replace the field's text rather than add to
    // it.
    edited->setFocus();
    if (auto *spin = qobject_cast<QSpinBox *>(edited))
        spin->selectAll();
    else
        qobject_cast<QLineEdit *>(edited)->selectAll();
    QTest::keyClicks(edited, typed);
    // Typing alone leaves a value pending, without applying it or showing any message.
    QVERIFY(m_palette->hasPendingValues());
    QVERIFY(MessageBox::shownTexts().isEmpty());

    // Reads the object member that each field edits; any field not named here falls through to
    // srcleft, which is what Editsrcx edits.
    const auto valueOf = [&](const TLayoutObject &object) {
        if (field == QLatin1String("EditX"))
            return QString::number(object.left);
        if (field == QLatin1String("SpinEditAlpha"))
            return QString::number(object.alpha);
        if (field == QLatin1String("EditScrollText"))
            return object.defaultext;
        return QString::number(object.srcleft);
    };
    // The object to choose in the list branch: the text list when snap is being edited, snap
    // otherwise.
    const int other = slot == snapSlot ? textListSlot : snapSlot;
    if (then == QLatin1String("enter")) {
        QTest::keyClick(edited, Qt::Key_Return);
    } else if (then == QLatin1String("escape")) {
        QTest::keyClick(edited, Qt::Key_Escape);
    } else if (then == QLatin1String("list")) {
        // Chooses the other object in the objects list by its layer.
        m_window->ListObjectsClick(object(other).layer);
    } else if (then == QLatin1String("canvas")) {
        // A point of the layout screen where another object lies on top.
        QPoint at;
        // Grid search every 10 pixels from (5, 5) for a point whose topmost object is another one;
        // starting at 5 keeps a found point away from (0, 0), so isNull() means not found yet and
        // also ends both loops.
        for (int y = 5; y < document().resolutionY() && at.isNull(); y += 10) {
            for (int x = 5; x < document().resolutionX() && at.isNull(); x += 10) {
                const int there = m_window->session().topmostAt(QPoint(x, y));
                if (there >= 0 && there != slot)
                    at = QPoint(x, y);
            }
        }
        QVERIFY(!at.isNull());
        // Pressing and releasing there selects that object, so the edited one must no longer be
        // current.
        m_window->baseMouseDown(at, Qt::LeftButton);
        m_window->baseMouseUp(at, Qt::LeftButton);
        QVERIFY(m_window->session().currentSlot() != slot);
    } else if (then == QLatin1String("menu")) {
        // Shows another object through the Objects menu.
        m_window->ObjectMenuClick(image1Slot + 3, true);
    } else if (then == QLatin1String("quit")) {
        // Sets the answer to the save question; close() then asks it once, and only Cancel keeps
        // the window open.
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        m_window->close();
        QCOMPARE(MessageBox::shownTexts().size(), 1); // "Save the changes to ...?"
        QCOMPARE(m_window->isVisible(), answer == MessageBox::Cancel);
    }
    // Rows that typed 1o end here; the checks below are for a value that could be applied.
    if (typed == QLatin1String("1o")) {
        // Nothing to apply: the user is told, and the object and its fields stay.
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{QStringLiteral("\"1o\" is not a valid whole number.")});
        QCOMPARE(m_window->session().currentSlot(), slot);
        QVERIFY(m_palette->hasPendingValues());
        return;
    }
    // Applied rows expect the typed text in the object; the others expect the value it had before.
    QCOMPARE(valueOf(object(slot)), applied ? typed : valueOf(before));
    // Applying records an undo step named after the object; the quit and menu rows skip this
    // check.
    if (applied && then != QLatin1String("quit") && then != QLatin1String("menu"))
        QCOMPARE(m_window->session().undoText(), QStringLiteral("Apply ") + object(slot).name);
    // Only a save on quitting writes the file; every other way of leaving must keep its bytes.
    QCOMPARE(TestSupport::readBytes(layoutFile) != fileBefore, inFile);
    if (then == QLatin1String("escape"))
        QCOMPARE(qobject_cast<QLineEdit *>(edited)->text(), valueOf(before));
    if (answer == MessageBox::Cancel) // still there, still typed
        QCOMPARE(qobject_cast<QLineEdit *>(edited)->text(), typed);
    // Except after quitting, leaving the field leaves no value pending.
    if (then != QLatin1String("quit"))
        QVERIFY(!m_palette->hasPendingValues());
}

void TestPalette::immediateControlsChangeTheObjectAtOnce()
{
    select(image1Slot);
    TLayoutObject &image = object(image1Slot);
    // These four controls write to the object as soon as they change, with no Apply pressed.
    control<QCheckBox>("CheckBoxMirrored")->setChecked(true);
    control<QSpinBox>("SpinEditScrollDelay")->setValue(30);
    control<QSpinBox>("SpinEditTrajectoryDelay")->setValue(40);
    control<QComboBox>("ComboBoxDisplayEvent")->setCurrentIndex(5);
    QVERIFY(image.mirrored);
    QCOMPARE(image.scrolldelay, 30);
    QCOMPARE(image.trajectorydelay, 40);
    QCOMPARE(image.displayevent, 5);
    // An Apply field waits for Apply.
    control<QSpinBox>("SpinEditSpeed")->setValue(9);
    QCOMPARE(image.speed, 0);

    select(clickZone1Slot);
    // Combo box items map to stored action strings: index 6 stores EXIT.
    control<QComboBox>("ComboBoxAction")->setCurrentIndex(6);
    QCOMPARE(object(clickZone1Slot).action, QStringLiteral("EXIT"));
    control<QComboBox>("ComboBoxAction")->setCurrentIndex(7); // the empty item
    QCOMPARE(object(clickZone1Slot).action, QString());

    // The scroll text and characters per row are Apply fields, so nothing changes until
    // ButtonApplyScrollText.
    select(scrollText1Slot);
    control<QLineEdit>("EditScrollText")->setText(QStringLiteral("Insert Coin"));
    control<QSpinBox>("SpinEditNbChar")->setValue(16);
    QVERIFY(object(scrollText1Slot).defaultext.isEmpty());
    button("ButtonApplyScrollText")->click();
    QCOMPARE(object(scrollText1Slot).defaultext, QStringLiteral("Insert Coin"));
    QCOMPARE(object(scrollText1Slot).nbcharbyrow, 16);
}

void TestPalette::perItemAlpha()
{
    select(pictureListSlot);
    TLayoutObject &list = object(pictureListSlot);
    // Three items are set, and the chooser is read after the Effects tab is shown.
    control<QSpinBox>("SpinEditNbItems")->setValue(3);
    m_palette->tabs()->setCurrentWidget(control<QWidget>("TabEffects")); // refills the chooser
    auto *chooser = control<QComboBox>("ComboBoxAlphaItem");
    // Three items give four chooser entries.
    QCOMPARE(chooser->count(), 4);
    QVERIFY(control<QLabel>("LabelAlphaHint")->isHidden());

    // The per-item box writes listalphadef at once and brings up the hint.
    control<QCheckBox>("CheckBoxAlphaPerItem")->setChecked(true);
    QVERIFY(list.listalphadef); // at once
    QVERIFY(!control<QLabel>("LabelAlphaHint")->isHidden());
    QCOMPARE(chooser->currentIndex(), 0);
    // Entry 0 is chosen first and shows 255.
    QCOMPARE(control<QSpinBox>("SpinEditAlpha")->value(), 255);
    chooser->setCurrentIndex(2);
    control<QSpinBox>("SpinEditAlpha")->setValue(90);
    button("ButtonApplyEffect")->click();
    // Apply writes one alpha,0 pair per chooser entry, four of them for three items, with entry 2
    // at 90; itemalphas follows, while the object's own alpha stays 255.
    QCOMPARE(list.listalphadefinitions, QStringLiteral("255,0;255,0;90,0;255,0;"));
    QCOMPARE(list.itemalphas[2], 90);
    QCOMPARE(list.alpha, 255);

    // Another item shows its own alpha; unchecked, the object's shows.
    chooser->setCurrentIndex(1);
    QCOMPARE(control<QSpinBox>("SpinEditAlpha")->value(), 255);
    chooser->setCurrentIndex(2);
    QCOMPARE(control<QSpinBox>("SpinEditAlpha")->value(), 90);
    // The object's alpha is set directly, so unchecking must show the object's 128, not the last
    // item's 90.
    list.alpha = 128;
    control<QCheckBox>("CheckBoxAlphaPerItem")->setChecked(false);
    QCOMPARE(control<QSpinBox>("SpinEditAlpha")->value(), 128);
    QVERIFY(!list.listalphadef);
}

void TestPalette::perItemFontAndColour()
{
    select(textListSlot);
    TLayoutObject &list = object(textListSlot);
    control<QSpinBox>("SpinEditNbItems")->setValue(2);
    m_palette->tabs()->setCurrentWidget(control<QWidget>("TabFont"));
    // Per-item fonts are turned on and entry 1 is picked, so the font and colour go to that entry
    // alone.
    control<QCheckBox>("CheckBoxFontPerItem")->setChecked(true);
    QVERIFY(list.listfontdef);
    control<QComboBox>("ComboBoxFontItem")->setCurrentIndex(1);

    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(15);
    // The next font dialog returns Courier New at 15 point.
    FontChooser::setNextFont(chosen);
    button("ButtonChangeFont")->click();
    ColorChooser::setNextColor(QColor(0, 0, 255));
    button("ButtonChangeColor")->click();
    // Entry 1 becomes 15,20, its colour and Courier New, while entries 0 and 2 keep 24,24,
    // 16777215 and Arial; the chosen QColor(0, 0, 255) is stored as 16711680 = 0xFF0000, with blue
    // in the high byte.
    QCOMPARE(list.listfontdefinitions,
             QStringLiteral("24,24,16777215,Arial;15,20,16711680,Courier New;24,24,16777215,Arial;"));
    // The sample label's palette takes the new colour.
    QCOMPARE(control<QLabel>("LabelFontSample")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The object's own font is left alone.
    QVERIFY(list.fontname != QLatin1String("Courier New"));

    // Cancelled dialogs change nothing.
    const QString definitions = list.listfontdefinitions;
    button("ButtonChangeFont")->click();
    button("ButtonChangeColor")->click();
    QCOMPARE(list.listfontdefinitions, definitions);
}

void TestPalette::objectFont()
{
    select(infoSlot);
    TLayoutObject &info = object(infoSlot);
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    FontChooser::setNextFont(chosen);
    const QImage before = m_window->canvas()->image();
    button("ButtonChangeFont")->click();
    QCOMPARE(info.fontname, QStringLiteral("Courier New"));
    // Point size 12 is stored as width 12 and height 16; the per-item test stores 15 as 15 and 20,
    // so both heights are four thirds of the size.
    QCOMPARE(info.font_sizex, 12);
    QCOMPARE(info.font_sizey, 16);
    QVERIFY(info.fontstyle.testFlag(TLayoutObject::Bold));
    ColorChooser::setNextColor(QColor(255, 128, 0));
    button("ButtonChangeColor")->click();
    // Orange QColor(255, 128, 0) is stored as 0x0080FF, red in the low byte and blue in the high
    // byte, as with the per-item colours.
    QCOMPARE(info.font_color, 0x0080FF);
    // The canvas is redrawn with the new font and colour.
    QVERIFY(m_window->canvas()->image() != before);
}

void TestPalette::maskAgainstScrolling()
{
    select(image1Slot);
    auto *speed = control<QSpinBox>("SpinEditSpeed");
    auto *mask = control<QCheckBox>("CheckBoxUseImageMask");
    // With a scrolling speed set, checking the mask is refused, so the box unchecks itself again.
    speed->setValue(5);
    mask->setChecked(true);
    QVERIFY(!mask->isChecked());
    QCOMPARE(
        MessageBox::shownTexts().value(0),
        QStringLiteral("Mask usage is not compatible with Scrolling animation. Check the \"Effects\" tab."));

    MessageBox::clearShownTexts();
    // The other way round: the mask goes on at speed 0, then a speed of 2 clears it with its own
    // message.
    speed->setValue(0);
    mask->setChecked(true);
    QVERIFY(mask->isChecked());
    speed->setValue(2);
    QVERIFY(!mask->isChecked());
    QCOMPARE(MessageBox::shownTexts().value(0),
             QStringLiteral(
                 "Scrolling usage is not compatible with Mask. Image Mask usage on the \"Mask\" tab has "
                 "been unchecked."));
    QVERIFY(!object(image1Slot).useimagemask); // only Apply changes the object
    // The speed too is changed only by Apply.
    QCOMPARE(object(image1Slot).speed, 0);
}

void TestPalette::freeAndOffsetRadios()
{
    select(textListSlot);
    auto *free = control<QRadioButton>("RadioFreeMode");
    auto *offsets = control<QRadioButton>("RadioOffsetMode");
    // The two radios are exclusive and switch which editor shows: free mode shows the positions
    // memo and its editor button, offset mode the offset field and its button.
    free->setChecked(true);
    QVERIFY(!offsets->isChecked());
    QVERIFY(!control<QWidget>("MemoPositions")->isHidden() &&
            !control<QWidget>("ButtonFreeEditor")->isHidden());
    QVERIFY(control<QWidget>("EditDynamicOffset")->isHidden() &&
            control<QWidget>("ButtonOffsetEditor")->isHidden());
    QVERIFY(!object(textListSlot).listfreemode); // until Apply
    control<QPlainTextEdit>("MemoPositions")->setPlainText(QStringLiteral("1,2,3,4;\n5,6,7,8;"));
    button("ButtonApplyList")->click();
    QVERIFY(object(textListSlot).listfreemode);
    // The memo's lines are joined without their newlines when applied.
    QCOMPARE(object(textListSlot).listitemspositions, QStringLiteral("1,2,3,4;5,6,7,8;"));
    offsets->setChecked(true);
    QVERIFY(!free->isChecked());
    QVERIFY(control<QWidget>("MemoPositions")->isHidden());
}

void TestPalette::chosenFilesAreCopiedIn()
{
    // The mask lies in the temporary folder, outside the layout folder, so choosing it must copy
    // it in.
    const QString outside = m_temp->filePath(QStringLiteral("Masks/Round.png"));
    QImage mask(8, 8, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QVERIFY(QDir().mkpath(QFileInfo(outside).absolutePath()) && mask.save(outside));
    select(snapSlot);
    FileDialog::setNextPath(outside);
    button("ButtonChangeImageMask")->click();
    // The object keeps only the file name, and the copy in the layout folder matches the chosen
    // file byte for byte.
    QCOMPARE(object(snapSlot).imagemaskfilename, QStringLiteral("Round.png"));
    QCOMPARE(TestSupport::readBytes(layoutFolder() + QStringLiteral("/Round.png")),
             TestSupport::readBytes(outside));
    // Choosing a mask brings the Mask tab forward and shows the image.
    QCOMPARE(currentTab(), QStringLiteral("Mask"));
    QVERIFY(!control<QLabel>("ImageMask")->pixmap().isNull());

    // A trajectory: its name shows in the read-only field.
    const QString walk = m_temp->filePath(QStringLiteral("walk.traj"));
    // A one-point trajectory file written with CRLF line ends.
    QVERIFY(TestSupport::writeBytes(walk, "1,1,0,0,-1;\r\n"));
    FileDialog::setNextPath(walk);
    button("ButtonTrajectoryFile")->click();
    QCOMPARE(object(snapSlot).trajectoryFile, QStringLiteral("walk.traj"));
    QCOMPARE(control<QLineEdit>("EditTrajectoryFile")->text(), QStringLiteral("walk.traj"));
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/walk.traj")));

    // A name a layout cannot hold is refused, and nothing is copied.
    const QString odd = m_temp->filePath(QStringLiteral("a\u03a9.png"));
    // The file is written under a name holding the Ω character.
    QVERIFY(mask.save(odd, "PNG"));
    FileDialog::setNextPath(odd);
    button("ButtonChangeSelectionMask")->click();
    // Only the start of the message is pinned, naming the file.
    QVERIFY(MessageBox::shownTexts().value(0).startsWith(
        QStringLiteral("\"a\u03a9.png\" cannot be copied into")));
    QVERIFY(object(snapSlot).selectionmaskfilename.isEmpty());
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/a\u03a9.png")));
}

void TestPalette::videos()
{
    const QString clip = m_temp->filePath(QStringLiteral("My Clip.avi"));
    QVERIFY(TestSupport::writeBytes(clip, "RIFF clip"));
    select(image1Slot + 2);
    FileDialog::setNextPath(clip);
    // The clip is copied under the name image3.avi, not under its own.
    button("ButtonImportVideo")->click();
    const QString video = layoutFolder() + QStringLiteral("/image3.avi");
    QCOMPARE(TestSupport::readBytes(video), QByteArray("RIFF clip"));

    // The first delete is answered Cancel and keeps the file; the second gets the automatic yes
    // and deletes it.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    button("ButtonDelVideo")->click();
    // The message quotes the path with native separators.
    QCOMPARE(MessageBox::shownTexts().value(0), QStringLiteral("The  file ") +
                                                    QDir::toNativeSeparators(video) +
                                                    QStringLiteral(" will be deleted ."));
    QVERIFY(QFile::exists(video));
    button("ButtonDelVideo")->click();
    QVERIFY(!QFile::exists(video));

    // The lists' selection video.
    select(textListSlot);
    FileDialog::setNextPath(clip);
    button("ButtonImportSelectionVideo")->click();
    // A list's selection video goes to selection.avi and the background's video to layout.avi.
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/selection.avi")));
    select(backgroundSlot);
    FileDialog::setNextPath(clip);
    button("ButtonImportVideo")->click();
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/layout.avi")));
}

void TestPalette::helpButtons()
{
    QStringList titles;
    // The driver receives each help box and records the first line of every visible memo in it.
    THelpBox::setTestDriver([&titles](THelpBox &box) {
        for (QPlainTextEdit *memo : box.findChildren<QPlainTextEdit *>()) {
            if (!memo->isHidden())
                titles.append(memo->toPlainText().section(QLatin1Char('\n'), 0, 0));
        }
    });
    // Four help buttons clicked in turn must give four titles in that order.
    for (const char *help : {"ButtonHelpAlpha", "ButtonHelpVideo", "ButtonHelpMask", "ButtonHelpList"})
        button(help)->click();
    QCOMPARE(titles, texts({"ALPHA BLENDING", "VIDEO ON  LAYOUT OBJECT:", "MASK:", "LIST EDITOR"}));
}

void TestPalette::listEditorAppliesIntoThePalette()
{
    select(textListSlot);
    TLayoutObject &list = object(textListSlot);
    // Three items and offsets 0, 10, 20 are set on the object directly, not through the palette.
    list.nbitems = 3;
    list.dynamicoffset = QStringLiteral("0,10,20,");
    ListEditorItems::Mode mode = ListEditorItems::Mode::Free;
    // The driver checks the dialog as opened, namely its mode, a 640 by 480 surface, the up button
    // hidden only in offset mode and the opening hint, then closes it with Apply and Close.
    TListEditorDlg::setTestDriver([&mode](TListEditorDlg &dialog) {
        mode = dialog.items().mode();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("List Editor"));
        QCOMPARE(dialog.surface()->image().size(), QSize(640, 480));
        // Offset mode moves rows sideways only.
        QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("btUp"))->isHidden(),
                 mode == ListEditorItems::Mode::Offset);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("LabelnfoString"))->text(),
                 QStringLiteral("Click to select an item."));
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonApplyAndClose"))->click();
    });
    // The editor takes the object's offsets, parsed first; its result goes into
    // the field only, until Apply.
    control<QLineEdit>("EditDynamicOffset")->setText(QStringLiteral("edited,"));
    button("ButtonOffsetEditor")->click();
    QCOMPARE(int(mode), int(ListEditorItems::Mode::Offset));
    // The field now shows the offsets the editor wrote back, not the "edited," typed before.
    QCOMPARE(control<QLineEdit>("EditDynamicOffset")->text(), QStringLiteral("0,10,20,"));
    QCOMPARE(list.dynamicoffset, QStringLiteral("0,10,20,")); // opening the editor is no change

    // Free mode, from the object's place: one group per memo line.
    list.listitemspositions.clear();
    // The free radio switches to the memo and its editor button.
    control<QRadioButton>("RadioFreeMode")->setChecked(true);
    button("ButtonFreeEditor")->click();
    QCOMPARE(int(mode), int(ListEditorItems::Mode::Free));
    const int l = list.left;
    const int t = list.top;
    const int w = list.width;
    // Each item becomes left, top, width and 20, with tops 25 apart, one group per memo line and
    // ";\n" between groups.
    QCOMPARE(control<QPlainTextEdit>("MemoPositions")->toPlainText(),
             QStringLiteral("%1,%2,%3,20;\n%1,%4,%3,20;\n%1,%5,%3,20;")
                 .arg(l)
                 .arg(t)
                 .arg(w)
                 .arg(t + 25)
                 .arg(t + 50));
    // The object keeps empty positions until Apply.
    QVERIFY(list.listitemspositions.isEmpty());
}

void TestPalette::listEditorMouseAndAutoApply()
{
    select(textListSlot);
    TLayoutObject &list = object(textListSlot);
    list.nbitems = 2;
    // Item 0 at (10, 10), item 1 at (10, 100), both 100 by 40.
    list.listitemspositions = QStringLiteral("10,10,100,40;10,100,100,40;");
    control<QRadioButton>("RadioFreeMode")->setChecked(true);
    // The palette's item count is set to match the two positions.
    control<QSpinBox>("SpinEditNbItems")->setValue(2);
    TListEditorDlg::setTestDriver([](TListEditorDlg &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("CheckBoxAutoApply"))->setChecked(true);
        ListEditorSurface *surface = dialog.surface();
        // The point (30, 120) lies in item 1 only; dragging to (40, 150) moves that item by +10,
        // +30 to (20, 130).
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(30, 120));
        QTest::mouseMove(surface, QPoint(40, 150));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("LabelnfoString"))->text(),
                 QStringLiteral("Item position : 20,130 Size :100 x 40"));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(40, 150));
        // The left button moves every item by 1: lefts 10 to 9 and 20 to 19.
        dialog.findChild<QToolButton *>(QStringLiteral("btLeft"))->click();
        dialog.reject(); // closed without "Apply and Close": Auto Apply already applied
    });
    button("ButtonFreeEditor")->click();
    // Auto Apply ran the Tools window's Apply: the object follows.
    QCOMPARE(list.listitemspositions, QStringLiteral("9,10,100,40;19,130,100,40;"));
    QVERIFY(list.listfreemode);
    // itemrects holds the right and bottom edges: 19 + 100 = 119 and 130 + 40 = 170.
    QCOMPARE(list.itemrects[1], (LayoutRect{19, 130, 119, 170}));
}

void TestPalette::drawTrajectoryOnTheCanvas()
{
    // PaintBox1 is the overlay that takes the trajectory clicks.
    auto *overlay = control<QWidget>("PaintBox1");
    // Starting an edition shows the instructions and the overlay, and leaves only StopEdition1
    // enabled among these actions.
    action("StartEdition1")->trigger();
    QCOMPARE(
        MessageBox::shownTexts().value(0),
        QStringLiteral("Click on the layout to define each point of the trajectory  you want define in the "
                       "right order."));
    QVERIFY(!overlay->isHidden());
    for (const char *off : {"StartEdition1", "SaveTrajectory1", "Cancel1", "TrajectoryHelperTool1"})
        QVERIFY2(!action(off)->isEnabled(), off);
    QVERIFY(action("StopEdition1")->isEnabled());

    // Two left clicks become points, while the right click in between adds none.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(100, 120));
    QTest::mouseClick(overlay, Qt::RightButton, {}, QPoint(5, 5)); // ignored
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(130, 90));
    // The click reaches the overlay, not the objects below it.
    QCOMPARE(m_window->currentObject(), nullptr);
    // The points carry a yellow mark.
    const QImage marks = overlay->grab().toImage();
    // The mark reaches at least 3 pixels to the right of its point.
    QCOMPARE(QColor(marks.pixel(100, 120)), QColor(Qt::yellow));
    QCOMPARE(QColor(marks.pixel(103, 120)), QColor(Qt::yellow));

    // After stopping, only saving and cancelling stay enabled.
    action("StopEdition1")->trigger();
    QVERIFY(!action("StartEdition1")->isEnabled() && !action("StopEdition1")->isEnabled());
    QVERIFY(action("SaveTrajectory1")->isEnabled() && action("Cancel1")->isEnabled());
    // The click after stopping is the third point in the saved file.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(140, 80)); // still taken

    const QString saved = layoutFolder() + QStringLiteral("/walk.traj");
    FileDialog::setNextPath(saved);
    action("SaveTrajectory1")->trigger();
    // The file starts with a header line, then one line per point as x,y,0,0,-1;, each ended by
    // CRLF.
    QCOMPARE(
        TestSupport::readBytes(saved),
        QByteArray("//x,y,width,height,layersX\r\n100,120,0,0,-1;\r\n130,90,0,0,-1;\r\n140,80,0,0,-1;\r\n"));
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("Trajectory Saved in :") + QDir::toNativeSeparators(saved));
    // Saving ends the edition: the overlay hides and starting and the helper tool become possible
    // again.
    QVERIFY(overlay->isHidden());
    QVERIFY(action("StartEdition1")->isEnabled() && action("TrajectoryHelperTool1")->isEnabled());
    QVERIFY(!action("SaveTrajectory1")->isEnabled() && !action("Cancel1")->isEnabled());

    // A new edition starts a fresh list; saving over a file asks first.
    action("StartEdition1")->trigger();
    // The new edition holds only the point (1, 2).
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(1, 2));
    action("StopEdition1")->trigger();
    MessageBox::clearShownTexts();
    // Cancel to the overwrite question keeps the old file and the new points.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    FileDialog::setNextPath(saved);
    action("SaveTrajectory1")->trigger();
    QCOMPARE(MessageBox::shownTexts().value(0), QStringLiteral("File") + QDir::toNativeSeparators(saved) +
                                                    QStringLiteral(" already exists! Overwrite?"));
    QVERIFY(TestSupport::readBytes(saved).startsWith("//x,y,width,height,layersX\r\n100,120"));
    // The points hold the header and the new point only, so the earlier three were dropped.
    QCOMPARE(m_window->trajectoryPoints(), texts({"//x,y,width,height,layersX", "1,2,0,0,-1;"}));
    // Cancel ends the edition without saving.
    action("Cancel1")->trigger();
    QVERIFY(overlay->isHidden());
    QVERIFY(action("StartEdition1")->isEnabled());
}

void TestPalette::trajectoryFilesGetTheirExtension()
{
    // Pickers show "*.traj" only: a name typed without it gets it.
    action("StartEdition1")->trigger();
    QTest::mouseClick(control<QWidget>("PaintBox1"), Qt::LeftButton, {}, QPoint(7, 8));
    action("StopEdition1")->trigger();
    // Typed without an extension, the name gets .traj, and no file named plain walk is made.
    FileDialog::setNextPath(layoutFolder() + QStringLiteral("/walk"));
    action("SaveTrajectory1")->trigger();
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/walk.traj")));
    QVERIFY(!QFile::exists(layoutFolder() + QStringLiteral("/walk")));

    TTrajectoryToolDlg::setTestDriver([this](TTrajectoryToolDlg &dialog) {
        // A name that already ends in .TRAJ, in capitals, is kept as it is.
        FileDialog::setNextPath(layoutFolder() + QStringLiteral("/line.TRAJ"));
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonSaveGenerated"))->click();
        // line2 gets .traj added.
        FileDialog::setNextPath(layoutFolder() + QStringLiteral("/line2"));
        dialog.findChild<QPushButton *>(QStringLiteral("ButtonSaveGenerated"))->click();
    });
    action("TrajectoryHelperTool1")->trigger();
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/line.TRAJ")));
    QVERIFY(QFile::exists(layoutFolder() + QStringLiteral("/line2.traj")));
}

void TestPalette::trajectoryCancelledSaveKeepsThePoints()
{
    action("StartEdition1")->trigger();
    QTest::mouseClick(control<QWidget>("PaintBox1"), Qt::LeftButton, {}, QPoint(7, 8));
    action("StopEdition1")->trigger();
    action("SaveTrajectory1")->trigger(); // the save dialog is cancelled
    QVERIFY(action("SaveTrajectory1")->isEnabled() && action("Cancel1")->isEnabled());
    QCOMPARE(m_window->trajectoryPoints().value(1), QStringLiteral("7,8,0,0,-1;"));
}

void TestPalette::trajectoryTool()
{
    const QString reference = m_temp->filePath(QStringLiteral("reference.traj"));
    // The reference holds a comment line, a valid line, a bad line and another valid line, which
    // gives four list entries.
    QVERIFY(TestSupport::writeBytes(reference, "//c\r\n100,90,200,60,-1\r\nbad\r\n5,5,5,5,-1\r\n"));
    const QString generated = layoutFolder() + QStringLiteral("/line.traj");
    // An existing file, so saving over it must ask first.
    QVERIFY(TestSupport::writeBytes(generated, "old"));
    TTrajectoryToolDlg::setTestDriver([&](TTrajectoryToolDlg &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Trajectory helper tools"));
        const auto find = [&dialog](const char *name) {
            return dialog.findChild<QWidget *>(QLatin1String(name));
        };
        const auto click = [&find](const char *name) { static_cast<QPushButton *>(find(name))->click(); };
        auto *result = static_cast<QListWidget *>(find("ListNew"));
        FileDialog::setNextPath(reference);
        click("ButtonLoadReference");
        QCOMPARE(static_cast<QListWidget *>(find("ListReference"))->count(), 4);

        // The initial factors, with their decimal comma; the bad line stops the work.
        click("ButtonApplyFactor");
        // Work stops at the bad third line, so only the two lines before it reach the result.
        QCOMPARE(result->count(), 2);
        // 100,90,200,60 becomes 75,120,150,80: x and width times 0.75, y and height times four
        // thirds.
        QCOMPARE(result->item(1)->text(), QStringLiteral("75,120,150,80,-1"));
        QCOMPARE(MessageBox::shownTexts().value(0),
                 QStringLiteral("Line 3 of the trajectory (\"bad\"): \"bad\" is not a valid whole number."));
        // A factor that is not a number is refused with its own message, the second one shown.
        static_cast<QLineEdit *>(find("EditFactorX"))->setText(QStringLiteral("three"));
        click("ButtonApplyFactor");
        QCOMPARE(MessageBox::shownTexts().value(1),
                 QStringLiteral("\"three\" is not a valid floating point value."));

        static_cast<QSpinBox *>(find("SpinEditAddX"))->setValue(10);
        static_cast<QCheckBox *>(find("CheckBoxAddWToX"))->setChecked(true);
        click("ButtonApply");
        // With 10 and the width added to x, 100 + 10 + 200 = 310, while y, width and height stay.
        QCOMPARE(result->item(1)->text(), QStringLiteral("310,90,200,60,-1"));

        // The generator; a step of 0 becomes 1 in its field too.
        static_cast<QSpinBox *>(find("SpinEditEndX"))->setValue(10);
        static_cast<QSpinBox *>(find("SpinEditStepX"))->setValue(4);
        static_cast<QSpinBox *>(find("SpinEditStepY"))->setValue(0);
        // From 0 to 10 in steps of 4 gives 0, 4 and 8, and the end 10 comes last although the next
        // step would be 12; y stays 0.
        click("ButtonGenerate");
        QCOMPARE(static_cast<QSpinBox *>(find("SpinEditStepY"))->value(), 1);
        QCOMPARE(static_cast<QPlainTextEdit *>(find("MemoTrajectory"))->toPlainText(),
                 QStringLiteral("0,0,0,0,-1\n4,0,0,0,-1\n8,0,0,0,-1\n10,0,0,0,-1"));

        MessageBox::clearShownTexts();
        // Cancel to overwrite leaves "old" in place; the second save gets the automatic yes.
        MessageBox::setNextAnswer(MessageBox::Cancel);
        FileDialog::setNextPath(generated);
        click("ButtonSaveGenerated");
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{QStringLiteral("File") + QDir::toNativeSeparators(generated) +
                             QStringLiteral(" already exists! Overwrite?")});
        QCOMPARE(TestSupport::readBytes(generated), QByteArray("old"));
        FileDialog::setNextPath(generated);
        click("ButtonSaveGenerated");
        QCOMPARE(MessageBox::shownTexts().last(), QStringLiteral("Saved!"));
    });
    action("TrajectoryHelperTool1")->trigger();
    // The saved file ends each point with CRLF, where the memo used a plain newline.
    QCOMPARE(TestSupport::readBytes(generated),
             QByteArray("0,0,0,0,-1\r\n4,0,0,0,-1\r\n8,0,0,0,-1\r\n10,0,0,0,-1\r\n"));
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
