/*
 * Tests the dialog that asks for a front-end folder: which choice it proposes from its constructor
 * arguments, and what accept() does with each kind of typed path. Before each test function,
 * init() gives it a fresh temporary folder, puts MessageBox in auto-answer mode and clears its
 * record of shown texts, so a refused choice appears as one recorded text instead of a modal box;
 * cleanup() turns auto-answer off again. open() runs once for each row of open_data(), which gives
 * the side chosen, what is typed and a piece of the expected message.
 */
#include "common/frontendfolder.h"
#include "common/ui/frontendfolderdialog.h"
#include "common/ui/messagebox.h"
#include "testsupport.h"

#include <memory>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// The question a tool asks when it is started outside a front-end folder.
class TestFrontEndFolderDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void proposesWhatFits();
    void open_data();
    void open();

private:
    // Only valid after init() has created m_dir; the names used below ("demo", "cabinet", "copy",
    // "documents") all live under this folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Replaced in every init(), so each row of open() starts from an empty folder and the previous
    // one goes away with the old QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Widgets are looked up by the object names the dialog gives them, so these checks follow those
// names and not the dialog's layout.
QRadioButton *radio(const FrontEndFolderDialog &dialog, const char *name)
{
    return dialog.findChild<QRadioButton *>(QLatin1String(name));
}

QLineEdit *edit(const FrontEndFolderDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

} // namespace

void TestFrontEndFolderDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    MessageBox::setAutoAnswer(true);
    MessageBox::clearShownTexts();
}

void TestFrontEndFolderDialog::cleanup()
{
    MessageBox::setAutoAnswer(false);
}

void TestFrontEndFolderDialog::proposesWhatFits()
{
    using Language = FrontEndFolderDialog::Language;
    // Neither folder exists on disk in this test; only the strings reach the constructor.
    const QString demo = path(QStringLiteral("demo"));
    const QString cabinet = path(QStringLiteral("cabinet"));

    // A first start: the demo cabinet, copied into the home folder.
    FrontEndFolderDialog first(Language::English, QDir::homePath(), demo, {});
    // The language argument alone selects the title, as the French dialog below shows.
    QCOMPARE(first.windowTitle(), QStringLiteral("Front-end folder"));
    QVERIFY(radio(first, "RadioDemo")->isChecked());
    // With no last folder, the demo side is preselected and its target is the home folder plus
    // "/ZorbitDemo".
    QCOMPARE(edit(first, "EditDemoFolder")->text(), QDir::homePath() + QStringLiteral("/ZorbitDemo"));

    // Later starts: the cabinet worked on last time.
    FrontEndFolderDialog later(Language::French, QDir::homePath(), demo, cabinet);
    QCOMPARE(later.windowTitle(), QStringLiteral("Dossier du front end"));
    // A non-empty last folder moves the preselection to the folder side and fills its field with
    // that path.
    QVERIFY(radio(later, "RadioFolder")->isChecked());
    QCOMPARE(edit(later, "EditFolder")->text(), cabinet);

    // No demo installed: it cannot be chosen.
    FrontEndFolderDialog bare(Language::English, QDir::homePath(), {}, {});
    // An empty demo location leaves only the folder side usable, even with no last folder.
    QVERIFY(radio(bare, "RadioFolder")->isChecked());
    QVERIFY(!radio(bare, "RadioDemo")->isEnabled());
    QVERIFY(!edit(bare, "EditDemoFolder")->isEnabled());
}

void TestFrontEndFolderDialog::open_data()
{
    QTest::addColumn<bool>("demoChosen");
    QTest::addColumn<QString>("typed");   // relative to the test folder unless it starts with ~ or is empty
    QTest::addColumn<QString>("message"); // part of the message shown; empty when the dialog closes
    QTest::newRow("existing folder") << false << QStringLiteral("cabinet") << QString();
    QTest::newRow("missing folder") << false << QStringLiteral("gone") << QStringLiteral("does not exist");
    QTest::newRow("nothing typed") << false << QString() << QStringLiteral("Choose a folder");
    // "=cabinet" becomes the bare text "cabinet" in open(), which QDir treats as relative, so it
    // is refused.
    QTest::newRow("relative path") << false << QStringLiteral("=cabinet")
                                   << QStringLiteral("not a full path");
    // Neither "new" nor "new/ZorbitDemo" exists yet, and the row still expects acceptance with no
    // message.
    QTest::newRow("demo into a new folder") << true << QStringLiteral("new/ZorbitDemo") << QString();
    // "copy" already holds a config.zorbit, which makes it an earlier copy and not a folder of
    // other files.
    QTest::newRow("demo into an earlier copy") << true << QStringLiteral("copy") << QString();
    QTest::newRow("demo into other files")
        << true << QStringLiteral("documents") << QStringLiteral("already holds other files");
}

void TestFrontEndFolderDialog::open()
{
    QFETCH(bool, demoChosen);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    const QString demo = path(QStringLiteral("demo"));
    // A demo source with its config file, an empty cabinet, an earlier copy with a different
    // config and a folder holding an unrelated file: one layout serves every row.
    QVERIFY(TestSupport::writeBytes(demo + QStringLiteral("/config.zorbit"), "ConfigName=mame.cfg\r\n"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("cabinet"))));
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("copy/config.zorbit")), "ConfigName=neogeo.cfg\r\n"));
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("documents/letter.txt")), "hello"));

    // "=name" stands for a path typed without its folder.
    QString text;
    // For example "=cabinet" gives "cabinet", "gone" gives "<temp>/gone" and an empty cell stays
    // empty.
    if (typed.startsWith(QLatin1Char('=')))
        text = typed.mid(1);
    else if (!typed.isEmpty())
        text = path(typed);
    // Only an absolute text is expected back from chosenFolder(); empty or relative text expects
    // an empty result.
    const QString expected = text.isEmpty() || QDir::isRelativePath(text) ? QString() : text;

    FrontEndFolderDialog dialog(FrontEndFolderDialog::Language::English, QDir::homePath(), demo, {});
    QLineEdit *field = edit(dialog, demoChosen ? "EditDemoFolder" : "EditFolder");
    field->setText(text);
    radio(dialog, demoChosen ? "RadioDemo" : "RadioFolder")->setChecked(true);
    // accept() is called without showing the dialog; auto-answer makes any refusal a recorded text
    // instead of a blocking box.
    dialog.accept();

    if (message.isEmpty()) {
        QCOMPARE(MessageBox::shownTexts(), QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFolder(), expected);
        // After a demo choice the target must have become a front-end folder, that is, the demo
        // was copied there.
        if (demoChosen)
            QVERIFY(FrontEndFolder::isFrontEndFolder(expected));
    } else {
        // A refused row must show exactly one message, and chosenFolder() stays empty.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::shownTexts().first().contains(message),
                 qPrintable(MessageBox::shownTexts().first()));
        QCOMPARE(dialog.chosenFolder(), QString());
    }
    // An earlier copy keeps what was changed in it.
    QCOMPARE(TestSupport::readBytes(path(QStringLiteral("copy/config.zorbit"))),
             QByteArray("ConfigName=neogeo.cfg\r\n"));
    // The folder of other files still holds only its letter, so a refused demo copy wrote nothing
    // into it.
    QCOMPARE(QDir(path(QStringLiteral("documents"))).entryList(QDir::Files),
             QStringList{QStringLiteral("letter.txt")});
}

QTEST_MAIN(TestFrontEndFolderDialog)
#include "tst_frontendfolderdialog.moc"
