/*
 * Widget-level tests of SlotwrightWindow, the manager window, each built over a fresh temporary
 * front-end folder. init writes two modules, plugnplay.cfg and global.cfg, copies the two shipped
 * language files and a pointer file that selects French. It also puts every dialog class into its
 * automatic mode, so nothing waits for a person; setNextAnswer, setNextPath and setNextResult
 * queue the reply a case needs. makeWindow builds the window and runs FormShow. Tests then find
 * controls by object name through control(), drive them, and check the files on disk and the texts
 * MessageBox recorded. cleanup destroys the window before init replaces the folder.
 */
#include "catalogs.h"
#include "common/nativename.h"
#include "common/suitemessages.h"
#include "common/translationtable.h"
#include "common/ui/controlbinder.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
#include "common/ui/translate.h"
#include "modules/slotwrightlanguage.h"
#include "modules/ui/addconfigdialog.h"
#include "modules/ui/slotwrightwindow.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

// Private slots are Qt Test cases, and each _data slot feeds rows to the slot of the same name.
// Most cases call makeWindow themselves after changing the files, so start-up reads what the case
// prepared.
class TestSlotwrightWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startUpReadsEverything();
    void startUpWithoutFiles();
    void badGlobalValueIsReported();
    void languageStep_data();
    void languageStep();
    void everyTableKeyHasItsTarget();
    void saveMessageFromLanguageFile();
    void saveWritesTheTab();
    void switchButton_data();
    void switchButton();
    void failedSwitchIsReported();
    void addExistingConfiguration();
    void addRefusesBadName_data();
    void addRefusesBadName();
    void addedMessagesFollowTheLanguage_data();
    void addedMessagesFollowTheLanguage();
    void layoutFolderPicker();
    void fileChangedOnDiskAsks_data();
    void fileChangedOnDiskAsks();
    void nameThatIsNoUtf8IsSwitched();
    void definePassword();
    void sizeStaysWhenATabIsFirstShown_data();
    void sizeStaysWhenATabIsFirstShown();
    void rowsAreDrawn();
    void quitCloses();
    void closingWithUnsavedChanges_data();
    void closingWithUnsavedChanges();

private:
    void makeWindow();
    // Searches the window or, when given, a dialog. The dialogs reuse object names such as
    // Button1, so a search from the window alone could find the wrong control. qFatal stops the
    // whole run when a name is missing, so a renamed widget fails loudly instead of giving a null
    // pointer.
    template <typename T> T *control(const char *name, QWidget *in = nullptr) const
    {
        T *found = (in ? in : m_window.get())->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString path(const QString &name) const { return m_temp->filePath(name); }
    QListWidget *moduleList() const { return control<QListWidget>("ListBox1"); }
    QStringList listed() const;

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after m_temp, so even without cleanup it is destroyed before its folder.
    std::unique_ptr<SlotwrightWindow> m_window;
};

void TestSlotwrightWindow::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/Arcade.pnp")), "ConfigName=mame.cfg\r\n"));
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/Combat.PNX")), "ConfigName=combat.cfg\r\n"));
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/plugnplay.cfg")),
                       "CONFIGNAME=Plug'n Play\r\nTEMPLATEDIR=TEMPLATE\\Arcade\r\nROMEXTENSION=pnp\r\n"));
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/global.cfg")),
                       "SHUTDOWN=YES\r\nAVGAIDX=26\r\nLAYOUTORIENTATION=1\r\n"));
    // The real shipped language files, so the tests also check their contents, not just the code
    // that reads them.
    for (const char *name : {"SLOTWRIGHT_FRANCAIS.LANG", "SLOTWRIGHT_ENGLISH.LANG"})
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_DEMO_DIR "/") + QLatin1String(name),
                            path(QLatin1String(name))));
    // Most tests start as a cabinet whose language was chosen long ago: French.
    QVERIFY(writeBytes(path(QStringLiteral("SLOTWRIGHT.LANG")), "SLOTWRIGHT_FRANCAIS.LANG\r\n"));

    // Reset before every case, because cases queue answers and read shownTexts.
    MessageBox::setAutoAnswer(true);
    MessageBox::clearShownTexts();
    SelectLanguage::setAutoAnswer(true);
    FileDialog::setAutoAnswer(true);
    PasswordDialog::setAutoAnswer(true);
    AddConfigDialog::setAutoAnswer(true);
}

void TestSlotwrightWindow::cleanup()
{
    // Each case builds its own window, and no window outlives the folder it read.
    m_window.reset();
}

void TestSlotwrightWindow::makeWindow()
{
    m_window = std::make_unique<SlotwrightWindow>(m_temp->path());
    // FormShow does the start-up reading: language, modules, global settings and layout folder.
    m_window->FormShow();
}

QStringList TestSlotwrightWindow::listed() const
{
    QStringList entries;
    for (int i = 0; i < moduleList()->count(); ++i)
        entries.append(moduleList()->item(i)->text());
    return entries;
}

void TestSlotwrightWindow::startUpReadsEverything()
{
    makeWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ZorbitFE Plug'n Play Manager"));
    // Every row of the global tab's binding table found its control.
    const auto binders = m_window->findChildren<ControlBinder *>();
    // Exactly one binder serves the global tab, and an empty missingControls means every row of
    // its table found a widget with that name.
    QCOMPARE(binders.size(), 1);
    QCOMPARE(binders.first()->missingControls(), QStringList());
    // The pointer file exists, so no language is asked for.
    QCOMPARE(SelectLanguage::timesAsked(), 0);
    QCOMPARE(control<QLineEdit>("EditTEMPLATEDIR")->text(), QStringLiteral("TEMPLATE\\Arcade"));
    QCOMPARE(listed(), (QStringList{QStringLiteral("Arcade.pnp"), QStringLiteral("Combat.PNX")}));
    // Nothing is selected yet, so the switch button is disabled and shows only the French caption.
    QVERIFY(!control<QPushButton>("Button1")->isEnabled());
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Activer"));
    QVERIFY(control<QCheckBox>("CheckBoxSHUTDOWN")->isChecked());
    QVERIFY(control<QCheckBox>("CheckBoxLayoutMusic")->isChecked());
    // RadioButton1 is checked here, while a missing global.cfg leaves RadioButton2 checked (see
    // startUpWithoutFiles).
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(control<QComboBox>("ComboBoxReso")->count(), 28);
    QCOMPARE(control<QComboBox>("ComboBoxReso")->currentText(), QStringLiteral("640x480"));
    QCOMPARE(control<QComboBox>("ComboLayoutOrientation")->currentText(), QStringLiteral("Horizontal"));
    QCOMPARE(control<QLineEdit>("EditPassword")->text(), QStringLiteral("QZQZQZ"));
    // A normal start shows no message at all.
    QVERIFY(MessageBox::shownTexts().isEmpty());
    auto *tabs = control<QTabWidget>("PageControl1");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Modules"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Parametres Globaux"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Layout"));
}

void TestSlotwrightWindow::startUpWithoutFiles()
{
    QVERIFY(QFile::remove(path(QStringLiteral("plugnplay/plugnplay.cfg"))));
    QVERIFY(QFile::remove(path(QStringLiteral("plugnplay/global.cfg"))));
    makeWindow();
    // Without plugnplay.cfg the field shows the built-in default folder.
    QCOMPARE(control<QLineEdit>("EditTEMPLATEDIR")->text(), QStringLiteral("C:\\ZORBITFE\\TEMPLATE"));
    QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
    QCOMPARE(control<QLineEdit>("EditRESOLUTIONX")->text(), QStringLiteral("640"));
    QCOMPARE(control<QLineEdit>("EditRESOLUTIONY")->text(), QStringLiteral("480"));
    // Every global control falls back to its default when global.cfg is missing, and this is not
    // reported as an error, as the empty message list below shows.
    QCOMPARE(control<QComboBox>("ComboLayoutOrientation")->currentText(), QStringLiteral("Vertical -->"));
    QCOMPARE(control<QSlider>("TrackMouseSens")->value(), 10);
    QCOMPARE(control<QSpinBox>("SpinEditDelay")->value(), 180000);
    QVERIFY(control<QRadioButton>("RadioKeyboard")->isChecked());
    QVERIFY(MessageBox::shownTexts().isEmpty());

    // "Appliquer" makes the missing file, with its layout line, and says so.
    control<QPushButton>("Appliquer")->click();
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/plugnplay.cfg"))),
             QByteArray("TEMPLATEDIR=C:\\ZORBITFE\\TEMPLATE\r\n"));
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    // One message, and it says in French that the file was created.
    QVERIFY(MessageBox::shownTexts().first().contains(QString::fromUtf8("créé")));
}

void TestSlotwrightWindow::badGlobalValueIsReported()
{
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/global.cfg")),
                       "SHUTDOWN=YES\r\nMOUSESENSITIVITY=fast\r\nSOUNDENABLED=YES\r\n"));
    makeWindow();
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    // The message names the failing line in French.
    QVERIFY(MessageBox::shownTexts().first().contains(QLatin1String("Ligne 2")));
    QVERIFY(control<QCheckBox>("CheckBoxSHUTDOWN")->isChecked());
    // SHUTDOWN, read before the bad line, is applied. SOUNDENABLED, after it, is not, so reading
    // stops at the first bad line.
    QVERIFY(!control<QCheckBox>("CheckBoxSoundEnabled")->isChecked());
    // The module list and the other tabs are filled all the same.
    QCOMPARE(moduleList()->count(), 2);
}

void TestSlotwrightWindow::languageStep_data()
{
    QTest::addColumn<QByteArray>("pointer"); // empty: no pointer file
    QTest::addColumn<QString>("answer");     // the file chosen in "Select Language"
    QTest::addColumn<QString>("label1");
    QTest::addColumn<int>("asked");

    QTest::newRow("pointer to the English file")
        << QByteArray("SLOTWRIGHT_ENGLISH.LANG\r\n") << QString() << "Available Plug'n Play modules:" << 0;
    // The pointer may name the file in any letter case.
    QTest::newRow("bare French name in any case") << QByteArray("slotwright_francais.lang\r\n") << QString()
                                                  << "Modules Plug'n play disponibles :" << 0;
    // With no pointer file the user is asked once, and the pointer is then written (checked
    // below), so the next start does not ask again.
    QTest::newRow("no pointer: asked, and remembered") << QByteArray() << "SLOTWRIGHT_ENGLISH.LANG"
                                                       << "Available Plug'n Play modules:" << 1;
}

void TestSlotwrightWindow::languageStep()
{
    QFETCH(QByteArray, pointer);
    QFETCH(QString, answer);
    QFETCH(QString, label1);
    QFETCH(int, asked);
    QVERIFY(QFile::remove(path(QStringLiteral("SLOTWRIGHT.LANG"))));
    if (!pointer.isEmpty())
        QVERIFY(writeBytes(path(QStringLiteral("SLOTWRIGHT.LANG")), pointer));
    SelectLanguage::setAutoAnswer(true);
    if (!answer.isEmpty())
        SelectLanguage::setNextAnswer(answer, true);

    makeWindow();
    QCOMPARE(SelectLanguage::timesAsked(), asked);
    QCOMPARE(control<QLabel>("Label1")->text(), label1);
    QVERIFY(QFile::exists(path(QStringLiteral("SLOTWRIGHT.LANG"))));
    if (label1.startsWith(QLatin1String("Available"))) {
        QCOMPARE(control<QTabWidget>("PageControl1")->tabText(1), QStringLiteral("Global Settings"));
        QCOMPARE(control<QCheckBox>("CheckBoxSoundEnabled")->text(), QStringLiteral("Enable sound effects"));
        // The add-config dialog and the password dialog already exist as children of the window
        // and are translated along with it.
        auto *dialog = m_window->findChild<AddConfigDialog *>();
        QCOMPARE(control<QLabel>("Labelconfig", dialog)->text(), QStringLiteral("Configuration file:"));
        // The dialog's "..." shares its name with the switch button; it keeps its text.
        QCOMPARE(control<QPushButton>("Button1", dialog)->text(), QStringLiteral("..."));
        QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Enable"));
        auto *password = m_window->findChild<PasswordDialog *>();
        QCOMPARE(control<QLabel>("LabelPasswordSeq", password)->text(),
                 QStringLiteral("Type a sequence of 6 characters "));
    }
}

void TestSlotwrightWindow::everyTableKeyHasItsTarget()
{
    makeWindow();
    qsizetype added = 0;
    for (SuiteMessages *catalog : SlotwrightLanguage::language().catalogs)
        added += catalog->texts().size();
    // The table holds the window's own keys plus every text of the suite catalogs, so a catalog
    // text added without its key changes the count.
    QCOMPARE(SlotwrightLanguage::table().keyCount(), 35 + added);
    // An empty list means every key points at an object that exists in the window.
    QCOMPARE(unresolvedTargets(m_window->languageTargets()), QStringList());
    // Both shipped files name every key of the table.
    for (const char *file : {"SLOTWRIGHT_FRANCAIS.LANG", "SLOTWRIGHT_ENGLISH.LANG"}) {
        const QByteArray bytes = readBytes(path(QLatin1String(file)));
        // Requiring CRLF before the key and "=" after it stops a key from matching as the tail or
        // the head of a longer one. It also means no key may sit on a file's first line.
        for (const TranslationTable::Entry &entry : SlotwrightLanguage::table().entries())
            QVERIFY2(bytes.contains("\r\n" + entry.key.toLatin1() + '='), qPrintable(entry.key));
    }
}

void TestSlotwrightWindow::addedMessagesFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("pointer");
    QTest::addColumn<bool>("english");
    // Each row decides whether suite messages must all be English or all French.
    QTest::newRow("English file") << QByteArray("SLOTWRIGHT_ENGLISH.LANG\r\n") << true;
    QTest::newRow("French file, with its folder") << QByteArray("./SLOTWRIGHT_FRANCAIS.LANG\r\n") << false;
    QTest::newRow("French built in") << QByteArray("SLOTWRIGHT_FRANCAIS.LANG\r\n") << false;
}

// The messages the suite adds (files, names, modules) speak the chosen language:
// with the English file none of them is left in French, and the reverse.
void TestSlotwrightWindow::addedMessagesFollowTheLanguage()
{
    QFETCH(QByteArray, pointer);
    QFETCH(bool, english);
    QVERIFY(writeBytes(path(QStringLiteral("SLOTWRIGHT.LANG")), pointer));
    makeWindow();
    // Returns a description of the first catalog message in the other language, or an empty string
    // when there is none.
    const QString wrong =
        TestSupport::messageInTheWrongLanguage(SlotwrightLanguage::language().catalogs, english);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // As a user meets one: a switch that cannot be made.
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/combat.pnp")), "ConfigName=other.cfg\r\n"));
    m_window.reset();
    makeWindow();
    moduleList()->setCurrentRow(1);
    control<QPushButton>("Button1")->click();
    // "exists already" is the English wording, so it must appear with the English file and be
    // absent with the French one.
    QCOMPARE(MessageBox::shownTexts().value(0).contains(QLatin1String("exists already")), english);
}

void TestSlotwrightWindow::saveMessageFromLanguageFile()
{
    // Only the table's key, CheckBoxSOUNDENABLED, sets the caption. A line named after the widget
    // itself is ignored.
    QVERIFY(writeBytes(path(QStringLiteral("SLOTWRIGHT_TEST.LANG")),
                       "SaveMessage=Really "
                       "save?\r\nCheckBoxSoundEnabled=ignored\r\nCheckBoxSOUNDENABLED=Sound effects\r\n"));
    QVERIFY(writeBytes(path(QStringLiteral("SLOTWRIGHT.LANG")), "SLOTWRIGHT_TEST.LANG\r\n"));
    makeWindow();
    QCOMPARE(control<QCheckBox>("CheckBoxSoundEnabled")->text(), QStringLiteral("Sound effects"));

    const QByteArray before = readBytes(path(QStringLiteral("plugnplay/global.cfg")));
    // Cancel on the confirmation writes nothing. The confirmation shows the SaveMessage text from
    // the language file.
    MessageBox::setNextAnswer(MessageBox::Cancel);
    control<QPushButton>("ButtonSaveGlobal")->click();
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Really save?")});
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/global.cfg"))), before);

    // No answer is queued now, so the automatic answer accepts and the tab is written in
    // normalised form. PASSWORD gives no line while PASSWORDENABLED is NO.
    control<QPushButton>("ButtonSaveGlobal")->click();
    QCOMPARE(
        readBytes(path(QStringLiteral("plugnplay/global.cfg"))),
        QByteArray(
            "MOUSETYPE=0\r\nMOUSESENSITIVITY=10\r\nPASSWORDENABLED=NO\r\nMIRRORSCREEN=NO\r\n"
            "MUSICENABLED=YES\r\nSHUTDOWN=YES\r\nSOUNDENABLED=NO\r\nRESOLUTIONX=640\r\nRESOLUTIONY=480\r\n"
            "AVGAIDX=26\r\nLAYOUTORIENTATION=1\r\n"));
}

void TestSlotwrightWindow::saveWritesTheTab()
{
    // With no plugnplay folder, saving must create it before writing global.cfg.
    QVERIFY(QDir(path(QStringLiteral("plugnplay"))).removeRecursively());
    makeWindow();
    control<QRadioButton>("RadioTrackBall")->setChecked(true);
    control<QSlider>("TrackMouseSens")->setValue(42);
    control<QCheckBox>("CheckBoxPassword")->setChecked(true);
    control<QCheckBox>("CheckBoxMIRRORSCREEN")->setChecked(true);
    control<QCheckBox>("CheckBoxLayoutMusic")->setChecked(false);
    control<QCheckBox>("CheckBoxSoundEnabled")->setChecked(true);
    control<QRadioButton>("RadioButton2")->setChecked(true);
    control<QLineEdit>("EditRESOLUTIONX")->setText(QStringLiteral("800"));
    control<QLineEdit>("EditRESOLUTIONY")->setText(QStringLiteral("600"));
    control<QCheckBox>("CheckBoxScreenSaver")->setChecked(true);
    control<QSpinBox>("SpinEditDelay")->setValue(5000);
    control<QCheckBox>("CheckBoxRatio")->setChecked(true);
    // Every control changed here has a line in the expected file, for example TrackBall as
    // MOUSETYPE=2, the slider as 42 and unchecked music as MUSICENABLED=NO.
    control<QComboBox>("ComboLayoutOrientation")->setCurrentIndex(2);

    control<QPushButton>("ButtonSaveGlobal")->click();
    // The confirmation text in the French file is "Confirmation?".
    QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Confirmation?")});
    // The folder of a cabinet without modules yet is made for the file.
    QCOMPARE(
        readBytes(path(QStringLiteral("plugnplay/global.cfg"))),
        QByteArray(
            "MOUSETYPE=2\r\nMOUSESENSITIVITY=42\r\nPASSWORDENABLED=YES\r\nPASSWORD=QZQZQZ\r\n"
            "MIRRORSCREEN=YES\r\nMUSICENABLED=NO\r\nSHUTDOWN=NO\r\nSOUNDENABLED=YES\r\nRESOLUTIONX=800\r\n"
            "RESOLUTIONY=600\r\nAVGAIDX=-1\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=5000\r\n"
            "SCREENSAVERKEEPRATIO=NO\r\nLAYOUTORIENTATION=3\r\n"));
}

void TestSlotwrightWindow::switchButton_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("after");
    // Row 0 is the enabled Arcade.pnp. Once a row is selected, the caption shows both languages.
    QTest::newRow("disable") << 0 << "Disable / Désactiver"
                             << QStringList{QStringLiteral("Arcade.pnx"), QStringLiteral("Combat.PNX")};
    // Combat.PNX becomes Combat.pnp, with a lower-case extension.
    QTest::newRow("enable upper case")
        << 1 << "Enable / Activer" << QStringList{QStringLiteral("Arcade.pnp"), QStringLiteral("Combat.pnp")};
}

void TestSlotwrightWindow::switchButton()
{
    QFETCH(int, row);
    QFETCH(QString, caption);
    QFETCH(QStringList, after);
    makeWindow();
    auto *button = control<QPushButton>("Button1");
    moduleList()->setCurrentRow(row);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), caption);
    button->click();
    QCOMPARE(listed(), after);
    // After a switch the list is reloaded with no selection, so the button is disabled again.
    QVERIFY(!button->isEnabled());
    QVERIFY(moduleList()->selectedItems().isEmpty());
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestSlotwrightWindow::failedSwitchIsReported()
{
    QVERIFY(writeBytes(path(QStringLiteral("plugnplay/combat.pnp")), "ConfigName=other.cfg\r\n"));
    makeWindow();
    // combat.pnp and Combat.PNX are both listed, one in each state, so the selected row's switch
    // would land on the other file.
    QCOMPARE(listed().size(), 3);
    moduleList()->setCurrentRow(1);
    control<QPushButton>("Button1")->click();
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    // The clash is reported in French and neither file is touched.
    QVERIFY(MessageBox::shownTexts().first().contains(QString::fromUtf8("existe déjà")));
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/Combat.PNX"))),
             QByteArray("ConfigName=combat.cfg\r\n"));
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/combat.pnp"))), QByteArray("ConfigName=other.cfg\r\n"));
}

void TestSlotwrightWindow::addExistingConfiguration()
{
    const QString config = path(QStringLiteral("mame.cfg"));
    const QString picture = path(QStringLiteral("mame.png"));
    QVERIFY(writeBytes(config, "CONFIGNAME=MAME\r\n"));
    QVERIFY(writeBytes(picture, "picture bytes"));
    makeWindow();
    auto *dialog = m_window->findChild<AddConfigDialog *>();
    // The dialog starts with a default module name.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Existing Config"));
    QCOMPARE(control<QLineEdit>("EditName", dialog)->text(), QStringLiteral("User Config"));
    FileDialog::setNextPath(config);
    // Each picker click takes the queued path. A click with nothing queued counts as cancelled.
    control<QPushButton>("ButtonConfig", dialog)->click();
    FileDialog::setNextPath(picture);
    control<QPushButton>("Button1", dialog)->click();
    // A cancelled picker leaves the field as it was.
    control<QPushButton>("ButtonConfig", dialog)->click();
    // The field shows the chosen path with native separators.
    QCOMPARE(control<QLineEdit>("EditConfig", dialog)->text(), QDir::toNativeSeparators(config));

    // Cancel adds nothing.
    AddConfigDialog::setNextResult(false);
    control<QPushButton>("Button3")->click();
    QCOMPARE(listed().size(), 2);

    control<QPushButton>("Button3")->click();
    QCOMPARE(listed(), (QStringList{QStringLiteral("Arcade.pnp"), QStringLiteral("Combat.PNX"),
                                    QStringLiteral("User Config.pnp")}));
    // The new module file points at the configuration by its native path, and the picture is
    // copied under the module's name as .png.
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/User Config.pnp"))),
             "ConfigName=" + QDir::toNativeSeparators(config).toUtf8() + "\r\n");
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/User Config.png"))), QByteArray("picture bytes"));
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestSlotwrightWindow::addRefusesBadName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Each row gives a name the dialog must refuse and a fragment of the French reason.
    QTest::newRow("folder separator") << "../Evil" << QString::fromUtf8("séparateur");
    QTest::newRow("DEL") << QStringLiteral("Arc\x7f") << QString::fromUtf8("caractère de contrôle");
    QTest::newRow("C1 control") << QStringLiteral("Arc\u0085ade")
                                << QString::fromUtf8("caractère de contrôle");
    QTest::newRow("emoji") << QStringLiteral("Arcade \U0001F579") << QStringLiteral("Windows-1252");
}

void TestSlotwrightWindow::addRefusesBadName()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(writeBytes(path(QStringLiteral("mame.cfg")), "CONFIGNAME=MAME\r\n"));
    QVERIFY(writeBytes(path(QStringLiteral("mame.png")), "picture bytes"));
    makeWindow();
    auto *dialog = m_window->findChild<AddConfigDialog *>();
    control<QLineEdit>("EditConfig", dialog)->setText(path(QStringLiteral("mame.cfg")));
    control<QLineEdit>("EditImage", dialog)->setText(path(QStringLiteral("mame.png")));
    control<QLineEdit>("EditName", dialog)->setText(name);
    // Snapshots of both folders prove that a refusal creates no file in either.
    const QStringList before = QDir(m_temp->path()).entryList(QDir::Files);
    const QStringList modulesBefore = QDir(path(QStringLiteral("plugnplay"))).entryList(QDir::Files);
    control<QPushButton>("Button3")->click();
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY2(MessageBox::shownTexts().first().contains(reason), qPrintable(MessageBox::shownTexts().first()));
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files), before);
    QCOMPARE(QDir(path(QStringLiteral("plugnplay"))).entryList(QDir::Files), modulesBefore);
    QCOMPARE(listed().size(), 2);
}

void TestSlotwrightWindow::layoutFolderPicker()
{
    makeWindow();
    auto *field = control<QLineEdit>("EditTEMPLATEDIR");
    // The field is read-only, so only the picker can change it.
    QVERIFY(field->isReadOnly());
    FileDialog::setNextPath(m_temp->path() + QStringLiteral("/TEMPLATE/Neon"));
    control<QPushButton>("ButtonTEMPLATEDIR")->click();
    // A folder inside the front-end folder is stored relative to it. The picker was opened at the
    // front-end folder.
    QCOMPARE(field->text(), QStringLiteral("TEMPLATE/Neon"));
    QCOMPARE(FileDialog::lastProposed(), m_temp->path());
    control<QPushButton>("ButtonTEMPLATEDIR")->click(); // cancelled
    QCOMPARE(field->text(), QStringLiteral("TEMPLATE/Neon"));
    FileDialog::setNextPath(QStringLiteral("/srv/layouts/Neon"));
    // A folder outside the front-end folder is kept as an absolute path.
    control<QPushButton>("ButtonTEMPLATEDIR")->click();
    QCOMPARE(field->text(), QStringLiteral("/srv/layouts/Neon"));
    // A folder too long for the field is cut in its middle; the tooltip holds all of it.
    QCOMPARE(field->toolTip(), QStringLiteral("/srv/layouts/Neon"));

    // Apply replaces only the layout line; the other lines keep their order.
    control<QPushButton>("Appliquer")->click();
    QCOMPARE(readBytes(path(QStringLiteral("plugnplay/plugnplay.cfg"))),
             QByteArray("CONFIGNAME=Plug'n Play\r\nTEMPLATEDIR=/srv/layouts/Neon\r\nROMEXTENSION=pnp\r\n"));
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

// Another program changed global.cfg or plugnplay.cfg since Slotwright read it:
// Save and Apply ask before writing over it. Reload shows the file as it is now,
// Overwrite writes the tab, Cancel (the default) leaves the file and the tab alone.
void TestSlotwrightWindow::fileChangedOnDiskAsks_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<int>("answer");
    for (bool global : {true, false}) {
        const char *page = global ? "global.cfg" : "plugnplay.cfg";
        QTest::addRow("%s: reload", page) << global << int(MessageBox::Reload);
        QTest::addRow("%s: overwrite", page) << global << int(MessageBox::Ok);
        QTest::addRow("%s: cancel", page) << global << int(MessageBox::Cancel);
    }
}

void TestSlotwrightWindow::fileChangedOnDiskAsks()
{
    QFETCH(bool, global);
    QFETCH(int, answer);
    makeWindow();
    const QString file =
        path(global ? QStringLiteral("plugnplay/global.cfg") : QStringLiteral("plugnplay/plugnplay.cfg"));
    auto *mirror = control<QCheckBox>("CheckBoxMIRRORSCREEN");
    auto *field = control<QLineEdit>("EditTEMPLATEDIR");
    if (global) {
        // Makes a change the window has not yet saved, on the tab that matches the file.
        mirror->setChecked(true);
    } else {
        FileDialog::setNextPath(m_temp->path() + QStringLiteral("/TEMPLATE/Neon"));
        control<QPushButton>("ButtonTEMPLATEDIR")->click();
    }
    const QByteArray theirs =
        global ? QByteArray("SOUNDENABLED=YES\r\n") : QByteArray("TEMPLATEDIR=TEMPLATE\\Other\r\n");
    // Another program writes the file after the window read it.
    QVERIFY(writeBytes(file, theirs));

    // Saving the global tab first asks "Confirmation?", so Ok must be queued for that before the
    // answer to the changed-file question. The order of the queue matters.
    if (global)
        MessageBox::setNextAnswer(MessageBox::Ok); // "Confirmation?"
    MessageBox::setNextAnswer(MessageBox::Answer(answer));
    control<QPushButton>(global ? "ButtonSaveGlobal" : "Appliquer")->click();
    // The question may come in either language.
    QVERIFY2(
        MessageBox::shownTexts().join(QLatin1Char('\n')).contains(QStringLiteral("changed on the disk")) ||
            MessageBox::shownTexts()
                .join(QLatin1Char('\n'))
                .contains(QString::fromUtf8("modifié sur le disque")),
        qPrintable(MessageBox::shownTexts().join(QLatin1Char('\n'))));
    switch (MessageBox::Answer(answer)) {
    case MessageBox::Reload:
        QCOMPARE(readBytes(file), theirs);
        if (global)
            QVERIFY(!mirror->isChecked() && control<QCheckBox>("CheckBoxSoundEnabled")->isChecked());
        else
            QCOMPARE(field->text(), QStringLiteral("TEMPLATE\\Other"));
        break;
    case MessageBox::Ok:
        // Overwrite writes the tab's value over the other program's change.
        QVERIFY(readBytes(file).contains(global ? QByteArray("MIRRORSCREEN=YES\r\n")
                                                : QByteArray("TEMPLATEDIR=TEMPLATE/Neon\r\n")));
        break;
    default:
        QCOMPARE(readBytes(file), theirs);
        // Cancel leaves the file as the other program wrote it and keeps the unsaved change in the
        // tab.
        QVERIFY(global ? mirror->isChecked() : field->text() == QStringLiteral("TEMPLATE/Neon"));
        break;
    }
}

// A module copied from a Windows disk, its name in Windows-1252 bytes: listed and
// switched by its own bytes.
void TestSlotwrightWindow::nameThatIsNoUtf8IsSwitched()
{
    // Raw bytes, because the name contains a byte that is not valid UTF-8 and cannot pass through
    // a QString path unchanged.
    const QByteArray folder = QFile::encodeName(path(QStringLiteral("plugnplay")));
    // QTemporaryDir cannot remove such names.
    const auto removed = qScopeGuard([&] {
        for (const char *name : {"/Caf\xe9.pnp", "/Caf\xe9.pnx"})
            ::unlink((folder + name).constData());
    });
    QVERIFY(TestSupport::writeNative(folder + "/Caf\xe9.pnp", "ConfigName=cafe.cfg\r\n"));
    makeWindow();
    // The row shows the name as NativeName::decode renders it, sorted between Arcade and Combat.
    QCOMPARE(listed(), (QStringList{QStringLiteral("Arcade.pnp"), NativeName::decode("Caf\xe9.pnp"),
                                    QStringLiteral("Combat.PNX")}));
    moduleList()->setCurrentRow(1);
    QCOMPARE(control<QPushButton>("Button1")->text(), QStringLiteral("Disable / Désactiver"));
    control<QPushButton>("Button1")->click();
    QVERIFY2(MessageBox::shownTexts().isEmpty(),
             qPrintable(MessageBox::shownTexts().join(QLatin1Char('\n'))));
    QCOMPARE(listed().at(1), NativeName::decode("Caf\xe9.pnx"));
    // Reading back through the raw bytes proves the rename kept the original bytes and content.
    QCOMPARE(TestSupport::readNative(folder + "/Caf\xe9.pnx"), QByteArray("ConfigName=cafe.cfg\r\n"));
}

void TestSlotwrightWindow::definePassword()
{
    makeWindow();
    PasswordDialog::setNextSequence(QStringLiteral("abc1dé"));
    control<QPushButton>("ButtonDefinePassword")->click();
    // The ASCII letters are upper-cased and the é is left as it is.
    QCOMPARE(control<QLineEdit>("EditPassword")->text(), QStringLiteral("ABC1Dé"));
    // Nobody reads the sequence over the builder's shoulder.
    QCOMPARE(control<QLineEdit>("EditPassword")->echoMode(), QLineEdit::Password);
}

// The window's size follows its captions, in whatever language, from the start:
// showing a tab for the first time does not change it.
void TestSlotwrightWindow::sizeStaysWhenATabIsFirstShown_data()
{
    QTest::addColumn<QByteArray>("pointer");
    QTest::newRow("English") << QByteArray("SLOTWRIGHT_ENGLISH.LANG\r\n");
    QTest::newRow("French") << QByteArray("SLOTWRIGHT_FRANCAIS.LANG\r\n");
}

void TestSlotwrightWindow::sizeStaysWhenATabIsFirstShown()
{
    QFETCH(QByteArray, pointer);
    QVERIFY(writeBytes(path(QStringLiteral("SLOTWRIGHT.LANG")), pointer));
    // As the program starts: the window is on screen before its language is read.
    m_window = std::make_unique<SlotwrightWindow>(m_temp->path());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY(moduleList()->count() > 0);
    // Lets pending layout requests settle before the reference size is taken.
    QCoreApplication::processEvents();
    const QSize size = m_window->size();
    auto *tabs = control<QTabWidget>("PageControl1");
    // Visits the two hidden tabs for the first time and then returns to the first one. The size
    // must not change at any step.
    for (const char *tab : {"TabSheet2", "TabSheet3", "TabSheet1"}) {
        tabs->setCurrentWidget(control<QWidget>(tab));
        QCoreApplication::processEvents();
        QCOMPARE(m_window->size(), size);
    }
}

void TestSlotwrightWindow::rowsAreDrawn()
{
    // Sixty characters is long enough to run past the 300-pixel point used below.
    QVERIFY(writeBytes(
        path(QStringLiteral("plugnplay/") + QString(60, QLatin1Char('W')) + QStringLiteral(".pnp")), "x"));
    makeWindow();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget *viewport = moduleList()->viewport();
    const QImage image = viewport->grab().toImage();
    auto rowRect = [&](int row) { return moduleList()->visualItemRect(moduleList()->item(row)); };
    auto pixel = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    // Three pixels in from the right edge, past any text, so the sample shows the row's
    // background.
    const int right = viewport->width() - 3;
    // Rows 0 and 2 share one background colour and row 1 has the other, so backgrounds alternate
    // by row.
    QCOMPARE(pixel(right, rowRect(0).center().y()), QColor(208, 208, 160));
    QCOMPARE(pixel(right, rowRect(1).center().y()), QColor(255, 255, 208));
    QCOMPARE(pixel(right, rowRect(2).center().y()), QColor(208, 208, 160));

    // Row 1 is the disabled Combat: its status is drawn in red from 300 pixels on.
    bool red = false;
    const QRect combat = rowRect(1);
    // Scans from x = 300 to the sample column over the whole row for a strongly red pixel.
    for (int x = 300; x < right; ++x) {
        for (int y = combat.top(); y <= combat.bottom(); ++y) {
            const QColor c = pixel(x, y);
            red = red || (c.red() > 200 && c.green() < 120 && c.blue() < 120);
        }
    }
    QVERIFY(red);
    // Row 2's long name is clipped: from 300 pixels on it looks exactly like row 0,
    // an enabled module with a short name.
    const QRect shortName = rowRect(0);
    const QRect longName = rowRect(2);
    // Identical pixels beyond x = 300 prove that the long name drew nothing there and that both
    // enabled rows show the same status.
    QCOMPARE(image.copy(300, longName.top(), right - 300, longName.height()),
             image.copy(300, shortName.top(), right - 300, shortName.height()));

    moduleList()->setCurrentRow(0);
    const QImage selected = viewport->grab().toImage();
    // A selected row is painted in its own colour.
    QCOMPARE(QColor(selected.pixel(right, rowRect(0).center().y())), QColor(0, 0, 160));
}

void TestSlotwrightWindow::quitCloses()
{
    makeWindow();
    m_window->show();
    // Button2 hides the window. Its caption is the French "Quitter".
    control<QPushButton>("Button2")->click();
    QVERIFY(!m_window->isVisible());
    QCOMPARE(control<QPushButton>("Button2")->text(), QStringLiteral("Quitter"));
}

void TestSlotwrightWindow::closingWithUnsavedChanges_data()
{
    QTest::addColumn<QString>("change"); // "global" or "layout"
    QTest::addColumn<QString>("how");    // "quit" (Quitter) or "close" (the window's button)
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Each row gives the pending change, how the window is closed, the answer to the question, and
    // whether the window closes and the file changes.
    QTest::newRow("global, closed, cancel") << "global"
                                            << "close" << int(MessageBox::Cancel) << false << false;
    QTest::newRow("global, quit, discard") << "global"
                                           << "quit" << int(MessageBox::Discard) << true << false;
    QTest::newRow("global, closed, save") << "global"
                                          << "close" << int(MessageBox::Ok) << true << true;
    QTest::newRow("layout, quit, cancel") << "layout"
                                          << "quit" << int(MessageBox::Cancel) << false << false;
    QTest::newRow("layout, closed, save") << "layout"
                                          << "close" << int(MessageBox::Ok) << true << true;
}

void TestSlotwrightWindow::closingWithUnsavedChanges()
{
    QFETCH(QString, change);
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    makeWindow();
    m_window->show();
    const QString file = path(change == QLatin1String("global") ? QStringLiteral("plugnplay/global.cfg")
                                                                : QStringLiteral("plugnplay/plugnplay.cfg"));
    const QByteArray before = readBytes(file);
    if (change == QLatin1String("global")) {
        // Clicking toggles sound away from the value read, which leaves an unsaved change.
        control<QCheckBox>("CheckBoxSoundEnabled")->click();
    } else {
        FileDialog::setNextPath(m_temp->path() + QStringLiteral("/TEMPLATE/Neon"));
        control<QPushButton>("ButtonTEMPLATEDIR")->click();
    }
    MessageBox::setNextAnswer(MessageBox::Answer(answer));
    if (how == QLatin1String("quit"))
        control<QPushButton>("Button2")->click();
    else
        m_window->close();
    // Closing by button or by the window asks the same French question, and asks it only once.
    QCOMPARE(
        MessageBox::shownTexts(),
        QStringList{QStringLiteral("Les paramètres globaux ou le repertoire du layout de l'écran des modules "
                                   "ont des changements qui n'ont pas été enregistrés. Les enregistrer avant "
                                   "de quitter ?")});
    QCOMPARE(m_window->isVisible(), !closed);
    // Only an Ok answer writes the file, and it writes the pending change.
    QCOMPARE(readBytes(file) != before, saved);
    if (saved && change == QLatin1String("global"))
        QVERIFY(readBytes(file).contains("\r\nSOUNDENABLED=YES\r\n"));
    if (saved && change == QLatin1String("layout"))
        QVERIFY(readBytes(file).contains("\r\nTEMPLATEDIR=TEMPLATE/Neon\r\n"));

    // A change undone, or applied, leaves nothing to ask about.
    if (!closed) {
        if (change == QLatin1String("global"))
            control<QCheckBox>("CheckBoxSoundEnabled")->click();
        else
            control<QPushButton>("Appliquer")->click();
        MessageBox::clearShownTexts();
        QVERIFY(m_window->close());
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }
}

QTEST_MAIN(TestSlotwrightWindow)
#include "tst_slotwrightwindow.moc"
