#include "../hardware/standinmame.h"
#include "common/configsettings.h"
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
#include "hardware/xmlgeneration.h"
#include "manager/ui/tform1.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// "From MAME list..." on the Game List tab and "Titles from MAME list..." on the
// Meta Data tab, on a copy of the demo cabinet with a small list of our own.
class TestMameListDialog : public QObject
{
    Q_OBJECT

private:
    // Looks the named child up under the given widget, or under the window when none is given. A
    // missing control aborts the whole run with qFatal instead of failing one test, because every
    // later step would use the pointer.
    template <typename T> T *control(const char *name, QWidget *in = nullptr) const
    {
        QWidget *root = in ? in : m_window.get();
        T *found = root->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // QPushButton::click() emits clicked at once, so whatever the slot changes can be checked on
    // the very next line.
    void click(const char *button, QWidget *in = nullptr) const { control<QPushButton>(button, in)->click(); }
    // The tests change the current page of PageControl1 and then check what the tab does when it
    // is entered.
    void showTab(const char *tab) const
    {
        control<QTabWidget>("PageControl1")->setCurrentWidget(control<QWidget>(tab));
    }
    // Reads the display text of column 0 for every row of the view's model, in model order, so a
    // test can compare a view with a list.
    static QStringList rows(const QListView *view)
    {
        QStringList shown;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            shown.append(view->model()->index(row, 0).data().toString());
        return shown;
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    ConfigSettings &settings() const { return m_window->session().settings(); }
    QString lastMessage() const
    {
        // QList::value() gives an empty QString for index -1, so this can be called before any
        // message has been shown.
        return MessageBox::shownTexts().value(MessageBox::shownTexts().size() - 1);
    }

    // Opens the dialog of the tab and waits until the list is read.
    QDialog *openDialog(const char *button)
    {
        // The dialog is looked up by object name among the window's children once the click has
        // returned. Callers then wait with QTRY macros for the count label or for a button to
        // become enabled.
        click(button);
        auto *dialog = m_window->findChild<QDialog *>(QStringLiteral("MameListDialog"));
        if (!dialog)
            qFatal("no dialog");
        return dialog;
    }

    // A MAME of the cabinet's own, in a folder of its own as MAME is installed.
    QString mameProgram(const QByteArray &body) const
    {
        // The program sits in a folder of its own, so the list the dialog generates lands at
        // mame/ZorbitMame.Xml, where the run test looks for it.
        const QString program = path(QStringLiteral("mame/mame"));
        // The body follows a shell line and is made executable by its owner only. A failure to
        // create the folder, write the file or set the permission is fatal.
        if (!QDir().mkpath(path(QStringLiteral("mame"))) ||
            !TestSupport::writeBytes(program, "#!/bin/sh\n" + body + "\n") ||
            !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            qFatal("no MAME");
        return program;
    }

    // Replaced in each init(), so the previous test's copy of the cabinet is deleted with it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_window;
    // init() moves the process into the temporary folder. cleanup() comes back here so that the
    // folder can be removed.
    QString m_startFolder;

private Q_SLOTS:
    void initTestCase() { m_startFolder = QDir::currentPath(); }

    void init()
    {
        // A new copy per test, so a list changed by one test never reaches the next.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
        // Choosing the French language file is why the counts, button labels and messages below
        // are compared in French.
        QVERIFY(TextFile::write(path(QStringLiteral("ZORBITMANAGER.LANG")),
                                {QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG")}));
        // Lampwright's list in the front-end folder, as its XML generation leaves it.
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/mame-machines.xml"),
                            path(QStringLiteral("ZorbitMame.Xml"))));
        // A one-entry game list: Add must keep mine.zip first, and Replace must drop it.
        QVERIFY(TextFile::write(path(QStringLiteral("LISTS/mame.txt")), {QStringLiteral("mine.zip")}));
        // The Maze section holds two games and the Fighter section holds one. categoriesLeftOut
        // relies on Maze holding exactly pacman and puckman.
        QVERIFY(
            TextFile::write(path(QStringLiteral("METADATA/Genre.ini")),
                            {QStringLiteral("[Maze]"), QStringLiteral("pacman"), QStringLiteral("puckman"),
                             QStringLiteral("[Fighter]"), QStringLiteral("sf2")}));
        // The user's own title for sf2. titlesInBulk expects it to survive a fill unless replacing
        // is asked for.
        QVERIFY(TextFile::write(path(QStringLiteral("METADATA/FullList.txt")),
                                {QStringLiteral("sf2\"My SF2\"")}));
        // The process works inside the copy from here on. The window is created only afterwards,
        // so it starts there.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // Auto-answers stop message boxes, file choosers, the language choice and the password
        // prompt from blocking a headless run.
        MessageBox::setAutoAnswer(true);
        FileDialog::setAutoAnswer(true);
        SelectLanguage::setAutoAnswer(true);
        PasswordDialog::setAutoAnswer(true);
        m_window = std::make_unique<TForm1>();
        m_window->FormShow();
        // Messages shown while the window starts are cleared, so lastMessage() and the emptiness
        // checks only see what the test caused.
        MessageBox::clearShownTexts();
    }

    void cleanup()
    {
        // The window and its dialog go first. StandInMame::end then stops any process whose pid is
        // recorded in mame.pid, before the folder is left.
        m_window.reset();
        StandInMame::end(path(QStringLiteral("mame.pid")));
        QDir::setCurrent(m_startFolder);
    }

    // Each dialog test ticks CheckBox1 before showing TabSheet5, then opens the dialog with
    // ButtonFromMame.
    void gameListFromFilters()
    {
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        auto *count = control<QLabel>("LabelMameCount", dialog);
        // BIOS sets, devices and mechanical machines are out; three of the seven are in the ROM folder.
        QTRY_COMPARE(count->text(), QString::fromUtf8("7 sur 10 machines ; 3 possédées"));
        // The joystick filter narrows the selection to 2 machines with 1 owned. The label updates
        // at once, so a plain QCOMPARE is enough.
        control<QCheckBox>("CheckBoxControl_joy4", dialog)->click();
        QCOMPARE(count->text(), QString::fromUtf8("2 sur 10 machines ; 1 possédées"));

        // Add appends both filtered machines, owned or not, after mine.zip. This gives 1 + 2 = 3
        // entries.
        click("ButtonMameAdd", dialog);
        QCOMPARE(settings().gameList, (QStringList{QStringLiteral("mine.zip"), QStringLiteral("pacman.zip"),
                                                   QStringLiteral("puckman.zip")}));
        // The tab's list view must show exactly what the settings now hold.
        QCOMPARE(rows(control<QListView>("ListBoxGameList")), settings().gameList);

        // Replacing asks first; Cancel keeps the list.
        control<QCheckBox>("CheckBoxControl_joy4", dialog)->click();
        // Removing the joystick filter and keeping only owned machines leaves the three owned
        // ones: pacman, sf2 and tron.
        control<QCheckBox>("CheckBoxOwned", dialog)->click();
        // The next confirmation answers Cancel. The check also requires Cancel to be that
        // question's default button, and the list must keep its 3 entries.
        MessageBox::setNextAnswer(MessageBox::Cancel);
        click("ButtonMameReplace", dialog);
        QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);
        QCOMPARE(settings().gameList.size(), 3);
        // Answered Ok, Replace drops mine.zip and the earlier additions and writes only the three
        // owned machines.
        MessageBox::setNextAnswer(MessageBox::Ok);
        click("ButtonMameReplace", dialog);
        QCOMPARE(settings().gameList, (QStringList{QStringLiteral("pacman.zip"), QStringLiteral("sf2.zip"),
                                                   QStringLiteral("tron.zip")}));
    }

    // Leaving a category out removes its machines from the count at once.
    void categoriesLeftOut()
    {
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        auto *count = control<QLabel>("LabelMameCount", dialog);
        QTRY_VERIFY(count->text().startsWith(QStringLiteral("7 sur")));
        auto *leave = control<QListWidget>("ListBoxLeaveCategories", dialog);
        // The left-out list is filled from the genre file's sections, so Maze must appear exactly
        // once.
        const QList<QListWidgetItem *> maze = leave->findItems(QStringLiteral("Maze"), Qt::MatchExactly);
        QCOMPARE(maze.size(), 1);
        maze.first()->setCheckState(Qt::Checked);
        // Maze holds pacman and puckman, both among the 7 machines shown, so the count drops from
        // 7 to 5.
        QVERIFY(count->text().startsWith(QStringLiteral("5 sur")));
    }

    void brokenListSaysWhy()
    {
        // A list that stops inside an unclosed machine element.
        QVERIFY(TextFile::write(path(QStringLiteral("cut.xml")),
                                {QStringLiteral("<mame>"), QStringLiteral("<machine name=\"a\">")}));
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        // Waits until the cabinet's own list has been read, so the failure below replaces a list
        // that was working.
        QTRY_VERIFY(control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
        // The chooser returns cut.xml. The dialog reads it and reports that the file is cut short.
        FileDialog::setNextPath(path(QStringLiteral("cut.xml")));
        click("ButtonMameBrowse", dialog);
        QTRY_VERIFY(lastMessage().contains(QStringLiteral("cut short")));
        // After a failed read, Add stays disabled and the game list keeps its single entry.
        QVERIFY(!control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
        QCOMPARE(settings().gameList, QStringList{QStringLiteral("mine.zip")});
    }

    // With no list yet, MAME is run as Lampwright runs it: its list lands beside it
    // and is read as if it had been chosen.
    void runMameMakesTheList()
    {
        // Without the prepared list, the dialog opens with nothing to add.
        QVERIFY(QFile::remove(path(QStringLiteral("ZorbitMame.Xml"))));
        // The script exits with status 3 unless its first argument is -listxml, so the run only
        // succeeds if the dialog calls MAME with that argument. It then prints the test machine
        // list.
        const QString mame =
            mameProgram("[ \"$1\" = -listxml ] || exit 3\ncat '" ZORBIT_TEST_DATA "/mame-machines.xml'");
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        QVERIFY(!control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
        auto *run = control<QPushButton>("btRunMame", dialog);
        QCOMPARE(run->text(), QStringLiteral("Lancer MAME..."));
        // The chooser answers with the script as the MAME program to run.
        FileDialog::setNextPath(mame);
        run->click();
        // While the run is going, Cancel is shown and the run button is disabled.
        QVERIFY(control<QPushButton>("ButtonMameCancel", dialog)->isVisible());
        QVERIFY(!run->isEnabled());
        // The process is external, so the wait is allowed up to 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>("LabelMameCount", dialog)->text(),
                                  QString::fromUtf8("7 sur 10 machines ; 3 possédées"), 20000);
        const QString made = path(QStringLiteral("mame/ZorbitMame.Xml"));
        // The list path is shown with native separators.
        QCOMPARE(control<QLineEdit>("EditMameList", dialog)->text(), QDir::toNativeSeparators(made));
        // The generated file must match what the script printed, byte for byte.
        QCOMPARE(TestSupport::readBytes(made),
                 TestSupport::readBytes(QStringLiteral(ZORBIT_TEST_DATA "/mame-machines.xml")));
        QVERIFY(run->isEnabled());
        QVERIFY(!control<QPushButton>("ButtonMameCancel", dialog)->isVisible());
        click("ButtonMameAdd", dialog);
        // No filter is ticked, so 7 machines are added after mine.zip, giving 8. No message
        // appears on a successful run.
        QCOMPARE(settings().gameList.size(), 8);
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    // A run that fails, is cancelled or is closed on says so (the close says nothing)
    // and leaves the list read before in use; MAME itself ends with the run.
    void stoppedRunChangesNothing_data()
    {
        // how picks the way the run stops. message is the text expected last, and it is empty for
        // the close case.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("fails") << "fails" << QStringLiteral("n'a pas été faite");
        QTest::newRow("cancelled") << "cancel" << QStringLiteral("MAME a été arrêté");
        QTest::newRow("dialog closed") << "close" << QString();
    }

    // A failing MAME is a script that exits with status 1. For cancel and close, StandInMame
    // writes a program that records its pid in mame.pid and keeps running.
    void stoppedRunChangesNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        const QString pidFile = path(QStringLiteral("mame.pid"));
        QString mame;
        if (how == QStringLiteral("fails")) {
            mame = mameProgram("exit 1");
        } else {
            QVERIFY(QDir().mkpath(path(QStringLiteral("mame"))));
            mame = path(QStringLiteral("mame/mame"));
            QVERIFY(StandInMame::write(mame, pidFile));
        }
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        auto *count = control<QLabel>("LabelMameCount", dialog);
        // Waits until the prepared list is read, so there is a working state to compare against
        // after the run.
        QTRY_VERIFY(control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
        const QString before = count->text();
        const QString list = control<QLineEdit>("EditMameList", dialog)->text();
        // QPointer becomes null once the dialog is deleted, which is how the close case is
        // detected.
        QPointer<QDialog> open(dialog);

        FileDialog::setNextPath(mame);
        click("btRunMame", dialog);
        if (how != QStringLiteral("fails")) {
            QTRY_VERIFY_WITH_TIMEOUT(StandInMame::pid(pidFile) > 0, 20000);
            const qint64 pid = StandInMame::pid(pidFile);
            click(how == QStringLiteral("cancel") ? "ButtonMameCancel" : "ButtonMameClose", dialog);
            // Both Cancel and Close must end the MAME process itself, not just the dialog.
            QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::isRunning(pid), 20000);
        }
        // Only the close row has an empty message: the dialog must be gone, and no message must
        // have been shown.
        if (message.isEmpty()) {
            QTRY_VERIFY(open.isNull());
            QVERIFY(MessageBox::shownTexts().isEmpty());
        } else {
            // On a timeout, the failure output prints the last message shown.
            QTRY_VERIFY2_WITH_TIMEOUT(lastMessage().contains(message), qPrintable(lastMessage()), 20000);
            // The count and path read before the run stay, and Add stays enabled, unlike after a
            // broken list.
            QCOMPARE(count->text(), before);
            QCOMPARE(control<QLineEdit>("EditMameList", dialog)->text(), list);
            QVERIFY(control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
            QVERIFY(control<QPushButton>("btRunMame", dialog)->isEnabled());
            QVERIFY(!control<QPushButton>("ButtonMameCancel", dialog)->isVisible());
        }
        // Neither the finished list nor any partial file from the generation may be left beside
        // the program.
        QVERIFY(!QFile::exists(path(QStringLiteral("mame/ZorbitMame.Xml"))));
        QVERIFY(XmlGeneration::partialFiles(path(QStringLiteral("mame/ZorbitMame.Xml"))).isEmpty());
    }

    // The Meta Data side: CheckBox2 and TabSheet4, with the same dialog opened by
    // ButtonMdFromMame.
    void titlesInBulk()
    {
        control<QCheckBox>("CheckBox2")->click();
        showTab("TabSheet4");
        QDialog *dialog = openDialog("ButtonMdFromMame");
        // Fill Titles becomes enabled once the list is read.
        QTRY_VERIFY(control<QPushButton>("ButtonMameFillTitles", dialog)->isEnabled());
        click("ButtonMameFillTitles", dialog);
        // The user's title stays; the title no Latin form holds is left out and named.
        QVERIFY(settings().metadataList.contains(QStringLiteral("sf2\"My SF2\"")));
        QVERIFY(settings().metadataList.contains(QStringLiteral("pacman\"Pac-Man (Midway)\"")));
        // One title kept plus five added gives 6 lines. The summary also counts 0 replaced and 1
        // left out.
        QCOMPARE(settings().metadataList.size(), 6);
        const QString summary = control<QLabel>("LabelMameSummary", dialog)->text();
        QVERIFY2(summary.contains(QString::fromUtf8("5 ajoutés, 1 gardés, 0 remplacés, 1 écartés")),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("qmahjong")), qPrintable(summary));
        // The fill counts as an unsaved change, so the tab's save button becomes enabled.
        QVERIFY(control<QPushButton>("btSaveMeta")->isEnabled());
        QCOMPARE(rows(control<QListView>("ListBoxMd")), settings().metadataList);

        // Replacing the user's titles asks first, with their count; Cancel is the default
        // and keeps them.
        control<QCheckBox>("CheckBoxReplaceTitles", dialog)->click();
        // Cleared so that the check below sees exactly the one question asked.
        MessageBox::clearShownTexts();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        click("ButtonMameFillTitles", dialog);
        // The question gives the number of titles that would change: only sf2's user title differs
        // from MAME's.
        QCOMPARE(
            MessageBox::shownTexts(),
            QStringList{QStringLiteral("Remplacer les 1 titres existants par ceux de la liste de MAME ?")});
        QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);
        QVERIFY(settings().metadataList.contains(QStringLiteral("sf2\"My SF2\"")));
        // A refused replacement is reported as 0 replaced.
        QVERIFY(
            control<QLabel>("LabelMameSummary", dialog)->text().contains(QString::fromUtf8("0 remplacés")));
        // With no next answer set, the auto-answer accepts, and sf2 gets MAME's full title.
        click("ButtonMameFillTitles", dialog);
        QVERIFY(settings().metadataList.contains(
            QStringLiteral("sf2\"Street Fighter II: The World Warrior (World 910522)\"")));
        // Nothing left to replace: nothing to ask.
        MessageBox::clearShownTexts();
        // Every title now matches MAME's, so nothing is asked.
        click("ButtonMameFillTitles", dialog);
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestMameListDialog)
#include "tst_mamelistdialog.moc"
