/*
 * Tests the editing session over a layout: selection, hit testing, mouse drags and resizes, undo
 * and redo, the modified flag, loading, new layouts, saving and pictures brought into the layout
 * folder. init copies the demo's Arcade template into a fresh temporary folder and loads its
 * layout.cfg, so each test starts from the same known objects, with the snap at (30, 64), 280 by
 * 210. saved() saves through the session and returns the file's bytes, which lets tests compare
 * whole files before a change, after it and after undo and redo. Data rows pass their changes as
 * Change functions, stored in QTest columns through Q_DECLARE_METATYPE.
 */
#include "layout/layoutfile.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/layoutslots.h"
#include "layout/paletteapply.h"
#include "testsupport.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Slot indices into the session's document, named after the demo objects the tests use.
constexpr int snapSlot = 0;
constexpr int textListSlot = 1;
constexpr int pictureListSlot = 2;
constexpr int marqueeSlot = 3;
constexpr int backgroundSlot = 10;
constexpr int clickZone1Slot = 11;
constexpr int image4Slot = 21; // hidden in the demo

using Change = std::function<void(LayoutSession &)>;

// An object's rectangle as a QRect, to compare positions and sizes in one step.
QRect geometry(const TLayoutObject &object)
{
    return QRect(object.left, object.top, object.width, object.height);
}

} // namespace

// Lets QTest data columns hold Change functions.
Q_DECLARE_METATYPE(Change)

class TestLayoutSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void selection();
    void hitTest_data();
    void hitTest();
    void dragAndResize_data();
    void dragAndResize();
    void undoGivesTheFileBack_data();
    void undoGivesTheFileBack();
    void modifiedFollowsTheSavedState();
    void nudgesOfOneObjectMakeOneStep();
    void loadAndNewStartANewHistory();
    void historyKeepsManySteps();
    void layoutThatCannotBeDrawnIsRefused();
    void loadErrorShowsControlCharactersEscaped();
    void saveOverAFileChangedOnDisk_data();
    void undoLeavesAPictureSomeoneElseChanged();
    void saveOverAFileChangedOnDisk();

private:
    // The demo template is copied to this folder, and the session loads its layout.cfg from there.
    QString layoutFolder() const { return m_temp->filePath(QStringLiteral("Arcade")); }
    QString layoutFile() const { return layoutFolder() + QStringLiteral("/layout.cfg"); }
    // Always reads through the session's current document, so it follows a load or a new layout.
    TLayoutObject &object(int slot) const { return m_session->document().object(slot); }
    QByteArray saved();

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<LayoutSession> m_session;
};

void TestLayoutSession::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // Tests change and save the layout, so they work on a copy and the template stays as it is.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR "/TEMPLATE/Arcade"), layoutFolder()));
    // The session is given the temporary folder as its root path.
    m_session = std::make_unique<LayoutSession>(m_temp->path());
    QString error;
    // A load failure fails the test with the session's message.
    QVERIFY2(m_session->load(layoutFile(), &error), qPrintable(error));
}

QByteArray TestLayoutSession::saved()
{
    QString error;
    // A failed save ends the test with the error, so callers may treat the returned bytes as the
    // saved file.
    if (!m_session->save(&error))
        TestSupport::fail(error);
    return TestSupport::readBytes(layoutFile());
}

void TestLayoutSession::selection()
{
    // Counts every selection change, to check that both selections below signal once each.
    QSignalSpy selected(m_session.get(), &LayoutSession::selectionChanged);
    m_session->select(marqueeSlot);
    QCOMPARE(m_session->current(), &object(marqueeSlot));
    QVERIFY(object(marqueeSlot).selected);
    // The list row of the selected object is its layer.
    QCOMPARE(m_session->listIndex(), object(marqueeSlot).layer);
    m_session->select(snapSlot);
    QVERIFY(!object(marqueeSlot).selected); // one selected object at a time
    // One signal per select call: two calls, two signals.
    QCOMPARE(selected.count(), 2);

    // The row already chosen: nothing happens, even with its object hidden meanwhile.
    object(snapSlot).visible = false;
    // Returns false when the row asked for is already the current one.
    QVERIFY(!m_session->selectRow(object(snapSlot).layer));
    QCOMPARE(m_session->current(), &object(snapSlot));
    // Another row: its visible object, or none.
    QVERIFY(m_session->selectRow(object(textListSlot).layer));
    QCOMPARE(m_session->currentSlot(), textListSlot);
    QVERIFY(!object(snapSlot).selected);
    // The snap's row holds only the hidden snap, so nothing is selected and selectionActive is
    // false.
    QVERIFY(m_session->selectRow(object(snapSlot).layer));
    QCOMPARE(m_session->current(), nullptr);
    QVERIFY(!m_session->selectionActive());
    QVERIFY(!object(textListSlot).selected);
}

void TestLayoutSession::hitTest_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("slot");
    // The snap lies over the background, click zone 1 over the text list.
    QTest::newRow("snap over the background") << QPoint(100, 100) << snapSlot;
    QTest::newRow("click zone over the list") << QPoint(400, 200) << clickZone1Slot;
    QTest::newRow("marquee") << QPoint(100, 320) << marqueeSlot;
    // -1 stands for a point in no object.
    QTest::newRow("outside every object") << QPoint(1000, 1000) << -1;
}

void TestLayoutSession::hitTest()
{
    QFETCH(QPoint, at);
    QFETCH(int, slot);
    QCOMPARE(m_session->topmostAt(at), slot);
    // A hidden object is never hit: what lies below it is.
    if (slot == snapSlot) {
        // Hiding the snap must reveal the background at the same point.
        m_session->setShown(snapSlot, false);
        QCOMPARE(m_session->topmostAt(at), backgroundSlot);
    }
}

void TestLayoutSession::dragAndResize_data()
{
    // The grab point is relative to the object, so each row presses at before.topLeft() + grab.
    QTest::addColumn<QPoint>("grab");   // from the object's top-left corner
    QTest::addColumn<QPoint>("moveTo"); // canvas point
    QTest::addColumn<QRect>("after");
    QTest::addColumn<QString>("step");
    // The snap of the demo is at (30, 64), 280 by 210.
    QTest::newRow("move") << QPoint(100, 100) << QPoint(200, 150) << QRect(100, 50, 280, 210)
                          << QStringLiteral("Move snap");
    // Grabbed 2 pixels inside the bottom-right corner and dropped at (400, 300): width 400 - 30 =
    // 370, height 300 - 64 = 236, the top-left unmoved.
    QTest::newRow("resize from the border")
        << QPoint(278, 208) << QPoint(400, 300) << QRect(30, 64, 370, 236) << QStringLiteral("Resize snap");
    // Dragged far past its top-left, the snap stops at 5 by 5 with its top-left corner kept where
    // it was.
    QTest::newRow("resize never below 5")
        << QPoint(2, 2) << QPoint(1, 1) << QRect(30, 64, 5, 5) << QStringLiteral("Resize snap");
}

void TestLayoutSession::dragAndResize()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, moveTo);
    QFETCH(QRect, after);
    QFETCH(QString, step);
    const QRect before(30, 64, 280, 210);
    QCOMPARE(geometry(object(snapSlot)), before);

    // The press selects the snap; the zone decides between moving and resizing.
    QVERIFY(m_session->press(before.topLeft() + grab));
    QCOMPARE(m_session->currentSlot(), snapSlot);
    QCOMPARE(m_session->resizing(), step.startsWith(QLatin1String("Resize")));
    // Every move changes the object; the whole drag is one step.
    m_session->dragTo(moveTo - QPoint(7, 7));
    m_session->dragTo(moveTo);
    QCOMPARE(geometry(object(snapSlot)), after);
    // While the mouse is down nothing is recorded yet; the step appears on release.
    QVERIFY(!m_session->canUndo());
    m_session->release();
    QCOMPARE(m_session->undoText(), step);
    QVERIFY(m_session->isModified());
    QVERIFY(m_session->undo());
    QCOMPARE(geometry(object(snapSlot)), before);
    QVERIFY(!m_session->canUndo());
    // Undo back to the loaded state leaves the session unmodified again.
    QVERIFY(!m_session->isModified());
    QVERIFY(m_session->redo());
    QCOMPARE(geometry(object(snapSlot)), after);

    // A click that does not move makes no step.
    QVERIFY(m_session->press(after.topLeft() + QPoint(2, 2)));
    m_session->release();
    QCOMPARE(m_session->undoText(), step);
    // A press where no object lies drags nothing.
    QVERIFY(!m_session->press(QPoint(1500, 1100)));
}

void TestLayoutSession::undoGivesTheFileBack_data()
{
    // Each row's change must make exactly one step, named by the step column.
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("step");
    QTest::newRow("drag") << Change([](LayoutSession &s) {
        s.press(QPoint(100, 100));
        s.dragTo(QPoint(140, 130));
        s.release();
    }) << QStringLiteral("Move snap");
    // image4 is hidden in the demo, so showing it is a change.
    QTest::newRow("show an object") << Change([](LayoutSession &s) { s.setShown(image4Slot, true); })
                                    << QStringLiteral("Show image4");
    QTest::newRow("hide the text list, the picture list shows")
        << Change([](LayoutSession &s) { s.setShown(textListSlot, false); })
        << QStringLiteral("Hide listtxt");
    QTest::newRow("layer") << Change([](LayoutSession &s) {
        s.select(marqueeSlot);
        s.moveLayer(1);
    }) << QStringLiteral("Increase Layer marquee");
    QTest::newRow("a control that changes at once") << Change([](LayoutSession &s) {
        s.select(snapSlot);
        s.changeCurrent(QStringLiteral("Change mirrored"), [](TLayoutObject &o, QString *) {
            o.mirrored = true;
            return true;
        });
    }) << QStringLiteral("Change mirrored snap");
    // The bad x field stops the apply, yet the fields before it are kept and form one step, so the
    // saved file differs.
    QTest::newRow("apply, stopped at a bad field") << Change([](LayoutSession &s) {
        s.select(textListSlot);
        PaletteFields fields;
        fields.nbItems = 3;
        fields.x = QStringLiteral("oops");
        QString error;
        QVERIFY(!s.apply(fields, &error));
    }) << QStringLiteral("Apply listtxt");
    // Sets per-item texts: the dynamic offset, the item positions and per-item alpha, so undo must
    // also restore those texts.
    QTest::newRow("apply with list texts") << Change([](LayoutSession &s) {
        s.select(pictureListSlot);
        const TLayoutObject &o = *s.current();
        PaletteFields fields;
        fields.nbItems = 2;
        fields.x = QString::number(o.left);
        fields.y = QString::number(o.top);
        fields.w = QStringLiteral("90");
        fields.h = QString::number(o.height);
        fields.dynamicOffset = QStringLiteral("3,4,");
        fields.positions = {QStringLiteral("1,2,3,4;")};
        fields.alphaPerItem = true;
        fields.alphaItem = 1;
        fields.alphaItemCount = 3;
        fields.alpha = 60;
        QString error;
        QVERIFY2(s.apply(fields, &error), qPrintable(error));
    }) << QStringLiteral("Apply list");
    // Picks a file name for the snap's picture.
    QTest::newRow("a picture") << Change([](LayoutSession &s) {
        s.select(snapSlot);
        s.setFile(&TLayoutObject::imagefilename, QStringLiteral("logo.png"));
    }) << QStringLiteral("Image snap");
    // Two setProperties calls between begin and end make a single Properties step.
    QTest::newRow("properties") << Change([](LayoutSession &s) {
        s.beginProperties();
        LayoutSettings settings = s.document().settings();
        settings.transparentColor = 0xFF00FF;
        s.setProperties(settings);
        settings.resolutionX = 800;
        settings.controlType = 2;
        s.setProperties(settings);
        s.endProperties();
    }) << QStringLiteral("Properties");
}

void TestLayoutSession::undoGivesTheFileBack()
{
    QFETCH(Change, change);
    QFETCH(QString, step);
    // The file as loaded, saved once so that both comparisons start from the session's own output.
    const QByteArray first = saved();

    // Save, change, undo, save: the first file again.
    change(*m_session);
    QCOMPARE(m_session->undoText(), step);
    const QByteArray changed = saved();
    // A change that left the saved file the same would make the undo check below prove nothing.
    QVERIFY(changed != first);
    QVERIFY(m_session->undo());
    QCOMPARE(saved(), first);

    // Change, undo, redo, save: the changed file again.
    QVERIFY(m_session->redo());
    QCOMPARE(m_session->undoText(), step);
    // Redo must give exactly the bytes saved after the change.
    QCOMPARE(saved(), changed);
}

void TestLayoutSession::modifiedFollowsTheSavedState()
{
    QVERIFY(!m_session->isModified());
    m_session->setShown(image4Slot, true);
    QVERIFY(m_session->isModified());
    // Undo back to the file as loaded clears the flag again.
    m_session->undo();
    QVERIFY(!m_session->isModified()); // back where the file is
    m_session->redo();
    // Saved with image4 shown, so the shown state is now the clean one.
    saved();
    QVERIFY(!m_session->isModified());
    // Undo takes the session back to image4 hidden, which differs from the file.
    m_session->undo(); // now the file holds the shown picture
    QVERIFY(m_session->isModified());
    // A new change drops the redo branch, so the saved state can no longer be reached.
    m_session->setShown(snapSlot, false); // the saved state is out of reach
    // This undo brings the snap back but image4 stays hidden, which is still not the saved file.
    m_session->undo();
    QVERIFY(m_session->isModified());
    m_session->redo();
    // A change that changes nothing is no step.
    m_session->select(snapSlot);
    // The callback writes the same value back, so nothing changes and no step is recorded.
    m_session->changeCurrent(QStringLiteral("Change top"), [](TLayoutObject &o, QString *) {
        o.top = o.top;
        return true;
    });
    QCOMPARE(m_session->undoText(), QStringLiteral("Hide snap"));
}

void TestLayoutSession::nudgesOfOneObjectMakeOneStep()
{
    m_session->select(snapSlot);
    // Three nudges right and one up, giving (30 + 3, 64 - 10) = (33, 54).
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_session->nudge(1, 0));
    QVERIFY(m_session->nudge(0, -10));
    QCOMPARE(geometry(object(snapSlot)).topLeft(), QPoint(33, 54));
    // A nudge of another object starts its own step.
    m_session->select(marqueeSlot);
    const int marqueeLeft = object(marqueeSlot).left;
    m_session->nudge(-1, 0);
    m_session->undo();
    QCOMPARE(object(marqueeSlot).left, marqueeLeft);
    // A single undo takes back all four nudges of the snap.
    QVERIFY(m_session->undo());
    QCOMPARE(geometry(object(snapSlot)).topLeft(), QPoint(30, 64));
    // Only the marquee nudge and the snap nudges were steps, so nothing is left to undo.
    QVERIFY(!m_session->canUndo());

    // A save in between: the nudges before it are one step, those after another,
    // so that undoing reaches the saved layout.
    m_session->select(snapSlot);
    // The snap goes from 30 to 31, the save writes 31, then it goes to 32.
    m_session->nudge(1, 0);
    saved();
    m_session->nudge(1, 0);
    // Undo takes back only the nudge made after the save, landing at 31, the saved state.
    m_session->undo();
    QVERIFY(!m_session->isModified());
    QCOMPARE(object(snapSlot).left, 31);
}

void TestLayoutSession::loadAndNewStartANewHistory()
{
    // A change before the reload, which the reload must discard along with its history.
    m_session->setShown(image4Slot, true);
    QSignalSpy replaced(m_session.get(), &LayoutSession::documentReplaced);
    QString error;
    // Loading the same file again still replaces the document and signals once.
    QVERIFY(m_session->load(layoutFile(), &error));
    QCOMPARE(replaced.count(), 1);
    QVERIFY(!m_session->canUndo() && !m_session->canRedo());
    QVERIFY(!m_session->isModified());
    QCOMPARE(m_session->current(), nullptr);

    m_session->setShown(image4Slot, true);
    // A new 800 by 600 layout in another folder starts without history and with image4 hidden.
    QVERIFY(m_session->newLayout(m_temp->filePath(QStringLiteral("Fresh")), 800, 600, &error));
    QVERIFY(!m_session->canUndo());
    QVERIFY(!object(image4Slot).visible);
    QCOMPARE(m_session->document().resolutionX(), 800);
}

void TestLayoutSession::historyKeepsManySteps()
{
    m_session->select(image4Slot);
    // 150 toggles: shown on even i, hidden on odd i, each one a step.
    for (int i = 0; i < 150; ++i)
        m_session->setShown(image4Slot, i % 2 == 0);
    int undone = 0;
    while (m_session->undo())
        ++undone;
    // The history holds all 150 steps, and undoing them all reaches the loaded state.
    QCOMPARE(undone, 150);
    QVERIFY(!object(image4Slot).visible);
    QVERIFY(!m_session->isModified());
}

void TestLayoutSession::layoutThatCannotBeDrawnIsRefused()
{
    const QString folder = m_temp->filePath(QStringLiteral("Huge"));
    // A layout whose resolution is 99999 pixels wide.
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY(LayoutFile::writeLines(folder + QStringLiteral("/layout.cfg"),
                                   {LayoutFile::tagLine(), QStringLiteral("RESOLUTIONX=99999")}, &error));
    QSignalSpy replaced(m_session.get(), &LayoutSession::documentReplaced);
    // The load is refused, and the error names the allowed range of 1 to 16384.
    QVERIFY(!m_session->load(folder + QStringLiteral("/layout.cfg"), &error));
    QCOMPARE(error,
             QStringLiteral("A resolution of 99999 pixels cannot be drawn: give a value from 1 to 16384."));
    // A refused load neither signals nor replaces anything: the old folder and its 640-pixel width
    // stay.
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(m_session->document().layoutFolder(), layoutFolder());
    QCOMPARE(m_session->document().resolutionX(), 640);
}

void TestLayoutSession::loadErrorShowsControlCharactersEscaped()
{
    // A file cut short in the middle of a value.
    const QString folder = m_temp->filePath(QStringLiteral("Cut"));
    QVERIFY(QDir().mkpath(folder));
    // A value followed by two control characters with byte value 4.
    QVERIFY(TestSupport::writeBytes(folder + QStringLiteral("/layout.cfg"), "snap_top=1\x04\x04\r\n"));
    QString error;
    QVERIFY(!m_session->load(folder + QStringLiteral("/layout.cfg"), &error));
    // The error shows the bad value with its control characters written as \x04.
    QVERIFY2(error.endsWith(QStringLiteral("snap_top: \"1\\x04\\x04\" is not a valid whole number.")),
             qPrintable(error));
    // The failed load leaves the previous layout in place.
    QCOMPARE(m_session->document().layoutFolder(), layoutFolder());
}

void TestLayoutSession::saveOverAFileChangedOnDisk_data()
{
    // What happens to layout.cfg between the read (or New) and the save.
    QTest::addColumn<bool>("newLayout");
    QTest::addColumn<QByteArray>("meanwhile"); // empty: the file is removed
    QTest::addColumn<bool>("refused");
    // A header line followed by nothing else, unlike what the session read.
    QTest::newRow("another program saved it") << false << QByteArray("LQX=0119990101\r\n") << true;
    QTest::newRow("removed") << false << QByteArray() << true;
    // "same" here means writing back exactly the bytes that were there before.
    QTest::newRow("written again with the same bytes") << false << QByteArray("same") << false;
    // The new layout has no file yet, so a file appearing in its folder is a change on disk too.
    QTest::newRow("appeared in a new layout's folder") << true << QByteArray("LQX=0119990101\r\n") << true;
}

void TestLayoutSession::saveOverAFileChangedOnDisk()
{
    QFETCH(bool, newLayout);
    QFETCH(QByteArray, meanwhile);
    QFETCH(bool, refused);
    QString error;
    // New layouts go in a folder of their own, so no file is there before the save.
    if (newLayout) {
        const QString folder = m_temp->filePath(QStringLiteral("New"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(m_session->newLayout(folder, 640, 480, &error));
    }
    const QString file = m_session->filePath();
    // A missing file reads as empty, which lets the same check cover removed and new files.
    const auto contents = [&] { return QFile::exists(file) ? TestSupport::readBytes(file) : QByteArray(); };
    const QByteArray before = contents();
    // A change, so that the save has something to write.
    m_session->setShown(snapSlot, !object(snapSlot).visible);
    if (meanwhile.isEmpty())
        QVERIFY(QFile::remove(file));
    else
        QVERIFY(TestSupport::writeBytes(file, meanwhile == "same" ? before : meanwhile));
    const QByteArray there = contents();

    // The save fails only when refused, and the session says why.
    QCOMPARE(m_session->save(&error), !refused);
    QCOMPARE(m_session->saveRefusal(),
             refused ? FileRecord::Refusal::ChangedOnDisk : FileRecord::Refusal::None);
    // Writing the same bytes back is not counted as a change on disk, so the save goes through.
    if (!refused)
        return;
    // Nothing was written, and the work is still to save.
    QCOMPARE(contents(), there);
    // The removed file stays removed; a file that was written stays.
    QCOMPARE(QFile::exists(file), !meanwhile.isEmpty());
    QVERIFY(m_session->isModified());
    // Clean and Save neither writes nor cleans.
    const QStringList files = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files);
    // Even with a callback that agrees to every removal, the refused save stops the clean as well.
    QVERIFY(!m_session->cleanAndSave([](const QString &) { return true; }, &error));
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), files);
    // The user chose to overwrite: the save goes through, and the next save needs no word.
    QVERIFY2(m_session->save(&error, true), qPrintable(error));
    QVERIFY(!m_session->isModified());
    m_session->setShown(snapSlot, !object(snapSlot).visible);
    // After the forced save, the session knows the file's new state, so a plain save goes through.
    QVERIFY2(m_session->save(&error), qPrintable(error));
}

void TestLayoutSession::undoLeavesAPictureSomeoneElseChanged()
{
    // own is the background picture inside the layout folder, chosen a different file of the same
    // name outside it.
    const QString own = layoutFolder() + QStringLiteral("/background.png");
    const QString chosen = m_temp->filePath(QStringLiteral("background.png"));
    QVERIFY(TestSupport::writeBytes(chosen, "the new picture"));
    m_session->select(backgroundSlot);
    // The chosen file differs from the one already there, so a free name is offered with a -2
    // suffix.
    QCOMPARE(m_session->fileThere(chosen, QStringLiteral("background.png")),
             LayoutSession::FileThere::Different);
    QCOMPARE(m_session->freeName(QStringLiteral("background.png")), QStringLiteral("background-2.png"));
    QString error;
    // Brings the chosen file into the folder under the existing name, writing over the old
    // picture.
    QVERIFY2(
        m_session->bringFile(chosen, QStringLiteral("background.png"), &TLayoutObject::imagefilename, &error),
        qPrintable(error));
    QCOMPARE(TestSupport::readBytes(own), QByteArray("the new picture"));
    // Another program paints over the picture: neither Undo nor a discard writes over its work.
    QVERIFY(TestSupport::writeBytes(own, "painted since"));
    // Undo restores the layout's setting but leaves the repainted file, and reports one folder
    // problem instead.
    QVERIFY(m_session->undo());
    QCOMPARE(TestSupport::readBytes(own), QByteArray("painted since"));
    QCOMPARE(m_session->takeFolderProblems().size(), 1);
    // Discarding the folder changes also leaves the repainted file and reports one problem.
    m_session->discardFolderChanges();
    QCOMPARE(TestSupport::readBytes(own), QByteArray("painted since"));
    QVERIFY(m_session->takeFolderProblems().size() == 1);
}

// Runs without a GUI application, since the session tests draw nothing.
QTEST_GUILESS_MAIN(TestLayoutSession)
#include "tst_layoutsession.moc"
