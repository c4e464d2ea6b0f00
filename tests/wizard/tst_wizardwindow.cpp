/*
 * Drives the wizard window through its named child widgets, as a user would. Before each test a
 * fresh cabinet is built from the fixture, together with a configuration pointer file, the two
 * language files and a language pointer choosing French. Every dialog is also set to answer by
 * itself, so no test blocks. A test queues a dialog's next answer before the click that opens it,
 * then checks the visible tabs, widget texts, the message boxes shown and the files written.
 * walkToTree takes a new window through steps 1 to 3; most tests start from there. cleanup
 * destroys the window after each test.
 */
#include "catalogs.h"
#include "common/messageslots.h"
#include "common/suitemessages.h"
#include "common/textfile.h"
#include "common/translationtable.h"
#include "common/ui/elidedpath.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/selectlanguage.h"
#include "common/ui/translate.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/ui/configselectdialog.h"
#include "wizard/ui/namedialog.h"
#include "wizard/ui/treepage.h"
#include "wizard/ui/wizardmain.h"
#include "wizard/ui/wizardpictures.h"
#include "wizardfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using TestSupport::readBytes;
using TestSupport::writeBytes;
using WizardFixture::crlf;
using WizardFixture::strings;

// The wizard window driven as a user drives it, step by step.
class TestWizardWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before every test function and cleanup after it.
    void init();
    void cleanup();
    void startUp();
    void sourceFields();
    void walkThroughAndFinish();
    void backButtons_data();
    void backButtons();
    void stepMessages();
    void categoryWithAControlCharacterIsLeftOut();
    void treeMenu();
    void gridButtons();
    void loadSavedRun();
    void failedLoadIsReported();
    void unsafeNameOnFinish();
    void finishIntoAnotherFolderAsks_data();
    void finishIntoAnotherFolderAsks();
    void characterOutsideTheCodePage();
    void closingWithAnUnsavedTree_data();
    void closingWithAnUnsavedTree();
    void closingAsksOnlyForUnsavedWork();
    void languageStep_data();
    void languageStep();
    void everyTableKeyHasItsTarget();
    void addedMessagesFollowTheLanguage_data();
    void addedMessagesFollowTheLanguage();

private:
    void makeWindow();
    // Looks a control up by object name in the window or in the given object. An unknown name
    // aborts the run with qFatal rather than handing the test a null pointer.
    template <typename T> T *control(const char *name, QObject *in = nullptr) const
    {
        T *found = (in ? in : m_window.get())->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Clicking a button or triggering an action runs its slots at once, so the next line already
    // sees the result.
    void click(const char *button) const { control<QPushButton>(button)->click(); }
    void trigger(const char *action) const { control<QAction>(action)->trigger(); }
    QString path(const QString &name) const { return m_temp->filePath(name); }
    QStringList entries(const char *list) const;
    // The tree view flattened in display order, with one tab per ancestor. A Maze.wiz under the
    // root gives "\tMaze.wiz", the same shape as the saved tree file.
    QStringList treeLines() const;
    // Picks the first exact match at any depth. A failing QVERIFY here returns from this helper
    // only, and the calling test goes on.
    void selectNode(const QString &text) const;
    // Steps 1 to 4 in mode 1 with Genre.ini, Maze and Shooter selected and base.cfg.
    void walkToTree();
    // Tab texts of the steps whose tabs are not hidden; the tests expect a single one, the step on
    // screen.
    QStringList visibleTabs() const;

    std::unique_ptr<QTemporaryDir> m_temp;
    // makeWindow replaces it, destroying any earlier window, and cleanup resets it.
    std::unique_ptr<WizardMain> m_window;
};

void TestWizardWindow::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    QVERIFY(WizardFixture::create(m_temp->path()));
    // The pointer file lets the finishing tests check whether it was rewritten or left as it was.
    QVERIFY(writeBytes(path(QStringLiteral("config.zorbit")), "ConfigName=mame.cfg\r\n"));
    // Both language files are copied from the demo folder given at build time, so the window reads
    // real language files.
    for (const char *name : {"TREEWRIGHT_FRANCAIS.LANG", "TREEWRIGHT_ENGLISH.LANG"})
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_DEMO_DIR "/") + QLatin1String(name),
                            path(QLatin1String(name))));
    // Most tests start as a cabinet whose language was chosen long ago: French.
    QVERIFY(writeBytes(path(QStringLiteral("TREEWRIGHT.LANG")), "TREEWRIGHT_FRANCAIS.LANG\r\n"));

    // Every dialog returns by itself. A test that needs a particular answer queues it just before
    // the click that opens the dialog.
    MessageBox::setAutoAnswer(true);
    // Cleared so that shownTexts lists only this test's messages.
    MessageBox::clearShownTexts();
    SelectLanguage::setAutoAnswer(true);
    FileDialog::setAutoAnswer(true);
    NameDialog::setAutoAnswer(true);
    ConfigSelectDialog::setAutoAnswer(true);
}

void TestWizardWindow::cleanup()
{
    // The window goes while its folder still exists; the next init then replaces the folder.
    m_window.reset();
}

void TestWizardWindow::makeWindow()
{
    // Id 1234 gives the default name MultiConf_1234 seen in the finishing and closing tests.
    m_window = std::make_unique<WizardMain>(m_temp->path(), QStringLiteral("1234"));
    m_window->FormShow();
}

QStringList TestWizardWindow::entries(const char *list) const
{
    QStringList texts;
    auto *widget = control<QListWidget>(list);
    for (int row = 0; row < widget->count(); ++row)
        texts.append(widget->item(row)->text());
    return texts;
}

QStringList TestWizardWindow::treeLines() const
{
    QStringList lines;
    // The iterator visits items depth first, in the order the view shows them.
    for (QTreeWidgetItemIterator it(control<QTreeWidget>("TreeView1")); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        lines.append(QString(depth, QLatin1Char('\t')) + (*it)->text(0));
    }
    return lines;
}

void TestWizardWindow::selectNode(const QString &text) const
{
    const QList<QTreeWidgetItem *> found =
        control<QTreeWidget>("TreeView1")->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    control<QTreeWidget>("TreeView1")->setCurrentItem(found.first());
}

QStringList TestWizardWindow::visibleTabs() const
{
    QStringList tabs;
    auto *steps = control<QTabWidget>("PageControl1");
    for (int i = 0; i < steps->count(); ++i) {
        if (steps->isTabVisible(i))
            tabs.append(steps->tabText(i));
    }
    return tabs;
}

void TestWizardWindow::walkToTree()
{
    makeWindow();
    // Index 1 is Genre.ini, the second supplied file.
    control<QComboBox>("ComboBoxCatFile")->setCurrentIndex(1);
    click("ButtonStep1Next");
    // Two clicks select Maze and then Shooter, as walkThroughAndFinish checks.
    click("ButtonAdd");
    click("ButtonAdd");
    // Button7 leaves step 2 for step 3.
    click("Button7");
    // Cleared first so that the typed keystrokes leave exactly base.cfg in the field.
    control<QLineEdit>("EditConfigFile")->setText(QString());
    QTest::keyClicks(control<QLineEdit>("EditConfigFile"), QStringLiteral("base.cfg"));
    click("ButtonStep3next");
    QCOMPARE(m_window->currentStep(), 4);
}

void TestWizardWindow::startUp()
{
    makeWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbit FE : Multi configuration Wizard"));
    // The French pointer written in init means no language question is asked.
    QCOMPARE(SelectLanguage::timesAsked(), 0);
    QCOMPARE(visibleTabs(), strings({"Step 1"}));
    auto *categoryFiles = control<QComboBox>("ComboBoxCatFile");
    QCOMPARE(categoryFiles->count(), 2);
    QCOMPARE(categoryFiles->itemText(0), QStringLiteral("Alpha.INI"));
    QCOMPARE(categoryFiles->currentIndex(), 0);
    // Radio 1, the supplied category files, is the default source.
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(control<QLabel>("Label15")->text(), QStringLiteral("Treewright 0.4(0.15) beta "));
    // A new window's tree holds only the root selector.
    QCOMPARE(treeLines(), strings({"Zorbit.sel"}));
    QVERIFY(!control<QLabel>("ImageBanner")->pixmap().isNull());
}

void TestWizardWindow::sourceFields()
{
    makeWindow();
    // isHidden reads the widget's own hidden flag, so the check works whether or not the window is
    // on screen.
    auto visible = [this](const char *name) { return !control<QWidget>(name)->isHidden(); };
    QVERIFY(visible("ComboBoxCatFile") && visible("Label7"));
    QVERIFY(!visible("EditCategoryFile") && !visible("ButtonOpenCat") && !visible("Label1"));

    // The external source swaps the combo box and its label for the file field, its browse button
    // and its label.
    control<QRadioButton>("RadioButton2")->click();
    QVERIFY(!visible("ComboBoxCatFile") && !visible("Label7"));
    QVERIFY(visible("EditCategoryFile") && visible("ButtonOpenCat") && visible("Label1"));
    FileDialog::setNextPath(path(QStringLiteral("METADATA/Genre.ini")));
    click("ButtonOpenCat");
    // The dialog is offered the folder of the supplied files.
    QCOMPARE(FileDialog::lastProposed(), path(QStringLiteral("METADATA")));
    QCOMPARE(control<QLineEdit>("EditCategoryFile")->text(), path(QStringLiteral("METADATA/Genre.ini")));
    click("ButtonOpenCat"); // cancelled: the field stays
    QCOMPARE(control<QLineEdit>("EditCategoryFile")->text(), path(QStringLiteral("METADATA/Genre.ini")));

    // A category file deep in the cabinet is cut in its middle; the window keeps its width.
    m_window->show();
    // Shown and exposed so that the field has a real width before its text is cut.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const int width = m_window->width();
    // Twenty repeats of "cabinet/" make a path far wider than the field.
    const QString deep = QStringLiteral("/srv/zorbitfe/") + QStringLiteral("cabinet/").repeated(20) +
                         QStringLiteral("Genre.ini");
    FileDialog::setNextPath(deep);
    click("ButtonOpenCat");
    auto *field = control<ElidedPathField>("EditCategoryFile");
    // The text and the tooltip keep the whole path; only shownText is shortened, and it keeps both
    // ends.
    QCOMPARE(field->text(), deep);
    QCOMPARE(field->toolTip(), deep);
    QVERIFY2(field->shownText().startsWith(QStringLiteral("/srv/zor")) &&
                 field->shownText().endsWith(QStringLiteral("Genre.ini")),
             qPrintable(field->shownText()));
    // Pending events are processed before the width is compared, so a late resize would be caught.
    QCoreApplication::processEvents();
    QCOMPARE(m_window->width(), width);

    // Existing configurations only: the fields stay as they were, step 2 is skipped.
    control<QRadioButton>("RadioButton3")->click();
    QVERIFY(visible("EditCategoryFile") && !visible("ComboBoxCatFile"));
    click("ButtonStep1Next");
    QCOMPARE(visibleTabs(), strings({"Step 3"}));
    // No message is shown, since nothing was read or checked on the way.
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestWizardWindow::walkThroughAndFinish()
{
    walkToTree();
    QCOMPARE(m_window->session().selected(), strings({"Maze", "Shooter"}));
    selectNode(QStringLiteral("Zorbit.sel"));
    // The dialog picks Shooter before Maze, yet the nodes come in the selected list's order.
    ConfigSelectDialog::setNextSelection(strings({"Shooter", "Maze"}));
    trigger("Addawizardgeneratedconfig1");
    QCOMPARE(treeLines(), strings({"Zorbit.sel", "\tMaze.wiz", "\tShooter.wiz"}));

    click("ButtonStep4Next");
    QCOMPARE(visibleTabs(), strings({"Step 5"}));
    auto *grid = control<QTableWidget>("GridLayout");
    // Three rows: the root, Maze and Shooter, with the root current.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->currentRow(), 0);
    // Column 3 is the displayed name; a generated node starts with its category's name.
    QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("Maze"));

    click("Button12");
    QCOMPARE(visibleTabs(), strings({"Step6"}));
    // The default name is MultiConf_ followed by the window's id.
    QCOMPARE(control<QLineEdit>("EditMulticonfName")->text(), QStringLiteral("MultiConf_1234"));
    control<QLineEdit>("EditMulticonfName")->clear();
    QTest::keyClicks(control<QLineEdit>("EditMulticonfName"), QStringLiteral("Arcade"));
    // With folders made relative, ROMDIR in Main.cfg becomes Arcade rather than a full path.
    control<QCheckBox>("CheckBoxRelative")->click();
    // Shown so that hiding the window after Finish can be checked.
    m_window->show();
    click("ButtonFinish");

    QCOMPARE(MessageBox::shownTexts(), strings({"Completed!"}));
    QVERIFY(m_window->isHidden());
    // The list holds the generated configurations in tree order.
    QCOMPARE(readBytes(path(QStringLiteral("Arcade/Main.cfg.CONFLIST"))), crlf({"Maze.cfg", "Shooter.cfg"}));
    QVERIFY(readBytes(path(QStringLiteral("Arcade/Main.cfg"))).contains("\r\nROMDIR=Arcade\r\n"));
    // The pointer now names the new Main.cfg by its full path, with CRLF.
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))),
             "ConfigName=" + path(QStringLiteral("Arcade/Main.cfg")).toUtf8() + "\r\n");
}

void TestWizardWindow::backButtons_data()
{
    QTest::addColumn<bool>("existingOnly");
    QTest::addColumn<QStringList>("backs");   // the back button of each step, from step 6 down
    QTest::addColumn<QStringList>("landing"); // the tab each one shows
    const QStringList backs = strings({"Button5", "Button4", "Button3", "Button2", "Button1"});
    QTest::newRow("category file") << false << backs
                                   << strings({"Step 5", "Step 4", "Step 3", "Step 2", "Step 1"});
    QTest::newRow("existing configurations only")
        << true << strings({"Button5", "Button4", "Button3"}) << strings({"Step 5", "Step 4", "Step 1"});
}

void TestWizardWindow::backButtons()
{
    QFETCH(bool, existingOnly);
    QFETCH(QStringList, backs);
    QFETCH(QStringList, landing);
    walkToTree();
    // The mode is changed on the session after the steps were walked; the back buttons follow the
    // session.
    if (existingOnly)
        m_window->session().setSource(WizardSession::Source::ExistingOnly);
    click("ButtonStep4Next");
    click("Button12");
    // Each back click must leave exactly one tab visible. In existing-only mode, step 4's Button3
    // jumps to step 1 and the walk ends there.
    for (qsizetype i = 0; i < backs.size(); ++i) {
        control<QPushButton>(backs.at(i).toLatin1().constData())->click();
        QCOMPARE(visibleTabs(), QStringList{landing.at(i)});
    }
    // Going back kept everything entered.
    QCOMPARE(m_window->session().selected(), strings({"Maze", "Shooter"}));
    QCOMPARE(control<QLineEdit>("EditConfigFile")->text(), QStringLiteral("base.cfg"));
}

void TestWizardWindow::stepMessages()
{
    makeWindow();
    // A category file that is gone: said, then step 2 with nothing to choose.
    control<QRadioButton>("RadioButton2")->click();
    // The dialog returns the path of a file that does not exist; the next click reads it.
    FileDialog::setNextPath(path(QStringLiteral("gone.ini")));
    click("ButtonOpenCat");
    click("ButtonStep1Next");
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{
                 QStringLiteral("Le fichier :") + path(QStringLiteral("gone.ini")) +
                 QStringLiteral(" est introuvable, le tri automatique par categorie ne sera pas possible!")});
    QCOMPARE(visibleTabs(), strings({"Step 2"}));
    QVERIFY(entries("ListBoxCategory").isEmpty());

    // Step 3 stays until the field names a working configuration.
    click("Button7");
    MessageBox::clearShownTexts();
    // The field is empty at this first click, which gives the missing-file message. Street.cfg
    // then exists but lacks two required lines. Both failures keep step 3.
    click("ButtonStep3next");
    QTest::keyClicks(control<QLineEdit>("EditConfigFile"), QStringLiteral("cfgs/Street.cfg"));
    click("ButtonStep3next");
    QCOMPARE(MessageBox::shownTexts(),
             (QStringList{QStringLiteral("File does not exist! You must select an existing file"),
                          QStringLiteral(
                              "La configuration de base \"cfgs/Street.cfg\" n'a pas de ligne TEMPLATEDIR, "
                              "ROMEXTENSION. Choisissez une configuration enregistrée par ZorbitManager.")}));
    QCOMPARE(visibleTabs(), strings({"Step 3"}));
    FileDialog::setNextPath(path(QStringLiteral("base.cfg")));
    // Browsing offers the cabinet folder and fills the field with base.cfg, which is accepted.
    click("ButtonConfFile");
    QCOMPARE(FileDialog::lastProposed(), m_temp->path());
    click("ButtonStep3next");
    QCOMPARE(visibleTabs(), strings({"Step 4"}));

    // "Modifier RomDir" only for generated configurations.
    click("ButtonStep4Next");
    MessageBox::clearShownTexts();
    click("ButtonChangeRomDir");
    QCOMPARE(MessageBox::shownTexts(),
             strings({"You can only change rom directory for Wizard generated config"}));
}

// A category whose name holds an escape sequence is not offered, and the user is
// told which lines of the file were left out.
void TestWizardWindow::categoryWithAControlCharacterIsLeftOut()
{
    makeWindow();
    const QString file = path(QStringLiteral("odd.ini"));
    // The second header holds a control character; that category is dropped while Maze is kept.
    QVERIFY(writeBytes(file, QByteArrayLiteral("[Maze]\r\npacman\r\n[Sho\x1b[2Jter]\r\ngalaga\r\n")));
    control<QRadioButton>("RadioButton2")->click();
    FileDialog::setNextPath(file);
    click("ButtonOpenCat");
    click("ButtonStep1Next");
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    const QString shown = MessageBox::shownTexts().first();
    // The message names the file and writes the dropped header with the character spelled as a
    // backslash escape.
    QVERIFY2(shown.contains(file) && shown.contains(QStringLiteral("[Sho\\x1b[2Jter]")), qPrintable(shown));
    QCOMPARE(visibleTabs(), strings({"Step 2"}));
    QCOMPARE(entries("ListBoxCategory"), strings({"Maze"}));
}

void TestWizardWindow::treeMenu()
{
    walkToTree();
    auto *view = control<QTreeWidget>("TreeView1");
    // Nothing highlighted: a top-level node; "Remove" has nothing to remove.
    view->clearSelection();
    QVERIFY(!control<QAction>("Remove1")->isEnabled());
    // The node's name gets .sel added, so Retro.80s becomes Retro.80s.sel.
    NameDialog::setNextAnswer(true, QStringLiteral("Retro.80s"));
    trigger("AddConfSelector1");
    // The field keeps its text; Cancel adds nothing.
    NameDialog::setNextAnswer(false);
    trigger("AddConfSelector1");
    QCOMPARE(control<QLineEdit>("EditConfName")->text(), QStringLiteral("Retro.80s"));

    selectNode(QStringLiteral("Retro.80s.sel"));
    // Accepted with no new text, the dialog uses the field's kept Retro.80s, and the node goes
    // under the selected one.
    NameDialog::setNextAnswer(true);
    trigger("AddConfSelector1");
    // Closing the selection dialog adds no generated configuration.
    ConfigSelectDialog::setNextClose();
    trigger("Addawizardgeneratedconfig1");
    // An existing file is added under its full path. The empty answer of the next dialog adds
    // nothing.
    FileDialog::setNextPath(path(QStringLiteral("cfgs/Street.cfg")));
    trigger("Addanexistingcfgfile1");
    FileDialog::setNextPath(QString());
    trigger("Addanexistingcfgfile1");
    QCOMPARE(control<QListWidget>("ListBoxConf")->count(), 2);
    QCOMPARE(treeLines(), QStringList({QStringLiteral("Zorbit.sel"), QStringLiteral("Retro.80s.sel"),
                                       QStringLiteral("\tRetro.80s.sel"),
                                       QLatin1Char('\t') + path(QStringLiteral("cfgs/Street.cfg"))}));

    // Each node shows the picture of its kind.
    const QTreeWidgetItem *existing = view->topLevelItem(1)->child(1);
    // QIcon has no equality operator, so both icons are rendered at 16 pixels and the images
    // compared.
    QCOMPARE(existing->icon(0).pixmap(16).toImage(),
             WizardPictures::node(ConfigTree::Kind::Existing).pixmap(16).toImage());

    selectNode(QStringLiteral("Retro.80s.sel"));
    // With a node selected, Remove is enabled. Removing a top-level selector takes its children
    // too, which leaves only the root.
    QVERIFY(control<QAction>("Remove1")->isEnabled());
    trigger("Remove1");
    QCOMPARE(treeLines(), strings({"Zorbit.sel"}));

    // Step 5 shows one row per node, the defaults of the base configuration.
    click("ButtonStep4Next");
    // Column 1 is the layout; the root row shows the base configuration's default.
    QCOMPARE(control<QTableWidget>("GridLayout")->item(0, 1)->text(),
             QStringLiteral("C:\\ZORBITFE\\TEMPLATE\\Arcade"));
}

void TestWizardWindow::gridButtons()
{
    walkToTree();
    selectNode(QStringLiteral("Zorbit.sel"));
    ConfigSelectDialog::setNextSelection(strings({"Maze"}));
    trigger("Addawizardgeneratedconfig1");
    click("ButtonStep4Next");
    auto *grid = control<QTableWidget>("GridLayout");
    // Table row 0 is the root and row 1 is Maze; column 2 is the rom folder.
    grid->setCurrentCell(1, 2);

    FileDialog::setNextPath(path(QStringLiteral("LISTS")));
    // Button11 fills column 1, the layout, of the current row from the chosen folder.
    click("Button11");
    QCOMPARE(grid->item(1, 1)->text(), path(QStringLiteral("LISTS")));
    FileDialog::setNextPath(path(QStringLiteral("cfgs")));
    // Maze is generated, so its rom folder changes. The empty next answer then counts as
    // cancelling.
    click("ButtonChangeRomDir");
    QCOMPARE(grid->item(1, 2)->text(), path(QStringLiteral("cfgs")));
    click("ButtonChangeRomDir"); // cancelled: nothing changes
    QCOMPARE(grid->item(1, 2)->text(), path(QStringLiteral("cfgs")));

    NameDialog::setNextAnswer(true, QStringLiteral("Labyrinthes"));
    click("ButtonDispName");
    QCOMPARE(control<QLabel>("LabelConfig")->text(), QStringLiteral("Maze.wiz"));
    QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("Labyrinthes"));
    // A refused dialog leaves the name as it was, even though it returns text.
    NameDialog::setNextAnswer(false, QStringLiteral("ignored"));
    click("ButtonDispName");
    QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("Labyrinthes"));
    // The session grid keeps its titles in row 0, so table row 1 is session row 2.
    QCOMPARE(m_window->session().grid().cell(2, LayoutGrid::DisplayedName), QStringLiteral("Labyrinthes"));
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestWizardWindow::loadSavedRun()
{
    // A run saved with the external category file and its own displayed names.
    const QString saved = path(QStringLiteral("Saved/"));
    QVERIFY(writeBytes(saved + QStringLiteral("Tree.multiconf"),
                       crlf({"Zorbit.sel", "\tMaze.wiz", "\tcfgs/Street.cfg"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Selected.multiconf"), crlf({"Maze"})));
    // Grid0 to Grid2 hold only a title line; Grid3 holds the displayed names in row order.
    for (int column = 0; column < 3; ++column)
        QVERIFY(writeBytes(saved + QStringLiteral("Grid%1.multiconf").arg(column), crlf({"Title"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid3.multiconf"),
                       crlf({"Displayed Name", "Menu", "Labyrinthes", "Rue"})));
    // Choices: id 99, base.cfg, category choice 1, the external file and source 2.
    QVERIFY(writeBytes(saved + QStringLiteral("conf.multiconf"),
                       crlf({"99", "base.cfg", "1", "METADATA/Genre.ini", "2"})));
    makeWindow();
    FileDialog::setNextPath(path(QStringLiteral("Saved")));
    // Button6 loads the folder the file dialog returns.
    click("Button6");

    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(control<QLineEdit>("EditMulticonfName")->text(), QStringLiteral("Saved"));
    QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
    // isVisibleTo asks whether the combo box would show inside the window; the window itself is
    // never shown in this test.
    QVERIFY(!control<QWidget>("ComboBoxCatFile")->isVisibleTo(m_window.get()));
    // The choice is restored even while its combo box stays hidden.
    QCOMPARE(control<QComboBox>("ComboBoxCatFile")->currentIndex(), 1);
    QCOMPARE(control<QLineEdit>("EditCategoryFile")->text(), QStringLiteral("METADATA/Genre.ini"));
    QCOMPARE(control<QLineEdit>("EditConfigFile")->text(), QStringLiteral("base.cfg"));
    QCOMPARE(treeLines(), strings({"Zorbit.sel", "\tMaze.wiz", "\tcfgs/Street.cfg"}));
    // Loading does not move the wizard off step 1.
    QCOMPARE(visibleTabs(), strings({"Step 1"}));
    // Loaded nodes show the picture of their kind, as added ones do.
    const QTreeWidgetItem *maze = control<QTreeWidget>("TreeView1")->topLevelItem(0)->child(0);
    QCOMPARE(maze->icon(0).pixmap(16).toImage(),
             WizardPictures::node(ConfigTree::Kind::Generated).pixmap(16).toImage());

    // Walking the steps again: every category is offered, the selection kept.
    click("ButtonStep1Next");
    // The external Genre.ini is read again: all three categories are offered and Maze is selected.
    QCOMPARE(entries("ListBoxCategory"), strings({"Maze", "Shooter", "Fighter"}));
    QCOMPARE(entries("ListBoxSelectedCat"), strings({"Maze"}));
    click("Button7");
    click("ButtonStep3next");
    click("ButtonStep4Next");
    // Table row 2 is Street, after the root and Maze, and takes the third saved name, Rue.
    QCOMPARE(control<QTableWidget>("GridLayout")->item(2, 3)->text(), QStringLiteral("Rue"));
    click("Button12");
    // Step 6 keeps the loaded name instead of the default.
    QCOMPARE(control<QLineEdit>("EditMulticonfName")->text(), QStringLiteral("Saved"));

    // A folder without a saved tree changes only the name.
    QVERIFY(QDir().mkpath(path(QStringLiteral("Empty"))));
    // Buttons 5 down to 1 take the wizard back from step 6 to step 1, where Button6 sits.
    click("Button5");
    click("Button4");
    click("Button3");
    click("Button2");
    click("Button1");
    FileDialog::setNextPath(path(QStringLiteral("Empty")));
    click("Button6");
    // Without a tree file there is no message: the name becomes the folder's, and the three tree
    // lines stay.
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(control<QLineEdit>("EditMulticonfName")->text(), QStringLiteral("Empty"));
    QCOMPARE(treeLines().size(), 3);
}

void TestWizardWindow::failedLoadIsReported()
{
    // Only the tree is saved, so the load stops at Selected.multiconf.
    QVERIFY(writeBytes(path(QStringLiteral("Saved/Tree.multiconf")), crlf({"Zorbit.sel", "\tMaze.wiz"})));
    makeWindow();
    FileDialog::setNextPath(path(QStringLiteral("Saved")));
    click("Button6");
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(MessageBox::shownTexts().first().contains(QStringLiteral("Selected.multiconf")));
    // The tree read before the failure stays.
    QCOMPARE(treeLines(), strings({"Zorbit.sel", "\tMaze.wiz"}));
    QCOMPARE(control<QLineEdit>("EditMulticonfName")->text(), QStringLiteral("Saved"));
}

void TestWizardWindow::unsafeNameOnFinish()
{
    walkToTree();
    selectNode(QStringLiteral("Zorbit.sel"));
    // The name holds a folder separator and becomes the node Jeux/Retro.sel.
    NameDialog::setNextAnswer(true, QStringLiteral("Jeux/Retro"));
    trigger("AddConfSelector1");
    click("ButtonStep4Next");
    click("Button12");
    m_window->show();
    // Finish refuses before writing anything: the window stays on step 6, no default folder
    // appears and the pointer is unchanged.
    click("ButtonFinish");
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{
                 QStringLiteral("La configuration \"Jeux/Retro.sel\" de l'arbre donnerait le nom de fichier "
                                "\"Jeux/Retro\" : le nom contient un séparateur de dossiers. Rien n'a été "
                                "généré.")});
    QVERIFY(m_window->isVisible());
    QCOMPARE(visibleTabs(), strings({"Step6"}));
    QVERIFY(!QDir(path(QStringLiteral("MultiConf_1234"))).exists());
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), QByteArray("ConfigName=mame.cfg\r\n"));
}

void TestWizardWindow::finishIntoAnotherFolderAsks_data()
{
    QTest::addColumn<QString>("setName");
    QTest::addColumn<int>("answer"); // -1: nothing is asked, the name is refused
    QTest::newRow("folder of other files, cancel") << "Notes" << int(MessageBox::Cancel);
    QTest::newRow("folder of other files, write into it") << "Notes" << int(MessageBox::Ok);
    // The folder's name differs in case from METADATA, yet it is refused all the same.
    QTest::newRow("METADATA: refused without a question") << "Metadata" << -1;
}

// Finish asks before writing into an existing folder of other files (Cancel is the
// default), and refuses a folder of the cabinet outright.
void TestWizardWindow::finishIntoAnotherFolderAsks()
{
    QFETCH(QString, setName);
    QFETCH(int, answer);
    // Every row checks that this file is left untouched.
    QVERIFY(writeBytes(path(QStringLiteral("Notes/todo.txt")), "coins\r\n"));
    walkToTree();
    click("ButtonStep4Next");
    click("Button12");
    control<QLineEdit>("EditMulticonfName")->clear();
    QTest::keyClicks(control<QLineEdit>("EditMulticonfName"), setName);
    m_window->show();
    // An answer is queued only when a question is expected.
    if (answer >= 0)
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
    click("ButtonFinish");
    const QStringList shown = MessageBox::shownTexts();
    QVERIFY2(!shown.isEmpty(), "nothing was said");
    QCOMPARE(readBytes(path(QStringLiteral("Notes/todo.txt"))), QByteArray("coins\r\n"));
    // A refused name gives one message and writes no Main.cfg into METADATA, and the window stays
    // open.
    if (answer < 0) {
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QStringLiteral("sert au cabinet")), qPrintable(shown.first()));
        QVERIFY(!QFile::exists(path(QStringLiteral("METADATA/Main.cfg"))));
        QVERIFY(m_window->isVisible());
        return;
    }
    QVERIFY2(shown.first().contains(QStringLiteral("Écrire dans ce dossier quand même ?")),
             qPrintable(shown.first()));
    QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);
    // Ok writes Main.cfg into Notes, hides the window and rewrites the pointer; Cancel does none
    // of these.
    const bool written = answer == int(MessageBox::Ok);
    QCOMPARE(QFile::exists(path(QStringLiteral("Notes/Main.cfg"))), written);
    QCOMPARE(m_window->isHidden(), written);
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))) == QByteArray("ConfigName=mame.cfg\r\n"),
             !written);
}

void TestWizardWindow::characterOutsideTheCodePage()
{
    walkToTree();
    click("ButtonStep4Next");
    // Row 0's displayed name gets a character the text files' code page cannot hold.
    control<QTableWidget>("GridLayout")->setCurrentCell(0, 3);
    NameDialog::setNextAnswer(true, QString::fromUtf8("Jeux \U0001F600"));
    click("ButtonDispName");
    click("Button12");
    // The window is never shown here; the message and the absent folder are what the test checks.
    click("ButtonFinish");
    // The whole character, in Treewright's language.
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY2(MessageBox::shownTexts().first().endsWith(QString::fromUtf8(
                 "le caractère \"\U0001F600\" (U+1F600) ne peut pas être enregistré dans un "
                 "fichier texte Windows-1252 ; rien n'a été écrit.")),
             qPrintable(MessageBox::shownTexts().first()));
    QVERIFY(!QDir(path(QStringLiteral("MultiConf_1234"))).exists());
}

void TestWizardWindow::closingWithAnUnsavedTree_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Cancel keeps the window open and writes nothing, Discard closes it without writing, and Ok
    // writes the set before closing.
    QTest::newRow("cancel keeps the window") << int(MessageBox::Cancel) << false << false;
    QTest::newRow("discard") << int(MessageBox::Discard) << true << false;
    QTest::newRow("save") << int(MessageBox::Ok) << true << true;
}

void TestWizardWindow::closingWithAnUnsavedTree()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    walkToTree();
    selectNode(QStringLiteral("Zorbit.sel"));
    ConfigSelectDialog::setNextSelection(strings({"Maze"}));
    // Adding a node makes the tree unsaved work, so closing asks first.
    trigger("Addawizardgeneratedconfig1");
    m_window->show();
    MessageBox::setNextAnswer(MessageBox::Answer(answer));
    // close returns whether the window let itself be closed.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{QStringLiteral(
                 "La multiconfiguration \"MultiConf_1234\" n'a pas été générée. Enregistrer son arbre et ses "
                 "choix dans le dossier \"MultiConf_1234\" (les fichiers .multiconf que relit \"Charger une "
                 "Multiconf existante\") avant de quitter ?")});
    QCOMPARE(m_window->isVisible(), !closed);
    const QString folder = path(QStringLiteral("MultiConf_1234/"));
    QCOMPARE(QDir(folder).exists(), saved);
    if (!saved)
        return;
    // Only the set, which a later run loads again; nothing is generated.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             strings({"Grid0.multiconf", "Grid1.multiconf", "Grid2.multiconf", "Grid3.multiconf",
                      "Selected.multiconf", "Tree.multiconf", "conf.multiconf"}));
    QCOMPARE(readBytes(folder + QStringLiteral("Tree.multiconf")), crlf({"Zorbit.sel", "\tMaze.wiz"}));
    // A title line, then one line per row: the root, then Maze.
    QCOMPARE(readBytes(folder + QStringLiteral("Grid0.multiconf")), crlf({"Config Name", "Zorbit", "Maze"}));
    // Choices: id, base path, category choice 1, no external file and source 1.
    QCOMPARE(readBytes(folder + QStringLiteral("conf.multiconf")), crlf({"1234", "base.cfg", "1", "", "1"}));
    // A new window replaces the closed one and loads the set just saved.
    makeWindow();
    FileDialog::setNextPath(path(QStringLiteral("MultiConf_1234")));
    click("Button6");
    QCOMPARE(treeLines(), strings({"Zorbit.sel", "\tMaze.wiz"}));
    QCOMPARE(entries("ListBoxSelectedCat"), strings({"Maze", "Shooter"}));
    m_window->show();
    MessageBox::clearShownTexts();
    // A freshly loaded tree is not unsaved work, so closing asks nothing.
    QVERIFY(m_window->close());
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestWizardWindow::closingAsksOnlyForUnsavedWork()
{
    // Choices made on the way to the tree are soon made again: the tree is the work.
    walkToTree();
    click("ButtonStep4Next");
    m_window->show();
    MessageBox::clearShownTexts();
    QVERIFY(m_window->close());
    QVERIFY(MessageBox::shownTexts().isEmpty());

    // A displayed name changed in step 5 is work of its own.
    walkToTree();
    click("ButtonStep4Next");
    NameDialog::setNextAnswer(true, QStringLiteral("Menu"));
    click("ButtonDispName");
    m_window->show();
    MessageBox::setNextAnswer(MessageBox::Cancel);
    QVERIFY(!m_window->close());
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    // A save that fails keeps the window, with the reason.
    QVERIFY(writeBytes(path(QStringLiteral("MultiConf_1234")), "in the way"));
    MessageBox::clearShownTexts();
    MessageBox::setNextAnswer(MessageBox::Ok);
    QVERIFY(!m_window->close());
    // Two messages: the question, then the reason the save failed.
    QCOMPARE(MessageBox::shownTexts().size(), 2);
    QVERIFY(m_window->isVisible());
}

void TestWizardWindow::languageStep_data()
{
    QTest::addColumn<QByteArray>("pointer"); // empty: no pointer file
    QTest::addColumn<QString>("answer");     // the file chosen in "Select Language"
    QTest::addColumn<QString>("button6");
    QTest::addColumn<int>("asked");
    QTest::newRow("pointer to the English file") << QByteArray("TREEWRIGHT_ENGLISH.LANG\r\n") << QString()
                                                 << "Load an existing multi-configuration" << 0;
    // The pointer's lowercase name still picks the French file.
    QTest::newRow("bare French name in any case")
        << QByteArray("treewright_francais.lang\r\n") << QString() << "Charger une Multiconf existante" << 0;
    QTest::newRow("no pointer: asked, and remembered") << QByteArray() << "TREEWRIGHT_ENGLISH.LANG"
                                                       << "Load an existing multi-configuration" << 1;
}

void TestWizardWindow::languageStep()
{
    QFETCH(QByteArray, pointer);
    QFETCH(QString, answer);
    QFETCH(QString, button6);
    QFETCH(int, asked);
    // init's French pointer is removed; each row writes its own pointer or none.
    QVERIFY(QFile::remove(path(QStringLiteral("TREEWRIGHT.LANG"))));
    if (!pointer.isEmpty())
        QVERIFY(writeBytes(path(QStringLiteral("TREEWRIGHT.LANG")), pointer));
    SelectLanguage::setAutoAnswer(true);
    if (!answer.isEmpty())
        SelectLanguage::setNextAnswer(answer, true);

    makeWindow();
    // The question is asked only when there is no pointer, and in every row the pointer exists
    // afterwards.
    QCOMPARE(SelectLanguage::timesAsked(), asked);
    QCOMPARE(control<QPushButton>("Button6")->text(), button6);
    QVERIFY(QFile::exists(path(QStringLiteral("TREEWRIGHT.LANG"))));
    // English rows also check a caption and a message text.
    if (button6.startsWith(QLatin1String("Load"))) {
        QCOMPARE(control<QCheckBox>("CheckBoxRelative")->text(),
                 QStringLiteral("Make the folders relative (when possible)"));
        QCOMPARE(m_window->messages().text(TreewrightLanguage::leafMissing),
                 QStringLiteral("The existing configuration \"%1\" cannot be found. Nothing was generated."));
    }
}

void TestWizardWindow::everyTableKeyHasItsTarget()
{
    makeWindow();
    // The number of caption keys is fixed at 31, so adding or removing a caption changes this
    // count.
    QCOMPARE(TreewrightLanguage::captionKeys().size(), 31);
    // Every key of the window's language table resolves to a widget or a message.
    QCOMPARE(unresolvedTargets(m_window->languageTargets()), QStringList());

    // The French file holds the built-in texts; the English one the texts zorbitctl shows.
    MessageSlots french, english;
    // The built-in defaults come first, then each catalog's texts in both languages.
    TreewrightLanguage::defineMessages(french);
    TreewrightLanguage::defineMessages(english, TreewrightLanguage::Texts::English);
    for (SuiteMessages *catalog : TreewrightLanguage::language().catalogs) {
        for (const SuiteMessages::Text &text : catalog->texts()) {
            french.define(text.key, QString::fromUtf8(text.french));
            english.define(text.key, QString::fromUtf8(text.english));
        }
    }
    for (const auto &[file, messages] :
         {std::pair{"TREEWRIGHT_FRANCAIS.LANG", &french}, std::pair{"TREEWRIGHT_ENGLISH.LANG", &english}}) {
        const QStringList lines =
            TextFile::splitLines(TextFile::decode(readBytes(path(QLatin1String(file)))));
        for (const TranslationTable::Entry &entry : TreewrightLanguage::table().entries()) {
            QString expected = entry.key + QLatin1Char('=');
            // A message expects key=text in both files. A French caption expects the widget's
            // current text, since the window runs in French. An English caption expects only
            // "key=", matched as a prefix of a line.
            if (entry.target == TranslationTable::Target::Message)
                expected += messages->text(entry.name);
            else if (messages == &french)
                expected += control<QWidget>(entry.name.toLatin1().constData())->property("text").toString();
            // Copied out of the structured binding: clang 14 lets no lambda capture one.
            const bool inEnglish = messages == &english;
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString &line) {
                                     return inEnglish && entry.target == TranslationTable::Target::Caption
                                                ? line.startsWith(expected)
                                                : line == expected;
                                 }),
                     qPrintable(QLatin1String(file) + QLatin1Char(' ') + expected));
        }
    }
}

void TestWizardWindow::addedMessagesFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("pointer");
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << QByteArray("TREEWRIGHT_ENGLISH.LANG\r\n") << true;
    QTest::newRow("French") << QByteArray("TREEWRIGHT_FRANCAIS.LANG\r\n") << false;
}

void TestWizardWindow::addedMessagesFollowTheLanguage()
{
    QFETCH(QByteArray, pointer);
    QFETCH(bool, english);
    QVERIFY(writeBytes(path(QStringLiteral("TREEWRIGHT.LANG")), pointer));
    makeWindow();
    // The helper returns an empty string when no catalog message appears in the language the
    // pointer did not choose.
    QCOMPARE(TestSupport::messageInTheWrongLanguage(TreewrightLanguage::language().catalogs, english),
             QString());
}

QTEST_MAIN(TestWizardWindow)
#include "tst_wizardwindow.moc"
