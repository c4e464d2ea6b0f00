#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "hardware/recordingledwiz.h"
#include "hardware/ui/ledwizmain.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestLampwrightWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
    void closeEndsTheXmlRun();
    void cancelStaysPutWhileTheLabelBlinks();

private:
    template <typename T> T *find(const char *name)
    {
        T *widget = m_window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void showTab(int index) { find<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    QString ledWiz(const QString &name) const { return m_folder + QStringLiteral("/LEDWIZ/") + name; }
    void createWindow();
    // Picks a stand-in MAME that writes its list slowly; its process id.
    qint64 startXmlRun();
    QString partialXml() const { return m_dir->filePath(QStringLiteral("mame/ZorbitMame.Xml.part")); }

    QTemporaryDir *m_dir = nullptr;
    QString m_folder;
    RecordingLedWiz *m_device = nullptr;
    LedWizMain *m_window = nullptr;
};

void TestLampwrightWindow::init()
{
    m_dir = new QTemporaryDir;
    m_folder = m_dir->filePath(QStringLiteral("cabinet"));
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_TEST_DATA "/cabinet"), m_folder));
    MessageBox::setAutoAnswer(true);
    MessageBox::clearShownTexts();
    FileDialog::setAutoAnswer(true);
    m_device = new RecordingLedWiz;
}

void TestLampwrightWindow::createWindow()
{
    m_window = new LedWizMain(m_folder, m_device, nullptr, nullptr, m_device->pauseRecorder());
}

void TestLampwrightWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_device;
    delete m_dir;
}

void TestLampwrightWindow::startsWithoutSettingsFile()
{
    QFile::remove(m_folder + QStringLiteral("/lampwright.wizcfg"));
    createWindow();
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
    QCOMPARE(find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("PLAYER 1 START"));
    QCOMPARE(find<QSpinBox>("SpinEdit3")->value(), 30);
    // Reading a new profile sends it to the board.
    QVERIFY(m_device->calls().contains(QStringLiteral("PB 240 3 30")));

    find<QComboBox>("ComboBox7")->setCurrentIndex(33);
    find<QComboBox>("ComboBoxLedwiz")->setCurrentIndex(1);
    QVERIFY(MessageBox::shownTexts().contains(QStringLiteral("Setting Saved for  :LedWiz1")));
    const QByteArray saved = TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")));
    QVERIFY(saved.contains("\r\n1/7:PLAYER 2 COIN,48;2\r\n"));
    QVERIFY(saved.startsWith("1/1:PLAYER 1 START,48;2\r\n"));
    // Board 2 has no file: no control, but board 1's profiles stay in the fields.
    QCOMPARE(find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("<Nothing>"));
    QCOMPARE(find<QComboBox>("ComboBox7")->currentText(), QStringLiteral("<Nothing>"));
    QCOMPARE(find<QSpinBox>("SpinEdit3")->value(), 30);

    // Switching back unchanged saves nothing.
    MessageBox::clearShownTexts();
    find<QComboBox>("ComboBoxLedwiz")->setCurrentIndex(0);
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QVERIFY(!QFile::exists(ledWiz(QStringLiteral("LedWiz2.conf"))));
}

void TestLampwrightWindow::leavingTheTabSaves()
{
    createWindow();
    showTab(1);
    find<QSlider>("TrackBar1")->setValue(5);
    m_device->clear();
    find<QSpinBox>("SpinEdit32")->setValue(50);
    QCOMPARE(m_device->calls(), (QStringList{QStringLiteral("PB 240 32 50"), QStringLiteral("SB 240 32"),
                                             QStringLiteral("APPLY")}));
    showTab(3);
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Setting Saved for  :LedWiz1")});
    QVERIFY(
        TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))).endsWith("1/32:<Nothing>,50;5\r\n"));
}

void TestLampwrightWindow::cancelledSaveWritesNothingAndClearsMark()
{
    createWindow();
    showTab(1);
    const QByteArray before = TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf")));
    find<QComboBox>("ComboBox5")->setCurrentIndex(2);
    MessageBox::setNextAnswer(MessageBox::Cancel);
    find<QPushButton>("btSaveHDW")->click();
    const QString path = QDir::toNativeSeparators(ledWiz(QStringLiteral("LedWiz1.conf")));
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral("Confirm Save of :") + path + QStringLiteral(" ?")});
    showTab(0);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))), before);

    // Confirmed twice (the file exists), it is written.
    showTab(1);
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
        TestSupport::FileSizeLimit full(16);
        QVERIFY(full.isActive());
        showTab(0);
        showTab(1);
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
    QCOMPARE(find<QComboBox>("ComboBox2")->currentText(), QStringLiteral("PLAYER 1 COIN"));
    QCOMPARE(find<QComboBox>("ComboBox4")->currentText(), QStringLiteral("<Nothing>"));

    find<QSpinBox>("SpinEdit1")->setValue(20);
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Cancel);
    showTab(0);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(MessageBox::shownTexts().first().contains(QStringLiteral("was not read to its end")));
    QCOMPARE(TestSupport::readBytes(ledWiz(QStringLiteral("LedWiz1.conf"))), file);
    showTab(1);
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
    QCOMPARE(m_device->calls().first(), QStringLiteral("Init 240"));
    QVERIFY(m_device->calls().contains(QStringLiteral("PB 240 3 30")));
    QVERIFY(m_device->calls().contains(QStringLiteral("PAUSE 10000")));
    QCOMPARE(m_device->calls().last(), QStringLiteral("FreeAll"));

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
    find<QCheckBox>("CheckBox89")->setChecked(true);
    find<QCheckBox>("CheckBox91")->setChecked(true);
    find<QCheckBox>("CheckBox120")->setChecked(true);
    find<QPushButton>("btAddSBA")->click();
    QCOMPARE(list->item(0)->text(), QStringLiteral("SBA:1,5,0,0,128,2"));
    QCOMPARE(list->currentRow(), 0);

    find<QComboBox>("ComboBoxDeviceNumber")->setCurrentIndex(1);
    find<QSpinBox>("SpinEdit33")->setValue(12);
    find<QPushButton>("Button1")->click();
    find<QSpinBox>("SpinEdit64")->setValue(49);
    QStringList profiles(31, QStringLiteral("12"));
    profiles.append(QStringLiteral("49"));
    find<QPushButton>("btAddPBA")->click();
    find<QPushButton>("ButtonFADE")->click();
    find<QSpinBox>("SpinWait")->setValue(250);
    find<QPushButton>("btAddWait")->click();
    find<QPushButton>("btFadeDelay")->click();
    QCOMPARE(list->item(1)->text(), QStringLiteral("PBA:2,") + profiles.join(QLatin1Char(',')));
    QCOMPARE(list->item(2)->text(), QStringLiteral("FAD:2,") + profiles.join(QLatin1Char(',')));
    QCOMPARE(list->item(3)->text(), QStringLiteral("WAIT:250"));
    QCOMPARE(list->item(4)->text(), QStringLiteral("FDEL:250"));
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(list->item(0)->foreground().color(), QColor(0, 0, 255));
    QCOMPARE(list->item(1)->foreground().color(), QColor(58, 165, 5));
    QCOMPARE(list->item(3)->foreground().color(), QColor(255, 0, 0));
    QCOMPARE(list->item(4)->foreground().color(), QColor(255, 0, 255));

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
    pages->setCurrentIndex(1);
    QCOMPARE(editor->toPlainText(), QStringLiteral("WAIT:1000"));
    for (const char *name : {"BtRemove", "btAddWait", "btAddSBA", "btAddPBA", "BtChange"})
        QVERIFY2(!find<QPushButton>(name)->isEnabled(), name);
    QVERIFY(find<QPushButton>("ButtonFADE")->isEnabled());
    QVERIFY(find<QPushButton>("btFadeDelay")->isEnabled());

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
    find<QPushButton>("btSaveAnim")->click();
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/demo.seq")),
             QByteArray("WAIT:1000\r\nSBA:1,0,0,0,0,2\r\n"));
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
    QCOMPARE(m_device->calls().mid(16),
             (QStringList{QStringLiteral("SBA 240 0 0 0 0 2"), QStringLiteral("PAUSE 1000"),
                          QStringLiteral("FreeAll")}));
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
    find<QCheckBox>("CheckBox90")->setChecked(true);
    find<QCheckBox>("CheckBoxTestRealTimePreview")->setChecked(true);
    QVERIFY(!find<QPushButton>("ButtonSimpleTest")->isEnabled());
    m_device->clear();
    find<QPushButton>("BtAllOnOff")->click(); // one box changes
    QCOMPARE(m_device->calls().count(QStringLiteral("FreeAll")), 1);
    QCOMPARE(m_device->calls().at(17), QStringLiteral("SBA 240 0 0 0 0 2"));
    m_device->clear();
    find<QPushButton>("BtInvert")->click(); // all 32 change
    QCOMPARE(m_device->calls().count(QStringLiteral("FreeAll")), 32);
    find<QCheckBox>("CheckBoxTestRealTimePreview")->setChecked(false);
    QVERIFY(find<QPushButton>("ButtonSimpleTest")->isEnabled());
}

void TestLampwrightWindow::closeKeepsFolders()
{
    createWindow();
    FileDialog::setNextPath(QString()); // a cancelled browser keeps the folder
    find<QPushButton>("Button3")->click();
    QCOMPARE(find<QLineEdit>("EditLedWizFolder")->text(), QStringLiteral("LEDWIZ"));
    showTab(1);
    find<QSpinBox>("SpinEdit1")->setValue(10);
    QVERIFY(m_window->close());
    QCOMPARE(MessageBox::shownTexts().last(), QStringLiteral("Setting Saved for  :LedWiz1"));
    QCOMPARE(TestSupport::readBytes(m_folder + QStringLiteral("/lampwright.wizcfg")),
             QByteArray("LEDWIZ\r\n\r\n10\r\n"));
}

qint64 TestLampwrightWindow::startXmlRun()
{
    if (!QFile::copy(QStringLiteral(ZORBIT_DEMO_DIR "/LedWizMakeXML.sh"),
                     m_folder + QStringLiteral("/LedWizMakeXML.sh")))
        TestSupport::fail(QStringLiteral("cannot copy the demo's LedWizMakeXML.sh"));
    // A MAME that starts its list, says who it is, and takes its time.
    const QString mame = m_dir->filePath(QStringLiteral("mame/mame"));
    const QString pidFile = m_dir->filePath(QStringLiteral("mame.pid"));
    TestSupport::writeBytes(mame, "#!/bin/sh\necho $$ > '" + pidFile.toLocal8Bit() +
                                      "'\necho '<mame>'\nsleep 30\n");
    QFile::setPermissions(mame, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FileDialog::setNextPath(mame);
    find<QPushButton>("Button4")->click();
    if (!QTest::qWaitFor(
            [&] { return QFile::exists(pidFile) && TestSupport::readBytes(pidFile).endsWith('\n'); }) ||
        !QTest::qWaitFor([&] { return QFile::exists(partialXml()); }))
        TestSupport::fail(QStringLiteral("the stand-in MAME did not start"));
    return TestSupport::readBytes(pidFile).trimmed().toLongLong();
}

// Closing while MAME writes its list ends MAME and takes the half list away.
void TestLampwrightWindow::closeEndsTheXmlRun()
{
    createWindow();
    const qint64 pid = startXmlRun();
    QVERIFY(find<QPushButton>("ButtonCancelXml")->isVisibleTo(m_window));
    QVERIFY(m_window->close());
    QTRY_VERIFY(!TestSupport::isRunning(pid));
    QVERIFY(!QFile::exists(partialXml()));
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
    const QRect shown = cancel->geometry();
    QTRY_VERIFY(!label->isVisible()); // the run blinks it once a second
    QCoreApplication::processEvents();
    QCOMPARE(cancel->geometry(), shown);

    cancel->click();
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("XML generation cancelled: the XML file was not made."));
    QTRY_VERIFY(!TestSupport::isRunning(pid));
    QVERIFY(!QFile::exists(partialXml()));
}

QTEST_MAIN(TestLampwrightWindow)
#include "tst_lampwrightwindow.moc"
