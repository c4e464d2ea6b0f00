/*
 * Drives the cabinet check window against a temporary copy of the demo cabinet that init breaks in
 * two ways: a game list naming a game with no file, and a ROM whose name differs from another only
 * in case. Each test finds the window's widgets by object name, starts a check, waits for the
 * again button to be enabled again and then reads the findings tree. In that tree each top-level
 * item is a file path and its children are that file's findings. Other tests open a finding,
 * either through a signal to the manager or by starting the layout tool, and one runs the check
 * from the manager's main window in French and in English.
 */
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
#include "layout/layoutfile.h"
#include "manager/managerlanguage.h"
#include "manager/ui/cabinetcheckwindow.h"
#include "manager/ui/tform1.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The cabinet check window of ZorbitManager's "Outils" tab, on a copy of the demo
// cabinet with a broken game list and a file name that collides on Windows.
class TestCabinetCheckWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void findingsByFileFilteredByLevel();
    void openConfigurationAsksTheManager();
    void openLayoutStartsScenewrightOnIt();
    void outilsTabChecksInTheManagersLanguage_data();
    void outilsTabChecksInTheManagersLanguage();
    void cleanup();

private:
    // Adds up the children of every top-level item, hidden or not, so a lower count after a level
    // change shows the tree was rebuilt with fewer findings rather than items being hidden.
    int findingCount(QTreeWidget *tree) const;
    // The first finding listed under `file`, or null.
    static QTreeWidgetItem *firstFindingOf(QTreeWidget *tree, const QString &file);
    // Holds the copy made by init; replacing it in the next init destroys the previous
    // QTemporaryDir, which deletes its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_cabinet;
    // Taken when the test object is built, before any test runs, so cleanup can undo the
    // QDir::setCurrent of the language test.
    QString m_startFolder = QDir::currentPath();
};

void TestCabinetCheckWindow::cleanup()
{
    // Restores the starting folder and French speech after every test, because the language test
    // moves into the cabinet and may switch the shared manager language to English, which would
    // otherwise carry into the next test.
    QDir::setCurrent(m_startFolder);
    ManagerLanguage::language().speakFrench();
}

void TestCabinetCheckWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_cabinet = m_dir->path() + QStringLiteral("/cabinet");
    QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_cabinet));
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/LISTS/mame.txt"),
                                    "pacman.zip\r\nnogame.zip\r\n"));
    // A one-byte file whose name differs from pacman.zip only in case; on a Windows disk, which
    // ignores case, the two names would be one file, and this gives the error under
    // ROMS/pacman.zip.
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/ROMS/PacMan.zip"), "x"));
}

QTreeWidgetItem *TestCabinetCheckWindow::firstFindingOf(QTreeWidget *tree, const QString &file)
{
    // Matches the relative path in column 0 exactly, case included; child(0) is null when the file
    // has no finding, and the loop falls through to null when no file matches.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == file)
            return tree->topLevelItem(i)->child(0);
    }
    return nullptr;
}

int TestCabinetCheckWindow::findingCount(QTreeWidget *tree) const
{
    int count = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        count += tree->topLevelItem(i)->childCount();
    return count;
}

void TestCabinetCheckWindow::findingsByFileFilteredByLevel()
{
    CabinetCheckWindow window(m_cabinet);
    window.show();
    auto *again = window.findChild<QPushButton *>(QStringLiteral("ButtonCheckAgain"));
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("TreeCheckFindings"));
    auto *level = window.findChild<QComboBox *>(QStringLiteral("ComboCheckLevel"));
    auto *summary = window.findChild<QLabel *>(QStringLiteral("LabelCheckSummary"));
    QVERIFY(again && tree && level && summary);
    // The test relies on the button being disabled while a check runs, so waiting below for it to
    // be enabled again waits for the findings.
    again->click();
    QTRY_VERIFY(again->isEnabled());
    // The game list's missing game, the colliding name and the note of the demo.
    QCOMPARE(findingCount(tree), 3);
    QStringList files;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        files.append(tree->topLevelItem(i)->text(0));
    // Files are ordered by path without regard to case: LISTS, then plugnplay, then ROMS, where a
    // plain byte order would put the lowercase plugnplay last.
    QCOMPARE(files, (QStringList{QStringLiteral("LISTS/mame.txt"), QStringLiteral("plugnplay/menu.cfg"),
                                 QStringLiteral("ROMS/pacman.zip")}));
    // The first finding of LISTS/mame.txt carries 2 in column 2, the line on which init put
    // nogame.zip.
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(2), QStringLiteral("2"));
    QVERIFY(summary->text().contains(QLatin1String("1")));
    // A picture of the filled window is saved only when ZORBIT_SCREENSHOTS names a folder; the
    // test passes either way.
    if (qEnvironmentVariableIsSet("ZORBIT_SCREENSHOTS"))
        window.grab().save(qEnvironmentVariable("ZORBIT_SCREENSHOTS") + QStringLiteral("/cabinet-check.png"));

    level->setCurrentIndex(2); // errors only
    // Of the three findings only the case collision is an error, so its file is the only one left
    // at the top.
    QCOMPARE(findingCount(tree), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("ROMS/pacman.zip"));
    level->setCurrentIndex(1); // errors and warnings
    // Warnings add the game list's finding; the menu.cfg note stays filtered out.
    QCOMPARE(findingCount(tree), 2);

    // Mended, then checked again: nothing but the notes.
    QVERIFY(QFile::remove(m_cabinet + QStringLiteral("/ROMS/PacMan.zip")));
    // The combo still sits at index 1 for this check, so the count covers errors and warnings.
    again->click();
    QTRY_VERIFY(again->isEnabled());
    QCOMPARE(findingCount(tree), 1);
}

void TestCabinetCheckWindow::openConfigurationAsksTheManager()
{
    // Points MARQUEEDIR at GONE instead of MARQUEE so the check reports a finding under mame.cfg,
    // which the lookup below requires.
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/mame.cfg"),
                                    TestSupport::readBytes(m_cabinet + QStringLiteral("/mame.cfg"))
                                        .replace("MARQUEEDIR=MARQUEE", "MARQUEEDIR=GONE")));
    CabinetCheckWindow window(m_cabinet);
    // The spy is attached before the check runs so no emission can be missed.
    QSignalSpy opened(&window, &CabinetCheckWindow::openConfiguration);
    window.show();
    // The check is started by calling checkAgain rather than clicking; the button is looked up
    // afterwards only to wait for the end of the check.
    window.checkAgain();
    auto *again = window.findChild<QPushButton *>(QStringLiteral("ButtonCheckAgain"));
    QTRY_VERIFY(again->isEnabled());
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("TreeCheckFindings"));
    QTreeWidgetItem *configuration = firstFindingOf(tree, QStringLiteral("mame.cfg"));
    QVERIFY(configuration);
    tree->setCurrentItem(configuration);
    // Open on a configuration finding opens nothing by itself: it emits openConfiguration once,
    // with the absolute path of the file, for the manager to load.
    window.findChild<QPushButton *>(QStringLiteral("ButtonCheckOpen"))->click();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), m_cabinet + QStringLiteral("/mame.cfg"));
}

void TestCabinetCheckWindow::openLayoutStartsScenewrightOnIt()
{
    // A layout that does not load, and a stand-in Scenewright in the front-end folder
    // (where the tools are looked for first) that notes what it was started with.
    const QString layout = m_cabinet + QStringLiteral("/TEMPLATE/Arcade/layout.cfg");
    QString error;
    // A tag line followed by a snap_top value that is not a number, so the layout fails to load
    // and has a finding under its path.
    QVERIFY2(LayoutFile::writeLines(layout, {LayoutFile::tagLine(), QStringLiteral("snap_top=abc")}, &error),
             qPrintable(error));
    const QString tool = m_cabinet + QStringLiteral("/Scenewright");
    const QString noted = m_dir->filePath(QStringLiteral("started.txt"));
    // The script writes its physical working folder and its first argument, joined by |, to a
    // temporary file and then renames it, so the noted file appears only when complete and the
    // wait below never reads half a line.
    QVERIFY(TestSupport::writeBytes(
        tool, "#!/bin/sh\nprintf '%s|%s' \"$(pwd -P)\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" " +
                  QFile::encodeName(noted) + "\n"));
    // Owner read, write and execute; without the execute bit the window could not start the
    // script.
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    CabinetCheckWindow window(m_cabinet);
    window.show();
    window.checkAgain();
    auto *again = window.findChild<QPushButton *>(QStringLiteral("ButtonCheckAgain"));
    QTRY_VERIFY(again->isEnabled());
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("TreeCheckFindings"));
    QTreeWidgetItem *finding = firstFindingOf(tree, QStringLiteral("TEMPLATE/Arcade/layout.cfg"));
    QVERIFY(finding);
    tree->setCurrentItem(finding);
    window.findChild<QPushButton *>(QStringLiteral("ButtonCheckOpen"))->click();
    // Starting a separate process can be slow, so the wait is raised to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(noted), 20000);
    // pwd -P resolves symbolic links, so the folder is compared in canonical form, which matters
    // when the temporary folder sits under a linked path; the argument must be the layout path
    // exactly as built here.
    QCOMPARE(QString::fromUtf8(TestSupport::readBytes(noted)),
             QFileInfo(m_cabinet).canonicalFilePath() + QLatin1Char('|') + layout);
}

void TestCabinetCheckWindow::outilsTabChecksInTheManagersLanguage_data()
{
    // Each row gives the language file named in ZORBITMANAGER.LANG and the texts that the check
    // button and the window's again button must then show.
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("again");
    QTest::newRow("French, built in") << "ZORBITMANAGER_FRANCAIS.LANG"
                                      << "Vérifier le cabinet"
                                      << "Vérifier de nouveau";
    QTest::newRow("English file") << "ZORBITMANAGER_ENGLISH.LANG"
                                  << "Check the cabinet"
                                  << "Check again";
}

void TestCabinetCheckWindow::outilsTabChecksInTheManagersLanguage()
{
    QFETCH(QString, languageFile);
    QFETCH(QString, button);
    QFETCH(QString, again);
    QVERIFY(TextFile::write(m_cabinet + QStringLiteral("/ZORBITMANAGER.LANG"), {languageFile}));
    // The current folder is set to the cabinet before the manager is built; cleanup restores it.
    QVERIFY(QDir::setCurrent(m_cabinet));
    // Set before the window is built, so a dialog raised while the manager starts does not wait
    // for a click.
    MessageBox::setAutoAnswer(true);
    FileDialog::setAutoAnswer(true);
    SelectLanguage::setAutoAnswer(true);
    PasswordDialog::setAutoAnswer(true);
    // Each row starts from French, so the English row shows that the language file took effect
    // rather than a leftover setting.
    ManagerLanguage::language().speakFrench();
    TForm1 window;
    window.FormShow();
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("TabSheet10")));
    auto *check = window.findChild<QPushButton *>(QStringLiteral("btCheckCabinet"));
    QVERIFY(check);
    // QTRY_COMPARE allows the text to be set after the window shows.
    QTRY_COMPARE(check->text(), button);
    check->click();
    // The check window is a child of the main window, found by object name and titled with the
    // same text as the button.
    auto *checkWindow = window.findChild<CabinetCheckWindow *>(QStringLiteral("CabinetCheckWindow"));
    QVERIFY(checkWindow);
    QCOMPARE(checkWindow->windowTitle(), button);
    auto *againButton = checkWindow->findChild<QPushButton *>(QStringLiteral("ButtonCheckAgain"));
    QCOMPARE(againButton->text(), again);
    QTRY_VERIFY(againButton->isEnabled());
    auto *tree = checkWindow->findChild<QTreeWidget *>(QStringLiteral("TreeCheckFindings"));
    // The cabinet has the same faults as in the first test, so it has the same three findings.
    QCOMPARE(findingCount(tree), 3);

    // "Open" on the finding of a configuration loads it into the manager.
    QVERIFY(TestSupport::writeBytes(m_cabinet + QStringLiteral("/neogeo.cfg"),
                                    TestSupport::readBytes(m_cabinet + QStringLiteral("/neogeo.cfg"))
                                        .replace("MARQUEEDIR=MARQUEE", "MARQUEEDIR=GONE")));
    QVERIFY(TextFile::write(m_cabinet + QStringLiteral("/config.zorbit"),
                            {QStringLiteral("ConfigName=neogeo.cfg")}));
    againButton->click();
    QTRY_VERIFY(againButton->isEnabled());
    QTreeWidgetItem *configuration = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == QLatin1String("neogeo.cfg"))
            configuration = tree->topLevelItem(i)->child(0);
    }
    QVERIFY(configuration);
    tree->setCurrentItem(configuration);
    checkWindow->findChild<QPushButton *>(QStringLiteral("ButtonCheckOpen"))->click();
    // LabelConfig ending in /neogeo.cfg shows that Open reached the manager and the manager loaded
    // that file.
    QTRY_VERIFY(window.findChild<QLabel *>(QStringLiteral("LabelConfig"))
                    ->text()
                    .endsWith(QLatin1String("/neogeo.cfg")));
}

QTEST_MAIN(TestCabinetCheckWindow)
#include "tst_cabinetcheckwindow.moc"
