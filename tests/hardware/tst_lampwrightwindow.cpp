/*
 * Drives the LedWizMain window through its child widgets, found by object name, and checks three
 * things: the files written into a temporary copy of the cabinet folder, the calls logged by a
 * RecordingLedWiz, and the texts MessageBox recorded. Each test gets a fresh folder, fresh device
 * and fresh auto-answer settings from init. It arranges its files, then calls createWindow,
 * because the window reads settings when it is built and reads board and game files when a tab is
 * shown. Answers to questions are queued with setNextAnswer before the action that asks. Tests
 * that involve MAME prepare it first with setUpMame or startXmlRun.
 */
#include "common/ui/elidedpath.h"
#include "common/ui/filedialog.h"
#include "common/ui/fontchooser.h"
#include "common/ui/messagebox.h"
#include "hardware/recordingledwiz.h"
#include "hardware/ui/gamesettingspage.h"
#include "hardware/ui/ledwizmain.h"
#include "hardware/xmlgeneration.h"
#include "hostilenames.h"
#include "standinmame.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Registering the type lets MessageBox::Answer be a QTest data column and be read back with QFETCH
// in closingAsksAboutUnsavedWork.
Q_DECLARE_METATYPE(MessageBox::Answer)

class TestLampwrightWindow : public QObject
{
    Q_OBJECT

public:
    // The tabs' work that closing asks about.
    enum class Work
    {
        // A wiring field changed on the LED-Wiz Hardware Settings tab (index 1).
        Board,
        // A box ticked for a game on the LED-Wiz Game Settings tab (index 2).
        GameTicks,
        // A command added to the script list on the animation tab (index 3).
        Script,
        // Text typed into the GP49 memo on tab 4.
        Gp49Text,
    };
    // Q_ENUM makes Work known to the meta-object system, so addColumn<Work> and QFETCH accept it
    // and failure output can print its enumerator names.
    Q_ENUM(Work)

private Q_SLOTS:
    // QTest runs init before every test slot and cleanup after it. The MessageBox, FileDialog and
    // FontChooser settings are static calls whose state outlives a test, so each test must start
    // from a known state.
    void init();
    void cleanup();
    void startsWithoutSettingsFile();
    void switchingBoardsSavesTheChangedBoard();
    void leavingTheTabSaves();
    void cancelledSaveWritesNothingAndClearsMark();
    void failedSaveOnLeaveKeepsTheEdits();
    void boardReadInPartAsksBeforeSaving();
    void boardTest();
    void addButtonsBuildCommands();
    void editorAndListSwitching();
    void savesAndLoadsScripts();
    void testAnimPlaysTheList();
    void livePreviewRunsPerChangedPort();
    void closeKeepsFolders();
    void longPathsAreCutInTheMiddle();
    void closeEndsTheXmlRun();
    void gameTabShowsWiringAndGames();
    void gameTabWithoutBoardFilesOrList();
    void selectingAGameRebuildsItsLines();
    void openingAFileShowsItsTab();
    void savingWritesEverySelectedGame();
    void savingSaysWhatWasNotSaved();
    void userGameListTitlesAndFont();
    void gameListFromMame();
    void autogenerationFromMame();
    void cancelledAutogenerationSaysHowMany();
    void closingDuringARunCancelsIt();
    void gp49GeneratesAndSaves();
    void cancelStaysPutWhileTheLabelBlinks();
    void unusableListReplacesNothing();
    void cutShortListIsUsedOnlyWhenTheUserSaysSo();
    // QTest runs closingAsksAboutUnsavedWork once for each row added here, with init and cleanup
    // around every row.
    void closingAsksAboutUnsavedWork_data();
    void closingAsksAboutUnsavedWork();
    void closingWithNothingUnsavedAsksNothing();
    void namesShownAreCut();
    void mamePickerShowsPrograms();

private:
    // findChild searches every descendant, so when a name is used twice it returns whichever match
    // it finds first; cancelStaysPutWhileTheLabelBlinks searches inside one page for that reason.
    template <typename T> T *find(const char *name)
    {
        // A missing name ends the whole run through qFatal rather than returning null, so every
        // caller may dereference the result at once.
        T *widget = m_window->findChild<T *>(QLatin1String(name));
        // Null here means the window has no child of type T with that name, whether the name is
        // wrong or the type is.
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Tab indexes follow the titles checked in startsWithoutSettingsFile: 0 Folder Settings, 1
    // Hardware, 2 Game, 3 Script, 4 GP49. Changing the index is what sets off save-on-leave and
    // read-on-show.
    void showTab(int index) { find<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    // With an empty name this yields the LEDWIZ folder path with its trailing slash, which
    // filesBelow and removeRecursively take as the whole folder.
    QString ledWiz(const QString &name) const { return m_folder + QStringLiteral("/LEDWIZ/") + name; }
    // Kept apart from init so a test can write or remove files before the window reads them.
    void createWindow();
    // MAME beside the cabinet, and its list (a fixture of today's form) where
    // Lampwright looks for it.
    void setUpMame();
    // Returns the text of every row in display order, so comparisons also check sorting and that
    // _Default comes first.
    QStringList listTexts(const char *name);
    // Picks a stand-in MAME that writes its list slowly; its process id.
    qint64 startXmlRun();
    // True while MAME's half list is there, under the name the script gave it.
    bool partialXml() const
    {
        // True if any partial file exists for ZorbitMame.Xml; the name is resolved under the
        // temporary directory, where startXmlRun puts MAME.
        return !XmlGeneration::partialFiles(m_dir->filePath(QStringLiteral("mame/ZorbitMame.Xml"))).isEmpty();
    }

    // Owned by the fixture and deleted last in cleanup, which removes every file the test wrote.
    QTemporaryDir *m_dir = nullptr;
    // The copied cabinet folder; every path the window reads or writes is built from it.
    QString m_folder;
    // Outlives the window, which is given a pointer to it and to its pause recorder; cleanup
    // deletes it only after the window.
    RecordingLedWiz *m_device = nullptr;
    // Null between tests; tests that rebuild the window reset it to null after deleting it, so
    // that cleanup does not delete it twice.
    LedWizMain *m_window = nullptr;
};

void TestLampwrightWindow::init()
{
    // A new temporary directory per test, so no file from one test can be seen by the next.
    m_dir = new QTemporaryDir;
    m_folder = m_dir->filePath(QStringLiteral("cabinet"));
    // The fixture cabinet holds LedWiz1.conf and a LEDWIZ folder, which the board and game tests
    // read.
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_TEST_DATA "/cabinet"), m_folder));
    // With auto answer on, a question with no queued answer takes OK and no dialog blocks the
    // test; the comment "answered OK" in boardReadInPartAsksBeforeSaving relies on this.
    MessageBox::setAutoAnswer(true);
    // Texts from the previous test's window would otherwise still be in shownTexts.
    MessageBox::clearShownTexts();
    // With auto answer on, a dialog returns the path queued by setNextPath, or none;
    // mamePickerShowsPrograms turns this off to see the real dialog.
    FileDialog::setAutoAnswer(true);
    // The device is made before the window because the window takes it in its constructor.
    m_device = new RecordingLedWiz;
}

void TestLampwrightWindow::createWindow()
{
    // The device's pause recorder goes in as the last argument; this is how waits show up among
    // the device calls as "PAUSE n" entries, as boardTest and testAnimPlaysTheList expect.
    m_window = new LedWizMain(m_folder, m_device, nullptr, nullptr, m_device->pauseRecorder());
}

void TestLampwrightWindow::cleanup()
{
    // Any MAME started through StandInMame is ended first, while its pid file still exists in the
    // directory that is deleted below.
    StandInMame::end(m_dir->filePath(QStringLiteral("mame.pid")));
    // The window goes before the device it points to, and both go before the folder they may still
    // write into.
    delete m_window;
    m_window = nullptr;
    delete m_device;
    delete m_dir;
}

void TestLampwrightWindow::startsWithoutSettingsFile()
{
    // Without lampwright.wizcfg, both folder fields start empty and the folder-dependent buttons
    // stay disabled.
    QFile::remove(m_folder + QStringLiteral("/lampwright.wizcfg"));
    createWindow();
    // The caption is checked again after runs, which change it and must put it back.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ZorbitFE Hardware Manager"));
    const QStringList tabs{QStringLiteral("Folder Settings"), QStringLiteral("LED-Wiz Hardware Settings"),
                           QStringLiteral("LED-Wiz Game Settings"),
                           QStringLiteral("LED-Wiz Animation Script Editor"),
                           QStringLiteral("GP49-Wiz Game Settings")};
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(find<QTabWidget>("PageControl1")->tabText(i), tabs.at(i));
    QCOMPARE(find<QTabWidget>("PageControl1")->currentIndex(), 0);
    QVERIFY(find<QLineEdit>("EditLedWizFolder")->text().isEmpty());
    QVERIFY(find<QLineEdit>("EditMame")->text().isEmpty());
    // With no path, the tooltip is the hint alone.
    QCOMPARE(find<QLineEdit>("EditMame")->toolTip(),
             QStringLiteral("Point to your MAME Emulator (DO NOT USE for non-MAME emulator)"));
    // Showing the Hardware tab with no LED-Wiz folder gives exactly one message and leaves
    // testing, saving and loading disabled.
    showTab(1);
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral(
                 "Ledwiz folder is not specified or does not exist, Setting function are disabled.")});
    QVERIFY(!find<QPushButton>("ButtonTestSelected")->isEnabled());
    QVERIFY(!find<QPushButton>("btSaveHDW")->isEnabled());
    QVERIFY(!find<QPushButton>("ButtonLoadSetting")->isEnabled());
}

void TestLampwrightWindow::switchingBoardsSavesTheChangedBoard()
{
    createWindow();
    showTab(1);
    // The fixture's LedWiz1.conf is read when the tab is shown, so output 1's control and
    // SpinEdit3's value come from that file.
    QCOMPARE(find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("PLAYER 1 START"));
    QCOMPARE(find<QSpinBox>("SpinEdit3")->value(), 30);
    // Reading a new profile sends it to the board.
    QVERIFY(m_device->calls().contains(QStringLiteral("PB 240 3 30")));

    // Index 33 of output 7's combo is PLAYER 2 COIN, as the later checks on ComboBox7 show; this
    // marks board 1 as changed.
    find<QComboBox>("ComboBox7")->setCurrentIndex(33);
    // Switching to board 2 while board 1 is marked saves board 1 first, without asking. The double
    // space in the expected message is the text as shown.
    find<QComboBox>("ComboBoxLedwiz")->setCurrentIndex(1);
    QVERIFY(MessageBox::shownTexts().contains(QStringLiteral("Setting Saved for  :LedWiz1")));
    const QByteArray saved = TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")));
    // The saved line for board 1 output 7 keeps the fields' numbers: 48 after the comma and 2
    // after the semicolon. The board and output numbers come before the colon.
    QVERIFY(saved.contains("\r\n1/7:PLAYER 2 COIN,48;2\r\n"));
    QVERIFY(saved.startsWith("1/1:PLAYER 1 START,48;2\r\n"));
    // Board 2 has no file: no control, but board 1's profiles stay in the fields.
    QCOMPARE(find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("<Nothing>"));
    QCOMPARE(find<QComboBox>("ComboBox7")->currentText(), QStringLiteral("<Nothing>"));
    QCOMPARE(find<QSpinBox>("SpinEdit3")->value(), 30);

    // Switching back unchanged saves nothing.
    MessageBox::clearShownTexts();
    // Board 2 was not changed, so switching away from it shows nothing and creates no
    // LedWiz2.conf.
    find<QComboBox>("ComboBoxLedwiz")->setCurrentIndex(0);
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QVERIFY(!QFile::exists(ledWiz(QStringLiteral("LedWiz2.conf"))));
}

void TestLampwrightWindow::leavingTheTabSaves()
{
    createWindow();
    showTab(1);
    // TrackBar1 is set before the device log is cleared, so only the spin box's calls are compared
    // below.
    find<QSlider>("TrackBar1")->setValue(5);
    m_device->clear();
    find<QSpinBox>("SpinEdit32")->setValue(50);
    // A single field change sends PB for device 240, output 32, value 50, then SB for that output,
    // then APPLY, in that order.
    QCOMPARE(m_device->calls(), (QStringList{QStringLiteral("PB 240 32 50"), QStringLiteral("SB 240 32"),
                                             QStringLiteral("APPLY")}));
    // Leaving the Hardware tab saves a marked board without a confirmation.
    showTab(3);
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Setting Saved for  :LedWiz1")});
    // The last line shows how one output is stored: SpinEdit32 at 50 and TrackBar1 at 5 give
    // "1/32:<Nothing>,50;5".
    QVERIFY(
        TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))).endsWith("1/32:<Nothing>,50;5\r\n"));
}

void TestLampwrightWindow::cancelledSaveWritesNothingAndClearsMark()
{
    createWindow();
    showTab(1);
    const QByteArray before = TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")));
    find<QComboBox>("ComboBox5")->setCurrentIndex(2);
    // The queued Cancel answers the save confirmation, so nothing is written.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    find<QPushButton>("btSaveHDW")->click();
    const QString path = QDir::toNativeSeparators(ledWiz(QStringLiteral("LedWiz1.conf")));
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral("Confirm Save of :") + path + QStringLiteral(" ?")});
    // Cancelling cleared the changed mark, so leaving the tab asks nothing more and the file keeps
    // its bytes.
    showTab(0);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))), before);

    // Confirmed twice (the file exists), it is written.
    showTab(1);
    // The same change is made again; both questions, the confirmation and the overwrite, now take
    // the automatic OK.
    find<QComboBox>("ComboBox5")->setCurrentIndex(2);
    find<QPushButton>("btSaveHDW")->click();
    QVERIFY(MessageBox::shownTexts().contains(QStringLiteral("File :") + path +
                                              QStringLiteral(" already exists. Confirm overwrite ?")));
    QVERIFY(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")))
                .contains("1/5:PLAYER 1 BUTTON 2,48;2"));
}

// A save-on-leave that fails keeps the mark, and with it the edits: showing the tab
// again does not read the file over them, and a board switch stays on the board.
void TestLampwrightWindow::failedSaveOnLeaveKeepsTheEdits()
{
    createWindow();
    showTab(1);
    find<QComboBox>("ComboBox7")->setCurrentIndex(33);
    const QByteArray before = TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")));
    {
        // While this object lives, written files are capped at 16 bytes, so any save of the board
        // fails; isActive confirms the cap was applied.
        TestSupport::FileSizeLimit full(16);
        QVERIFY(full.isActive());
        // Leaving the tab tries a save, which fails. Showing the tab again keeps the edits in the
        // fields instead of rereading the file.
        showTab(0);
        showTab(1);
        // The board switch tries a second save; it fails, so the combo goes back to board 0. That
        // makes two failure messages in all.
        find<QComboBox>("ComboBoxLedwiz")->setCurrentIndex(1);
    }
    QCOMPARE(MessageBox::shownTexts().filter(QStringLiteral("The settings of LedWiz1 were not saved")).size(),
             2);
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))), before);
    QCOMPARE(find<QComboBox>("ComboBox7")->currentText(), QStringLiteral("PLAYER 2 COIN"));
    QCOMPARE(find<QComboBox>("ComboBoxLedwiz")->currentIndex(), 0);
    QCOMPARE(find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("PLAYER 1 START"));

    // Once the disk takes it, leaving saves the edits of board 1.
    showTab(0);
    QVERIFY(MessageBox::shownTexts().contains(QStringLiteral("Setting Saved for  :LedWiz1")));
    QVERIFY(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")))
                .contains("\r\n1/7:PLAYER 2 COIN,48;2\r\n"));
}

// A board file read only up to a bad line is not cut short by a save-on-leave
// without asking: Cancel keeps the file and the edits, OK writes.
void TestLampwrightWindow::boardReadInPartAsksBeforeSaving()
{
    QByteArray file;
    for (int output = 1; output <= 32; ++output)
        file +=
            "1/" + QByteArray::number(output) + ":PLAYER 1 COIN," + (output == 3 ? "30;x" : "48;2") + "\r\n";
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("LedWiz1.conf")), file));
    createWindow();
    showTab(1);
    const QString path = QDir::toNativeSeparators(ledWiz(QStringLiteral("LedWiz1.conf")));
    QCOMPARE(
        MessageBox::shownTexts(),
        QStringList{QStringLiteral("Line 3 of \"") + path +
                    QStringLiteral("\", pulse: \"x\" is not a valid whole number. The rest of the file was "
                                   "not read.")});
    // Output 2 was read before the bad line and output 4 was not, so the fields show a board read
    // only in part.
    QCOMPARE(find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("PLAYER 1 COIN"));
    QCOMPARE(find<QComboBox>("ComboBox4")->currentText(), QStringLiteral("<Nothing>"));

    // Changing output 1's value marks the board, so leaving the tab wants to save over a file that
    // was not fully read.
    find<QSpinBox>("SpinEdit1")->setValue(20);
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Cancel);
    showTab(0);
    // Only the "not read to its end" question is shown; the Cancel answer leaves the file byte for
    // byte as written above.
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(MessageBox::shownTexts().first().contains(QStringLiteral("was not read to its end")));
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))), file);
    showTab(1);
    // Returning to the tab keeps the edited value rather than rereading the partial file.
    QCOMPARE(find<QSpinBox>("SpinEdit1")->value(), 20);

    showTab(0); // answered OK
    QVERIFY(MessageBox::shownTexts().contains(QStringLiteral("Setting Saved for  :LedWiz1")));
    QVERIFY(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")))
                .startsWith("1/1:PLAYER 1 COIN,20;2\r\n"));
}

void TestLampwrightWindow::boardTest()
{
    createWindow();
    showTab(1);
    m_device->clear();
    find<QPushButton>("ButtonTestSelected")->click();
    // A test opens device 240, plays the board's profiles, waits 10000 through the pause recorder,
    // and releases every device at the end.
    QCOMPARE(m_device->calls().first(), QStringLiteral("Init 240"));
    QVERIFY(m_device->calls().contains(QStringLiteral("PB 240 3 30")));
    QVERIFY(m_device->calls().contains(QStringLiteral("PAUSE 10000")));
    QCOMPARE(m_device->calls().last(), QStringLiteral("FreeAll"));

    // The next Init of device 240 fails with this reason; the window reports the board and the
    // reason on two lines.
    m_device->failInit(240, QStringLiteral("no permission to use /dev/hidraw0"));
    find<QPushButton>("ButtonTestSelected")->click();
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("LedWizard #1 can not be initialised!\nno permission to use /dev/hidraw0"));
}

void TestLampwrightWindow::addButtonsBuildCommands()
{
    createWindow();
    showTab(3);
    auto *list = find<QListWidget>("ListBoxSequence");
    // Output n is CheckBox(88+n). Boxes 89 and 91 are outputs 1 and 3, giving 1+4=5 in the first
    // bank. Box 120 is output 32, the top bit of the fourth bank, which gives 128.
    find<QCheckBox>("CheckBox89")->setChecked(true);
    find<QCheckBox>("CheckBox91")->setChecked(true);
    find<QCheckBox>("CheckBox120")->setChecked(true);
    find<QPushButton>("btAddSBA")->click();
    // The number after SBA: is the device number from ComboBoxDeviceNumber; index 0 gives 1 here.
    QCOMPARE(list->item(0)->text(), QStringLiteral("SBA:1,5,0,0,128,2"));
    // Each added command becomes the current row, so the next addition follows it.
    QCOMPARE(list->currentRow(), 0);

    // Index 1 selects device 2, which every later command carries.
    find<QComboBox>("ComboBoxDeviceNumber")->setCurrentIndex(1);
    find<QSpinBox>("SpinEdit33")->setValue(12);
    // Button1 copies SpinEdit33's 12 into all 32 value fields. SpinEdit64, the 32nd, is then set
    // to 49, which gives the list built below: 31 twelves and a 49.
    find<QPushButton>("Button1")->click();
    find<QSpinBox>("SpinEdit64")->setValue(49);
    QStringList profiles(31, QStringLiteral("12"));
    profiles.append(QStringLiteral("49"));
    find<QPushButton>("btAddPBA")->click();
    find<QPushButton>("ButtonFADE")->click();
    // One spin box supplies the number for both WAIT and FDEL, so both lines carry 250.
    find<QSpinBox>("SpinWait")->setValue(250);
    find<QPushButton>("btAddWait")->click();
    find<QPushButton>("btFadeDelay")->click();
    QCOMPARE(list->item(1)->text(), QStringLiteral("PBA:2,") + profiles.join(QLatin1Char(',')));
    QCOMPARE(list->item(2)->text(), QStringLiteral("FAD:2,") + profiles.join(QLatin1Char(',')));
    QCOMPARE(list->item(3)->text(), QStringLiteral("WAIT:250"));
    QCOMPARE(list->item(4)->text(), QStringLiteral("FDEL:250"));
    QCOMPARE(list->currentRow(), 4);
    // Each kind of command has its own text colour: SBA blue, PBA green, WAIT red, FDEL magenta.
    QCOMPARE(list->item(0)->foreground().color(), QColor(0, 0, 255));
    QCOMPARE(list->item(1)->foreground().color(), QColor(58, 165, 5));
    QCOMPARE(list->item(3)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(list->item(4)->foreground().color(), QColor(255, 0, 255));

    // BtAllOnOff clears the three ticked boxes and BtInvert then sets all 32, so each bank is 255.
    find<QPushButton>("BtAllOnOff")->click();
    find<QPushButton>("BtInvert")->click();
    find<QPushButton>("btAddSBA")->click();
    QCOMPARE(list->item(5)->text(), QStringLiteral("SBA:2,255,255,255,255,2"));
}

void TestLampwrightWindow::editorAndListSwitching()
{
    createWindow();
    showTab(3);
    find<QPushButton>("btAddWait")->click();
    auto *pages = find<QTabWidget>("PageControlScript");
    auto *editor = find<QPlainTextEdit>("MemoEditor");
    // Page 1 is the text editor, which shows the list one command per line. While it is current,
    // the buttons that edit the list are disabled and the fade buttons stay enabled.
    pages->setCurrentIndex(1);
    QCOMPARE(editor->toPlainText(), QStringLiteral("WAIT:1000"));
    for (const char *name : {"BtRemove", "btAddWait", "btAddSBA", "btAddPBA", "BtChange"})
        QVERIFY2(!find<QPushButton>(name)->isEnabled(), name);
    QVERIFY(find<QPushButton>("ButtonFADE")->isEnabled());
    QVERIFY(find<QPushButton>("btFadeDelay")->isEnabled());

    // Editing the text enables BtChange. Applying it replaces the whole list with one row per
    // line, and the trailing newline adds no row.
    editor->setPlainText(QStringLiteral("WAIT:5\nFDEL:7\n"));
    QVERIFY(find<QPushButton>("BtChange")->isEnabled());
    find<QPushButton>("BtChange")->click();
    QVERIFY(!find<QPushButton>("BtChange")->isEnabled());
    auto *list = find<QListWidget>("ListBoxSequence");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("FDEL:7"));

    // Text not applied does not reach the list.
    editor->setPlainText(QStringLiteral("WAIT:9"));
    pages->setCurrentIndex(0);
    QCOMPARE(list->count(), 2);
    QVERIFY(find<QPushButton>("BtRemove")->isEnabled());
    QVERIFY(!find<QPushButton>("BtChange")->isEnabled());
    // BtRemove deletes the current row, so row 0 is selected to remove WAIT:5.
    list->setCurrentRow(0);
    find<QPushButton>("BtRemove")->click();
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("FDEL:7"));
}

void TestLampwrightWindow::savesAndLoadsScripts()
{
    createWindow();
    showTab(3);
    find<QPushButton>("btAddWait")->click();
    find<QPushButton>("btAddSBA")->click();
    FileDialog::setNextPath(m_folder + QStringLiteral("/demo"));
    // A name with no extension gets ".seq". Each row is written as a line ending in CRLF.
    find<QPushButton>("btSaveAnim")->click();
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/demo.seq")),
             QByteArray("WAIT:1000\r\nSBA:1,0,0,0,0,2\r\n"));
    // An upper-case ".SEQ" ending is accepted as the extension, so no second one is added.
    FileDialog::setNextPath(m_folder + QStringLiteral("/other.SEQ"));
    find<QPushButton>("btSaveAnim")->click();
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/other.SEQ")));
    // Only a name that ends with the extension keeps its name.
    FileDialog::setNextPath(m_folder + QStringLiteral("/intro.seq.old"));
    find<QPushButton>("btSaveAnim")->click();
    QVERIFY(QFile::exists(m_folder + QStringLiteral("/intro.seq.old.seq")));
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/intro.seq.old")));

    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/loop.seq"), "FDEL:20\r\nWAIT:100\r\n"));
    FileDialog::setNextPath(m_folder + QStringLiteral("/loop.seq"));
    // Loading replaces the list. The editor text holds the same lines joined by LF, with no final
    // newline.
    find<QPushButton>("btLoadAnim")->click();
    auto *list = find<QListWidget>("ListBoxSequence");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("FDEL:20"));
    QCOMPARE(find<QPlainTextEdit>("MemoEditor")->toPlainText(), QStringLiteral("FDEL:20\nWAIT:100"));
}

void TestLampwrightWindow::testAnimPlaysTheList()
{
    createWindow();
    showTab(3);
    find<QPushButton>("btAddSBA")->click();
    find<QPushButton>("btAddWait")->click();
    m_device->clear();
    find<QPushButton>("BtTest")->click();
    // Only the calls from the 17th on are compared: the two rows' commands for device 240, in list
    // order, followed by FreeAll.
    QCOMPARE(m_device->calls().mid(16),
             (QStringList{QStringLiteral("SBA 240 0 0 0 0 2"), QStringLiteral("PAUSE 1000"),
                          QStringLiteral("FreeAll")}));
    // After playing, the current row is the last command played.
    QCOMPARE(find<QListWidget>("ListBoxSequence")->currentRow(), 1);

    auto *editor = find<QPlainTextEdit>("MemoEditor");
    find<QTabWidget>("PageControlScript")->setCurrentIndex(1);
    editor->setPlainText(QStringLiteral("WAIT:x\nWAIT:5"));
    find<QPushButton>("BtChange")->click();
    m_device->clear();
    find<QPushButton>("BtTest")->click();
    QCOMPARE(m_device->calls().last(), QStringLiteral("FreeAll"));
    QVERIFY(!m_device->calls().contains(QStringLiteral("PAUSE 5")));
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("Line 1, WAIT: \"x\" is not a valid whole number."));
}

void TestLampwrightWindow::livePreviewRunsPerChangedPort()
{
    createWindow();
    showTab(3);
    // Output 2's box is ticked before live preview starts, so turning preview on does not count as
    // a change made under it.
    find<QCheckBox>("CheckBox90")->setChecked(true);
    // With live preview on, the manual test button is disabled; it comes back once preview is off.
    find<QCheckBox>("CheckBoxTestRealTimePreview")->setChecked(true);
    QVERIFY(!find<QPushButton>("ButtonSimpleTest")->isEnabled());
    m_device->clear();
    find<QPushButton>("BtAllOnOff")->click(); // one box changes
    // Each changed box triggers one preview run ending in FreeAll. One box changed, so there is
    // one FreeAll, and the 18th call is the all-zero SBA.
    QCOMPARE(m_device->calls().count(QStringLiteral("FreeAll")), 1);
    QCOMPARE(m_device->calls().at(17), QStringLiteral("SBA 240 0 0 0 0 2"));
    m_device->clear();
    find<QPushButton>("BtInvert")->click(); // all 32 change
    // Inverting changes all 32 boxes, which gives 32 separate preview runs.
    QCOMPARE(m_device->calls().count(QStringLiteral("FreeAll")), 32);
    find<QCheckBox>("CheckBoxTestRealTimePreview")->setChecked(false);
    QVERIFY(find<QPushButton>("ButtonSimpleTest")->isEnabled());
}

void TestLampwrightWindow::closeKeepsFolders()
{
    createWindow();
    // An empty path stands for a cancelled dialog, so Button3 leaves the folder field holding the
    // relative name LEDWIZ.
    FileDialog::setNextPath(QString()); // a cancelled browser keeps the folder
    find<QPushButton>("Button3")->click();
    QCOMPARE(find<QLineEdit>("EditLedWizFolder")->text(), QStringLiteral("LEDWIZ"));
    showTab(1);
    find<QSpinBox>("SpinEdit1")->setValue(10);
    // Closing with a marked board saves it without asking, then writes the settings file as three
    // CRLF lines: the folder, an empty MAME path and 10.
    QVERIFY(m_window->close());
    QCOMPARE(MessageBox::shownTexts().last(), QStringLiteral("Setting Saved for  :LedWiz1"));
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/lampwright.wizcfg")),
             QByteArray("LEDWIZ\r\n\r\n10\r\n"));
}

void TestLampwrightWindow::longPathsAreCutInTheMiddle()
{
    createWindow();
    // The width of a window built from the fixture's short paths is the baseline; long paths must
    // not widen the window.
    const int width = m_window->width();
    delete m_window;
    m_window = nullptr;
    // The path is Windows style: a drive, ZORBITFE, then 20 CABINET folders, each 8 characters
    // with its backslash.
    const QString deep = QStringLiteral("C:\\ZORBITFE\\") + QStringLiteral("CABINET\\").repeated(20);
    const QString folder = deep + QStringLiteral("LEDWIZ");
    const QString mame = deep + QStringLiteral("mame64.exe");
    QVERIFY(TestSupport::writeBytes(
        m_folder + QStringLiteral("/lampwright.wizcfg"),
        (folder + QStringLiteral("\r\n") + mame + QStringLiteral("\r\n10\r\n")).toLatin1()));
    createWindow();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->width(), width);

    // The field shows the drive and the last name, the tooltip the whole path above the hint.
    const struct
    {
        const char *name;
        QString path;
        QString hint;
    } fields[] = {
        {"EditLedWizFolder", folder,
         QStringLiteral("Point to a folder where all game settings will be stored.")},
        {"EditMame", mame, QStringLiteral("Point to your MAME Emulator (DO NOT USE for non-MAME emulator)")},
    };
    // For each field, text() keeps the whole path and the tooltip adds the hint below it.
    // shownText() keeps the start and the last segment, with U+2026 in between.
    for (const auto &expected : fields) {
        auto *field = find<ElidedPathField>(expected.name);
        QCOMPARE(field->text(), expected.path);
        QCOMPARE(field->toolTip(), expected.path + QLatin1Char('\n') + expected.hint);
        const QString shown = field->shownText();
        // section(-1) takes the part after the last backslash, which is LEDWIZ or mame64.exe here.
        QVERIFY2(shown.startsWith(QStringLiteral("C:\\ZOR")) && shown.contains(QChar(0x2026)) &&
                     shown.endsWith(expected.path.section(QLatin1Char('\\'), -1)),
                 qPrintable(shown));
    }
}

qint64 TestLampwrightWindow::startXmlRun()
{
    // TestSupport::fail is used instead of QVERIFY, because QVERIFY's bare return does not compile
    // in a function that returns a value.
    if (!QFile::copy(QStringLiteral(ZORBIT_DEMO_DIR "/LedWizMakeXML.sh"),
                     m_folder + QStringLiteral("/LedWizMakeXML.sh")))
        TestSupport::fail(QStringLiteral("cannot copy the demo's LedWizMakeXML.sh"));
    const QString mame = m_dir->filePath(QStringLiteral("mame/mame"));
    const QString pidFile = m_dir->filePath(QStringLiteral("mame.pid"));
    // StandInMame::write places a MAME program in the mame folder next to the cabinet and records
    // its pid in mame.pid.
    if (!QDir().mkpath(m_dir->filePath(QStringLiteral("mame"))) || !StandInMame::write(mame, pidFile))
        TestSupport::fail(QStringLiteral("cannot write the stand-in MAME"));
    // Picking MAME through Button4 is what starts the XML run, using the script copied into the
    // cabinet.
    FileDialog::setNextPath(mame);
    find<QPushButton>("Button4")->click();
    // Both waits must pass, so callers act while MAME is running and its partial list already
    // exists.
    if (!QTest::qWaitFor([&] { return StandInMame::pid(pidFile) > 0; }, 20000) ||
        !QTest::qWaitFor([&] { return partialXml(); }, 20000))
        TestSupport::fail(QStringLiteral("the stand-in MAME did not start"));
    return StandInMame::pid(pidFile);
}

// Closing while MAME writes its list ends MAME and takes the half list away.
void TestLampwrightWindow::closeEndsTheXmlRun()
{
    createWindow();
    const qint64 pid = startXmlRun();
    // The window is not shown, so isVisibleTo checks that Cancel would be visible within the
    // window during the run.
    QVERIFY(find<QPushButton>("ButtonCancelXml")->isVisibleTo(m_window));
    QVERIFY(m_window->close());
    // MAME may take a moment to end after close returns, so its process is polled for up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::isRunning(pid), 20000);
    QVERIFY(!partialXml());
}

// The blinking label keeps its place, so that Cancel beside it stays put.
void TestLampwrightWindow::cancelStaysPutWhileTheLabelBlinks()
{
    createWindow();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    const qint64 pid = startXmlRun();
    auto *cancel = find<QPushButton>("ButtonCancelXml");
    // The script editor has a label of that name too.
    auto *label = find<QWidget>("FolderSettingsPage")->findChild<QLabel *>(QStringLiteral("LabelWait"));
    QTRY_VERIFY(label->isVisible());
    // The button's geometry is recorded while the label is visible and compared once it is hidden.
    const QRect shown = cancel->geometry();
    QTRY_VERIFY(!label->isVisible()); // the run blinks it once a second
    // Pending events are processed so any layout change from hiding the label is applied before
    // the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(cancel->geometry(), shown);

    // Cancel reports that no XML file was made, then MAME ends and its partial list is removed.
    cancel->click();
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("XML generation cancelled: the XML file was not made."));
    QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::isRunning(pid), 20000);
    QVERIFY(!partialXml());
}

// MAME's configuration picked in place of its list: every run over it is refused,
// naming the reason (its first line is no XML), and nothing is replaced.
void TestLampwrightWindow::unusableListReplacesNothing()
{
    setUpMame();
    // Settings-style text written where the list belongs; its first line is not an XML tag, so
    // every reader refuses it.
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/mame/ZorbitMame.Xml"),
                                    "ROMDIR=roms\r\nEMULATOR=mame64.exe\r\n"));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/control.gpwiz"), "pacman=4\r\n"));
    createWindow();
    showTab(2);
    const QString reason = QStringLiteral(
        "is not MAME's XML list: it starts with \"ROMDIR=roms\", where MAME's list starts with an XML tag.");
    // Each button first asks for confirmation (auto OK) and then shows the refusal, which makes
    // exactly two texts per button.
    for (const char *button : {"BtGameListFromXML", "BtMameXml"}) {
        MessageBox::clearShownTexts();
        find<QPushButton>(button)->click();
        QCOMPARE(MessageBox::shownTexts().size(), 2);
        QVERIFY2(MessageBox::shownTexts().last().contains(reason),
                 qPrintable(MessageBox::shownTexts().last()));
    }
    QCOMPARE(listTexts("ListBoxGameList"), QStringList{QStringLiteral("_Default")});
    // No game file was written: the LEDWIZ folder still holds only the board file.
    QCOMPARE(TestSupport::filesBelow(ledWiz(QString())), QStringList{QStringLiteral("LedWiz1.conf")});

    showTab(4);
    MessageBox::clearShownTexts();
    // GP49 generation reports the same reason; control.gpwiz keeps its bytes and the memo stays
    // empty.
    find<QPushButton>("btGenerateGPWiz")->click();
    QVERIFY2(MessageBox::shownTexts().last().contains(reason), qPrintable(MessageBox::shownTexts().last()));
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/control.gpwiz")), QByteArray("pacman=4\r\n"));
    QVERIFY(find<QPlainTextEdit>("MemoGPWiz")->toPlainText().isEmpty());
}

// A list cut short (MAME stopped while writing it) is used only when the user says
// so, and then with the games read before the cut.
void TestLampwrightWindow::cutShortListIsUsedOnlyWhenTheUserSaysSo()
{
    setUpMame();
    const QByteArray whole = TestSupport::readBytes(QStringLiteral(ZORBIT_TEST_DATA "/mame/new.xml"));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/mame/ZorbitMame.Xml"),
                                    whole.left(whole.indexOf("\t<machine name=\"arkanoid\""))));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/control.gpwiz"), "mine=1\r\n"));
    createWindow();
    showTab(4);
    MessageBox::clearShownTexts();
    // Queued answers are taken in the order the questions come, which is why two are queued for
    // one click.
    MessageBox::setNextAnswer(MessageBox::Ok);     // Confirm Autogeneration
    MessageBox::setNextAnswer(MessageBox::Cancel); // the list cut short
    // Cancel on the cut-short question leaves control.gpwiz as it was.
    find<QPushButton>("btGenerateGPWiz")->click();
    const QString question = MessageBox::shownTexts().last();
    QVERIFY2(question.contains(QStringLiteral("was cut short: its last element is not closed (</mame> is "
                                              "missing). The last line read is line 29: </machine>")) &&
                 question.endsWith(QStringLiteral("Use the games read up to that line all the same ?")),
             qPrintable(question));
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/control.gpwiz")), QByteArray("mine=1\r\n"));

    // With both questions answered OK by default, only the games before the cut are used: pacman,
    // sf2 and robotron.
    find<QPushButton>("btGenerateGPWiz")->click();
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/control.gpwiz")),
             QByteArray("pacman=4\r\nsf2=3\r\nrobotron=3\r\n"));

    showTab(2);
    MessageBox::setNextAnswer(MessageBox::Ok);
    MessageBox::setNextAnswer(MessageBox::Cancel);
    // Cancel on the second question writes no game file; only LedWiz1.conf stays in the folder.
    find<QPushButton>("BtMameXml")->click();
    QCOMPARE(TestSupport::filesBelow(ledWiz(QString())), QStringList{QStringLiteral("LedWiz1.conf")});
    // Both questions take OK here, so the list holds the three games read before the cut, sorted
    // after _Default.
    find<QPushButton>("BtGameListFromXML")->click();
    QCOMPARE(listTexts("ListBoxGameList"), (QStringList{QStringLiteral("_Default"), QStringLiteral("pacman"),
                                                        QStringLiteral("robotron"), QStringLiteral("sf2")}));
}

// Closing with work not saved asks Save / Discard / Cancel: Cancel keeps the window
// open, Discard closes without writing, Save writes as the tab's own Save would.
void TestLampwrightWindow::closingAsksAboutUnsavedWork_data()
{
    // Four kinds of work times three answers gives twelve rows, named as in "board, cancel".
    QTest::addColumn<Work>("work");
    QTest::addColumn<MessageBox::Answer>("answer");
    const QList<std::pair<const char *, Work>> works{{"board", Work::Board},
                                                     {"game ticks", Work::GameTicks},
                                                     {"script", Work::Script},
                                                     {"GP49 text", Work::Gp49Text}};
    const QList<std::pair<const char *, MessageBox::Answer>> answers{
        {"cancel", MessageBox::Cancel}, {"discard", MessageBox::Discard}, {"save", MessageBox::Ok}};
    for (const auto &[workRow, work] : works) {
        for (const auto &[answerRow, answer] : answers)
            QTest::addRow("%s, %s", workRow, answerRow) << work << answer;
    }
}

void TestLampwrightWindow::closingAsksAboutUnsavedWork()
{
    QFETCH(Work, work);
    QFETCH(MessageBox::Answer, answer);
    // An empty pacman.led puts pacman at row 1 of the game list, after _Default.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("pacman.led")), ""));
    createWindow();
    // The window is shown so the final isVisible check can tell a cancelled close from a finished
    // one.
    m_window->show();
    QString file;
    QString said;
    QByteArray saved;
    switch (work) {
    case Work::Board:
        showTab(1);
        // Output 1's value 10 marks board 1, so a save writes "1/1:PLAYER 1 START,10;2" first.
        find<QSpinBox>("SpinEdit1")->setValue(10);
        file = ledWiz(QStringLiteral("LedWiz1.conf"));
        said = QStringLiteral("The wiring of LedWiz1 (LED-Wiz Hardware Settings)");
        saved = "1/1:PLAYER 1 START,10;2\r\n";
        break;
    case Work::GameTicks:
        showTab(2);
        find<QListWidget>("ListBoxGameList")->setCurrentRow(1);
        // CheckBox9 is PLAYER 1 START, wired to board 1 output 1 at 48; ticking it yields a PB
        // line and an SB line.
        find<QCheckBox>("CheckBox9")->setChecked(true);
        file = ledWiz(QStringLiteral("pacman.led"));
        said = QStringLiteral("The controls ticked for pacman (LED-Wiz Game Settings)");
        saved = "PLAYER 1 START/PB:1,1;48\r\nPLAYER 1 START/SB:1,1\r\n";
        break;
    case Work::Script:
        showTab(3);
        find<QPushButton>("btAddWait")->click();
        file = m_folder + QStringLiteral("/closing.seq");
        said = QStringLiteral("The animation script (LED-Wiz Animation Script Editor)");
        saved = "WAIT:1000\r\n";
        // A script that has no file yet asks where it goes.
        if (answer == MessageBox::Ok)
            FileDialog::setNextPath(m_folder + QStringLiteral("/closing"));
        break;
    case Work::Gp49Text:
        showTab(4);
        find<QPlainTextEdit>("MemoGPWiz")->setPlainText(QStringLiteral("pacman=5\n"));
        file = m_folder + QStringLiteral("/control.gpwiz");
        said = QStringLiteral("The text of control.gpwiz (GP49-Wiz Game Settings)");
        saved = "pacman=5\r\n";
        break;
    }
    // A file that does not exist yet reads as empty, so Cancel and Discard can be checked against
    // it the same way.
    const QByteArray before = QFile::exists(file) ? TestSupport::readBytes(file) : QByteArray();
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(answer);
    // close returns false only when the answer is Cancel; Discard and Save both let the window
    // close.
    QCOMPARE(m_window->close(), answer != MessageBox::Cancel);
    QVERIFY(!MessageBox::shownTexts().isEmpty());
    // The first text is always the question, naming the work and its tab; Save may add messages
    // after it.
    QCOMPARE(MessageBox::shownTexts().first(),
             QStringLiteral("Save the changes before closing ?\n\n") + said);
    if (answer == MessageBox::Ok) {
        QVERIFY2(TestSupport::readBytes(file).startsWith(saved), TestSupport::readBytes(file).constData());
    } else {
        // Cancel and Discard write nothing and show only the question.
        QCOMPARE(QFile::exists(file) ? TestSupport::readBytes(file) : QByteArray(), before);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
    }
    QCOMPARE(m_window->isVisible(), answer == MessageBox::Cancel);
}

// Nothing asked when nothing is to be saved: a board read and left as its file
// holds it, a game picked and not changed.
void TestLampwrightWindow::closingWithNothingUnsavedAsksNothing()
{
    // The file already holds an SB line matching the wiring, so selecting pacman ticks CheckBox9
    // without marking a change.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("pacman.led")), "PLAYER 1 START/SB:1,1\r\n"));
    createWindow();
    showTab(1);
    QCOMPARE(find<QSpinBox>("SpinEdit3")->value(), 30); // read: the board is marked
    showTab(2);
    find<QListWidget>("ListBoxGameList")->setCurrentRow(1);
    QVERIFY(find<QCheckBox>("CheckBox9")->isChecked());
    // Moving back to tab 1 leaves the game tab; this must not mark anything, since nothing
    // changed.
    showTab(1);
    MessageBox::clearShownTexts();
    QVERIFY(m_window->close());
    QCOMPARE(MessageBox::shownTexts(), QStringList());
}

// A name from MAME's list of a megabyte, holding a TAB, is shown in the window's
// caption during the run and in the message about the names left out: cut to a
// readable length, escaped, on one line.
void TestLampwrightWindow::namesShownAreCut()
{
    setUpMame();
    // A 1 MiB name made of "big", a TAB and n's; it is too long to be a game, so it is left out of
    // the list.
    const QByteArray huge = "big\t" + QByteArray(1 << 20, 'n');
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/mame/ZorbitMame.Xml"),
                                    "<mame>\n<machine name=\"" + huge +
                                        "\">\n<input players=\"1\"/>\n</machine>\n<machine name=\"ok\">\n"
                                        "<input players=\"1\"/>\n</machine>\n</mame>\n"));
    createWindow();
    // refreshMs is set to 0 before the run, as in the other tests that watch a run's progress.
    m_window->context().refreshMs = 0;
    showTab(2);
    qsizetype longestCaption = 0;
    // Records the longest caption set during the run; the caption names each game as it is read.
    connect(m_window, &QWidget::windowTitleChanged, this,
            [&](const QString &title) { longestCaption = qMax(longestCaption, title.size()); });
    MessageBox::clearShownTexts();
    find<QPushButton>("BtGameListFromXML")->click();
    QVERIFY(longestCaption > 0);
    // However long the name, the caption stays within 81 characters.
    QVERIFY2(longestCaption <= 81, qPrintable(QString::number(longestCaption)));
    // Only the machine named ok is listed after _Default.
    QCOMPARE(listTexts("ListBoxGameList"), (QStringList{QStringLiteral("_Default"), QStringLiteral("ok")}));
    const QString note = MessageBox::shownTexts().last();
    // The note escapes the TAB as \t, has no raw TAB and stays under 300 characters, so a 1 MiB
    // name cannot flood the message.
    QVERIFY2(note.startsWith(QStringLiteral("1 game name(s) were left out")) &&
                 note.contains(QStringLiteral("big\\tnnn")) && !note.contains(QLatin1Char('\t')) &&
                 note.size() < 300,
             qPrintable(note.left(300)));
}

// On Linux MAME is /usr/games/mame, a program without an extension: the picker
// shows programs first.
void TestLampwrightWindow::mamePickerShowsPrograms()
{
    createWindow();
    m_window->show();
    // Without auto answer the real QFileDialog opens modally, and the click below does not return
    // until it closes.
    FileDialog::setAutoAnswer(false);
    QString shownFilter;
    QTimer poll;
    // The timer fires inside the dialog's own event loop. It reads the filter selected on opening
    // and rejects the dialog, which returns an empty path.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownFilter = dialog->selectedNameFilter();
        dialog->reject();
    });
    // A 10 ms interval is short enough to catch the dialog soon after it opens.
    poll.start(10);
    find<QPushButton>("Button4")->click();
    poll.stop();
    // Auto answer is restored before any check can fail, so the following tests are not left
    // facing real dialogs.
    FileDialog::setAutoAnswer(true);
    QCOMPARE(shownFilter, QStringLiteral("Programs (*)"));
    QVERIFY(find<QLineEdit>("EditMame")->text().isEmpty());
}

void TestLampwrightWindow::setUpMame()
{
    // The settings point to LEDWIZ and to mame/mame relative to the cabinet; the list is looked
    // for as ZorbitMame.Xml next to MAME.
    QVERIFY(
        TestSupport::writeBytes(m_folder + QStringLiteral("/lampwright.wizcfg"), "LEDWIZ\r\nmame/mame\r\n"));
    // The MAME file only needs to exist for the MAME path to count as set; it holds just a shell
    // line.
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/mame/mame"), "#!/bin/sh\n"));
    // The fixture new.xml becomes the list; the tests below expect six games from it, one entry
    // that is left out, and arkanoid as a machine.
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/mame/new.xml"),
                        m_folder + QStringLiteral("/mame/ZorbitMame.Xml")));
}

QStringList TestLampwrightWindow::listTexts(const char *name)
{
    QStringList texts;
    auto *list = find<QListWidget>(name);
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Showing the tab reads the wiring (a box is usable only when its control is
// wired) and the games that have a file.
void TestLampwrightWindow::gameTabShowsWiringAndGames()
{
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("pacman.led")), ""));
    // A file with an upper-case .LED extension is listed too, under its base name Galaga.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("Galaga.LED")), ""));
    createWindow();
    showTab(2);
    // With no MAME list, the two MAME buttons are disabled, and this is the only message shown.
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral("XML Mame file is no found. autogenerate function disabled!")});
    QVERIFY(!find<QPushButton>("BtMameXml")->isEnabled());
    QVERIFY(!find<QPushButton>("BtGameListFromXML")->isEnabled());
    QCOMPARE(listTexts("ListBoxGameList"),
             (QStringList{QStringLiteral("_Default"), QStringLiteral("Galaga"), QStringLiteral("pacman")}));
    QCOMPARE(find<QCheckBox>("CheckBox1")->text(), QStringLiteral("PLAYER 1 BUTTON 1"));
    QCOMPARE(find<QCheckBox>("CheckBox88")->text(), QStringLiteral("PLAYER 4 CUSTOM4"));
    // Of the 88 boxes, only 1 (PLAYER 1 BUTTON 1) and 9 (PLAYER 1 START) are controls wired in the
    // fixture's board file, so only they are enabled.
    for (int box = 1; box <= 88; ++box) {
        const bool wired = box == 1 || box == 9; // PLAYER 1 BUTTON 1, PLAYER 1 START
        QCOMPARE(find<QCheckBox>(QStringLiteral("CheckBox%1").arg(box).toLatin1().constData())->isEnabled(),
                 wired);
    }

    // Showing the tab again does not add a ticked control twice.
    auto *page = find<GameSettingsPage>("GameSettingsPage");
    // Ticking PLAYER 1 START adds its PB line, with board 1, output 1 and value 48, and its SB
    // line.
    find<QCheckBox>("CheckBox9")->setChecked(true);
    showTab(0);
    // Showing the tab again rereads the wiring but keeps the two lines, not four.
    showTab(2);
    QCOMPARE(page->gameLines(), (QStringList{QStringLiteral("PLAYER 1 START/PB:1,1;48"),
                                             QStringLiteral("PLAYER 1 START/SB:1,1")}));
    // Unticking removes both lines of that control.
    find<QCheckBox>("CheckBox9")->setChecked(false);
    QVERIFY(page->gameLines().isEmpty());
}

void TestLampwrightWindow::gameTabWithoutBoardFilesOrList()
{
    // Without any board file no control is wired, so every box stays disabled.
    QFile::remove(ledWiz(QStringLiteral("LedWiz1.conf")));
    createWindow();
    showTab(2);
    // A message is shown first, and the list falls back to _Default alone.
    QCOMPARE(MessageBox::shownTexts().first(),
             QStringLiteral(
                 "No Setting files found! Did you save on the previous tab? or Check the LED-Wiz folder."));
    QCOMPARE(listTexts("ListBoxGameList"), QStringList{QStringLiteral("_Default")});
    QVERIFY(!find<QCheckBox>("CheckBox9")->isEnabled());
}

// A game's boxes come from its file, its lines from the wiring of now: a control
// no longer wired shows ticked and lights nothing.
void TestLampwrightWindow::selectingAGameRebuildsItsLines()
{
    // The file gives PLAYER 1 START on 7,7 with 1, while the wiring now has it on 1,1 with 48. It
    // also names PLAYER 2 COIN, which no board wires.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("pacman.led")),
                                    "PLAYER 1 START/PB:7,7;1\r\nPLAYER 1 START/SB:7,7\r\n"
                                    "PLAYER 2 COIN/PB:7,8;48\r\n"));
    // FullList.txt gives pacman the title "Pac-Man", which becomes the list's tooltip while pacman
    // is selected.
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/METADATA/FullList.txt"),
                                    "Metadata\r\npacman\"Pac-Man\"\r\n"));
    createWindow();
    showTab(2);
    auto *page = find<GameSettingsPage>("GameSettingsPage");
    auto *list = find<QListWidget>("ListBoxGameList");
    // A tick made before selecting pacman is dropped, because selecting a game sets its boxes from
    // its file.
    find<QCheckBox>("CheckBox1")->setChecked(true);
    list->setCurrentRow(1);
    QCOMPARE(page->currentGame(), QStringLiteral("pacman"));
    QVERIFY(!find<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(find<QCheckBox>("CheckBox9")->isChecked());
    // The unwired PLAYER 2 COIN shows ticked but disabled and adds no lines; the lines use the
    // wiring's 1,1;48, not the file's 7,7.
    QVERIFY(find<QCheckBox>("CheckBox32")->isChecked()); // PLAYER 2 COIN
    QVERIFY(!find<QCheckBox>("CheckBox32")->isEnabled());
    QCOMPARE(page->gameLines(), (QStringList{QStringLiteral("PLAYER 1 START/PB:1,1;48"),
                                             QStringLiteral("PLAYER 1 START/SB:1,1")}));
    QCOMPARE(list->toolTip(), QStringLiteral("Pac-Man"));

    // A game without a file starts with nothing ticked.
    list->setCurrentRow(0);
    QVERIFY(!find<QCheckBox>("CheckBox9")->isChecked());
    QVERIFY(page->gameLines().isEmpty());
    QCOMPARE(list->toolTip(), QStringLiteral("_Default"));
}

void TestLampwrightWindow::openingAFileShowsItsTab()
{
    // As the manager's cabinet check asks: each file on the tab that edits it.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("pacman.led")), "PLAYER 1 START/PB:7,7;1\r\n"));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/loop.seq"), "FDEL:20\r\nWAIT:100\r\n"));
    createWindow();
    auto *tabs = find<QTabWidget>("PageControl1");
    // openFile picks the tab by the kind of file: a board .conf goes to tab 1.
    m_window->openFile(ledWiz(QStringLiteral("LedWiz1.conf")));
    QCOMPARE(tabs->currentIndex(), 1);
    // The name is matched regardless of case, so PACMAN.led selects pacman and ticks its box from
    // the file.
    m_window->openFile(ledWiz(QStringLiteral("PACMAN.led")));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(find<GameSettingsPage>("GameSettingsPage")->currentGame(), QStringLiteral("pacman"));
    QVERIFY(find<QCheckBox>("CheckBox9")->isChecked());
    m_window->openFile(m_folder + QStringLiteral("/control.gpwiz"));
    QCOMPARE(tabs->currentIndex(), 4);
    // The settings file opens tab 0, again matched regardless of case.
    m_window->openFile(m_folder + QStringLiteral("/Lampwright.WizCfg"));
    QCOMPARE(tabs->currentIndex(), 0);

    // A script changed in the editor is not replaced without a question.
    showTab(3);
    find<QPushButton>("btAddWait")->click();
    auto *list = find<QListWidget>("ListBoxSequence");
    // Cancel on the question keeps the edited one-row script.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    m_window->openFile(m_folder + QStringLiteral("/loop.seq"));
    QCOMPARE(list->count(), 1);
    // Discard lets loop.seq replace the list, and the script tab becomes current.
    MessageBox::setNextAnswer(MessageBox::Discard);
    m_window->openFile(m_folder + QStringLiteral("/loop.seq"));
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("FDEL:20"));

    // Nor by Load.
    find<QPushButton>("btAddWait")->click();
    // Load asks first too. Cancel keeps the three rows, and no path is needed because the dialog
    // is never reached.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    find<QPushButton>("btLoadAnim")->click();
    QCOMPARE(list->count(), 3);
    MessageBox::setNextAnswer(MessageBox::Discard);
    FileDialog::setNextPath(m_folder + QStringLiteral("/loop.seq"));
    find<QPushButton>("btLoadAnim")->click();
    QCOMPARE(list->count(), 2);
}

void TestLampwrightWindow::savingWritesEverySelectedGame()
{
    for (const char *name : {"dkong.led", "galaga.led", "pacman.led"})
        QVERIFY(TestSupport::writeBytes(ledWiz(QLatin1String(name)), ""));
    createWindow();
    showTab(2);
    auto *list = find<QListWidget>("ListBoxGameList");
    // Row 1 is dkong, the first game after _Default; its ticks are the ones saved.
    list->setCurrentRow(1);
    find<QCheckBox>("CheckBox9")->setChecked(true);
    find<QCheckBox>("CheckBox1")->setChecked(true);
    list->item(0)->setSelected(true);
    // The selected rows are 0, 1 and 3 (_Default, dkong and pacman). Galaga at row 2 is not
    // selected and keeps its empty file.
    list->item(3)->setSelected(true);
    MessageBox::clearShownTexts();
    // One save writes the current game's lines to every selected game's file and reports "Done!"
    // once.
    find<QPushButton>("btsavegamecfg")->click();
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Done!")});
    // PLAYER 1 BUTTON 1 is board 1 output 2, so its lines carry 1,2.
    const QByteArray lines("PLAYER 1 START/PB:1,1;48\r\nPLAYER 1 START/SB:1,1\r\n"
                           "PLAYER 1 BUTTON 1/PB:1,2;48\r\nPLAYER 1 BUTTON 1/SB:1,2\r\n");
    for (const char *name : {"_Default.led", "dkong.led", "pacman.led"})
        QCOMPARE(TestSupport::readBytes(ledWiz(QLatin1String(name))), lines);
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("galaga.led"))), QByteArray());
}

// A game file that cannot be written is named instead of "Done!"; without the
// LED-Wiz folder nothing is written at all.
void TestLampwrightWindow::savingSaysWhatWasNotSaved()
{
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("pacman.led")), ""));
    createWindow();
    showTab(2);
    // The game's file gives way to a folder after the list was read.
    QVERIFY(QFile::remove(ledWiz(QStringLiteral("pacman.led"))));
    // A folder now sits where pacman.led was, so writing that file fails after the list was read.
    QVERIFY(QDir().mkpath(ledWiz(QStringLiteral("pacman.led/inside"))));
    auto *list = find<QListWidget>("ListBoxGameList");
    find<QCheckBox>("CheckBox1")->setChecked(true);
    list->selectAll();
    MessageBox::clearShownTexts();
    find<QPushButton>("btsavegamecfg")->click();
    // Only one message appears, and it names the file not saved instead of saying "Done!".
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY2(MessageBox::shownTexts().first().contains(QStringLiteral("pacman.led")),
             qPrintable(MessageBox::shownTexts().first()));

    // With the LEDWIZ folder gone, the save refuses outright and does not create the folder again.
    QVERIFY(QDir(ledWiz(QString())).removeRecursively());
    MessageBox::clearShownTexts();
    find<QPushButton>("btsavegamecfg")->click();
    QCOMPARE(
        MessageBox::shownTexts(),
        QStringList{QStringLiteral("Ledwiz folder is not specified or does not exist: nothing was saved.")});
    QVERIFY(!QFileInfo::exists(ledWiz(QString())));
}

void TestLampwrightWindow::userGameListTitlesAndFont()
{
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/Arcade.cfg.GAMELIST"),
                                    "mygame.zip\r\nOther\r\n../../etc.zip\r\n"));
    QVERIFY(TestSupport::writeBytes(m_folder + QStringLiteral("/METADATA/FullList.txt"),
                                    "Metadata\r\nMYGAME\"My Game\"\r\n"));
    createWindow();
    showTab(2);
    MessageBox::clearShownTexts();
    FileDialog::setNextPath(m_folder + QStringLiteral("/Arcade.cfg.GAMELIST"));
    find<QPushButton>("btLoadGame")->click();
    // The list holds MYGAME and Other after _Default; the name leading out of the folder is
    // dropped.
    QCOMPARE(listTexts("ListBoxGameList"),
             (QStringList{QStringLiteral("_Default"), QStringLiteral("MYGAME"), QStringLiteral("Other")}));
    // A name that would leave the LED-Wiz folder is not listed, and that is said.
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(MessageBox::shownTexts().first().startsWith(QStringLiteral("1 game name(s) were left out")));

    // Ticking the box shows FullList.txt titles in place of names; Other has no title and keeps
    // its name.
    find<QCheckBox>("CheckBoxRomToTitle")->setChecked(true);
    QCOMPARE(listTexts("ListBoxGameList"),
             (QStringList{QStringLiteral("_Default"), QStringLiteral("My Game"), QStringLiteral("Other")}));

    FontChooser::setAutoAnswer(true);
    QFont big(QStringLiteral("DejaVu Sans"), 24);
    // The queued font is returned by the next chooser call; the call after that finds none queued.
    FontChooser::setNextFont(big);
    find<QPushButton>("btChangeFont")->click();
    auto *list = find<QListWidget>("ListBoxGameList");
    QCOMPARE(list->font().pointSize(), 24);
    // Each row's height follows the new font's line height.
    QCOMPARE(list->sizeHintForRow(0), QFontMetrics(list->font()).height());
    find<QPushButton>("btChangeFont")->click(); // cancelled: the font stays
    QCOMPARE(list->font().pointSize(), 24);
    // FontChooser keeps its setting between tests, so it is switched back off.
    FontChooser::setAutoAnswer(false);
}

void TestLampwrightWindow::gameListFromMame()
{
    setUpMame();
    createWindow();
    showTab(2);
    // With a list present, showing the tab shows no message and enables building the list.
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QVERIFY(find<QPushButton>("BtGameListFromXML")->isEnabled());
    const QString xml = QDir::toNativeSeparators(m_folder + QStringLiteral("/mame/ZorbitMame.Xml"));
    // Cancel on the confirmation leaves the list at _Default.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    find<QPushButton>("BtGameListFromXML")->click();
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral("Confirm building list from :") + xml + QStringLiteral(" ?")});
    QCOMPARE(listTexts("ListBoxGameList"), QStringList{QStringLiteral("_Default")});
    // OK lists the six games sorted. Building the list writes no .led file.
    find<QPushButton>("BtGameListFromXML")->click();
    QCOMPARE(listTexts("ListBoxGameList"),
             (QStringList{QStringLiteral("_Default"), QStringLiteral("arkanoid"), QStringLiteral("calc"),
                          QStringLiteral("mouseman"), QStringLiteral("pacman"), QStringLiteral("robotron"),
                          QStringLiteral("sf2")}));
    QVERIFY(QDir(m_folder + QStringLiteral("/LEDWIZ")).entryList({QStringLiteral("*.led")}).isEmpty());

    // The list went away after the tab was shown.
    QFile::remove(m_folder + QStringLiteral("/mame/ZorbitMame.Xml"));
    find<QPushButton>("BtGameListFromXML")->click();
    QCOMPARE(MessageBox::shownTexts().last(), xml + QStringLiteral(" not found!"));
}

// Every game of MAME's list gets its file through the wiring; "new roms only"
// keeps the files there are.
void TestLampwrightWindow::autogenerationFromMame()
{
    setUpMame();
    // A board 2 file wires PLAYER 1 COIN to output 1 at 48 and PLAYER 1 JOYUP to output 2 at 30.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("LedWiz2.conf")),
                                    "2/1:PLAYER 1 COIN,48;2\r\n2/2:PLAYER 1 JOYUP,30;2\r\n"));
    // An existing sf2.led holds text that must survive when only new ROMs get files.
    QVERIFY(TestSupport::writeBytes(ledWiz(QStringLiteral("sf2.led")), "mine\r\n"));
    createWindow();
    showTab(2);
    // With new ROMs only, existing game files are kept.
    find<QCheckBox>("CheckBoxNewrom")->setChecked(true);
    find<QPushButton>("BtMameXml")->click();
    const QString xml = QDir::toNativeSeparators(m_folder + QStringLiteral("/mame/ZorbitMame.Xml"));
    // One confirmation, then the summary, which counts the one entry left out of the list.
    QCOMPARE(MessageBox::shownTexts(),
             (QStringList{
                 QStringLiteral("Confirm Autogeneration from :") + xml + QStringLiteral(" ?"),
                 QStringLiteral("All Settings for game have been done! You can use as is or if you need "
                                "modify for some game.\n\n1 device(s), BIOS set(s) and machine(s) that do "
                                "not run were left out.")}));
    QCOMPARE(listTexts("ListBoxGameList").size(), 7);
    // pacman's file gets two lines for each of its controls, taken from board 2's wiring: PB with
    // the value, and SB.
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("pacman.led"))),
             QByteArray("PLAYER 1 COIN/PB:2,1;48\r\nPLAYER 1 COIN/SB:2,1\r\nPLAYER 1 JOYUP/PB:2,2;30\r\n"
                        "PLAYER 1 JOYUP/SB:2,2\r\n"));
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("sf2.led"))), QByteArray("mine\r\n"));
    QVERIFY(QFile::exists(ledWiz(QStringLiteral("calc.led"))));
    // After the run the caption is restored and the progress bar is hidden.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ZorbitFE Hardware Manager"));
    QVERIFY(!find<QProgressBar>("ProgressBarMame")->isVisibleTo(m_window));

    // With new ROMs only unticked, sf2.led is overwritten by lines generated from the wiring.
    find<QCheckBox>("CheckBoxNewrom")->setChecked(false);
    find<QPushButton>("BtMameXml")->click();
    QVERIFY(
        TestSupport::readBytes(ledWiz(QStringLiteral("sf2.led"))).startsWith("PLAYER 1 COIN/PB:2,1;48\r\n"));
}

// Cancel beside the bar stops the run; the files written so far stay, and the
// message says how many.
void TestLampwrightWindow::cancelledAutogenerationSaysHowMany()
{
    setUpMame();
    createWindow();
    m_window->context().refreshMs = 0;
    showTab(2);
    auto *bar = find<QProgressBar>("ProgressBarMame");
    auto *tabs = find<QTabWidget>("PageControl1");
    bool othersDisabled = false;
    QString caption;
    // While the bar's maximum is 1000 the list is being read and the caption names each game.
    // After that, files are being written, and at value 2 the handler records the disabled state
    // and clicks Cancel.
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
        if (bar->maximum() == 1000)
            caption = m_window->windowTitle(); // reading: the caption names the game
        else if (value == 2) {
            othersDisabled = !tabs->isTabEnabled(0) && !find<QPushButton>("btsavegamecfg")->isEnabled();
            find<QPushButton>("ButtonCancelMame")->click();
        }
    });
    find<QPushButton>("BtMameXml")->click();
    // Cancel keeps the two files already written and reports their count, along with the entries
    // left out.
    QCOMPARE(
        MessageBox::shownTexts().last(),
        QStringLiteral("Autogeneration cancelled: 2 game file(s) were written, the others were not.\n\n1 "
                       "device(s), BIOS set(s) and machine(s) that do not run were left out."));
    // The files written before the cancel are pacman.led and sf2.led.
    QCOMPARE(QDir(m_folder + QStringLiteral("/LEDWIZ")).entryList({QStringLiteral("*.led")}),
             (QStringList{QStringLiteral("pacman.led"), QStringLiteral("sf2.led")}));
    // The caption seen last while reading names calc.
    QCOMPARE(caption, QStringLiteral("calc"));
    QVERIFY(othersDisabled);
    // The tab and the save button are enabled again once the run has stopped.
    QVERIFY(tabs->isTabEnabled(0));
    QVERIFY(find<QPushButton>("btsavegamecfg")->isEnabled());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ZorbitFE Hardware Manager"));
}

void TestLampwrightWindow::closingDuringARunCancelsIt()
{
    setUpMame();
    createWindow();
    m_window->context().refreshMs = 0;
    m_window->show();
    showTab(4);
    auto *bar = find<QProgressBar>("ProgressBarGPWiz");
    bool asked = false;
    // On the first progress step, close is refused because a run is under way. The refusal asks
    // the run to stop, and the window closes once it has.
    connect(bar, &QProgressBar::valueChanged, this, [&] {
        if (!asked) {
            asked = true;
            QVERIFY(!m_window->close()); // the run is asked to stop first
        }
    });
    find<QPushButton>("btGenerateGPWiz")->click();
    QVERIFY(asked);
    // The cancelled run writes no control.gpwiz and leaves the memo text as it was.
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("GP49 generation cancelled: control.gpwiz and the text were not changed."));
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/control.gpwiz")));
    // Closing completes only after the run has ended, so visibility is polled.
    QTRY_VERIFY(!m_window->isVisible());
}

void TestLampwrightWindow::gp49GeneratesAndSaves()
{
    createWindow();
    showTab(4);
    // Without a MAME path, showing the tab says so once, and generation and saving stay disabled.
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral(
                 "Mame Emulator is not specified! It is necessary to use automatic generation!")});
    QVERIFY(!find<QPushButton>("btGenerateGPWiz")->isEnabled());
    QVERIFY(!find<QPushButton>("btSaveGPWIZ")->isEnabled());
    QCOMPARE(listTexts("ListBox1").first(), QStringLiteral("HAPP / MIDWAY Type modes :"));
    // The window is rebuilt so that it reads the settings file written by setUpMame.
    delete m_window;
    m_window = nullptr;

    setUpMame();
    createWindow();
    MessageBox::clearShownTexts();
    showTab(4);
    QVERIFY(find<QPushButton>("btGenerateGPWiz")->isEnabled());
    // Type 2 gives each game the numbers listed in williams, in the order written.
    find<QRadioButton>("RadioButtonType2")->setChecked(true);
    find<QPushButton>("btGenerateGPWiz")->click();
    const QByteArray williams(
        "pacman=14\r\nsf2=13\r\nrobotron=13\r\narkanoid=13\r\nmouseman=11\r\ncalc=11\r\n");
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/control.gpwiz")), williams);
    auto *memo = find<QPlainTextEdit>("MemoGPWiz");
    QCOMPARE(memo->toPlainText(),
             QString::fromLatin1(williams).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    // Right after generation the memo matches the file, so Save is disabled.
    QVERIFY(!find<QPushButton>("btSaveGPWIZ")->isEnabled());
    QCOMPARE(
        MessageBox::shownTexts().last(),
        QStringLiteral("All Settings for game have been done! You can use as is or if you need modify for "
                       "some game.\n\n1 device(s), BIOS set(s) and machine(s) that do not run were left "
                       "out."));

    // Editing the memo enables Save.
    memo->setPlainText(QStringLiteral("pacman=5\nsf2=18\n"));
    QVERIFY(find<QPushButton>("btSaveGPWIZ")->isEnabled());
    // Cancel on the confirmation keeps the generated file.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    find<QPushButton>("btSaveGPWIZ")->click();
    QCOMPARE(MessageBox::shownTexts().last(), QStringLiteral("Confirm save to control.gpwiz file?"));
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/control.gpwiz")), williams);
    // The automatic OK saves the memo with each line ending in CRLF, and Save is disabled again.
    find<QPushButton>("btSaveGPWIZ")->click();
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/control.gpwiz")),
             QByteArray("pacman=5\r\nsf2=18\r\n"));
    QVERIFY(!find<QPushButton>("btSaveGPWIZ")->isEnabled());
}

// QTEST_MAIN builds a QApplication, which the window and its widgets need.
QTEST_MAIN(TestLampwrightWindow)
#include "tst_lampwrightwindow.moc"
