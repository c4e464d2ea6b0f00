/*
 * Checks that Translate reads a language file of "key=text" lines and writes each text into the
 * captions of controls and the message slots that a TranslationTable maps that key to, across
 * several windows. The Tool fixture builds two windows and a MessageSlots, registers keys in its
 * table, and hands all three over as LanguageTargets. Tool::captions() snapshots every caption and
 * message, so each test compares the whole state before and after and any change outside the
 * expected ones fails. Data rows cover key case, repeated keys, encodings, line ends and malformed
 * lines. Other tests cover missing files, bare names, plain-text display and listing table entries
 * that reach nothing.
 */
#include "common/messageslots.h"
#include "common/translationtable.h"
#include "common/ui/caption.h"
#include "common/ui/translate.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

using Captions = QMap<QString, QString>;

// A small tool: a main window with tabs and the usual kinds of controls, a dialog
// that has a control of the same name as one of the main window, and two
// message slots.
class Tool
{
public:
    // Both windows hold a Label1, so only an entry that names its window tells them apart. Label53
    // shares the key of Label51, and the second tab is hidden so that a page out of view is still
    // checked.
    Tool()
    {
        main.setObjectName(QStringLiteral("TForm1"));
        main.setWindowTitle(QStringLiteral("Principal"));
        auto *layout = new QVBoxLayout(&main);
        auto *pages = new QTabWidget;
        layout->addWidget(pages);
        auto *general = new QWidget;
        general->setObjectName(QStringLiteral("TabSheet1"));
        pages->addTab(general, QStringLiteral("General"));
        auto *folders = new QWidget;
        folders->setObjectName(QStringLiteral("TabSheet2"));
        pages->addTab(folders, QStringLiteral("Repertoires"));
        pages->setTabVisible(1, false);

        auto *generalLayout = new QVBoxLayout(general);
        add<QLabel>(generalLayout, "Label1", "Dossier");
        add<QLabel>(generalLayout, "Label51", "Police :");
        add<QLabel>(generalLayout, "Label53", "Police :");
        add<QCheckBox>(generalLayout, "CheckBoxSoundEnabled", "Son");
        add<QPushButton>(generalLayout, "Button1", "Quitter ");
        add<QGroupBox>(generalLayout, "GroupBox1", "Options");
        // Panel1 is a plain QWidget, so add sets no caption on it; captions() leaves it out as
        // well.
        add<QWidget>(generalLayout, "Panel1", "");

        other.setObjectName(QStringLiteral("TOtherDlg"));
        add<QLabel>(new QVBoxLayout(&other), "Label1", "Autre");

        messages.define(QStringLiteral("SaveMessage"), QStringLiteral("Confirmez vous la sauvegarde?"));
        messages.define(QStringLiteral("sSaveDone"), QStringLiteral(u"Sauvegarde Effectuée dans :"));

        // captions() registers keys that equal the control names. caption(key, control, window)
        // maps a key to a control of another name, optionally in one window only. messages()
        // registers message keys. QuitMessage has no slot, which is what unresolvedTargets
        // reports.
        table.captions({"TForm1", "TabSheet1", "TabSheet2", "Label1", "Label51", "Button1", "GroupBox1"})
            .caption("Label51", "Label53")
            .caption("CheckBoxSOUNDENABLED", "CheckBoxSoundEnabled")
            .caption("OtherLabel1", "Label1", "TOtherDlg")
            .messages({"SaveMessage", "QuitMessage"});
        // sSaveDone has a slot but no key: no file may change it.
    }

    // The windows listed here are the ones searched for the table's controls; the slots receive
    // the message keys.
    LanguageTargets targets() { return {&table, {&main, &other}, {&messages}}; }

    // Every caption and message the fixture has, by "window/control" or "message:id".
    Captions captions() const
    {
        Captions all;
        for (const QWidget *window :
             {static_cast<const QWidget *>(&main), static_cast<const QWidget *>(&other)}) {
            all.insert(window->objectName(), Caption::of(window));
            // findChildren searches recursively, so controls placed on the tab pages are found as
            // well.
            for (const QWidget *control : window->findChildren<QWidget *>()) {
                if (control->objectName().startsWith(QLatin1String("Label")) ||
                    control->objectName().startsWith(QLatin1String("TabSheet")) ||
                    control->objectName().startsWith(QLatin1String("Button")) ||
                    control->objectName().startsWith(QLatin1String("GroupBox")) ||
                    control->objectName().startsWith(QLatin1String("CheckBox")))
                    all.insert(window->objectName() + QLatin1Char('/') + control->objectName(),
                               Caption::of(control));
            }
        }
        // sSaveDone is snapshot too, so a file line that changed it would show up as a difference.
        for (const char *id : {"SaveMessage", "sSaveDone"})
            all.insert(QStringLiteral("message:") + QLatin1String(id), messages.text(QLatin1String(id)));
        return all;
    }

    QWidget main;
    QDialog other;
    MessageSlots messages;
    TranslationTable table;

private:
    // A plain QWidget has no text of its own, so it only gets a name; addWidget makes the control
    // a child of the layout's widget.
    template <typename Control> void add(QVBoxLayout *layout, const char *name, const char *text)
    {
        auto *control = new Control;
        control->setObjectName(QLatin1String(name));
        if constexpr (!std::is_same_v<Control, QWidget>)
            Caption::set(control, QString::fromUtf8(text));
        layout->addWidget(control);
    }
};

} // namespace

class TestTranslate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void appliesFile_data();
    void appliesFile();
    void noFileChangesNothing_data();
    void noFileChangesNothing();
    void bareNameIsTakenFromStartFolder();
    void languageMarkupIsShownAsWritten();
    void unresolvedTargetsNamesWhatIsMissing();
    void dialogsOwnedByTheWindowKeepTheirControls();

private:
    // init replaces this folder before every test, so a file written by one test is never seen by
    // another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTranslate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTranslate::appliesFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Captions>("changed");

    // The key Label51 is mapped to both Label51 and Label53, so one line changes two labels.
    QTest::newRow("one key, two labels")
        << QByteArrayLiteral("Label51=Font :\r\n")
        << Captions{{QStringLiteral("TForm1/Label51"), QStringLiteral("Font :")},
                    {QStringLiteral("TForm1/Label53"), QStringLiteral("Font :")}};
    // Only the spelling "CheckBoxSOUNDENABLED" is a key in the table; the other two match nothing,
    // so the control ends up with "Sound".
    QTest::newRow("key case counts")
        << QByteArrayLiteral(
               "CheckBoxSoundEnabled=Wrong\r\nCheckBoxSOUNDENABLED=Sound\r\ncheckboxsoundenabled=No\r\n")
        << Captions{{QStringLiteral("TForm1/CheckBoxSoundEnabled"), QStringLiteral("Sound")}};
    // The key ends at the first '='; every later sign belongs to the text.
    QTest::newRow("equals sign in text")
        << QByteArrayLiteral("Button1=a = b=c\r\n")
        << Captions{{QStringLiteral("TForm1/Button1"), QStringLiteral("a = b=c")}};
    // An empty text still replaces the caption, with an empty string.
    QTest::newRow("empty text") << QByteArrayLiteral("GroupBox1=\r\n")
                                << Captions{{QStringLiteral("TForm1/GroupBox1"), QString()}};
    QTest::newRow("later entry wins") << QByteArrayLiteral("Label1=One\r\nButton1=Quit\r\nLabel1=Two\r\n")
                                      << Captions{{QStringLiteral("TForm1/Label1"), QStringLiteral("Two")},
                                                  {QStringLiteral("TForm1/Button1"), QStringLiteral("Quit")}};
    // None of these lines may change anything: a section header, a space after or before the key,
    // an empty key, a line without '=', a control with no key, and a message slot with no key.
    QTest::newRow("comments and stray lines")
        << QByteArrayLiteral("[English]\r\nLabel1 =x\r\n Label1=y\r\n=z\r\n"
                             "Label1\r\nPanel1=p\r\nsSaveDone=s\r\n")
        << Captions{};
    QTest::newRow("tabs, hidden tab and window title")
        << QByteArrayLiteral("TabSheet1=General settings\r\nTabSheet2=Folders\r\nTForm1=Main\r\n")
        << Captions{{QStringLiteral("TForm1/TabSheet1"), QStringLiteral("General settings")},
                    {QStringLiteral("TForm1/TabSheet2"), QStringLiteral("Folders")},
                    {QStringLiteral("TForm1"), QStringLiteral("Main")}};
    // Label1 reaches only the main window's label, and OtherLabel1 only the dialog's.
    QTest::newRow("same control name in two windows")
        << QByteArrayLiteral("Label1=First\r\nOtherLabel1=Second\r\n")
        << Captions{{QStringLiteral("TForm1/Label1"), QStringLiteral("First")},
                    {QStringLiteral("TOtherDlg/Label1"), QStringLiteral("Second")}};
    // QuitMessage has a key but no slot, so only SaveMessage changes.
    QTest::newRow("message slots") << QByteArrayLiteral("SaveMessage=Save?\r\nQuitMessage=Quit?\r\n")
                                   << Captions{
                                          {QStringLiteral("message:SaveMessage"), QStringLiteral("Save?")}};
    // Bytes above 127 are read as Windows-1252, as the expected text shows, and not as UTF-8.
    QTest::newRow("windows-1252 text")
        << QByteArrayLiteral("Label1=D\xe9j\xe0 \x80\r\n")
        << Captions{{QStringLiteral("TForm1/Label1"), QStringLiteral(u"Déjà €")}};
    QTest::newRow("LF line ends, no last line end")
        << QByteArrayLiteral("Label1=x\nButton1=y")
        << Captions{{QStringLiteral("TForm1/Label1"), QStringLiteral("x")},
                    {QStringLiteral("TForm1/Button1"), QStringLiteral("y")}};
}

void TestTranslate::appliesFile()
{
    QFETCH(QByteArray, file);
    QFETCH(Captions, changed);

    Tool tool;
    // Each key in a row must name an entry the snapshot has, so a misspelt row fails with its key
    // instead of passing as an unchanged entry.
    Captions expected = tool.captions();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key()));
        expected.insert(it.key(), it.value());
    }
    const QString path = m_dir->filePath(QStringLiteral("ZORBITMANAGER_ENGLISH.LANG"));
    QVERIFY(TestSupport::writeBytes(path, file));
    // The second argument is the start folder, where bare names are looked for.
    Translate(path, m_dir->path(), tool.targets());
    QCOMPARE(tool.captions(), expected);
}

void TestTranslate::noFileChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    // Each path here reaches no readable file: nothing may change and nothing may fail.
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << QStringLiteral("/nowhere/ZORBITMANAGER_ENGLISH.LANG");
    QTest::newRow("missing bare name") << QStringLiteral("ZORBITMANAGER_GONE.LANG");
    QTest::newRow("windows path") << QStringLiteral("C:\\Zorbit\\ZORBITMANAGER_ENGLISH.LANG");
    QTest::newRow("folder") << QStringLiteral(".");
}

void TestTranslate::noFileChangesNothing()
{
    QFETCH(QString, path);
    Tool tool;
    const Captions before = tool.captions();
    Translate(path, m_dir->path(), tool.targets());
    QCOMPARE(tool.captions(), before);
}

void TestTranslate::bareNameIsTakenFromStartFolder()
{
    // The file is written in upper case but asked for in lower case, and it is still found in the
    // start folder.
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("ZORBITMANAGER_ENGLISH.LANG")),
                                    "Label1=Folder\r\n"));
    Tool tool;
    Translate(QStringLiteral("zorbitmanager_english.lang"), m_dir->path(), tool.targets());
    QCOMPARE(tool.captions().value(QStringLiteral("TForm1/Label1")), QStringLiteral("Folder"));
}

void TestTranslate::languageMarkupIsShownAsWritten()
{
    const QString path = m_dir->filePath(QStringLiteral("Z.LANG"));
    QVERIFY(TestSupport::writeBytes(path, "Label1=<b>Dossier</b>\r\n"));
    Tool tool;
    Translate(path, m_dir->path(), tool.targets());
    const auto *label = tool.main.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("<b>Dossier</b>"));
    // Plain text format keeps the label from rendering the markup, so the tags stay visible as
    // written.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestTranslate::unresolvedTargetsNamesWhatIsMissing()
{
    Tool tool;
    // At first every caption entry finds its control, and only the message without a slot is
    // listed.
    QCOMPARE(unresolvedTargets(tool.targets()),
             QStringList{QStringLiteral("QuitMessage -> message QuitMessage")});

    // Entries are added to the same table, so the earlier unresolved message stays in the list.
    // Label99 and the window TAddConfigDlg do not exist, and Panel1 is listed as well.
    tool.table.captions({"Label99", "Panel1"}).caption("Labelconfig", "Label1", "TAddConfigDlg");
    QCOMPARE(unresolvedTargets(tool.targets()),
             (QStringList{QStringLiteral("QuitMessage -> message QuitMessage"),
                          QStringLiteral("Label99 -> Label99"), QStringLiteral("Panel1 -> Panel1"),
                          QStringLiteral("Labelconfig -> TAddConfigDlg/Label1")}));
}

void TestTranslate::dialogsOwnedByTheWindowKeepTheirControls()
{
    // A dialog the main window owns (created first, as a tab creates its dialog)
    // has a control named like one of the main window.
    QWidget main;
    main.setObjectName(QStringLiteral("TForm1"));
    auto *dialog = new QDialog(&main);
    dialog->setObjectName(QStringLiteral("TCreditManagerDlg"));
    auto *seconds = new QLabel(QStringLiteral("10s"), dialog);
    seconds->setObjectName(QStringLiteral("Label6"));
    auto *page = new QWidget(&main);
    auto *folder = new QLabel(QStringLiteral("Emulateur :"), page);
    folder->setObjectName(QStringLiteral("Label6"));
    TranslationTable table;
    table.captions({"Label6"});

    const QString path = m_dir->filePath(QStringLiteral("ZORBITMANAGER_ENGLISH.LANG"));
    QVERIFY(TestSupport::writeBytes(path, "Label6=Emulator :\r\n"));
    // The dialog is also a child of main, but because it is listed as a window of its own its
    // controls belong to it. The plain key Label6 therefore reaches only the page's label and
    // leaves the dialog's label alone.
    Translate(path, m_dir->path(), {&table, {&main, dialog}, {}});
    QCOMPARE(folder->text(), QStringLiteral("Emulator :"));
    QCOMPARE(seconds->text(), QStringLiteral("10s"));
}

QTEST_MAIN(TestTranslate)
#include "tst_translate.moc"
