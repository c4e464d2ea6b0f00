/*
 * Tests the manager window's list tabs and their dialogs on a temporary copy of the demo cabinet.
 * These cover the game list builder, category moves, automatic list names and purging, the
 * metadata list, the multi-emulator list, the plug-ins with their parameters, and the credits
 * manager. Unlike init() in the MAME dialog tests, init() here only copies the cabinet, selects
 * French and arms the auto-answers. Each test writes its own files first and then calls start() to
 * build and show the window, so the window reads them at start. Results are checked through the
 * shared ConfigSettings, the rows of the views, the files written and the messages recorded by
 * MessageBox.
 */
#include "common/configsettings.h"
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
#include "manager/managerlanguage.h"
#include "manager/managermessages.h"
#include "manager/ui/creditmanagerdialog.h"
#include "manager/ui/metadatadelegate.h"
#include "manager/ui/tform1.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The manager's lists and their dialogs on a copy of the demo cabinet: the game
// list builder, the metadata list, the multi-emulator list, the plug-ins and the
// credits manager.
class TestManagerLists : public QObject
{
    Q_OBJECT

private:
    // Finds the named child under the given widget or under the window. A missing control ends the
    // whole run with qFatal.
    template <typename T> T *control(const char *name, QWidget *in = nullptr) const
    {
        QWidget *root = in ? in : m_window.get();
        T *found = root->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char *button, QWidget *in = nullptr) const { control<QPushButton>(button, in)->click(); }
    void showTab(const char *tab) const
    {
        // Showing a page is what runs the tab's code for being entered, such as reading the game
        // list.
        control<QTabWidget>("PageControl1")->setCurrentWidget(control<QWidget>(tab));
    }

    // Display text of column 0 of every row, in model order.
    static QStringList rows(const QListView *view)
    {
        QStringList shown;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            shown.append(view->model()->index(row, 0).data().toString());
        return shown;
    }
    // What the view draws in a row (its delegate may show less than the line).
    static QString drawnText(const QListView *view, int row)
    {
        // Assumes the view uses a QStyledItemDelegate. displayText() gives the text that delegate
        // turns a value into, using the default locale.
        const auto *delegate = static_cast<const QStyledItemDelegate *>(view->itemDelegate());
        return delegate->displayText(view->model()->index(row, 0).data(), QLocale());
    }
    static void select(QListView *view, const QList<int> &selected)
    {
        // Only the selection changes; the current index stays. The buttons that move several rows
        // use this selection.
        view->selectionModel()->clearSelection();
        for (int row : selected)
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    }
    static void setCurrent(QListView *view, int row)
    {
        // ClearAndSelect moves the current index, which is what the tabs react to when they fill
        // their edit fields or switch games.
        view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Creates the parent folders first. A QVERIFY failure inside this helper returns from the
    // helper only, and the test goes on to its next check.
    void writeLines(const QString &name, const QStringList &lines) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
        QVERIFY(TextFile::write(path(name), lines));
    }
    QStringList readLines(const QString &name) const
    {
        QStringList lines;
        QString error;
        // A failed read is reported through TestSupport::fail, and an empty list is returned.
        if (!TextFile::read(path(name), &lines, &error))
            TestSupport::fail(error);
        return lines;
    }
    QString lastMessage() const
    {
        return MessageBox::shownTexts().value(MessageBox::shownTexts().size() - 1);
    }
    ConfigSettings &settings() const { return m_window->session().settings(); }

    // Builds and shows the window, then forgets the messages shown while it started.
    void start()
    {
        m_window = std::make_unique<TForm1>();
        m_window->FormShow();
        MessageBox::clearShownTexts();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_window;
    QString m_startFolder;

private Q_SLOTS:
    // Saved once, because init() moves the process into each copy.
    void initTestCase() { m_startFolder = QDir::currentPath(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
        // The French language file makes the labels and messages below French.
        writeLines(QStringLiteral("ZORBITMANAGER.LANG"), {QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG")});
        // The working folder is set before any window exists. Each test creates the window itself
        // through start().
        QVERIFY(QDir::setCurrent(m_dir->path()));
        MessageBox::setAutoAnswer(true);
        FileDialog::setAutoAnswer(true);
        SelectLanguage::setAutoAnswer(true);
        PasswordDialog::setAutoAnswer(true);
    }

    void cleanup()
    {
        // The window goes before the working folder is restored.
        m_window.reset();
        QDir::setCurrent(m_startFolder);
    }

    void gameListTab()
    {
        // The game list names Galaga.ZIP in upper case, which checks that ROM names are compared
        // without case.
        writeLines(QStringLiteral("LISTS/mame.txt"),
                   {QStringLiteral("sf2.zip"), QStringLiteral("Galaga.ZIP")});
        start();
        auto *nonSelected = control<QListView>("ListBoxRomNonSel");
        auto *gameList = control<QListView>("ListBoxGameList");
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        // Entering the tab reads the list and shows the other 28 ROMs, sorted.
        QCOMPARE(rows(gameList), (QStringList{QStringLiteral("sf2.zip"), QStringLiteral("Galaga.ZIP")}));
        // The cabinet holds 30 ROMs, and the two already listed are left out of the other list, so
        // 28 remain.
        QCOMPARE(rows(nonSelected).size(), 28);
        QCOMPARE(rows(nonSelected).first(), QStringLiteral("1942.zip"));
        // galaga.zip is left out because of Galaga.ZIP, which matches when case is ignored.
        QVERIFY(!rows(nonSelected).contains(QStringLiteral("galaga.zip")));
        QVERIFY(control<QProgressBar>("ProgressBarRoms")->isHidden());

        // Rows 2 and 0 are selected. They are appended in row order, 1942 then asteroid, after the
        // two existing entries.
        select(nonSelected, {2, 0});
        click("ButtonGauche");
        QCOMPARE(rows(gameList).mid(2),
                 (QStringList{QStringLiteral("1942.zip"), QStringLiteral("asteroid.zip")}));
        // Removing sf2 returns it to the list of ROMs not selected.
        select(gameList, {0});
        click("ButtonDroite");
        QCOMPARE(rows(gameList).size(), 3);
        QVERIFY(rows(nonSelected).contains(QStringLiteral("sf2.zip")));
        // The sort ignores case: asteroid.zip comes before Galaga.ZIP although 'G' sorts before
        // 'a' in ASCII.
        control<QCheckBox>("CheckBoxAlphaSort")->click();
        QCOMPARE(rows(gameList), (QStringList{QStringLiteral("1942.zip"), QStringLiteral("asteroid.zip"),
                                              QStringLiteral("Galaga.ZIP")}));
        QCOMPARE(settings().gameList, rows(gameList));

        // The exclusion list is the right-hand list.
        click("ButtonSaveExclude");
        // The exclusion file holds exactly the right-hand list. The message gives its path with
        // native separators.
        QCOMPARE(readLines(QStringLiteral("LISTS/mame-exclude.txt")), rows(gameList));
        QCOMPARE(lastMessage(), QString::fromUtf8("Sauvegarde Effectuée dans :") +
                                    QDir::toNativeSeparators(path(QStringLiteral("LISTS/mame-exclude.txt"))));

        // Moving everything out and then everything back accounts for all 30 ROMs.
        click("ButtonToutDroite");
        QVERIFY(rows(gameList).isEmpty());
        QCOMPARE(rows(nonSelected).size(), 30);
        click("ButtonToutGauche");
        QVERIFY(rows(nonSelected).isEmpty());
        QCOMPARE(rows(gameList).size(), 30);

        // Still ticked: a list read with another configuration shows sorted.
        writeLines(QStringLiteral("LISTS/menu.txt"), {QStringLiteral("b.cfg"), QStringLiteral("A.cfg")});
        FileDialog::setNextPath(path(QStringLiteral("selector.cfg")));
        MessageBox::setNextAnswer(MessageBox::Discard); // the moves above
        // Loads another configuration. The Discard answer drops the moves made above, and the list
        // shows sorted because alpha sort is still ticked.
        click("ButtonConfigSecondaire");
        QCOMPARE(rows(gameList), (QStringList{QStringLiteral("A.cfg"), QStringLiteral("b.cfg")}));
    }

    void categoryMoves()
    {
        // An empty game list, so every entry below comes from the category moves.
        writeLines(QStringLiteral("LISTS/mame.txt"), {});
        // Maze appears twice. Its sections are merged, giving pacman, notadump and pengo, which
        // makes the total 3 in the messages below.
        writeLines(QStringLiteral("METADATA/Genre.ini"),
                   {QStringLiteral("[Maze]"), QStringLiteral("pacman"), QStringLiteral("notadump"),
                    QStringLiteral("[Shooter]"), QStringLiteral("galaga"), QStringLiteral("[Maze]"),
                    QStringLiteral("pengo")});
        start();
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        auto *categories = control<QComboBox>("ComboBoxSortType");
        // The combo box holds 3 items.
        QCOMPARE(categories->count(), 3);
        categories->setCurrentText(QStringLiteral("Maze"));

        control<QCheckBox>("CheckBoxRomOwnedOnly")->click();
        // With only owned ROMs, pacman and pengo go in, and the message reports Total:3 Trouvé:2.
        click("ButtonAutoSort");
        QCOMPARE(settings().gameList,
                 (QStringList{QStringLiteral("pacman.zip"), QStringLiteral("pengo.zip")}));
        QCOMPARE(lastMessage(), QString::fromUtf8("Maze->Total:3 Trouvé:2"));
        QVERIFY(!rows(control<QListView>("ListBoxRomNonSel")).contains(QStringLiteral("pacman.zip")));
        QVERIFY(control<QProgressBar>("ProgressBarCategory")->isHidden());

        // Without "Seulement les roms presentes" every entry goes in, and nothing is said.
        MessageBox::clearShownTexts();
        control<QCheckBox>("CheckBoxRomOwnedOnly")->click();
        click("ButtonAutoSort");
        // Without the owned-only filter, all three Maze games are appended again, duplicates
        // included: 2 + 3 = 5.
        QCOMPARE(settings().gameList.size(), 5);
        QVERIFY(settings().gameList.contains(QStringLiteral("notadump.zip")));
        QVERIFY(MessageBox::shownTexts().isEmpty());

        // Each Remove click takes out one occurrence of each Maze game found. The first click
        // finds 3 and leaves pacman and pengo. The second finds 2 and empties the list. The third
        // finds 0.
        click("ButtonRemoveCat");
        QCOMPARE(lastMessage(), QString::fromUtf8("Maze Enlevée ->Total:3 Trouvé:3"));
        QCOMPARE(settings().gameList,
                 (QStringList{QStringLiteral("pacman.zip"), QStringLiteral("pengo.zip")}));
        click("ButtonRemoveCat");
        QCOMPARE(lastMessage(), QString::fromUtf8("Maze Enlevée ->Total:3 Trouvé:2"));
        QVERIFY(settings().gameList.isEmpty());
        click("ButtonRemoveCat");
        QCOMPARE(lastMessage(), QString::fromUtf8("Maze Enlevée ->Total:3 Trouvé:0"));

        // Saved with the configuration, an empty list names no file.
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        // Saving with the configuration writes the empty game list as the "<NO FILE>" placeholder.
        click("btSave");
        QCOMPARE(readLines(QStringLiteral("LISTS/mame.txt")), QStringList{QStringLiteral("<NO FILE>")});
    }

    // A game whose name holds a NUL never goes into the game list: the tab says
    // which line of the category file was left out.
    void categoryGameWithAControlCharacter()
    {
        writeLines(QStringLiteral("LISTS/mame.txt"), {});
        // QByteArrayLiteral keeps the embedded NUL, so the category file really holds a name with
        // a 0 byte in it.
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("METADATA/Genre.ini")),
                                        QByteArrayLiteral("[Maze]\r\ndef\0ender\r\npacman\r\n")));
        start();
        MessageBox::clearShownTexts();
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        // Entering the tab reports that line once, with the NUL escaped as \x00 inside quotes.
        QCOMPARE(MessageBox::shownTexts().filter(QStringLiteral("\"def\\x00ender\"")).size(), 1);
        control<QComboBox>("ComboBoxSortType")->setCurrentText(QStringLiteral("Maze"));
        click("ButtonAutoSort");
        // Only pacman is added: the line with the NUL was left out when the file was read.
        QCOMPARE(settings().gameList, QStringList{QStringLiteral("pacman.zip")});
    }

    void aRomFolderWithoutRoms()
    {
        start();
        QVERIFY(QDir().mkpath(path(QStringLiteral("EMPTY"))));
        // The ROM folder is changed after start, and noteChanged tells the session, so the tab
        // reads the empty folder when entered.
        settings().setText(ConfigKey::ROMDIR, QStringLiteral("EMPTY"));
        m_window->session().noteChanged(ConfigKey::ROMDIR);
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QCOMPARE(lastMessage(), QStringLiteral("Pas de roms trouvé dans le repetoire ROMS!"));
        QVERIFY(rows(control<QListView>("ListBoxRomNonSel")).isEmpty());
        // Without any ROMs, the game list view still shows every entry held in the settings.
        QCOMPARE(rows(control<QListView>("ListBoxGameList")).size(), settings().gameList.size());
    }

    void automaticNamesAndPurge()
    {
        start();
        control<QCheckBox>("CheckBox1")->click();
        auto *gameList = control<QLineEdit>("EditGAMELIST");
        // Automatic names are built from the configuration's name, mame.cfg, by appending a suffix
        // for each list.
        control<QCheckBox>("CheckBoxAutoName")->click();
        QCOMPARE(gameList->text(), QStringLiteral("mame.cfg.gamelist.txt"));
        QCOMPARE(control<QLineEdit>("EditEXCLUDELIST")->text(), QStringLiteral("mame.cfg.Excludelist.txt"));
        // While automatic, the name field is read-only and yellow, and both browse buttons are
        // disabled.
        QVERIFY(gameList->isReadOnly());
        QCOMPARE(gameList->palette().color(QPalette::Base), QColor(Qt::yellow));
        QVERIFY(!control<QPushButton>("ButtonGAMELIST")->isEnabled());
        QVERIFY(!control<QPushButton>("ButtonEXCLUDELIST")->isEnabled());
        // The advanced list takes the multiemulist suffix instead.
        control<QCheckBox>("CheckBoxUseAdvancedList")->click();
        QCOMPARE(gameList->text(), QStringLiteral("mame.cfg.multiemulist.txt"));
        // Switching automatic names off keeps the last name but makes the field editable again.
        control<QCheckBox>("CheckBoxAutoName")->click();
        QVERIFY(!gameList->isReadOnly());
        QVERIFY(control<QPushButton>("ButtonGAMELIST")->isEnabled());
        QCOMPARE(gameList->text(), QStringLiteral("mame.cfg.multiemulist.txt"));

        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("mame.cfg.dynagamelst")), "x"));
        // Written in upper case. Its removal shows that the purge matches these names without
        // case.
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("MAME.CFG.DYNAEXTLST")), "x"));
        click("btPurgeGameList");
        QVERIFY(!QFile::exists(path(QStringLiteral("mame.cfg.dynagamelst"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("MAME.CFG.DYNAEXTLST"))));
        QCOMPARE(lastMessage(), QStringLiteral("Fait. Zorbit regenera les listes au prochain lancement."));
        // The second purge has nothing left to delete and is checked only by the number of
        // messages shown.
        click("btPurgeGameList");
        QCOMPARE(MessageBox::shownTexts().size(), 2);
    }

    void metadataTab()
    {
        // The second line has spaces around its code. The code is read trimmed, and the row itself
        // keeps the spaces.
        writeLines(
            QStringLiteral("METADATA/FullList.txt"),
            {QStringLiteral("mm\"M\""), QStringLiteral("  xyz  \"Xylo Zone 2\""), QStringLiteral("aa\"A\"")});
        start();
        control<QCheckBox>("CheckBox2")->click();
        showTab("TabSheet4");
        auto *list = control<QListView>("ListBoxMd");
        auto *save = control<QPushButton>("btSaveMeta");
        // Rows are sorted by the whole line, so the line starting with spaces comes first.
        QCOMPARE(rows(list), (QStringList{QStringLiteral("  xyz  \"Xylo Zone 2\""), QStringLiteral("aa\"A\""),
                                          QStringLiteral("mm\"M\"")}));
        // Nothing has changed yet, so saving is disabled. The import button is hidden on this
        // cabinet.
        QVERIFY(!save->isEnabled());
        QVERIFY(control<QPushButton>("ButtonMdImport")->isHidden());

        setCurrent(list, 0);
        // Making a row current splits it into code and translation, trimming the code and removing
        // the quotes.
        QCOMPARE(control<QLineEdit>("EditMdCode")->text(), QStringLiteral("xyz"));
        QCOMPARE(control<QLineEdit>("EditMdTranslation")->text(), QStringLiteral("Xylo Zone 2"));

        control<QLineEdit>("EditMdCode")->setText(QStringLiteral("zz"));
        control<QLineEdit>("EditMdTranslation")->setText(QStringLiteral("Zed"));
        click("ButtonMdAdd");
        // Add appends at the end without sorting and makes the new row current, here row 3.
        QCOMPARE(rows(list).last(), QStringLiteral("zz\"Zed\""));
        QCOMPARE(list->currentIndex().row(), 3);
        QVERIFY(save->isEnabled());

        // Replaced in its place.
        setCurrent(list, 1);
        control<QLineEdit>("EditMdTranslation")->setText(QStringLiteral("Alpha"));
        click("ButtonMdModifier");
        // Modifier rewrites the current row in place. Only the translation was edited, so the code
        // stays aa.
        QCOMPARE(rows(list).at(1), QStringLiteral("aa\"Alpha\""));

        // A code with a quote would not read back: refused, nothing changes.
        control<QLineEdit>("EditMdCode")->setText(QStringLiteral("a\"b"));
        click("ButtonMdAdd");
        // The refusal message names the code that holds the quote.
        QVERIFY(lastMessage().contains(QLatin1String("a\"b")));
        QCOMPARE(rows(list).size(), 4);

        setCurrent(list, 0);
        click("ButtonMdDel");
        QCOMPARE(rows(list).size(), 3);

        click("btSaveMeta");
        QVERIFY(!save->isEnabled());
        // Save writes the rows in view order and disables the button again.
        QCOMPARE(readLines(QStringLiteral("METADATA/FullList.txt")),
                 (QStringList{QStringLiteral("aa\"Alpha\""), QStringLiteral("mm\"M\""),
                              QStringLiteral("zz\"Zed\"")}));
        // "Sauvegarder" also writes the game list, as the main save does.
        QCOMPARE(readLines(QStringLiteral("LISTS/mame.txt")), settings().gameList);

        // An emptied list is saved as "Metadata", which then shows.
        for (int i = 0; i < 3; ++i) {
            setCurrent(list, 0);
            click("ButtonMdDel");
        }
        // Saving an emptied list writes the single "Metadata" marker, and reading it back shows
        // that marker as the only row.
        click("btSaveMeta");
        QCOMPARE(readLines(QStringLiteral("METADATA/FullList.txt")), QStringList{QStringLiteral("Metadata")});
        QCOMPARE(rows(list), QStringList{QStringLiteral("Metadata")});
    }

    void metadataRowsAreDrawnByTheTab()
    {
        writeLines(QStringLiteral("METADATA/FullList.txt"),
                   {QStringLiteral("averyveryverylongcodename\"Title\""), QStringLiteral("b\"Bee\""),
                    QStringLiteral("c\"Sea\"")});
        start();
        control<QCheckBox>("CheckBox2")->click();
        showTab("TabSheet4");
        // The window must be exposed before grab() draws real pixels.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *list = control<QListView>("ListBoxMd");
        setCurrent(list, 2);
        const QImage image = list->viewport()->grab().toImage();
        // Samples a pixel near the right edge of a row and below its top, away from any text, so
        // it shows the row's background.
        auto background = [&](int row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            return image.pixelColor(rect.right() - 2, rect.top() + 1);
        };
        // Rows 0 and 1 show two alternating background colours. Row 2, the current row, is blue.
        QCOMPARE(background(0), QColor(208, 208, 160));
        QCOMPARE(background(1), QColor(255, 255, 208));
        QCOMPARE(background(2), QColor(0, 0, 255));
        // The long code is cut at 100 pixels: past the short title the row is empty.
        const QRect first = list->visualRect(list->model()->index(0, 0));
        int textPixels = 0;
        for (int y = first.top(); y <= first.bottom(); ++y) {
            // Columns from codeWidth+60 to codeWidth+90 on the first row. The short title ends
            // before them, and any code text drawn past its column would land there.
            for (int x = MetadataDelegate::codeWidth + 60; x < MetadataDelegate::codeWidth + 90; ++x)
                textPixels += image.pixelColor(x, y) != QColor(208, 208, 160) ? 1 : 0;
        }
        QCOMPARE(textPixels, 0);
    }

    void multiEmulatorTab()
    {
        // writeLines with no lines creates empty files, which are enough to count as ROMs.
        writeLines(QStringLiteral("EMU2/abc.zip"), {});
        writeLines(QStringLiteral("EMU2/xyz.zip"), {});
        // The title for abc, with spaces between the code and the quote.
        writeLines(QStringLiteral("META2/FullList.txt"), {QStringLiteral("abc   \"Alpha Duel\"")});
        // The second configuration names its ROM and metadata folders relative to the cabinet.
        writeLines(QStringLiteral("emu2.cfg"),
                   {QStringLiteral("ROMDIR=EMU2"), QStringLiteral("METADATADIR=META2")});
        start();
        control<QCheckBox>("CheckBox1")->click();
        control<QCheckBox>("CheckBoxUseAdvancedList")->click();
        showTab("TabSheet31");
        auto *available = control<QListView>("ListBoxGameDispo");
        auto *list = control<QListView>("ListBoxEnhancedList");
        // Until an origin configuration is chosen, the available list and the button that adds all
        // are hidden.
        QVERIFY(available->isHidden());
        QVERIFY(control<QPushButton>("BitBtn3")->isHidden());

        const QString origin = QDir::toNativeSeparators(path(QStringLiteral("emu2.cfg")));
        FileDialog::setNextPath(path(QStringLiteral("emu2.cfg")));
        // Choosing emu2.cfg lists the ROMs in its ROM folder and shows its native path.
        click("BtConfigOrigin");
        QCOMPARE(control<QLineEdit>("EditConfigOrigine")->text(), origin);
        QVERIFY(!available->isHidden());
        QCOMPARE(rows(available), (QStringList{QStringLiteral("abc.zip"), QStringLiteral("xyz.zip")}));

        select(available, {0});
        // Two clicks with abc selected still leave one line. The line is the title, [:], the
        // origin configuration, [/]futureuse[;] and the ROM.
        click("BitBtn1");
        click("BitBtn1");
        QCOMPARE(settings().multiEmuList, QStringList{QStringLiteral("Alpha Duel[:]") + origin +
                                                      QStringLiteral("[/]futureuse[;]abc.zip")});
        // A row shows the title only.
        QCOMPARE(drawnText(list, 0), QStringLiteral("Alpha Duel"));

        // With smart text on, BitBtn3 adds every available ROM with "(set B)" after the title. xyz
        // has no title, so its name without the extension is used, giving 3 lines.
        control<QCheckBox>("CheckBoxAddSmartText")->click();
        control<QLineEdit>("EditSmartTextToAdd")->setText(QStringLiteral("set B"));
        click("BitBtn3");
        QCOMPARE(settings().multiEmuList.size(), 3);
        QCOMPARE(drawnText(list, 2), QStringLiteral("xyz(set B)"));
        // Sorted by the whole line: "(" comes before "[".
        control<QCheckBox>("CheckBoxSortMultiGameList")->click();
        QCOMPARE(drawnText(list, 0), QStringLiteral("Alpha Duel(set B)"));
        QCOMPARE(drawnText(list, 1), QStringLiteral("Alpha Duel"));

        // The details dialog changes the title only.
        auto *details = control<QDialog>("TGAMEDetailsDlg");
        // Row 2 is xyz after the sort. The dialog shows its ROM and its origin, and the origin
        // cannot be edited.
        setCurrent(list, 2);
        click("btModifyExtendlist");
        QVERIFY(details->isVisible());
        QCOMPARE(control<QLineEdit>("EditEnhROM", details)->text(), QStringLiteral("xyz.zip"));
        QCOMPARE(control<QLineEdit>("EditEnhConfig", details)->text(), origin);
        QVERIFY(control<QLineEdit>("EditEnhConfig", details)->isReadOnly());
        control<QLineEdit>("EditEnhDescrption", details)->setText(QStringLiteral("  New Name  "));
        // The title is trimmed before it goes back into the line.
        click("btGAmeOk", details);
        QVERIFY(!details->isVisible());
        QCOMPARE(settings().multiEmuList.at(2),
                 QStringLiteral("New Name[:]") + origin + QStringLiteral("[/]futureuse[;]xyz.zip"));
        setCurrent(list, 2);
        click("btModifyExtendlist");
        control<QLineEdit>("EditEnhDescrption", details)->setText(QStringLiteral("Other"));
        // Cancel leaves the line as it was.
        click("BtGameCancel", details);
        QVERIFY(settings().multiEmuList.at(2).startsWith(QLatin1String("New Name[:]")));
        // A title holding a separator would end a field early: refused, the dialog
        // comes back with what was typed and the line stays.
        const QString before = settings().multiEmuList.at(2);
        setCurrent(list, 2);
        click("btModifyExtendlist");
        control<QLineEdit>("EditEnhDescrption", details)->setText(QStringLiteral("Bad[/]Name"));
        click("btGAmeOk", details);
        // The message quotes the separator that was found. The dialog comes back with the text
        // that was typed.
        QVERIFY(lastMessage().contains(QLatin1String("\"[/]\"")));
        QVERIFY(details->isVisible());
        QCOMPARE(control<QLineEdit>("EditEnhDescrption", details)->text(), QStringLiteral("Bad[/]Name"));
        click("BtGameCancel", details);
        QCOMPARE(settings().multiEmuList.at(2), before);

        // Saved as the game list and read back with the configuration.
        const QStringList saved = settings().multiEmuList;
        FileDialog::setNextPath(path(QStringLiteral("mixed.cfg")));
        // The test expects the multi-emulator list to be written to LISTS/mame.txt when saving as
        // mixed.cfg.
        click("btSave");
        QCOMPARE(readLines(QStringLiteral("LISTS/mame.txt")), saved);
        select(list, {0, 1});
        // BitBtn2 removes the selected rows, 2 of the 3 lines. BitBtn4 removes everything.
        click("BitBtn2");
        QCOMPARE(settings().multiEmuList.size(), 1);
        click("BitBtn4");
        QVERIFY(settings().multiEmuList.isEmpty());
        FileDialog::setNextPath(path(QStringLiteral("mixed.cfg")));
        MessageBox::setNextAnswer(MessageBox::Discard); // the list emptied since the save
        // Reading mixed.cfg back, with Discard for the unsaved change, restores the saved lines.
        click("ButtonConfigSecondaire");
        QCOMPARE(settings().multiEmuList, saved);
    }

    void multiEmulatorLineWithItsMarksOutOfOrder()
    {
        // All three marks are present, but not in the order [:], [/], [;].
        const QString odd = QStringLiteral("Title3[;]rom3.zip[:]cfg3[/]x");
        writeLines(QStringLiteral("LISTS/mixed.txt"), {odd});
        start();
        FileDialog::setNextPath(path(QStringLiteral("mixed.cfg")));
        // The test expects loading mixed.cfg to read this line from LISTS/mixed.txt.
        click("ButtonConfigSecondaire");
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet31");
        auto *details = control<QDialog>("TGAMEDetailsDlg");
        auto *title = control<QLineEdit>("EditEnhDescrption", details);
        setCurrent(control<QListView>("ListBoxEnhancedList"), 0);
        click("btModifyExtendlist");
        // Shown as it is, read-only, with the reason.
        QCOMPARE(
            MessageBox::shownTexts(),
            QStringList{QStringLiteral("La ligne \"") + odd +
                        QStringLiteral("\" n'a pas les marques [:], [/] et [;] dans cet ordre : elle est "
                                       "montrée telle quelle et ne peut pas être modifiée ici, pour "
                                       "qu'aucun de ses champs ne soit perdu.")});
        QVERIFY(details->isVisible());
        QCOMPARE(title->text(), odd);
        QVERIFY(title->isReadOnly());
        // The ROM field stays empty, because no field was taken out of the line.
        QVERIFY(control<QLineEdit>("EditEnhROM", details)->text().isEmpty());
        // OK leaves it, and the line stays whole.
        title->setText(QStringLiteral("New"));
        click("btGAmeOk", details);
        QVERIFY(!details->isVisible());
        // OK on a read-only line closes the dialog and leaves the line whole.
        QCOMPARE(settings().multiEmuList, QStringList{odd});

        // A line in order is editable again.
        settings().multiEmuList.append(QStringLiteral("A[:]b.cfg[/]futureuse[;]a.zip"));
        // Ticking and then unticking the sort box rebuilds the view, which then shows the appended
        // line in row 0.
        control<QCheckBox>("CheckBoxSortMultiGameList")->click();
        control<QCheckBox>("CheckBoxSortMultiGameList")->click();
        setCurrent(control<QListView>("ListBoxEnhancedList"), 0);
        click("btModifyExtendlist");
        // A line with its marks in order is editable again, and OK rewrites only its title.
        QVERIFY(!title->isReadOnly());
        title->setText(QStringLiteral("B"));
        click("btGAmeOk", details);
        QVERIFY(settings().multiEmuList.contains(QStringLiteral("B[:]b.cfg[/]futureuse[;]a.zip")));
    }

    void pluginsTab()
    {
        writeLines(QStringLiteral("PLUGINS/Extra.ZORPLUG"), {});
        // A name holding a backslash, as this machine allows it (the tools would take
        // the backslash for a separator).
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("PLUGINS/..\\evil.zorplug")), {}));
        start();
        auto *available = control<QListWidget>("FileListBoxPlug");
        auto *active = control<QListWidget>("ListBoxPlugactif");
        // The available list holds 4 plug-ins: the demo's own plus the two written here.
        // Lights.zorplug is already active.
        QCOMPARE(available->count(), 4);
        QCOMPARE(active->count(), 1);

        available->setCurrentRow(1);
        QCOMPARE(available->currentItem()->text(), QStringLiteral("Extra.ZORPLUG"));
        click("btTransfertPlug");
        // Two transfers of Extra.ZORPLUG add it only once.
        click("btTransfertPlug");
        QCOMPARE(settings().activePlugins,
                 (QStringList{QStringLiteral("Lights.zorplug"), QStringLiteral("Extra.ZORPLUG")}));
        // A name that could leave the plug-in folder is refused.
        available->setCurrentRow(0);
        click("btTransfertPlug");
        // Row 0 is the backslash name. It is refused, and the message names it.
        QCOMPARE(settings().activePlugins.size(), 2);
        QVERIFY(lastMessage().contains(QLatin1String("..\\evil.zorplug")));

        QVERIFY(control<QPushButton>("btPlugCfg")->isHidden());
        active->setCurrentRow(1);
        // The configure button is only shown while an active plug-in is current.
        QVERIFY(!control<QPushButton>("btPlugCfg")->isHidden());
        click("btPlugCfg");
        // Extra.ZORPLUG has no parameter file, so a message is shown instead of the dialog.
        QCOMPARE(lastMessage(), QStringLiteral("No config file for this Plugin"));
        active->setCurrentRow(1);
        click("btRemovePlug");
        QCOMPARE(settings().activePlugins, QStringList{QStringLiteral("Lights.zorplug")});

        // Saved beside the plug-ins with the configuration.
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        click("btSave");
        // The active list is written beside the plug-ins, named after the configuration.
        QCOMPARE(readLines(QStringLiteral("PLUGINS/mame.cfg.plugin.load")),
                 QStringList{QStringLiteral("Lights.zorplug")});

        // The folder already set keeps the active list, however the setting writes
        // it (relative, as read from mame.cfg, or in another case); another folder
        // empties it.
        QCOMPARE(control<QLineEdit>("EditPLUGINDIR")->text(), QStringLiteral("PLUGINS"));
        FileDialog::setNextPath(path(QStringLiteral("PLUGINS")));
        click("btFolderPlugin");
        // Picking the same folder keeps the active list, whether the folder is given in another
        // case or with a trailing slash.
        QCOMPARE(settings().activePlugins, QStringList{QStringLiteral("Lights.zorplug")});
        control<QLineEdit>("EditPLUGINDIR")->setText(QStringLiteral("plugins"));
        FileDialog::setNextPath(path(QStringLiteral("PLUGINS/")));
        click("btFolderPlugin");
        QCOMPARE(settings().activePlugins, QStringList{QStringLiteral("Lights.zorplug")});
        QVERIFY(QDir().mkpath(path(QStringLiteral("PLUGINS2"))));
        FileDialog::setNextPath(path(QStringLiteral("PLUGINS2")));
        click("btFolderPlugin");
        // A different folder empties the active list.
        QVERIFY(settings().activePlugins.isEmpty());
        click("btFolderPlugin"); // cancelled
        // With no next path set, the chooser is cancelled, and the field keeps the last folder
        // picked.
        QCOMPARE(control<QLineEdit>("EditPLUGINDIR")->text(),
                 QDir::toNativeSeparators(path(QStringLiteral("PLUGINS2"))));
    }

    void pluginParameters()
    {
        // Five lines: three values with their own editing buttons, a line without '=', and a plain
        // value.
        writeLines(QStringLiteral("PLUGINS/Lights.plugcfg"),
                   {QStringLiteral("PAUSEKEYCODE=80"), QStringLiteral("ATTRACTDIR=LEDWIZ"),
                    QStringLiteral("STARTSOUNDFILEwav=SOUNDS\\start.wav"), QStringLiteral("A line of notes"),
                    QStringLiteral("XY=1")});
        start();
        control<QListWidget>("ListBoxPlugactif")->setCurrentRow(0);
        click("btPlugCfg");
        auto *dialog = control<QDialog>("PluginConfigDialog");
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Plugin's config"));
        auto *table = control<QTableWidget>("PlugCfgList", dialog);
        QCOMPARE(table->rowCount(), 5);
        // A line without '=' shows in the first column, and its value cell cannot be edited.
        QCOMPARE(table->item(3, 0)->text(), QStringLiteral("A line of notes"));
        QVERIFY(!(table->item(3, 1)->flags() & Qt::ItemIsEditable));
        // Keys cannot be edited, and values can.
        QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(table->item(0, 1)->flags() & Qt::ItemIsEditable);

        // Lists which of the three editing buttons are visible for the current row.
        auto shownButtons = [&] {
            QStringList shown;
            for (const char *name : {"btChangeKeyCode", "btChangeDirectory", "btSelectFile"}) {
                if (!control<QPushButton>(name, dialog)->isHidden())
                    shown.append(QLatin1String(name));
            }
            return shown;
        };
        QVERIFY(shownButtons().isEmpty());
        // The plain value XY, like having no current cell, shows no button.
        table->setCurrentCell(4, 1);
        QVERIFY(shownButtons().isEmpty());
        table->setCurrentCell(1, 1);
        // The test expects these buttons: row 1 gets the directory button, row 2 the file button,
        // row 0 the key button.
        QCOMPARE(shownButtons(), QStringList{QStringLiteral("btChangeDirectory")});
        FileDialog::setNextPath(path(QStringLiteral("SNAP")));
        click("btChangeDirectory", dialog);
        QCOMPARE(table->item(1, 1)->text(), QDir::toNativeSeparators(path(QStringLiteral("SNAP"))));
        // A cancelled directory chooser keeps the value already there.
        click("btChangeDirectory", dialog); // cancelled
        QCOMPARE(table->item(1, 1)->text(), QDir::toNativeSeparators(path(QStringLiteral("SNAP"))));

        table->setCurrentCell(2, 1);
        QCOMPARE(shownButtons(), QStringList{QStringLiteral("btSelectFile")});
        FileDialog::setNextPath(path(QStringLiteral("sound.wav")));
        click("btSelectFile", dialog);
        QCOMPARE(table->item(2, 1)->text(), QDir::toNativeSeparators(path(QStringLiteral("sound.wav"))));

        // Capturing a key code: everything waits for the next key.
        table->setCurrentCell(0, 1);
        QCOMPARE(shownButtons(), QStringList{QStringLiteral("btChangeKeyCode")});
        click("btChangeKeyCode", dialog);
        QVERIFY(!control<QLabel>("LabelPressKey", dialog)->isHidden());
        // During capture, the table and every button that could leave or save are disabled.
        for (const char *name : {"btSavePlugParam", "btplugparamclose", "btChangeKeyCode"})
            QVERIFY2(!control<QWidget>(name, dialog)->isEnabled(), name);
        QVERIFY(!table->isEnabled());
        // VolumeUp gives no key code, so the capture keeps waiting and the prompt stays.
        QTest::keyClick(dialog, Qt::Key_VolumeUp);
        QVERIFY(control<QLabel>("LabelPressKey", dialog)->isVisible());
        // Escape is a key like the others while capturing: the dialog stays.
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Escape is recorded as 27, Tab as 9 and F1 as 112.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("27"));
        QVERIFY(dialog->isVisible());
        QVERIFY(table->isEnabled());
        QVERIFY(control<QLabel>("LabelPressKey", dialog)->isHidden());
        // Tab too, wherever in the dialog it is pressed.
        click("btChangeKeyCode", dialog);
        QTest::keyClick(control<QLabel>("LabelPressKey", dialog), Qt::Key_Tab);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("9"));
        click("btChangeKeyCode", dialog);
        QTest::keyClick(dialog, Qt::Key_F1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("112"));
        // Outside a capture keys change nothing.
        QTest::keyClick(dialog, Qt::Key_A);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("112"));

        table->item(4, 1)->setText(QStringLiteral("typed"));
        click("btSavePlugParam", dialog);
        QVERIFY(!dialog->isVisible());
        // Lines are written back in their order. Edited values replace the old ones, and the line
        // without '=' is kept as it was.
        QCOMPARE(readLines(QStringLiteral("PLUGINS/Lights.plugcfg")),
                 (QStringList{QStringLiteral("PAUSEKEYCODE=112"),
                              QStringLiteral("ATTRACTDIR=") +
                                  QDir::toNativeSeparators(path(QStringLiteral("SNAP"))),
                              QStringLiteral("STARTSOUNDFILEwav=") +
                                  QDir::toNativeSeparators(path(QStringLiteral("sound.wav"))),
                              QStringLiteral("A line of notes"), QStringLiteral("XY=typed")}));

        // A file that cannot be written: said, and the dialog stays with what was typed.
        click("btPlugCfg");
        table->item(4, 1)->setText(QStringLiteral("kept"));
        const QByteArray saved = TestSupport::readBytes(path(QStringLiteral("PLUGINS/Lights.plugcfg")));
        // A folder with the file's name makes the write fail.
        QVERIFY(QFile::remove(path(QStringLiteral("PLUGINS/Lights.plugcfg"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("PLUGINS/Lights.plugcfg"))));
        MessageBox::clearShownTexts();
        click("btSavePlugParam", dialog);
        // One message. The dialog stays open, and the typed value is still in the table.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(table->item(4, 1)->text(), QStringLiteral("kept"));
        click("btplugparamclose", dialog);
        // The folder is removed and the saved bytes are written back, so the next steps start from
        // the saved file.
        QVERIFY(QDir(path(QStringLiteral("PLUGINS/Lights.plugcfg"))).removeRecursively());
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("PLUGINS/Lights.plugcfg")), saved));

        // "Close" writes nothing.
        const QByteArray before = TestSupport::readBytes(path(QStringLiteral("PLUGINS/Lights.plugcfg")));
        click("btPlugCfg");
        table->item(4, 1)->setText(QStringLiteral("dropped"));
        click("btplugparamclose", dialog);
        QCOMPARE(TestSupport::readBytes(path(QStringLiteral("PLUGINS/Lights.plugcfg"))), before);

        // An active plug-in read from its list that names another folder is never opened.
        writeLines(QStringLiteral("Lights.plugcfg"), {QStringLiteral("SECRET=1")});
        writeLines(QStringLiteral("PLUGINS/mame.cfg.plugin.load"), {QStringLiteral("../Lights.zorplug")});
        FileDialog::setNextPath(path(QStringLiteral("mame.cfg")));
        // Loading mame.cfg again reads the active list that holds the relative name.
        click("ButtonConfigSecondaire");
        control<QListWidget>("ListBoxPlugactif")->setCurrentRow(0);
        QCOMPARE(control<QListWidget>("ListBoxPlugactif")->currentItem()->text(),
                 QStringLiteral("../Lights.zorplug"));
        click("btPlugCfg");
        // The plug-in is refused with a message naming it, and no dialog opens.
        QVERIFY(lastMessage().contains(QLatin1String("../Lights.zorplug")));
        QVERIFY(!dialog->isVisible());
    }

    void creditsManager()
    {
        // Without a default file, games without a file of their own show the built-in values.
        QFile::remove(path(QStringLiteral("CREDITS/Default.$$$")));
        writeLines(QStringLiteral("CREDITS/galaga.$$$"), {QStringLiteral("CLICKDELAY=3000")});
        // dkong has a value that is not a number, which is used below.
        writeLines(QStringLiteral("CREDITS/dkong.$$$"),
                   {QStringLiteral("CLICKDELAY=4000"), QStringLiteral("INACTIVITYTIME=soon")});
        start();
        // The dialog is a child of the window from the start and is only shown by ButtonCreditMng.
        auto *dialog = control<QDialog>("TCreditManagerDlg");
        auto *games = control<QListView>("FileListBox1", dialog);
        auto gameRow = [&](const QString &game) { return int(rows(games).indexOf(game)); };
        // Shows the start delay, click delay and inactivity in seconds, the two-credits box as 0
        // or 1, and both coin counters.
        auto shown = [&] {
            return QList<int>{control<QSlider>("TrackBarStartDelay", dialog)->value(),
                              control<QSlider>("TrackBarCreditDelay", dialog)->value(),
                              control<QSlider>("TrackBarInactivity", dialog)->value(),
                              int(control<QCheckBox>("CheckBox2credits", dialog)->isChecked()),
                              control<QSpinBox>("SpinEditCoiner1", dialog)->value(),
                              control<QSpinBox>("SpinEditCoiner2", dialog)->value()};
        };

        // A credits folder that is not there, or none: the main window says so.
        for (const QString &folder : {QStringLiteral("NOCREDITS"), QString()}) {
            settings().setText(ConfigKey::CREDITSDIR, folder);
            click("ButtonCreditMng");
            QVERIFY(!dialog->isVisible());
            QCOMPARE(lastMessage(), QString::fromUtf8("Le repertoire CREDITS specifié est invalide"));
        }

        settings().setText(ConfigKey::CREDITSDIR, QStringLiteral("CREDITS"));
        click("ButtonCreditMng");
        QVERIFY(dialog->isVisible());
        QCOMPARE(rows(games).size(), 30);
        // Until a game is picked, it cannot be made the default.
        QVERIFY(!control<QPushButton>("ButtonAsDefault", dialog)->isEnabled());

        // No file and no default file: the built-in settings.
        setCurrent(games, gameRow(QStringLiteral("qbert.zip")));
        // The built-in values are 10 s, 1 s, 60 s, no two-credits, and coin counters 1 and 1. The
        // inactivity label shows 60s.
        QCOMPARE(shown(), (QList<int>{10, 1, 60, 0, 1, 1}));
        QCOMPARE(control<QLabel>("Label8", dialog)->text(), QStringLiteral("60s"));
        QVERIFY(control<QPushButton>("ButtonAsDefault", dialog)->isEnabled());

        // Leaving with auto-save writes without asking.
        control<QCheckBox>("CheckBoxAutoSave", dialog)->setChecked(true);
        // Leaving qbert with auto-save writes its file at once, with seconds turned into
        // milliseconds: 10 becomes 10000 and 60 becomes 60000.
        setCurrent(games, gameRow(QStringLiteral("sf2.zip")));
        QCOMPARE(
            readLines(QStringLiteral("CREDITS/qbert.$$$")),
            (QStringList{QStringLiteral("DELAYBEFOREINSERT=10000"), QStringLiteral("CLICKDELAY=1000"),
                         QStringLiteral("INACTIVITYTIME=60000"), QStringLiteral("START2CREDITS=0"),
                         QStringLiteral("CREDITCOINCOUNTER1=1"), QStringLiteral("CREDITCOINCOUNTER2=1")}));
        // sf2's values come from its file in the copied cabinet.
        QCOMPARE(shown(), (QList<int>{20, 0, 120, 1, 1, 2}));
        QCOMPARE(control<QLabel>("Label6", dialog)->text(), QStringLiteral("20s"));

        // A partial file keeps what the game before showed.
        setCurrent(games, gameRow(QStringLiteral("galaga.zip")));
        // galaga's file only sets the click delay, 3000 ms, so the other values stay as sf2 showed
        // them.
        QCOMPARE(shown(), (QList<int>{20, 3, 120, 1, 1, 2}));

        // Otherwise leaving asks, naming the game left; Cancel writes nothing.
        control<QCheckBox>("CheckBoxAutoSave", dialog)->setChecked(false);
        control<QSlider>("TrackBarStartDelay", dialog)->setValue(30);
        QCOMPARE(control<QLabel>("Label6", dialog)->text(), QStringLiteral("30s"));
        MessageBox::setNextAnswer(MessageBox::Cancel);
        setCurrent(games, gameRow(QStringLiteral("dkong.zip")));
        // The question names galaga. It comes second to last, because the last message is about
        // dkong's bad INACTIVITYTIME value.
        QCOMPARE(MessageBox::shownTexts().at(MessageBox::shownTexts().size() - 2),
                 QStringLiteral("Confirmation de la sauvegarde pour le jeu :galaga.zip"));
        QCOMPARE(readLines(QStringLiteral("CREDITS/galaga.$$$")),
                 QStringList{QStringLiteral("CLICKDELAY=3000")});
        // A value that is not a number: said, and what came before it is shown.
        QVERIFY(lastMessage().contains(QLatin1String("INACTIVITYTIME")));
        // The click delay read before the bad line, 4000 ms, is shown as 4.
        QCOMPARE(shown().at(1), 4);

        MessageBox::clearShownTexts();
        click("ButtonAsDefault", dialog);
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{QStringLiteral("Voulez en vous en faire les regles par defaut?")});
        // The default file is written as DEFAULT.$$$. Its second line holds dkong's 4000 ms click
        // delay.
        QCOMPARE(readLines(QStringLiteral("CREDITS/DEFAULT.$$$")).at(1), QStringLiteral("CLICKDELAY=4000"));

        // "Fermer" saves the game shown (after asking) and closes.
        click("ButtonCreditClose", dialog);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lastMessage(), QStringLiteral("Confirmation de la sauvegarde pour le jeu :dkong.zip"));
        // Close saves dkong after asking. Inactivity is still 120 s from before, so it is saved as
        // 120000.
        QCOMPARE(readLines(QStringLiteral("CREDITS/dkong.$$$")).at(2),
                 QStringLiteral("INACTIVITYTIME=120000"));

        // The default file is found in any case; the next opening starts with no game.
        click("ButtonCreditMng");
        // On reopening, no game is current, so the default button is disabled again.
        QVERIFY(!control<QPushButton>("ButtonAsDefault", dialog)->isEnabled());
        setCurrent(games, gameRow(QStringLiteral("tron.zip")));
        // tron has no file, so it takes the default file's click delay of 4.
        QCOMPARE(shown().at(1), 4);
        // reject() hides the dialog without saving.
        dialog->reject();
    }

    void creditsManagerWaitsForTheUsersPick()
    {
        start();
        click("ButtonCreditMng");
        auto *dialog = control<TCreditManagerDlg>("TCreditManagerDlg");
        auto *games = control<QListView>("FileListBox1", dialog);
        control<QCheckBox>("CheckBoxAutoSave", dialog)->setChecked(true);
        // The list getting the keyboard focus makes its first game current: no pick.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(games, &focus);
        QVERIFY(dialog->currentFile().isEmpty());
        QVERIFY(!control<QPushButton>("ButtonAsDefault", dialog)->isEnabled());

        setCurrent(games, 2);
        // The credit file is the ROM name with .zip replaced by .$$$, inside CREDITS.
        QCOMPARE(dialog->currentFile(), path(QStringLiteral("CREDITS/") + rows(games).at(2))
                                            .replace(QStringLiteral(".zip"), QStringLiteral(".$$$")));
        QVERIFY(control<QPushButton>("ButtonAsDefault", dialog)->isEnabled());
        // The row made current by the focus was never saved, even with auto-save on, and nothing
        // was asked.
        QVERIFY(!QFile::exists(path(QStringLiteral("CREDITS/1942.$$$"))));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        dialog->reject();
    }

    void aCreditFileThatCannotBeWrittenKeepsItsGame()
    {
        // A folder where the game's file should be: the save fails.
        QVERIFY(QDir().mkpath(path(QStringLiteral("CREDITS/qbert.$$$"))));
        start();
        click("ButtonCreditMng");
        auto *dialog = control<QDialog>("TCreditManagerDlg");
        auto *games = control<QListView>("FileListBox1", dialog);
        control<QCheckBox>("CheckBoxAutoSave", dialog)->setChecked(true);
        const int qbert = int(rows(games).indexOf(QStringLiteral("qbert.zip")));
        setCurrent(games, qbert);
        control<QSpinBox>("SpinEditCoiner1", dialog)->setValue(7);
        MessageBox::clearShownTexts();
        // Leaving qbert tries to save. The failure shows one message and moves the current row
        // back to qbert, with the value 7 kept.
        setCurrent(games, qbert + 1);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QCOMPARE(games->currentIndex().row(), qbert);
        QCOMPARE(control<QSpinBox>("SpinEditCoiner1", dialog)->value(), 7);
        // Close also fails to save, so the dialog stays open.
        click("ButtonCreditClose", dialog);
        QVERIFY(dialog->isVisible());
        dialog->reject();
    }

    void creditNamesStayInTheCreditsFolder()
    {
        // On Windows the backslash would put the credit file into a folder below.
        QVERIFY(TestSupport::writeBytes(path(QStringLiteral("ROMS/0sub\\game.zip")), {}));
        start();
        click("ButtonCreditMng");
        auto *dialog = control<QDialog>("TCreditManagerDlg");
        auto *games = control<QListView>("FileListBox1", dialog);
        setCurrent(games, 0);
        QCOMPARE(rows(games).first(), QStringLiteral("0sub\\game.zip"));
        // Picking that name shows a message naming it.
        QVERIFY(lastMessage().contains(QLatin1String("0sub\\game.zip")));
        control<QCheckBox>("CheckBoxAutoSave", dialog)->setChecked(true);
        setCurrent(games, 1);
        // Neither leaving it with auto-save nor closing writes a credit file for it, either under
        // a subfolder or with the backslash in its name.
        click("ButtonCreditClose", dialog);
        QVERIFY(!QFile::exists(path(QStringLiteral("CREDITS/0sub"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("CREDITS/0sub\\game.$$$"))));
    }

    void dialogsSpeakTheLanguageChosen()
    {
        // The English language file replaces the French one before the window starts.
        writeLines(QStringLiteral("ZORBITMANAGER.LANG"), {QStringLiteral("ZORBITMANAGER_ENGLISH.LANG")});
        start();
        // Labels in dialogs the window owns are translated as soon as it starts.
        QCOMPARE(control<QLabel>("LabelPressKey")->text(),
                 QStringLiteral("Press the key whose KEYCODE you want"));
        QCOMPARE(control<QPushButton>("ButtonCreditClose")->text(), QStringLiteral("Close"));
        QCOMPARE(control<QPushButton>("btGAmeOk")->text(), QStringLiteral("OK"));
        QCOMPARE(control<QLabel>("LabelGAMERom")->text(), QStringLiteral("ROM file :"));
        // Messages keep their %1 and %2 placeholders, which are filled in when the message is
        // shown.
        QCOMPARE(
            ManagerMessages::text(ManagerMessages::codeWithQuote),
            QStringLiteral("The code \"%1\" holds a double quote: in FullList.txt a code ends at its first "
                           "quote. Nothing was changed."));
        QCOMPARE(ManagerMessages::text(ManagerMessages::unsafePlugin),
                 QStringLiteral("The plug-in \"%1\" cannot be a file name: %2. It was not used."));
        QCOMPARE(
            ManagerMessages::text(ManagerMessages::unsafeCreditName),
            QStringLiteral("The game \"%1\" cannot have a credit file: %2. No file was read or written."));
    }
};

// QTEST_MAIN with a QApplication, because the tests build and show widgets.
QTEST_MAIN(TestManagerLists)
#include "tst_managerlists.moc"
