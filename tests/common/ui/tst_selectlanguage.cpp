/*
 * Tests how a tool picks its language at start. The SelectLanguage dialog lists the tool's own
 * .LANG files from its start folder, case-insensitively sorted with the system language's file
 * first. runLanguageStep() reads the tool's pointer file (SLOTWRIGHT.LANG), asks with the dialog
 * when there is none, writes the pointer when Save is ticked, and applies the chosen file to a
 * window's captions and message slots given through LanguageTargets. init() builds a start folder
 * with Slotwright's French and English files plus two files that must not be listed, and turns on
 * auto-answer for MessageBox and SelectLanguage so that answers come from setNextAnswer() or
 * setNextClose() and messages are recorded, not shown.
 */
#include "common/languagechoice.h"
#include "common/messageslots.h"
#include "common/translationtable.h"
#include "common/ui/languagestep.h"
#include "common/ui/messagebox.h"
#include "common/ui/selectlanguage.h"
#include "common/ui/translate.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

class TestSelectLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dialogOffersTheToolsFiles();
    void enterPicksTheFirstFile();
    void systemLanguageComesFirst_data();
    void systemLanguageComesFirst();
    void okStoresChoice_data();
    void okStoresChoice();
    void closingLeavesPathEmpty();
    void pointerThatCannotBeWrittenIsReported();
    void step_data();
    void step();
    void emptyChoiceSavedIsNotAskedAgain();

private:
    QString folder() const { return m_dir->path(); }
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // Returns the pointer file's bytes as Latin-1 text, one character per byte, so they compare
    // directly with a path plus "\r\n".
    QString pointerBytes() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// A window whose one label a language file may change.
class ToolWindow
{
public:
    // A window named TForm1 with a label Label1 and a SaveMessage slot; "Dossier" and
    // "Confirmation?" are the built-in texts that remain when no file is applied.
    ToolWindow()
    {
        window.setObjectName(QStringLiteral("TForm1"));
        label = new QLabel(QStringLiteral("Dossier"), &window);
        label->setObjectName(QStringLiteral("Label1"));
        table.captions({"Label1"}).messages({"SaveMessage"});
        messages.define(QStringLiteral("SaveMessage"), QStringLiteral("Confirmation?"));
    }
    // The targets point into this object, so a ToolWindow must outlive the runLanguageStep() call
    // given them.
    LanguageTargets targets() { return {&table, {&window}, {&messages}}; }

    QWidget window;
    QLabel *label = nullptr;
    TranslationTable table;
    MessageSlots messages;
};

} // namespace

void TestSelectLanguage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Slotwright's start folder: its French and English files, another tool's
    // files and a file that only looks like a language file.
    QVERIFY(TestSupport::writeBytes(file(QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG")),
                                    "Label1=Dossier FR\r\nSaveMessage=Confirmer ?\r\n"));
    QVERIFY(TestSupport::writeBytes(file(QStringLiteral("slotwright_english.lang")),
                                    "Label1=Folder\r\nSaveMessage=Save?\r\n"));
    QVERIFY(TestSupport::writeBytes(file(QStringLiteral("ZORBITMANAGER_ENGLISH.LANG")), "Label1=Z\r\n"));
    // Neither another tool's .LANG file nor a .txt file with valid lines may appear in
    // Slotwright's list.
    QVERIFY(TestSupport::writeBytes(file(QStringLiteral("S.txt")), "Label1=T\r\n"));
    MessageBox::setAutoAnswer(true);
    MessageBox::clearShownTexts();
    // Once on, the dialog is answered by setNextAnswer() or setNextClose() and counted by
    // timesAsked() instead of waiting for a user.
    SelectLanguage::setAutoAnswer(true);
}

void TestSelectLanguage::cleanup()
{
    SelectLanguage::setAutoAnswer(false);
    MessageBox::setAutoAnswer(false);
}

QString TestSelectLanguage::pointerBytes() const
{
    return QString::fromLatin1(TestSupport::readBytes(file(QStringLiteral("SLOTWRIGHT.LANG"))));
}

void TestSelectLanguage::dialogOffersTheToolsFiles()
{
    SelectLanguage dialog(folder(), LanguageFiles::slotwright());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Language"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Select your Language :"));
    auto *save = dialog.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    QCOMPARE(save->text(), QStringLiteral("Save / Sauvegarde"));
    QVERIFY(!save->isChecked());
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    // A single push button, OK, accepts; there is no Cancel.
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->objectName(), QStringLiteral("Button1"));
    QCOMPARE(buttons.first()->text(), QStringLiteral("OK"));

    // Compared byte-wise, "SLOTWRIGHT_FRANCAIS" would come before "slotwright_english";
    // case-insensitively "e" sorts before "f", so English is first.
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("FileListBox1"));
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    // Sorted without regard to case.
    QCOMPARE(names, (QStringList{QStringLiteral("slotwright_english.lang"),
                                 QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG")}));
    // The first file is selected, so that Enter or OK picks it.
    QCOMPARE(list->selectedItems().value(0), list->item(0));
    // Nothing is chosen until the dialog is accepted, even though a row is already selected.
    QVERIFY(dialog.chosenPath().isEmpty());
}

void TestSelectLanguage::enterPicksTheFirstFile()
{
    SelectLanguage dialog(folder(), LanguageFiles::slotwright());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("FileListBox1"));
    // Return in the list accepts with the selected first row, and the chosen path uses native
    // separators.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.chosenPath(), QDir::toNativeSeparators(file(QStringLiteral("slotwright_english.lang"))));
}

void TestSelectLanguage::systemLanguageComesFirst_data()
{
    QTest::addColumn<QString>("locale"); // as LANG gives it
    QTest::addColumn<QStringList>("shown");
    const QString french = QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG");
    const QString english = QStringLiteral("slotwright_english.lang");
    const QString catalan = QStringLiteral("SLOTWRIGHT_CATALA.LANG");
    // With a Catalan file added, the system language's file moves to the front and the rest stay
    // case-insensitively sorted: CATALA, english, FRANCAIS.
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringList{french, catalan, english};
    QTest::newRow("fr_CA") << QStringLiteral("fr_CA") << QStringList{french, catalan, english};
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << QStringList{english, catalan, french};
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringList{english, catalan, french};
    // For C and for German, which has no file here, English takes the front.
    QTest::newRow("C") << QStringLiteral("C") << QStringList{english, catalan, french};
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << QStringList{english, catalan, french};
}

void TestSelectLanguage::systemLanguageComesFirst()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    QVERIFY(TestSupport::writeBytes(file(QStringLiteral("SLOTWRIGHT_CATALA.LANG")), "Label1=Carpeta\r\n"));
    const QLocale system;
    // The default locale is changed only around the constructor and restored at once, since the
    // list is built there.
    QLocale::setDefault(QLocale(locale));
    SelectLanguage dialog(folder(), LanguageFiles::slotwright());
    QLocale::setDefault(system);

    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("FileListBox1"));
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    QCOMPARE(names, shown);
    // The first file is the one OK or Enter takes.
    QCOMPARE(list->selectedItems().value(0), list->item(0));
}

void TestSelectLanguage::okStoresChoice_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("file, saved") << QStringLiteral("slotwright_english.lang") << true
                                 << QStringLiteral("slotwright_english.lang");
    QTest::newRow("file, not saved") << QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG") << false
                                     << QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG");
    QTest::newRow("nothing selected, saved") << QString() << true << QString();
}

void TestSelectLanguage::okStoresChoice()
{
    QFETCH(QString, select);
    QFETCH(bool, save);
    QFETCH(QString, chosen);

    // The dialog driven by hand, as the user does it.
    SelectLanguage dialog(folder(), LanguageFiles::slotwright());
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("FileListBox1"));
    if (!select.isEmpty()) {
        const QList<QListWidgetItem *> items = list->findItems(select, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        // Clicking the item's centre makes it the single selection.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    } else {
        // The first file is selected at first: Ctrl and a click clear the selection.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(list->item(0)).center());
        QVERIFY(list->selectedItems().isEmpty());
    }
    if (save)
        QTest::mouseClick(dialog.findChild<QCheckBox *>(QStringLiteral("CheckBox1")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);

    // A chosen file comes back as a full native-separator path in the start folder; with no
    // selection it is empty.
    const QString expected = chosen.isEmpty() ? QString() : QDir::toNativeSeparators(file(chosen));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.chosenPath(), expected);
    if (save)
        QCOMPARE(pointerBytes(), expected + QStringLiteral("\r\n"));
    else
        QVERIFY(!QFile::exists(file(QStringLiteral("SLOTWRIGHT.LANG"))));
}

void TestSelectLanguage::closingLeavesPathEmpty()
{
    SelectLanguage dialog(folder(), LanguageFiles::slotwright());
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("FileListBox1"));
    list->setCurrentRow(0);
    dialog.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
    // Closing with a row selected and Save ticked still chooses nothing and writes no pointer.
    QVERIFY(dialog.close());
    QVERIFY(dialog.chosenPath().isEmpty());
    QVERIFY(!QFile::exists(file(QStringLiteral("SLOTWRIGHT.LANG"))));
}

void TestSelectLanguage::pointerThatCannotBeWrittenIsReported()
{
    // A folder of the pointer's name: there is no pointer, and none can be written.
    QVERIFY(QDir(folder()).mkdir(QStringLiteral("Slotwright.lang")));
    ToolWindow tool;
    // Answers with the English file and Save ticked, so the step tries to write the pointer.
    SelectLanguage::setNextAnswer(QStringLiteral("slotwright_english.lang"), true);
    runLanguageStep(&tool.window, folder(), LanguageFiles::slotwright(), tool.targets());
    // Asked once, and exactly one message, which names the pointer file.
    QCOMPARE(SelectLanguage::timesAsked(), 1);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY2(MessageBox::shownTexts().first().contains(QLatin1String("SLOTWRIGHT.LANG")),
             qPrintable(MessageBox::shownTexts().first()));
    // The choice still holds for this run.
    QCOMPARE(tool.label->text(), QStringLiteral("Folder"));
}

void TestSelectLanguage::step_data()
{
    // A null array means no pointer file; an empty one means an empty file.
    QTest::addColumn<QByteArray>("pointer"); // no pointer file when null
    QTest::addColumn<QString>("select");     // the dialog's answer; null: closed
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");

    const QString builtIn = QStringLiteral("Dossier");
    const QString builtInMessage = QStringLiteral("Confirmation?");
    // The tool's own French file named bare, in any case, keeps the built-in texts without asking.
    QTest::newRow("pointer names french file bare, mixed case")
        << QByteArrayLiteral("Slotwright_Francais.LANG\r\n") << QString() << false << builtIn
        << builtInMessage;
    // A bare name of another file is resolved in the start folder and applied.
    QTest::newRow("pointer names other file bare")
        << QByteArrayLiteral("SLOTWRIGHT_ENGLISH.LANG\r\n") << QString() << false << QStringLiteral("Folder")
        << QStringLiteral("Save?");
    // "@" becomes the start folder in step(), so this French file is named with its folder and is
    // applied, unlike the bare name above.
    QTest::newRow("pointer names file with folder")
        << QByteArray("@/SLOTWRIGHT_FRANCAIS.LANG\r\n") << QString() << false << QStringLiteral("Dossier FR")
        << QStringLiteral("Confirmer ?");
    // A pointer to a file that is gone keeps the built-in texts and does not ask.
    QTest::newRow("pointer names missing file") << QByteArrayLiteral("/moved/SLOTWRIGHT_ENGLISH.LANG\r\n")
                                                << QString() << false << builtIn << builtInMessage;
    // An empty pointer file is an answer too: nothing is applied and the dialog is not shown.
    QTest::newRow("pointer empty") << QByteArrayLiteral("") << QString() << false << builtIn
                                   << builtInMessage;
    QTest::newRow("no pointer, french chosen in dialog")
        << QByteArray() << QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG") << true << QStringLiteral("Dossier FR")
        << QStringLiteral("Confirmer ?");
    QTest::newRow("no pointer, english chosen")
        << QByteArray() << QStringLiteral("slotwright_english.lang") << true << QStringLiteral("Folder")
        << QStringLiteral("Save?");
    QTest::newRow("no pointer, dialog closed")
        << QByteArray() << QString() << true << builtIn << builtInMessage;
}

void TestSelectLanguage::step()
{
    QFETCH(QByteArray, pointer);
    QFETCH(QString, select);
    QFETCH(bool, asked);
    QFETCH(QString, label);
    QFETCH(QString, message);

    if (!pointer.isNull()) {
        // The folder is encoded with QFile::encodeName() so the bytes match how a file name is
        // stored on this system.
        pointer.replace("@", QFile::encodeName(folder()));
        QVERIFY(TestSupport::writeBytes(file(QStringLiteral("SLOTWRIGHT.LANG")), pointer));
    }
    // A null answer closes the dialog; otherwise the named file is answered with Save unticked, so
    // no pointer is written, as checked at the end.
    if (select.isNull())
        SelectLanguage::setNextClose();
    else
        SelectLanguage::setNextAnswer(select, false);

    ToolWindow tool;
    runLanguageStep(&tool.window, folder(), LanguageFiles::slotwright(), tool.targets());
    QCOMPARE(SelectLanguage::timesAsked(), asked ? 1 : 0);
    QCOMPARE(tool.label->text(), label);
    QCOMPARE(tool.messages.text(QStringLiteral("SaveMessage")), message);
    // None of these rows may show a message.
    QVERIFY(MessageBox::shownTexts().isEmpty());
    if (pointer.isNull())
        QVERIFY(!QFile::exists(file(QStringLiteral("SLOTWRIGHT.LANG"))));
}

void TestSelectLanguage::emptyChoiceSavedIsNotAskedAgain()
{
    // An empty answer with Save ticked stores a pointer holding only the line ending.
    SelectLanguage::setNextAnswer(QString(), true);
    {
        // The inner scope destroys the first window before the second run.
        ToolWindow tool;
        runLanguageStep(&tool.window, folder(), LanguageFiles::slotwright(), tool.targets());
        QCOMPARE(tool.label->text(), QStringLiteral("Dossier"));
    }
    QCOMPARE(pointerBytes(), QStringLiteral("\r\n"));

    SelectLanguage::setNextAnswer(QStringLiteral("slotwright_english.lang"), true);
    ToolWindow next;
    runLanguageStep(&next.window, folder(), LanguageFiles::slotwright(), next.targets());
    // The single ask is the first run's: the saved empty pointer keeps the second run from asking,
    // so the English answer is never used.
    QCOMPARE(SelectLanguage::timesAsked(), 1);
    QCOMPARE(next.label->text(), QStringLiteral("Dossier"));
    // The second run leaves the saved empty pointer as it was.
    QCOMPARE(pointerBytes(), QStringLiteral("\r\n"));
}

QTEST_MAIN(TestSelectLanguage)
#include "tst_selectlanguage.moc"
