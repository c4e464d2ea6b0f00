/*
 * Drives the configuration manager's main window (TForm1) end to end on a fresh copy of the demo
 * cabinet in a temporary folder, one copy per test function. init() copies the folder, makes it
 * the working folder and switches each dialog wrapper to scripted answers. Each test therefore
 * queues answers with setNextAnswer, setNextPath or setNextFont before it clicks, then reads back
 * what the window asked through shownTexts, lastProposed or asked. Results are checked in three
 * places: the session's settings, the bytes written to disk and the tab bar's visibility flags.
 * Controls are always found by object name through control(), and cleanup() puts the working
 * folder back after each test.
 */
#include "catalogs.h"
#include "common/configsettings.h"
#include "common/frontendpath.h"
#include "common/languagefile.h"
#include "common/suitemessages.h"
#include "common/textfile.h"
#include "common/translationtable.h"
#include "common/ui/caption.h"
#include "common/ui/colorchooser.h"
#include "common/ui/filedialog.h"
#include "common/ui/fontchooser.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
#include "common/ui/translate.h"
#include "manager/managerlanguage.h"
#include "manager/managermessages.h"
#include "manager/toolprograms.h"
#include "manager/ui/cabinetcheckwindow.h"
#include "manager/ui/settingsbinder.h"
#include "manager/ui/storedcolor.h"
#include "manager/ui/systemeditor.h"
#include "manager/ui/tform1.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// ZorbitManager's main window on a copy of the demo cabinet: start-up, the bottom
// buttons, tab access, the kind and screen-saver rules, the language files, the
// exit password and the "Outils" tab.
class TestManagerWindow : public QObject
{
    Q_OBJECT

private:
    // Looks up a descendant by type and object name with findChild, which searches the whole
    // widget tree. A widget with the right name but another type does not match. On a miss, qFatal
    // ends the whole run, so callers can use the result without checking it for null.
    template <typename T> static T *control(QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Maps a page's object name to its index in the "PageControl1" tab widget and returns that
    // tab's visibility flag. This works on windows that were never put on screen, which most tests
    // rely on.
    static bool tabShown(QWidget *window, const char *tab)
    {
        auto *tabs = control<QTabWidget>(window, "PageControl1");
        return tabs->isTabVisible(tabs->indexOf(control<QWidget>(window, tab)));
    }

    // Takes the title from the page widget through Caption::of, the same reader
    // shippedLanguageFiles uses for every captioned control, rather than asking the tab bar.
    static QString tabText(QWidget *window, const char *tab)
    {
        return Caption::of(control<QWidget>(window, tab));
    }

    // A window as the front end's folder starts it.
    std::unique_ptr<TForm1> start()
    {
        // The start-up reading happens in FormShow, not in the constructor: the language step, the
        // pointer file and the configuration. A TForm1 built without this call still shows all
        // thirteen tabs. Tests that need a real window on screen call show() themselves
        // afterwards.
        auto window = std::make_unique<TForm1>();
        window->FormShow();
        return window;
    }

    // Joins a name to the temporary copy with forward slashes. native() converts that path to
    // platform separators, which is the form the window puts into fields and labels after a dialog
    // pick, so comparisons against those fields use native().
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString native(const QString &name) const { return QDir::toNativeSeparators(path(name)); }
    void writeLines(const QString &name, const QStringList &lines) const
    {
        // QVERIFY inside a helper only returns from the helper. A failed write is recorded as a
        // failure, but the calling test keeps running.
        QVERIFY(TextFile::write(path(name), lines));
    }
    QString lastMessage() const
    {
        // value() with index -1 returns an empty string when nothing was shown. Comparisons then
        // fail cleanly instead of reading out of range.
        return MessageBox::shownTexts().value(MessageBox::shownTexts().size() - 1);
    }

    // A new temporary copy is made in every init(). Assigning a new unique_ptr destroys the
    // previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The working folder as it was before any test ran. cleanup() returns to it, because init()
    // makes each copy current.
    QString m_startFolder;

private Q_SLOTS:
    // Runs once, before the first test, so it captures the folder the runner started in.
    void initTestCase() { m_startFolder = QDir::currentPath(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Each test works on its own copy, so tests may overwrite configuration, list and language
        // files freely.
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
        // Without the language pointer, start-up asks for the language once
        // (startupFromTheDemoCabinet expects exactly one ask). Tests that want a language write
        // this file back themselves.
        QFile::remove(path(QStringLiteral("ZORBITMANAGER.LANG")));
        // Relative names such as the "mame.cfg" the session reports are then taken inside this
        // copy.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // With auto answers on, any dialog with nothing queued gets a default answer. For the file
        // dialog that default is a cancelled pick: tests that click a picker without queuing a
        // path expect the field to stay as it was.
        MessageBox::setAutoAnswer(true);
        // Counts such as shownTexts().size() in later tests start from zero for each test.
        MessageBox::clearShownTexts();
        FileDialog::setAutoAnswer(true);
        SelectLanguage::setAutoAnswer(true);
        PasswordDialog::setAutoAnswer(true);
        FontChooser::setAutoAnswer(true);
        ColorChooser::setAutoAnswer(true);
        // The hook records opened files instead of launching an editor; folderHelpers reads them
        // back through openedPaths().
        SystemEditor::setTestHook(true);
    }

    // Runs after every test, including a failed one, so the next init() never starts inside a
    // folder that is about to be removed.
    void cleanup() { QDir::setCurrent(m_startFolder); }

    void startupFromTheDemoCabinet()
    {
        const auto window = start();
        // The demo cabinet reads with no message at all, and the values below come from its
        // mame.cfg as bound to the controls.
        QCOMPARE(window->windowTitle(), QStringLiteral("Zorbit FE / Gestionnaire de configuration"));
        // No language pointer yet: the language is asked for once.
        QCOMPARE(SelectLanguage::timesAsked(), 1);
        // An empty list means the read raised neither an error nor a question.
        QCOMPARE(MessageBox::shownTexts(), QStringList());
        // The session keeps the name as the pointer gave it, relative, not the full path into the
        // temporary copy.
        QCOMPARE(window->session().settings().path, QStringLiteral("mame.cfg"));
        QCOMPARE(control<QLabel>(window.get(), "LabelConfig")->text(), QStringLiteral("mame.cfg"));
        QCOMPARE(control<QLineEdit>(window.get(), "EditROMDIR")->text(), QStringLiteral("ROMS"));
        QVERIFY(control<QCheckBox>(window.get(), "CheckBoxSoundEnabled")->isChecked());
        // Boxes that say the opposite of their key: YES leaves them unticked.
        QVERIFY(!control<QCheckBox>(window.get(), "CheckBoxRatio")->isChecked());
        // Like CheckBoxRatio, this box is bound with its sense reversed, so a stored YES leaves it
        // unticked.
        QVERIFY(!control<QCheckBox>(window.get(), "CheckBoxMAMEALLOWSEXIT")->isChecked());
        QVERIFY(control<QRadioButton>(window.get(), "RadioModeSelection7")->isChecked());
        // The orientation setting is checked through the combo box index, not its shown text.
        QCOMPARE(control<QComboBox>(window.get(), "ComboLayoutOrientation")->currentIndex(), 1);
        QCOMPARE(control<QComboBox>(window.get(), "ComboBoxTransFile")->currentText(),
                 QStringLiteral("mame.emu"));
        QCOMPARE(control<QComboBox>(window.get(), "ComboBoxType")->currentText(),
                 QStringLiteral("Genre.ini"));
        // Until a configuration is read every tab shows, in this order.
        const TForm1 fresh;
        // control() takes a non-const QWidget*, hence the const_cast on a window that is only
        // read.
        const auto *freshTabs = control<QTabWidget>(const_cast<TForm1 *>(&fresh), "PageControl1");
        QStringList order;
        for (int i = 0; i < freshTabs->count(); ++i)
            order.append(freshTabs->widget(i)->objectName() + QLatin1Char(' ') + freshTabs->tabText(i));
        QStringList expected;
        for (const char *tab :
             {"TabSheet1 General", "TabSheet2 Repertoires", "TabSheet3 Avancés", "TabSheet4 Meta Data",
              "TabSheet5 Game List", "TabSheet6 Screen Saver", "TabSheet7 Options", "TabSheet9 Exploitation",
              "TabSheet16 Commandes Externes", "TabSheet10 Outils", "TabSheet11 LED-Wiz ",
              "TabSheet8 GP49-Wiz", "TabSheet31 Game List Multi-emu"})
            expected.append(QString::fromUtf8(tab));
        // Any reordering of the pages in the tab widget breaks this comparison, not only a renamed
        // title.
        QCOMPARE(order, expected);
        // After a successful read the access boxes (all unticked) decide.
        for (const char *tab : {"TabSheet1", "TabSheet2", "TabSheet6", "TabSheet10"})
            QVERIFY2(tabShown(window.get(), tab), tab);
        // These nine tabs depend on the four access boxes and the game-list choice. With none of
        // those set after a good read, they are all hidden, leaving the four shown above.
        for (const char *tab : {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet7", "TabSheet9", "TabSheet16",
                                "TabSheet11", "TabSheet8", "TabSheet31"})
            QVERIFY2(!tabShown(window.get(), tab), tab);
    }

    void startupFailures_data()
    {
        // The pointer file's lines; an empty list means no config.zorbit is written at all.
        QTest::addColumn<QStringList>("pointer");
        // Whether start-up asks for the language, counted through SelectLanguage::timesAsked.
        QTest::addColumn<bool>("languageAsked");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("path");
        // With no pointer file there is one message, no language question and no configuration
        // path.
        QTest::newRow("no config.zorbit") << QStringList() << false << 1 << QString();
        // The defaults name a metadata folder that is not there: the category list fails.
        QTest::newRow("configuration missing")
            << QStringList{QStringLiteral("ConfigName=gone.cfg")} << true << 1 << QStringLiteral("gone.cfg");
        // bad.cfg, written by the test itself, holds FONTRATIO=abc, which is not a number. The
        // read stops with one message, the session keeps no path and, as in the first row, no
        // language is asked.
        QTest::newRow("not a number")
            << QStringList{QStringLiteral("ConfigName=bad.cfg")} << false << 1 << QString();
    }

    void startupFailures()
    {
        QFETCH(QStringList, pointer);
        QFETCH(bool, languageAsked);
        QFETCH(int, messages);
        QFETCH(QString, path);
        // The demo ships a pointer file. Removing it lets each row start from either no pointer or
        // the one it writes.
        QFile::remove(this->path(QStringLiteral("config.zorbit")));
        if (!pointer.isEmpty())
            writeLines(QStringLiteral("config.zorbit"), pointer);
        // bad.cfg is written in every row, but only the "not a number" row points to it.
        writeLines(QStringLiteral("bad.cfg"),
                   {QStringLiteral("ROMDIR=D:\\Roms"), QStringLiteral("FONTRATIO=abc")});

        const auto window = start();
        // Only the row whose named file is missing goes on to the language question.
        QCOMPARE(SelectLanguage::timesAsked(), languageAsked ? 1 : 0);
        QCOMPARE(MessageBox::shownTexts().size(), messages);
        // A missing file still leaves its name in the session. A read that fails on a value leaves
        // the path empty.
        QCOMPARE(window->session().settings().path, path);
        // Nothing was read successfully: all thirteen tabs stay shown.
        for (const char *tab :
             {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet9", "TabSheet8", "TabSheet31"})
            QVERIFY2(tabShown(window.get(), tab), tab);
        // The category list stays empty after a failed start-up.
        QCOMPARE(control<QComboBox>(window.get(), "ComboBoxType")->count(), 0);

        // Save then proposes no name: the dialog starts in the front-end folder.
        FileDialog::setNextPath(QString());
        // An empty queued path stands for a cancelled save dialog, so nothing is written here.
        control<QPushButton>(window.get(), "btSave")->click();
        // The dialog proposes the configuration's own path when the session has one, even for a
        // file that does not exist. Otherwise it proposes the front end's folder.
        QCOMPARE(FileDialog::lastProposed(),
                 path.isEmpty() ? window->session().frontEndFolder() : this->path(path));
    }

    void openAnotherConfiguration()
    {
        const auto window = start();
        auto *tabs = control<QTabWidget>(window.get(), "PageControl1");
        // Screen Saver is made current so the test can see when the active tab is kept and when it
        // is reset.
        tabs->setCurrentWidget(control<QWidget>(window.get(), "TabSheet6"));
        // Editing the field makes an unsaved change, which is what the later Discard answer is
        // for.
        control<QLineEdit>(window.get(), "EditSNAPExtension")->setText(QStringLiteral("JPG"));

        // Cancelled: nothing changes.
        control<QPushButton>(window.get(), "ButtonConfigSecondaire")->click();
        // No path was queued, so the picker is cancelled. No unsaved-changes question is shown
        // before the pick, so the one message counted below is the Discard answer's question.
        QCOMPARE(FileDialog::lastProposed(), window->session().frontEndFolder());
        QCOMPARE(window->session().settings().text(ConfigKey::SNAPEXTENSION), QStringLiteral("JPG"));
        QCOMPARE(window->session().settings().path, QStringLiteral("mame.cfg"));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("TabSheet6"));

        FileDialog::setNextPath(path(QStringLiteral("selector.cfg")));
        // The answers queue is consumed in order. This one answers the unsaved-changes question
        // about JPG that the successful pick brings up.
        MessageBox::setNextAnswer(MessageBox::Discard); // JPG
        control<QPushButton>(window.get(), "ButtonConfigSecondaire")->click();
        // A picked file is stored with native separators, unlike the relative name taken from the
        // pointer at start-up.
        QCOMPARE(window->session().settings().path, native(QStringLiteral("selector.cfg")));
        QCOMPARE(control<QLabel>(window.get(), "LabelConfig")->text(),
                 native(QStringLiteral("selector.cfg")));
        // A successful read returns to the first tab, whichever tab was current before.
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        // selector.cfg is a multi-configuration file. Reading it switches the kind radio, relabels
        // Label1 and hides the ROM extension and emulator fields.
        QVERIFY(control<QRadioButton>(window.get(), "CheckBoxMultiConfig")->isChecked());
        QCOMPARE(control<QLabel>(window.get(), "Label1")->text(), QStringLiteral("Repertoire CONFIGS"));
        QVERIFY(control<QLineEdit>(window.get(), "EditROMExtension")->isHidden());
        QVERIFY(control<QLineEdit>(window.get(), "EditMAMEEXE")->isHidden());

        // JPG was asked about (Discard).
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        // Cleared so the next count covers only the failing read.
        MessageBox::clearShownTexts();

        // A read that stops keeps the current path and the active tab.
        writeLines(QStringLiteral("bad.cfg"), {QStringLiteral("FONTRATIO=abc")});
        // Moved off TabSheet1 so the test can tell whether a failed read resets the tab.
        tabs->setCurrentWidget(control<QWidget>(window.get(), "TabSheet6"));
        FileDialog::setNextPath(path(QStringLiteral("bad.cfg")));
        control<QPushButton>(window.get(), "ButtonConfigSecondaire")->click();
        // Only the read's error is shown. Nothing was edited since selector.cfg was read, so no
        // unsaved-changes question comes first.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        // A read that stops keeps the previous path and settings in the session.
        QCOMPARE(window->session().settings().path, native(QStringLiteral("selector.cfg")));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("TabSheet6"));
    }

    void save_data()
    {
        // The name the save dialog returns, relative to the temporary copy.
        QTest::addColumn<QString>("file");
        // False queues Cancel for the overwrite question. True leaves it to the auto answer, which
        // accepts.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");
        // Kept byte for byte, including the double space and the accent, because it is compared
        // for equality.
        const QString ask = QString::fromUtf8(
            "Si les fichiers de configuration existent  ils vont etre ecrasé. Confirmez vous la sauvegarde?");
        // Overwriting an existing file asks first; once accepted, "Ok!" follows.
        QTest::newRow("over an existing file")
            << "mame.cfg" << true << QStringList{ask, QStringLiteral("Ok!")} << true;
        QTest::newRow("cancelled") << "mame.cfg" << false << QStringList{ask} << false;
        // "MAME.CFG" differs from the existing "mame.cfg" only by case. It still counts as an
        // existing file, so the overwrite question is asked; the row then cancels it.
        QTest::newRow("other case, same file") << "MAME.CFG" << false << QStringList{ask} << false;
        // A name with no existing file is written without a question.
        QTest::newRow("new file") << "new.cfg" << true << QStringList{QStringLiteral("Ok!")} << true;
    }

    void save()
    {
        QFETCH(QString, file);
        QFETCH(bool, confirm);
        QFETCH(QStringList, messages);
        QFETCH(bool, written);
        const auto window = start();
        // Changes the snapshot extension so a written file can be told apart from the untouched
        // original.
        control<QLineEdit>(window.get(), "EditSNAPExtension")->setText(QStringLiteral("JPG"));
        // The original bytes of mame.cfg, compared again when nothing should have been written.
        const QByteArray before = TestSupport::readBytes(path(QStringLiteral("mame.cfg")));

        FileDialog::setNextPath(path(file));
        // Only the declining rows queue Cancel. The others rely on the auto answer to accept the
        // overwrite question.
        if (!confirm)
            MessageBox::setNextAnswer(MessageBox::Cancel);
        control<QPushButton>(window.get(), "btSave")->click();
        // Whatever the row, the dialog first proposes the configuration that was read.
        QCOMPARE(FileDialog::lastProposed(), path(QStringLiteral("mame.cfg")));
        QCOMPARE(MessageBox::shownTexts(), messages);
        // On a case-sensitive file system this resolves "MAME.CFG" to the existing mame.cfg, so
        // the cancelled row checks the real file.
        const QString target = FrontEndPath::findCaseInsensitive(path(file));
        // Lines are written with CRLF endings, so the whole line including "\r\n" is searched for.
        QCOMPARE(TestSupport::readBytes(target).contains("SNAPEXTENSION=JPG\r\n"), written);
        if (!written) {
            // A cancelled save leaves the file byte for byte and the bottom label unchanged.
            QCOMPARE(TestSupport::readBytes(path(QStringLiteral("mame.cfg"))), before);
            QCOMPARE(control<QLabel>(window.get(), "LabelConfig")->text(), QStringLiteral("mame.cfg"));
        } else {
            // After a write, the label names the saved file in native form.
            QCOMPARE(control<QLabel>(window.get(), "LabelConfig")->text(), native(file));
            // A path too long for the bottom panel is cut in its middle; the tooltip
            // holds all of it.
            QCOMPARE(control<QLabel>(window.get(), "LabelConfig")->toolTip(), native(file));
        }
    }

    // The user picks another existing game list on Avancés / Game List, then saves:
    // that file keeps its games, and the Game List tab shows them.
    void saveKeepsAPickedGameList()
    {
        // In this test and most below, the window is started but never shown, because the checks
        // only need its controls and settings.
        const auto window = start();
        QWidget *w = window.get();
        // Both list files are read first, to prove afterwards that the save rewrote neither.
        const QByteArray menu = TestSupport::readBytes(path(QStringLiteral("LISTS/menu.txt")));
        const QByteArray mame = TestSupport::readBytes(path(QStringLiteral("LISTS/mame.txt")));
        FileDialog::setNextPath(path(QStringLiteral("LISTS/menu.txt")));
        // The queued path answers the game-list picker, and the field then holds it in native
        // form.
        control<QPushButton>(w, "ButtonGAMELIST")->click();
        QCOMPARE(control<QLineEdit>(w, "EditGAMELIST")->text(), native(QStringLiteral("LISTS/menu.txt")));
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        // The same file is proposed and accepted, so the overwrite question is answered by the
        // auto answer.
        control<QPushButton>(w, "btSave")->click();
        QCOMPARE(lastMessage(), QStringLiteral("Ok!"));
        // The picked list keeps its games: picking it does not replace its contents with the list
        // that was loaded.
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("LISTS/menu.txt"))), menu);
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("LISTS/mame.txt"))), mame);

        // CheckBox1 opens the advanced tabs, among them Game List (TabSheet5), which stays hidden
        // otherwise.
        control<QCheckBox>(w, "CheckBox1")->click();
        // Making the tab current is what makes it read its list, as tabsReadTheirListsWhenShown
        // shows.
        control<QTabWidget>(w, "PageControl1")->setCurrentWidget(control<QWidget>(w, "TabSheet5"));
        const QAbstractItemModel *shown = control<QListView>(w, "ListBoxGameList")->model();
        // The first row comes from the picked menu.txt, not from mame.txt.
        QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("mame.cfg"));
    }

    void startupPointerButton()
    {
        // Start-up reads selector.cfg through this pointer.
        writeLines(QStringLiteral("config.zorbit"), {QStringLiteral("ConfigName=selector.cfg")});
        const auto window = start();
        // The pointer is removed after start-up, so the file checked below can only come from the
        // button.
        QFile::remove(path(QStringLiteral("config.zorbit")));
        control<QPushButton>(window.get(), "ButtonStartupConf")->click();
        // The button writes the configuration's name as the session holds it: the relative name
        // read from the pointer, with a CRLF ending.
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("config.zorbit"))),
                 QByteArray("ConfigName=selector.cfg\r\n"));
        QCOMPARE(lastMessage(), QStringLiteral("Ok!"));
    }

    void tabAccess()
    {
        const auto window = start();
        QWidget *w = window.get();
        // CheckBox1 shows four tabs: Avancés, Options, Commandes Externes and Game List.
        control<QCheckBox>(w, "CheckBox1")->click();
        for (const char *tab : {"TabSheet3", "TabSheet7", "TabSheet16", "TabSheet5"})
            QVERIFY2(tabShown(w, tab), tab);
        // The multi-emulator list tab needs its own box as well.
        QVERIFY(!tabShown(w, "TabSheet31"));
        control<QCheckBox>(w, "CheckBoxUseAdvancedList")->click();
        QVERIFY(tabShown(w, "TabSheet31"));
        // The two game-list tabs exclude each other: the advanced list replaces the plain one.
        QVERIFY(!tabShown(w, "TabSheet5"));
        control<QCheckBox>(w, "CheckBoxGameList")->click();
        // Unticking the game list hides both list tabs, whichever one was chosen.
        QVERIFY(!tabShown(w, "TabSheet31"));
        QVERIFY(!tabShown(w, "TabSheet5"));
        control<QCheckBox>(w, "CheckBox1")->click();
        // Unticking CheckBox1 hides its tabs again.
        QVERIFY(!tabShown(w, "TabSheet3"));

        // Each remaining box controls its own tabs: CheckBox2 shows Meta Data, CheckBox4 shows
        // Exploitation and CheckBox5 shows both LED-Wiz and GP49-Wiz.
        control<QCheckBox>(w, "CheckBox2")->click();
        QVERIFY(tabShown(w, "TabSheet4"));
        control<QCheckBox>(w, "CheckBox4")->click();
        QVERIFY(tabShown(w, "TabSheet9"));
        control<QCheckBox>(w, "CheckBox5")->click();
        QVERIFY(tabShown(w, "TabSheet11"));
        QVERIFY(tabShown(w, "TabSheet8"));
    }

    void everyShownTabIsReachable_data()
    {
        QTest::addColumn<QStringList>("boxes"); // access boxes ticked, in this order
        QTest::addColumn<int>("shown");
        // With no box ticked, four tabs stay: TabSheet1, 2, 6 and 10.
        QTest::newRow("none") << QStringList() << 4;
        // CheckBox1 adds four tabs, 4 + 4 = 8.
        QTest::newRow("advanced options") << QStringList{QStringLiteral("CheckBox1")} << 8;
        // CheckBox2 adds one, CheckBox4 one and CheckBox5 two: 8 + 4 = 12. TabSheet31 stays hidden
        // because the advanced list is never ticked.
        QTest::newRow("all four") << QStringList{QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2"),
                                                 QStringLiteral("CheckBox4"), QStringLiteral("CheckBox5")}
                                  << 12;
        // Clicking CheckBox1 a second time unticks it and removes its four tabs again: 12 - 4 = 8.
        QTest::newRow("all four, then advanced off")
            << QStringList{QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2"),
                           QStringLiteral("CheckBox4"), QStringLiteral("CheckBox5"),
                           QStringLiteral("CheckBox1")}
            << 8;
    }

    // Whatever boxes are ticked, every tab in the bar can be clicked, after scrolling
    // the bar with its arrows where it does not fit, and shows its own page; the bar
    // keeps its width; Ctrl+Tab and Ctrl+Shift+Tab go round the shown pages only.
    void everyShownTabIsReachable()
    {
        QFETCH(QStringList, boxes);
        QFETCH(int, shown);
        const auto window = start();
        // Tab geometry, scroll arrows and mouse clicks only work on a window that is on screen.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The boxes are clicked in the row's order, so a repeated name toggles that box back off.
        for (const QString &box : std::as_const(boxes))
            window->findChild<QCheckBox *>(box)->click();
        auto *tabs = control<QTabWidget>(window.get(), "PageControl1");
        QTabBar *bar = tabs->tabBar();
        // Indices into the tab widget, in bar order, of the tabs whose visibility flag is set.
        QList<int> inBar; // the tabs the bar shows
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i))
                inBar.append(i);
        }
        QCOMPARE(inBar.size(), shown);
        // The bar's width before any scrolling or switching; each switch below must leave it
        // unchanged.
        const int width = bar->width();
        // The scroll buttons a QTabBar creates when its tabs do not fit are QToolButton children
        // of the bar.
        const QList<QToolButton *> arrows = bar->findChildren<QToolButton *>();
        for (const int i : std::as_const(inBar)) {
            QWidget *page = tabs->widget(i);
            // Scroll until the tab lies wholly in the bar, as a user would.
            for (int step = 0; step < 2 * tabs->count() && !bar->rect().contains(bar->tabRect(i)); ++step) {
                // A tab that starts past the bar's left edge lies to the right, so the right arrow
                // is clicked; otherwise the left one. The step limit of twice the tab count stops
                // the loop if the arrows never bring the tab fully into view.
                const bool right = bar->tabRect(i).left() > 0;
                for (QToolButton *arrow : arrows) {
                    // Disabled arrows are skipped, so a tab already scrolled to an end is not
                    // pushed further.
                    if (arrow->arrowType() == (right ? Qt::RightArrow : Qt::LeftArrow) && arrow->isEnabled())
                        QTest::mouseClick(arrow, Qt::LeftButton);
                }
            }
            // Fails with the page's name when scrolling could not bring the whole tab into the
            // bar.
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(page->objectName()));
            // Clicks the centre of the tab's rectangle as a user would, rather than calling
            // setCurrentIndex.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            QVERIFY2(tabs->currentWidget() == page, qPrintable(page->objectName()));
            QVERIFY(page->isVisible());
            // Switching pages must not resize the bar, or the tab positions measured above would
            // shift.
            QCOMPARE(bar->width(), width);
        }
        QStringList forward;
        QStringList expected;
        // Cycling starts on the first shown tab, so after n presses the expected tab is inBar[n %
        // size].
        tabs->setCurrentIndex(inBar.first());
        // With the four tabs of the "none" row at indices 0, 1, 5 and 9, the presses reach 1, 5
        // and 9, and the fourth wraps back to 0, skipping every hidden tab.
        for (qsizetype n = 1; n <= inBar.size(); ++n) {
            QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
            forward.append(tabs->currentWidget()->objectName());
            expected.append(tabs->widget(inBar.at(n % inBar.size()))->objectName());
        }
        QCOMPARE(forward, expected);
        // After the full round the current tab is again the first shown one, so Ctrl+Shift+Tab
        // must wrap back to the last shown one.
        QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), inBar.last());
    }

    void tabsReadTheirListsWhenShown()
    {
        const auto window = start();
        QWidget *w = window.get();
        auto *tabs = control<QTabWidget>(w, "PageControl1");
        // CheckBox1 and CheckBox2 make Game List and Meta Data visible so they can be made
        // current.
        control<QCheckBox>(w, "CheckBox1")->click();
        control<QCheckBox>(w, "CheckBox2")->click();

        // Written after start-up, so the tab can only show tron.zip if it reads the list when
        // shown.
        writeLines(QStringLiteral("LISTS/mame.txt"), {QStringLiteral("tron.zip")});
        tabs->setCurrentWidget(control<QWidget>(w, "TabSheet5"));
        QCOMPARE(control<QListView>(w, "ListBoxGameList")->model()->index(0, 0).data().toString(),
                 QStringLiteral("tron.zip"));
        // Showing the tab also fills the sort types.
        QVERIFY(control<QComboBox>(w, "ComboBoxSortType")->count() > 0);

        // Each metadata line is a code followed by a quoted name.
        writeLines(QStringLiteral("METADATA/FullList.txt"), {QStringLiteral("tron\"Tron\"")});
        tabs->setCurrentWidget(control<QWidget>(w, "TabSheet4"));
        // One line in the file gives one row.
        QCOMPARE(control<QListView>(w, "ListBoxMd")->model()->rowCount(), 1);
        // Read once: a later visit keeps the list being edited.
        tabs->setCurrentWidget(control<QWidget>(w, "TabSheet1"));
        // The file now holds two entries, but the tab was already read.
        writeLines(QStringLiteral("METADATA/FullList.txt"),
                   {QStringLiteral("a\"A\""), QStringLiteral("b\"B\"")});
        tabs->setCurrentWidget(control<QWidget>(w, "TabSheet4"));
        // Still one row: the tab reads its list only on the first visit, so edits made in the list
        // are not lost on a later one.
        QCOMPARE(control<QListView>(w, "ListBoxMd")->model()->rowCount(), 1);
    }

    void quit()
    {
        const auto window = start();
        // The test checks visibility afterwards, so the window must first be shown.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The queued Cancel answers the close confirmation.
        MessageBox::setNextAnswer(MessageBox::Cancel);
        control<QPushButton>(window.get(), "Button1")->click();
        QCOMPARE(lastMessage(), QStringLiteral("Confirmez vous la fermeture de l'application?"));
        // Cancelling the confirmation keeps the window open.
        QVERIFY(window->isVisible());
        // With nothing queued, the auto answer accepts the confirmation and the window is hidden.
        control<QPushButton>(window.get(), "Button1")->click();
        QVERIFY(!window->isVisible());
    }

    void closingWithUnsavedChanges_data()
    {
        QTest::addColumn<bool>("quitButton"); // "Quitter" rather than the window's close button
        // A MessageBox::Answer passed as an int.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // Cancel keeps the window and writes nothing.
        QTest::newRow("close, cancel keeps the window") << false << int(MessageBox::Cancel) << false << false;
        QTest::newRow("close, discard") << false << int(MessageBox::Discard) << true << false;
        // Ok saves through the save dialog before closing.
        QTest::newRow("close, save") << false << int(MessageBox::Ok) << true << true;
        // The Quitter button behaves like the window's own close button for unsaved changes.
        QTest::newRow("Quitter, cancel") << true << int(MessageBox::Cancel) << false << false;
        QTest::newRow("Quitter, save") << true << int(MessageBox::Ok) << true << true;
    }

    void closingWithUnsavedChanges()
    {
        QFETCH(bool, quitButton);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const auto window = start();
        window->show();
        // Nothing changed since the start-up: closing asks nothing.
        QVERIFY(!window->session().hasUnsavedChanges());
        // Ticking the shutdown box is the unsaved change.
        control<QCheckBox>(window.get(), "CheckBoxSHUTDOWN")->click();
        // Cleared so the unsaved-changes question is message 0.
        MessageBox::clearShownTexts();
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        // Used only by the rows that answer Ok, whose save opens the dialog.
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        if (quitButton)
            control<QPushButton>(window.get(), "Button1")->click();
        else
            window->close();
        // Even with "Quitter", the first message is the unsaved-changes question, not the close
        // confirmation.
        QCOMPARE(
            MessageBox::shownTexts().value(0),
            QStringLiteral(
                "La configuration a des changements qui n'ont pas été sauvegardés. Les sauvegarder avant "
                "de quitter ?"));
        QCOMPARE(window->isVisible(), !closed);
        // The leading "\r\n" requires SHUTDOWN to start a line, so a key that merely ends in
        // SHUTDOWN cannot match.
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("mame.cfg"))).contains("\r\nSHUTDOWN=YES\r\n"),
                 saved);
    }

    // Opening another configuration, with "Charger une config" or the cabinet
    // check's "Ouvrir", over changes not saved asks as closing does.
    void openingOverUnsavedChangesAsks_data()
    {
        // True opens through the cabinet check's Ouvrir, false through Charger une config.
        QTest::addColumn<bool>("fromCheck");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");
        // Cancel opens nothing and saves nothing.
        QTest::newRow("Charger une config, cancel") << false << int(MessageBox::Cancel) << false << false;
        QTest::newRow("Charger une config, discard") << false << int(MessageBox::Discard) << true << false;
        QTest::newRow("Charger une config, save") << false << int(MessageBox::Ok) << true << true;
        QTest::newRow("cabinet check's Ouvrir, cancel") << true << int(MessageBox::Cancel) << false << false;
        // Ok saves mame.cfg and then opens neogeo.cfg.
        QTest::newRow("cabinet check's Ouvrir, save") << true << int(MessageBox::Ok) << true << true;
    }

    void openingOverUnsavedChangesAsks()
    {
        QFETCH(bool, fromCheck);
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        // A finding in neogeo.cfg, for the check to offer it.
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("neogeo.cfg")),
                                        TestSupport::readBytes(path(QStringLiteral("neogeo.cfg")))
                                            .replace("MARQUEEDIR=MARQUEE", "MARQUEEDIR=GONE")));
        // Started after neogeo.cfg was changed, so the check finds the folder that is not there.
        const auto window = start();
        QWidget *w = window.get();
        // The unsaved change that the question is about.
        control<QCheckBox>(w, "CheckBoxSHUTDOWN")->click();
        // Cleared so the question about opening is message 0.
        MessageBox::clearShownTexts();
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        if (fromCheck) {
            // The check window is created as a child of the main window, so findChild on the main
            // window locates it.
            control<QPushButton>(w, "btCheckCabinet")->click();
            auto *check = w->findChild<CabinetCheckWindow *>();
            QVERIFY(check);
            // The check runs in the background. Waiting up to 20 seconds for it to finish makes
            // sure the findings tree is complete.
            QTRY_VERIFY_WITH_TIMEOUT(!check->isChecking(), 20000);
            auto *tree = control<QTreeWidget>(check, "TreeCheckFindings");
            QTreeWidgetItem *finding = nullptr;
            // Top-level items are named after files, and each finding is a child of its file's
            // item.
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                if (tree->topLevelItem(i)->text(0) == QLatin1String("neogeo.cfg"))
                    finding = tree->topLevelItem(i)->child(0);
            }
            QVERIFY(finding);
            // Ouvrir opens the file of the selected finding.
            tree->setCurrentItem(finding);
            // Only the Ok rows use this path, for the save that comes before the open.
            FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
            control<QPushButton>(check, "ButtonCheckOpen")->click();
        } else {
            // The two paths are taken in order: the first answers the open picker, the second the
            // save dialog that an Ok answer brings up afterwards.
            FileDialog::setNextPath(path(QStringLiteral("neogeo.cfg")));
            FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
            control<QPushButton>(w, "ButtonConfigSecondaire")->click();
        }
        // The question names opening, not quitting, but the answers work as they do when closing.
        QCOMPARE(MessageBox::shownTexts().value(0),
                 QString::fromUtf8("La configuration a des changements qui n'ont pas été sauvegardés. Les "
                                   "sauvegarder avant d'ouvrir une autre configuration ?"));
        // Both Discard and Ok open the file; Cancel keeps the current one.
        QCOMPARE(window->session().settings().path.endsWith(QLatin1String("neogeo.cfg")), opened);
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("mame.cfg"))).contains("\r\nSHUTDOWN=YES\r\n"),
                 saved);
        // Cancel keeps the change being made.
        QCOMPARE(window->session().hasUnsavedChanges(), !opened);
    }

    void aFileChangedOnDiskIsAskedAbout_data()
    {
        // The answer to the changed-on-disk question, as an int.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("snapExtension"); // in the window afterwards
        QTest::addColumn<bool>("overwritten");
        // Reload reads the file again, so the window takes GIF from the other program's version.
        QTest::newRow("reload") << int(MessageBox::Reload) << "GIF" << false;
        // Overwrite writes the window's JPG over that version.
        QTest::newRow("overwrite") << int(MessageBox::Ok) << "JPG" << true;
        // Cancel writes nothing and keeps JPG in the window.
        QTest::newRow("cancel") << int(MessageBox::Cancel) << "JPG" << false;
    }

    // Another program changed the configuration since it was read: the save asks
    // whether to read it again, write over it or do nothing.
    void aFileChangedOnDiskIsAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(QString, snapExtension);
        QFETCH(bool, overwritten);
        const auto window = start();
        // The window's own change, made after start-up read the file.
        control<QLineEdit>(window.get(), "EditSNAPExtension")->setText(QStringLiteral("JPG"));
        // Another program's version of the file: the same bytes with the extension changed to GIF.
        const QByteArray theirs = TestSupport::readBytes(path(QStringLiteral("mame.cfg")))
                                      .replace("SNAPEXTENSION=PNG", "SNAPEXTENSION=GIF");
        // Written after start-up, so the file on disk no longer matches what was read.
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("mame.cfg")), theirs));
        // The first message counted is the overwrite question.
        MessageBox::clearShownTexts();
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        MessageBox::setNextAnswer(MessageBox::Ok); // "Si les fichiers de configuration existent..."
        // Answers the second question, asked only because the file changed on disk since it was
        // read.
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        control<QPushButton>(window.get(), "btSave")->click();
        // Message 1 is that question, worded by MessageBox::changedOnDiskText for this path.
        QCOMPARE(MessageBox::shownTexts().value(1),
                 MessageBox::changedOnDiskText(path(QStringLiteral("mame.cfg"))));
        // Cancel is the default button, so pressing Enter writes nothing.
        QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);
        // Overwrite ends with a third message, the "Ok!" after the write; the other answers stop
        // at two.
        QCOMPARE(MessageBox::shownTexts().size(), overwritten ? 3 : 2);
        // Only the overwrite row replaces the other program's bytes.
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("mame.cfg"))) == theirs, !overwritten);
        QCOMPARE(control<QLineEdit>(window.get(), "EditSNAPExtension")->text(), snapExtension);
        QCOMPARE(window->session().settings().text(ConfigKey::SNAPEXTENSION), snapExtension);
        // Reloaded or overwritten, nothing is left to save; cancelled, the change stays.
        QCOMPARE(window->session().hasUnsavedChanges(), answer == int(MessageBox::Cancel));
    }

    void aGameListThatCannotBeReadIsKept_data()
    {
        // True makes the list one byte too big; false makes it a link whose target folder does not
        // exist.
        QTest::addColumn<bool>("overSize"); // else a link to a drive that is not mounted
        QTest::newRow("over the size limit") << true;
        QTest::newRow("link to a drive not mounted") << false;
    }

    // The game list cannot be read at start-up: the manager says so, a save leaves
    // its file as it is, and games added to it replace it only when the user says so.
    void aGameListThatCannotBeReadIsKept()
    {
        QFETCH(bool, overSize);
        // The demo's list file, replaced below by one that cannot be read.
        const QString list = path(QStringLiteral("LISTS/mame.txt"));
        QVERIFY(QFile::remove(list));
        if (overSize) {
            QFile big(list);
            // A file of TextFile::maxFileBytes + 1 bytes, one byte over the limit.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(TextFile::maxFileBytes + 1));
        } else {
            // A dangling link: "unmounted" is never created in the copy.
            QVERIFY(QFile::link(path(QStringLiteral("unmounted/mame.txt")), list));
        }
        // Captured before start-up, to show that no save replaces or follows the link and that the
        // size stays.
        const QFileInfo before(list);
        const auto window = start();
        QWidget *w = window.get();
        // Start-up shows exactly one message: the listsNotRead text naming mame.txt.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(lastMessage().startsWith(ManagerMessages::text(ManagerMessages::listsNotRead)),
                 qPrintable(lastMessage()));
        QVERIFY2(lastMessage().contains(QStringLiteral("mame.txt")), qPrintable(lastMessage()));

        MessageBox::clearShownTexts();
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        // A save with nothing added to the list writes the configuration and says "Ok!"
        control<QPushButton>(w, "btSave")->click();
        QCOMPARE(lastMessage(), QStringLiteral("Ok!"));
        // The link still points where it did, and the file still has its size: the unreadable list
        // was not overwritten.
        QCOMPARE(QFileInfo(list).symLinkTarget(), before.symLinkTarget());
        QCOMPARE(QFileInfo(list).size(), before.size());

        // Games moved into the list: the save asks first, Cancel the default; a link
        // to a drive that is not there cannot take them, and the save says so.
        control<QCheckBox>(w, "CheckBox1")->click();
        // Showing the Game List tab reads the list, as in tabsReadTheirListsWhenShown.
        control<QTabWidget>(w, "PageControl1")->setCurrentWidget(control<QWidget>(w, "TabSheet5"));
        // ButtonToutGauche moves every game into the list, so the session now has games to write.
        control<QPushButton>(w, "ButtonToutGauche")->click();
        QVERIFY(!window->session().settings().gameList.isEmpty());
        MessageBox::clearShownTexts();
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        // Answers the overwrite question for mame.cfg.
        MessageBox::setNextAnswer(MessageBox::Ok);
        if (overSize)
            MessageBox::setNextAnswer(MessageBox::Cancel);
        control<QPushButton>(w, "btSave")->click();
        // Two messages in both rows. For the oversized file, the overwrite question and the
        // replace question. For the link, the overwrite question and the report that the list
        // could not be written.
        QCOMPARE(MessageBox::shownTexts().size(), 2);
        QVERIFY2(lastMessage().contains(QStringLiteral("mame.txt")), qPrintable(lastMessage()));
        QCOMPARE(QFileInfo(list).symLinkTarget(), before.symLinkTarget());
        QCOMPARE(QFileInfo(list).size(), before.size());
        // The save does not create the missing folder behind the link.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("unmounted"))));
        // The link row ends here; only the oversized file goes on to be replaced.
        if (!overSize)
            return;
        // The replace question has Cancel as its default button.
        QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);

        // Replaced when the user says so.
        MessageBox::clearShownTexts();
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        // Nothing is queued, so the auto answer accepts both the overwrite and the replace
        // questions.
        control<QPushButton>(w, "btSave")->click();
        QCOMPARE(lastMessage(), QStringLiteral("Ok!"));
        // One CRLF-ended line per game, so the line count equals the number of games in the
        // session.
        QCOMPARE(TestSupport::readBytes(list).count("\r\n"), window->session().settings().gameList.size());
    }

    void closingAsksNothingWithoutChanges()
    {
        const auto window = start();
        window->show();
        // Reading another configuration, and saving, leave nothing unsaved.
        FileDialog::setNextPath(path(QStringLiteral("neogeo.cfg")));
        // Reading neogeo.cfg leaves nothing unsaved.
        control<QPushButton>(window.get(), "ButtonConfigSecondaire")->click();
        // A change, saved straight away below.
        control<QCheckBox>(window.get(), "CheckBoxSHUTDOWN")->click();
        FileDialog::setNextPath(path(QStringLiteral("neogeo.cfg")));
        // Saving over the file it came from clears the unsaved state.
        control<QPushButton>(window.get(), "btSave")->click();
        MessageBox::clearShownTexts();
        // close() returns true only when the close was accepted, here with no question at all.
        QVERIFY(window->close());
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void kindChoice()
    {
        const auto window = start();
        QWidget *w = window.get();
        // Choosing the jukebox kind sets the extension, relabels the folder label and paints it
        // yellow.
        control<QRadioButton>(w, "CheckBoxJukeBox")->click();
        QCOMPARE(control<QLineEdit>(w, "EditROMExtension")->text(), QStringLiteral("MP3"));
        auto *label1 = control<QLabel>(w, "Label1");
        QCOMPARE(label1->text(), QStringLiteral("Repertoire Musics"));
        QVERIFY(label1->autoFillBackground());
        QCOMPARE(label1->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(control<QLabel>(w, "Label14")->text(), QStringLiteral("MUSIC Extension"));
        // The music slide show box appears only for the jukebox kind, and the emulator field is
        // hidden.
        QVERIFY(!control<QCheckBox>(w, "CheckBoxMusicSlideShow")->isHidden());
        QVERIFY(control<QLineEdit>(w, "EditMAMEEXE")->isHidden());

        // The kind without an emulator sets EXE and drops the yellow background.
        control<QRadioButton>(w, "CheckboxWithoutEmulator")->click();
        QCOMPARE(control<QLineEdit>(w, "EditROMExtension")->text(), QStringLiteral("EXE"));
        QCOMPARE(label1->text(), QStringLiteral("Repertoire EXE/BAT"));
        QVERIFY(!label1->autoFillBackground());
        QVERIFY(control<QCheckBox>(w, "CheckBoxMusicSlideShow")->isHidden());

        // Read from a file, a jukebox keeps its own extension.
        writeLines(QStringLiteral("music.cfg"),
                   {QStringLiteral("ROMEXTENSION=OGG"), QStringLiteral("JukeBox=YES")});
        // music.cfg is written by the test, with an OGG extension and the jukebox kind.
        FileDialog::setNextPath(path(QStringLiteral("music.cfg")));
        // Answers the unsaved-changes question that the kind clicks caused.
        MessageBox::setNextAnswer(MessageBox::Discard); // the kinds chosen above
        control<QPushButton>(w, "ButtonConfigSecondaire")->click();
        // A file read keeps its own extension; only a click on the kind fills in the default.
        QCOMPARE(control<QLineEdit>(w, "EditROMExtension")->text(), QStringLiteral("OGG"));
        // After a read, Label14 ends with " :", unlike the text the kind click set, so the two
        // paths label it differently.
        QCOMPARE(control<QLabel>(w, "Label14")->text(), QStringLiteral("MUSIC Extension :"));
        QVERIFY(control<QRadioButton>(w, "CheckBoxJukeBox")->isChecked());
    }

    void screenSaverRules()
    {
        const auto window = start();
        QWidget *w = window.get();
        ConfigSettings &settings = window->session().settings();
        // The demo starts with the snapshot source chosen.
        QVERIFY(control<QRadioButton>(w, "RadioButtonSnap")->isChecked());

        // The snapshot folder is copied only when the rules next run.
        control<QCheckBox>(w, "CheckBox3")->click();
        // The folder change alone does not copy the snapshot folder into the screen-saver setting.
        control<QLineEdit>(w, "EditSNAPDIR")->setText(QStringLiteral("SNAP2"));
        QCOMPARE(settings.text(ConfigKey::SCREENSAVERDIR), QStringLiteral("SNAP"));
        // Any control that runs the rules copies it: here the hide-emulator box, which also
        // disables the loading-screen box.
        control<QCheckBox>(w, "CheckBoxHideEmulator")->click();
        QCOMPARE(settings.text(ConfigKey::SCREENSAVERDIR), QStringLiteral("SNAP2"));
        QVERIFY(!control<QCheckBox>(w, "CheckBoxLoadScreen")->isEnabled());

        // The random-game source enables the game delay.
        control<QRadioButton>(w, "RadioButtonRadomGame")->click();
        QVERIFY(control<QSpinBox>(w, "EditGAMEDEMODELAY")->isEnabled());
        // The slide-show music flag is written straight into the settings.
        control<QCheckBox>(w, "CheckBoxMusicSlideShow")->click();
        QVERIFY(settings.flag(ConfigKey::SCREENSAVERMUSIC));
        // The video source runs no rule: the slide show stays until the rules next run.
        control<QRadioButton>(w, "RadioButtonVideoScreenSaver")->click();
        // The video source runs no rule, so the flag and the delay stay as they were.
        QVERIFY(settings.flag(ConfigKey::SCREENSAVERMUSIC));
        QVERIFY(control<QSpinBox>(w, "EditGAMEDEMODELAY")->isEnabled());
        // The marquee-text box runs the rules, which clear the music flag and its box and disable
        // the delay and font fields.
        control<QCheckBox>(w, "CheckBoxMarqueeText")->click();
        QVERIFY(!settings.flag(ConfigKey::SCREENSAVERMUSIC));
        QVERIFY(!control<QCheckBox>(w, "CheckBoxMusicSlideShow")->isChecked());
        QVERIFY(!control<QSpinBox>(w, "EditGAMEDEMODELAY")->isEnabled());
        QVERIFY(!control<QLineEdit>(w, "EditFont")->isEnabled());

        // Turning the screen saver off disables every source choice and the delay.
        control<QCheckBox>(w, "CheckBoxScreenSaver")->click();
        for (const char *name :
             {"RadioButtonSnap", "RadioButtonRep", "RadioButtonRadomGame", "SpinEditDelay"})
            QVERIFY2(!control<QWidget>(w, name)->isEnabled(), name);

        // Read with the random source while the saver is off: game time still enabled.
        writeLines(QStringLiteral("random.cfg"),
                   {QStringLiteral("SCREENSAVER=NO"), QStringLiteral("AUTORUN=YES")});
        // random.cfg is written by the test: the saver is off and autorun is on.
        FileDialog::setNextPath(path(QStringLiteral("random.cfg")));
        // Answers the unsaved-changes question that the clicks above caused.
        MessageBox::setNextAnswer(MessageBox::Discard); // the clicks above
        control<QPushButton>(w, "ButtonConfigSecondaire")->click();
        // After the read the random source is chosen but disabled, because the saver is off; the
        // game delay stays enabled.
        QVERIFY(!control<QRadioButton>(w, "RadioButtonRadomGame")->isEnabled());
        QVERIFY(control<QRadioButton>(w, "RadioButtonRadomGame")->isChecked());
        QVERIFY(control<QSpinBox>(w, "EditGAMEDEMODELAY")->isEnabled());
    }

    void dependentOptions()
    {
        const auto window = start();
        QWidget *w = window.get();
        // The start choices are disabled until the run-at-start box is ticked.
        QVERIFY(!control<QRadioButton>(w, "RadioButtonRandomStart")->isEnabled());
        control<QCheckBox>(w, "CheckBoxRUNGAMEATSTART")->click();
        QVERIFY(control<QRadioButton>(w, "RadioButtonSpecifique")->isEnabled());

        // The font button works only while its box is ticked.
        control<QCheckBox>(w, "CheckBoxUseSmartTextFont")->click();
        QVERIFY(control<QPushButton>(w, "ButtonSmartTextFont")->isEnabled());
        // Clicking the smart-text box also unticks and disables its font box and clears the
        // smart-text colour flag.
        control<QCheckBox>(w, "CheckBoxUseSmartText")->click();
        QVERIFY(!control<QCheckBox>(w, "CheckBoxUseSmartTextFont")->isChecked());
        QVERIFY(!control<QCheckBox>(w, "CheckBoxUseSmartTextFont")->isEnabled());
        QVERIFY(!window->session().settings().flag(ConfigKey::USESMARTTEXTCOLOR));

        // The two sort boxes exclude each other: ticking either one unticks the other.
        control<QCheckBox>(w, "CheckBoxSorted")->click();
        QVERIFY(!control<QCheckBox>(w, "CheckBoxSorted2")->isChecked());
        control<QCheckBox>(w, "CheckBoxSorted2")->click();
        QVERIFY(!control<QCheckBox>(w, "CheckBoxSorted")->isChecked());
    }

    // "NONE" in the field means no loading screen: ticking the box asks for the
    // screen, and the tick survives a save only with one.
    void ownLoadingScreenIsPickedWhenTicked()
    {
        const auto window = start();
        QWidget *w = window.get();
        auto *box = control<QCheckBox>(w, "CheckBoxLoadScreen");
        auto *field = control<QLineEdit>(w, "EditLoadingScreen");
        // "NONE" is the demo's value, so the box starts unticked but enabled.
        QCOMPARE(field->text(), QStringLiteral("NONE"));
        QVERIFY(box->isEnabled());

        // An empty path cancels the picker, so the tick is undone and no loading screen is set.
        FileDialog::setNextPath(QString());
        box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(!window->session().settings().loadingScreen());

        // A picked file keeps the tick and fills the field with the native path.
        FileDialog::setNextPath(path(QStringLiteral("LOADING.PNG")));
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(field->text(), native(QStringLiteral("LOADING.PNG")));
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        control<QPushButton>(w, "btSave")->click();
        // The saved line holds the native path in Latin-1 with a CRLF ending.
        const QByteArray line = "LOADINGSCREEN=" + native(QStringLiteral("LOADING.PNG")).toLatin1() + "\r\n";
        QVERIFY(TestSupport::readBytes(path(QStringLiteral("mame.cfg"))).contains(line));

        // A screen already named is not asked for again.
        box->click();
        // Unticking keeps the name in the field.
        QVERIFY(!box->isChecked());
        box->click();
        QVERIFY(box->isChecked());
        // Ticking again opens no picker: the last proposal is still the save dialog's mame.cfg.
        QCOMPARE(FileDialog::lastProposed(), path(QStringLiteral("mame.cfg")));
    }

    void romFolderPicker()
    {
        const auto window = start();
        QWidget *w = window.get();
        // CheckBox1 shows Game List, so the test can see it hidden again.
        control<QCheckBox>(w, "CheckBox1")->click();
        QVERIFY(tabShown(w, "TabSheet5"));
        // Before this the field held the relative "ROMS". The pick returns the full path to that
        // same folder.
        FileDialog::setNextPath(path(QStringLiteral("ROMS")));
        control<QPushButton>(w, "ButtonROMDIR")->click();
        QCOMPARE(control<QLineEdit>(w, "EditROMDIR")->text(), native(QStringLiteral("ROMS")));
        // The relative field is filled with the same native path.
        QCOMPARE(control<QLineEdit>(w, "EditRelativeROMDIR")->text(), native(QStringLiteral("ROMS")));
        QVERIFY(!control<QCheckBox>(w, "CheckBoxGameList")->isChecked());
        QVERIFY(!tabShown(w, "TabSheet5"));
        // The changed folder text unticks the game list, hides its tab and shows the
        // gameListHidden message.
        QCOMPARE(lastMessage(), window->messages().text(ManagerLanguage::gameListHidden));

        // The same folder again keeps the game list.
        MessageBox::clearShownTexts();
        // The game list is ticked again before the same path is picked a second time.
        control<QCheckBox>(w, "CheckBoxGameList")->click();
        FileDialog::setNextPath(path(QStringLiteral("ROMS")));
        control<QPushButton>(w, "ButtonROMDIR")->click();
        QVERIFY(control<QCheckBox>(w, "CheckBoxGameList")->isChecked());
        // The field already holds exactly this path, so the game list is kept and no message is
        // shown.
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void folderHelpers()
    {
        const auto window = start();
        QWidget *w = window.get();
        // The front end's folder, used to build an absolute path inside it.
        const QString front = window->session().frontEndFolder();
        auto *marquee = control<QLineEdit>(w, "EditMARQUEEDIR");
        // The marquee folder is read-only until CheckBox3 is ticked.
        QVERIFY(marquee->isReadOnly());
        control<QCheckBox>(w, "CheckBox3")->click();
        QVERIFY(!marquee->isReadOnly());
        marquee->setText(front + QStringLiteral("/MARQUEE"));
        // Takes off the front end's folder, leaving "MARQUEE", and ticks the relative-ROM-folder
        // box.
        control<QPushButton>(w, "ButtonRelativepath")->click();
        QCOMPARE(marquee->text(), QStringLiteral("MARQUEE"));
        QVERIFY(control<QCheckBox>(w, "CheckBoxUseRelativeROMDir")->isChecked());

        // With the test hook, the editor records the file instead of opening it. That file is the
        // vertical list under METADATA.
        control<QPushButton>(w, "ButtonVgameList")->click();
        QCOMPARE(SystemEditor::openedPaths(),
                 QStringList{path(QStringLiteral("METADATA/vertical_list.txt"))});

        // A cancelled picker leaves the field as it is.
        control<QPushButton>(w, "ButtonSNAPDIR")->click();
        // Nothing was queued, so the picker is cancelled and the field keeps the demo's "SNAP".
        QCOMPARE(control<QLineEdit>(w, "EditSNAPDIR")->text(), QStringLiteral("SNAP"));
    }

    void exceptionTab()
    {
        const auto window = start();
        QWidget *w = window.get();
        auto *codes = control<QComboBox>(w, "ComboBoxListGame");
        // The demo's game codes fill the combo box with 30 entries.
        QCOMPARE(codes->count(), 30);
        auto *lines = control<QListWidget>(w, "ListBoxCommand");
        // The demo holds one command line; the new one is added after it as item 1.
        QCOMPARE(lines->count(), 1);
        codes->setEditText(QStringLiteral("1941 "));
        control<QLineEdit>(w, "EditCmdLine")->setText(QStringLiteral("run.exe x"));
        control<QPushButton>(w, "ButtonAdd")->click();
        // The trailing space of "1941 " is dropped before the line is built as code=command.
        QCOMPARE(lines->item(1)->text(), QStringLiteral("1941=run.exe x"));
        // A code the next read would take for a setting is refused, with the reason.
        codes->setEditText(QStringLiteral("romdir"));
        control<QPushButton>(w, "ButtonAdd")->click();
        // "romdir" matches a setting key regardless of case, so the next read would take it for
        // ROMDIR. It is refused, the count stays 2 and the message gives the reason.
        QCOMPARE(lines->count(), 2);
        QVERIFY2(lastMessage().contains(QString::fromUtf8("est le réglage ROMDIR")),
                 qPrintable(lastMessage()));
        lines->setCurrentRow(0);
        // Deleting row 0, the demo's line, leaves only the added line in the session's extra
        // lines.
        control<QPushButton>(w, "ButtonDel")->click();
        QCOMPARE(window->session().settings().extraLines, QStringList{QStringLiteral("1941=run.exe x")});

        control<QLineEdit>(w, "EditROMExtension")->setText(QStringLiteral("7Z"));
        // Two clicks give two entries: the list keeps duplicates.
        control<QPushButton>(w, "BtAddExt")->click();
        control<QPushButton>(w, "BtAddExt")->click();
        QCOMPARE(window->session().settings().extensions,
                 (QStringList{QStringLiteral("7Z"), QStringLiteral("7Z")}));
    }

    void passwordDialog()
    {
        const auto window = start();
        auto *password = control<QLineEdit>(window.get(), "EditPassword");
        // The password field masks what it shows.
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        PasswordDialog::setNextSequence(QStringLiteral("ab1xyz"));
        control<QPushButton>(window.get(), "ButtonDefinePassword")->click();
        // A sequence typed in lower case is stored in upper case, in both the field and the
        // settings.
        QCOMPARE(password->text(), QStringLiteral("AB1XYZ"));
        QCOMPARE(window->session().settings().text(ConfigKey::PASSWORD), QStringLiteral("AB1XYZ"));
    }

    void fontPickers()
    {
        const auto window = start();
        QWidget *w = window.get();
        ConfigSettings &settings = window->session().settings();
        // Ticking the box enables the font button.
        control<QCheckBox>(w, "CheckBoxUseSmartTextFont")->click();
        FontChooser::setNextFont(QFont(QStringLiteral("DejaVu Serif"), 12));
        ColorChooser::setNextColor(QColor(255, 0, 0));
        // One click runs both the font chooser and the colour chooser, in that order.
        control<QPushButton>(w, "ButtonSmartTextFont")->click();
        QCOMPARE(settings.text(ConfigKey::SMARTTEXTFONTNAME), QStringLiteral("DejaVu Serif"));
        QCOMPARE(control<QLineEdit>(w, "EditSmartTextFont")->text(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(settings.number(ConfigKey::SMARTTEXTFONTSIZE), 12);
        // Red 255, green 0, blue 0 is stored as the number 255.
        QCOMPARE(settings.number(ConfigKey::SMARTTEXTFONTCOLOR), 255);

        // A colour left as shown keeps the system colour it stands for.
        auto *credits = control<QLineEdit>(w, "EditCreditFont");
        FontChooser::setNextFont(QFont(QStringLiteral("DejaVu Sans")));
        // The colour the field shows for the stored number, handed back unchanged.
        ColorChooser::setNextColor(
            StoredColor::colorOf(settings.number(ConfigKey::CREDITSTEXTCOLOR), credits->palette()));
        control<QPushButton>(w, "ButtonFontCredit")->click();
        // The font takes the new name.
        QCOMPARE(settings.text(ConfigKey::CREDITSFONT), QStringLiteral("DejaVu Sans"));
        QCOMPARE(settings.number(ConfigKey::CREDITSTEXTCOLOR), -16777208);
        // Cancelled: nothing changes.
        control<QPushButton>(w, "ButtonFontCredit")->click();
        // Nothing is queued, so the chooser is cancelled and the credit font stays.
        QCOMPARE(settings.text(ConfigKey::CREDITSFONT), QStringLiteral("DejaVu Sans"));
    }

    // The picker starts on the font the setting names, not on the last one chosen,
    // and a font this computer lacks keeps its name when OK is pressed as it stands.
    void fontPickerStartsOnTheSetting()
    {
        const auto window = start();
        QWidget *w = window.get();
        ConfigSettings &settings = window->session().settings();
        control<QCheckBox>(w, "CheckBoxUseSmartTextFont")->click();
        FontChooser::setNextFont(QFont(QStringLiteral("DejaVu Serif"), 12));
        // A font is chosen for smart text first, so the test can show the next picker does not
        // start on it.
        control<QPushButton>(w, "ButtonSmartTextFont")->click();
        QCOMPARE(settings.text(ConfigKey::SMARTTEXTFONTNAME), QStringLiteral("DejaVu Serif"));

        // OK with the font shown: the credit picker starts on the credits setting, so "Arial" is
        // kept.
        FontChooser::setNextOkAsShown();
        control<QPushButton>(w, "ButtonFontCredit")->click();
        QCOMPARE(settings.text(ConfigKey::CREDITSFONT), QStringLiteral("Arial"));

        settings.setText(ConfigKey::SMARTTEXTFONTNAME, QStringLiteral("MS Sans Serif"));
        settings.setNumber(ConfigKey::SMARTTEXTFONTSIZE, 9);
        // The settings were changed directly, so refresh() pushes them into the controls before
        // the next click.
        window->binder()->refresh();
        FontChooser::setNextOkAsShown();
        control<QPushButton>(w, "ButtonSmartTextFont")->click();
        // A font this computer lacks still keeps its name and size when OK is pressed unchanged.
        QCOMPARE(settings.text(ConfigKey::SMARTTEXTFONTNAME), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control<QLineEdit>(w, "EditSmartTextFont")->text(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(settings.number(ConfigKey::SMARTTEXTFONTSIZE), 9);
    }

    // A font this computer lacks is named above the list; an installed one is not.
    void fontPickerNamesAFontNotInstalled()
    {
        const auto window = start();
        QWidget *w = window.get();
        ConfigSettings &settings = window->session().settings();
        control<QCheckBox>(w, "CheckBoxUseSmartTextFont")->click();
        settings.setText(ConfigKey::SMARTTEXTFONTNAME, QStringLiteral("MS Sans Serif"));
        window->binder()->refresh();
        // Nothing is queued here; only the chooser's heading is read back through asked().
        control<QPushButton>(w, "ButtonSmartTextFont")->click();
        QString asked = FontChooser::asked().value(0);
        // The first line of the heading is "Police", and the missing font's quoted name follows
        // it.
        QVERIFY2(asked.startsWith(QLatin1String("Police\n")), qPrintable(asked));
        QVERIFY2(asked.contains(QLatin1String("\"MS Sans Serif\"")), qPrintable(asked));

        settings.setText(ConfigKey::SMARTTEXTFONTNAME, QStringLiteral("DejaVu Sans"));
        window->binder()->refresh();
        // For an installed font, the heading is "Police" alone.
        control<QPushButton>(w, "ButtonSmartTextFont")->click();
        QCOMPARE(FontChooser::asked().value(1), QStringLiteral("Police"));
    }

    void addedMessagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<bool>("english");
        // The pointer's whole text, written as the only line of ZORBITMANAGER.LANG.
        QTest::newRow("English file") << "ZORBITMANAGER_ENGLISH.LANG" << true;
        // The same French file named with a "./" prefix.
        QTest::newRow("French file, with its folder") << "./ZORBITMANAGER_FRANCAIS.LANG" << false;
        // The bare French name gives the built-in texts.
        QTest::newRow("French built in") << "ZORBITMANAGER_FRANCAIS.LANG" << false;
    }

    // The messages the suite adds (files, names, numbers, the helpers of the tabs)
    // speak the chosen language: with the English file none is left in French, and
    // the reverse.
    void addedMessagesFollowTheLanguage()
    {
        QFETCH(QString, pointer);
        QFETCH(bool, english);
        // Written before start-up, so the language question is never asked.
        writeLines(QStringLiteral("ZORBITMANAGER.LANG"), {pointer});
        const auto window = start();
        // Checks every catalogued message against the chosen language and returns the first one
        // found in the wrong language, or an empty string when none is.
        const QString wrong =
            TestSupport::messageInTheWrongLanguage(ManagerLanguage::language().catalogs, english);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // As a user meets them: a tool that is not there, the font picker.
        control<QPushButton>(window.get(), "BtZorbitKey")->click();
        QCOMPARE(lastMessage().contains(QLatin1String("cannot be found")), english);
        control<QPushButton>(window.get(), "ButtonFontCredit")->click();
        const QString asked = FontChooser::asked().value(0);
        // The first line of the chooser's heading is the language's word for font.
        QCOMPARE(asked.section(u'\n', 0, 0), english ? QStringLiteral("Font") : QStringLiteral("Police"));
        QCOMPARE(asked.contains(QLatin1String("is not installed")), english);
    }

    void languageStep_data()
    {
        QTest::addColumn<QStringList>("pointer");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("folders");
        // %1 is replaced with the temporary folder, giving an absolute pointer.
        QTest::newRow("pointer to English")
            << QStringList{QStringLiteral("%1/ZORBITMANAGER_ENGLISH.LANG")} << QString() << "Folders";
        // A bare name in mixed case still gives the built-in French texts.
        QTest::newRow("bare French name keeps the built-in texts")
            << QStringList{QStringLiteral("zorbitmanager_Francais.lang")} << QString() << "Repertoires";
        // A pointer to a missing file falls back to the built-in texts without a message.
        QTest::newRow("pointer to a file that is gone")
            << QStringList{QStringLiteral("%1/ZORBITMANAGER_KLINGON.LANG")} << QString() << "Repertoires";
        // No pointer: the language question picks English, and the choice is written back.
        QTest::newRow("English chosen and remembered") << QStringList() << "ZORBITMANAGER_ENGLISH.LANG"
                                                       << "Folders";
        // No pointer and nothing chosen: French, with an empty line remembered.
        QTest::newRow("nothing chosen") << QStringList() << QString() << "Repertoires";
    }

    void languageStep()
    {
        QFETCH(QStringList, pointer);
        QFETCH(QString, chosen);
        QFETCH(QString, folders);
        // Rows with a pointer write it before start-up. The others queue the answer to the
        // language question.
        if (!pointer.isEmpty())
            writeLines(QStringLiteral("ZORBITMANAGER.LANG"),
                       {QString(pointer.first()).replace(QStringLiteral("%1"), m_dir->path())});
        else
            SelectLanguage::setNextAnswer(chosen, true);

        const auto window = start();
        QWidget *w = window.get();
        // The language is asked only when there is no pointer.
        QCOMPARE(SelectLanguage::timesAsked(), pointer.isEmpty() ? 1 : 0);
        // The Repertoires tab title tells French and English apart.
        QCOMPARE(tabText(w, "TabSheet2"), folders);
        // No row shows a message, not even the one pointing to a missing file.
        QVERIFY(MessageBox::shownTexts().isEmpty());
        if (pointer.isEmpty()) {
            QStringList remembered;
            // The answer is written as a one-line pointer. It is empty when nothing was chosen, so
            // the next start asks again.
            QVERIFY(TextFile::read(path(QStringLiteral("ZORBITMANAGER.LANG")), &remembered));
            QCOMPARE(remembered.size(), 1);
            QCOMPARE(remembered.first().isEmpty(), chosen.isEmpty());
        }
        // Only English rows go on to check individual texts.
        if (folders != QLatin1String("Folders"))
            return;
        // One entry for both "Police :" labels; the sound box by its own key; the messages.
        QCOMPARE(control<QLabel>(w, "Label51")->text(), QStringLiteral("Font :"));
        // One table entry serves both "Police :" labels.
        QCOMPARE(control<QLabel>(w, "Label53")->text(), QStringLiteral("Font :"));
        QCOMPARE(control<QCheckBox>(w, "CheckBoxSoundEnabled")->text(),
                 QStringLiteral("Enable the sound effects"));
        // The trailing space belongs to the translated text.
        QCOMPARE(control<QLabel>(w, "LabelPasswordSeq")->text(),
                 QStringLiteral("Type a sequence of 6 characters "));
        MessageBox::setNextAnswer(MessageBox::Cancel);
        control<QPushButton>(w, "Button1")->click();
        // Messages are translated too, here the close confirmation.
        QCOMPARE(lastMessage(), QStringLiteral("Do you want to close the program?"));
    }

    void shippedLanguageFiles()
    {
        // Built without FormShow, so the window keeps its built-in French texts.
        TForm1 window;
        // The controls and messages that translation can reach, in the window and in its dialogs.
        const LanguageTargets targets = window.languageTargets();
        // Every key of the table, and only those, in both files.
        QSet<QString> keys;
        for (const TranslationTable::Entry &entry : ManagerLanguage::table().entries())
            keys.insert(entry.key);
        // Both language files shipped with the demo must cover the table.
        for (const char *file : {"ZORBITMANAGER_FRANCAIS.LANG", "ZORBITMANAGER_ENGLISH.LANG"}) {
            QList<LanguageEntry> entries;
            QVERIFY(LanguageFile::read(path(QString::fromLatin1(file)), &entries));
            QSet<QString> found;
            for (const LanguageEntry &entry : std::as_const(entries))
                found.insert(entry.key);
            // Set equality means no key is missing and no extra key is present. A key repeated
            // within a file counts once.
            QCOMPARE(found, keys);
        }

        // The French file holds the built-in texts: applying it changes nothing, in
        // the window and in its dialogs.
        auto texts = [&window] {
            QStringList all;
            for (const TranslationTable::Entry &entry : ManagerLanguage::table().entries()) {
                // Only message entries are read through messages(); controls are read by their
                // captions below.
                if (entry.target == TranslationTable::Target::Message)
                    all.append(window.messages().text(entry.name));
            }
            // Each captioned widget contributes objectName=caption, so a changed caption shows up
            // as a changed entry.
            for (const QWidget *control : window.findChildren<QWidget *>()) {
                if (Caption::has(control))
                    all.append(control->objectName() + QLatin1Char('=') + Caption::of(control));
            }
            return all;
        };
        const QStringList before = texts();
        // Applying the French file must reproduce the built-in texts exactly.
        Translate(path(QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG")), m_dir->path(), targets);
        QCOMPARE(texts(), before);

        // Every control and message the table names is there, in the dialogs too.
        QCOMPARE(unresolvedTargets(targets), QStringList());
    }

    void toolStarted()
    {
        // The tool's file name as the suite names it on this platform, placed in the front end's
        // folder.
        const QString program = path(SuiteTools::executableName(SuiteTools::Tool::Lampwright));
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_FAKE_TOOL), program));
        // The copy needs the owner's execute permission to start on Unix-like systems.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        const auto window = start();
        control<QPushButton>(window.get(), "BtHardware")->click();
        // The tool starts in its own process and leaves a "started-<name>" file, so the check
        // polls until that file appears.
        QTRY_VERIFY(QFile::exists(path(QStringLiteral("started-") + QFileInfo(program).fileName())));
        QVERIFY(MessageBox::shownTexts().isEmpty());

        // A program that is nowhere: a message, nothing else.
        control<QPushButton>(window.get(), "BtZorbitKey")->click();
        // No tool of that name is in the copy, so the button only shows a message naming it.
        QVERIFY(lastMessage().contains(QLatin1String("ZorbitKeys")));
    }

    void toolRaised()
    {
        const QString program = path(SuiteTools::executableName(SuiteTools::Tool::Treewright));
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_FAKE_TOOL), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);

        // The running Treewright listens on the test's own channel (the test's
        // single-instance group, which it inherits), where no other tool answers.
        QProcess running;
        // The listening copy answers on the tool's channel.
        running.start(QStringLiteral(ZORBIT_FAKE_TOOL),
                      {QStringLiteral("--listen"), SuiteTools::channel(SuiteTools::Tool::Treewright)});
        // Waits up to a minute for the "ready" line, or for the process to end if it failed to
        // start.
        QTRY_VERIFY_WITH_TIMEOUT(running.canReadLine() || running.state() == QProcess::NotRunning, 60000);
        QCOMPARE(running.readLine(), QByteArray("ready\n"));

        const auto window = start();
        // With the tool already running, the button raises it over its channel instead of starting
        // another copy.
        control<QPushButton>(window.get(), "btMulticonf")->click();
        QTRY_COMPARE_WITH_TIMEOUT(running.state(), QProcess::NotRunning, 60000);
        // The listener prints "raised" and exits once it is contacted.
        QCOMPARE(running.readAll(), QByteArray("raised\n"));
        // No start marker, so no second copy was started.
        QVERIFY(!QFile::exists(path(QStringLiteral("started-") + QFileInfo(program).fileName())));
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test. The moc include
// is needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestManagerWindow)
#include "tst_managerwindow.moc"
