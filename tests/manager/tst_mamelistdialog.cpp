#include "common/configsettings.h"
#include "common/textfile.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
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
        control<QTabWidget>("PageControl1")->setCurrentWidget(control<QWidget>(tab));
    }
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
        return MessageBox::shownTexts().value(MessageBox::shownTexts().size() - 1);
    }

    // Opens the dialog of the tab and waits until the list is read.
    QDialog *openDialog(const char *button)
    {
        click(button);
        auto *dialog = m_window->findChild<QDialog *>(QStringLiteral("MameListDialog"));
        if (!dialog)
            qFatal("no dialog");
        return dialog;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TForm1> m_window;
    QString m_startFolder;

private Q_SLOTS:
    void initTestCase() { m_startFolder = QDir::currentPath(); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), m_dir->path()));
        QVERIFY(TextFile::write(path(QStringLiteral("ZORBITMANAGER.LANG")),
                                {QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG")}));
        // Lampwright's list in the front-end folder, as its XML generation leaves it.
        QVERIFY(QFile::copy(QStringLiteral(ZORBIT_TEST_DATA "/mame-machines.xml"),
                            path(QStringLiteral("ZorbitMame.Xml"))));
        QVERIFY(TextFile::write(path(QStringLiteral("LISTS/mame.txt")), {QStringLiteral("mine.zip")}));
        QVERIFY(
            TextFile::write(path(QStringLiteral("METADATA/Genre.ini")),
                            {QStringLiteral("[Maze]"), QStringLiteral("pacman"), QStringLiteral("puckman"),
                             QStringLiteral("[Fighter]"), QStringLiteral("sf2")}));
        QVERIFY(TextFile::write(path(QStringLiteral("METADATA/FullList.txt")),
                                {QStringLiteral("sf2\"My SF2\"")}));
        QVERIFY(QDir::setCurrent(m_dir->path()));
        MessageBox::setAutoAnswer(true);
        FileDialog::setAutoAnswer(true);
        SelectLanguage::setAutoAnswer(true);
        PasswordDialog::setAutoAnswer(true);
        m_window = std::make_unique<TForm1>();
        m_window->FormShow();
        MessageBox::clearShownTexts();
    }

    void cleanup()
    {
        m_window.reset();
        QDir::setCurrent(m_startFolder);
    }

    void gameListFromFilters()
    {
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        auto *count = control<QLabel>("LabelMameCount", dialog);
        // BIOS sets, devices and mechanical machines are out; three of the seven are in the ROM folder.
        QTRY_COMPARE(count->text(), QString::fromUtf8("7 sur 10 machines ; 3 possédées"));
        control<QCheckBox>("CheckBoxControl_joy4", dialog)->click();
        QCOMPARE(count->text(), QString::fromUtf8("2 sur 10 machines ; 1 possédées"));

        click("ButtonMameAdd", dialog);
        QCOMPARE(settings().gameList, (QStringList{QStringLiteral("mine.zip"), QStringLiteral("pacman.zip"),
                                                   QStringLiteral("puckman.zip")}));
        QCOMPARE(rows(control<QListView>("ListBoxGameList")), settings().gameList);

        // Replacing asks first; Cancel keeps the list.
        control<QCheckBox>("CheckBoxControl_joy4", dialog)->click();
        control<QCheckBox>("CheckBoxOwned", dialog)->click();
        MessageBox::setNextAnswer(MessageBox::Cancel);
        click("ButtonMameReplace", dialog);
        QCOMPARE(MessageBox::lastDefaultButton(), MessageBox::Cancel);
        QCOMPARE(settings().gameList.size(), 3);
        MessageBox::setNextAnswer(MessageBox::Ok);
        click("ButtonMameReplace", dialog);
        QCOMPARE(settings().gameList, (QStringList{QStringLiteral("pacman.zip"), QStringLiteral("sf2.zip"),
                                                   QStringLiteral("tron.zip")}));
    }

    void categoriesLeftOut()
    {
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        auto *count = control<QLabel>("LabelMameCount", dialog);
        QTRY_VERIFY(count->text().startsWith(QStringLiteral("7 sur")));
        auto *leave = control<QListWidget>("ListBoxLeaveCategories", dialog);
        const QList<QListWidgetItem *> maze = leave->findItems(QStringLiteral("Maze"), Qt::MatchExactly);
        QCOMPARE(maze.size(), 1);
        maze.first()->setCheckState(Qt::Checked);
        QVERIFY(count->text().startsWith(QStringLiteral("5 sur")));
    }

    void brokenListSaysWhy()
    {
        QVERIFY(TextFile::write(path(QStringLiteral("cut.xml")),
                                {QStringLiteral("<mame>"), QStringLiteral("<machine name=\"a\">")}));
        control<QCheckBox>("CheckBox1")->click();
        showTab("TabSheet5");
        QDialog *dialog = openDialog("ButtonFromMame");
        QTRY_VERIFY(control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
        FileDialog::setNextPath(path(QStringLiteral("cut.xml")));
        click("ButtonMameBrowse", dialog);
        QTRY_VERIFY(lastMessage().contains(QStringLiteral("cut short")));
        QVERIFY(!control<QPushButton>("ButtonMameAdd", dialog)->isEnabled());
        QCOMPARE(settings().gameList, QStringList{QStringLiteral("mine.zip")});
    }

    void titlesInBulk()
    {
        control<QCheckBox>("CheckBox2")->click();
        showTab("TabSheet4");
        QDialog *dialog = openDialog("ButtonMdFromMame");
        QTRY_VERIFY(control<QPushButton>("ButtonMameFillTitles", dialog)->isEnabled());
        click("ButtonMameFillTitles", dialog);
        // The user's title stays; the title no Latin form holds is left out and named.
        QVERIFY(settings().metadataList.contains(QStringLiteral("sf2\"My SF2\"")));
        QVERIFY(settings().metadataList.contains(QStringLiteral("pacman\"Pac-Man (Midway)\"")));
        QCOMPARE(settings().metadataList.size(), 6);
        const QString summary = control<QLabel>("LabelMameSummary", dialog)->text();
        QVERIFY2(summary.contains(QString::fromUtf8("5 ajoutés, 1 gardés, 0 remplacés, 1 écartés")),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("qmahjong")), qPrintable(summary));
        QVERIFY(control<QPushButton>("btSaveMeta")->isEnabled());
        QCOMPARE(rows(control<QListView>("ListBoxMd")), settings().metadataList);

        control<QCheckBox>("CheckBoxReplaceTitles", dialog)->click();
        click("ButtonMameFillTitles", dialog);
        QVERIFY(settings().metadataList.contains(
            QStringLiteral("sf2\"Street Fighter II: The World Warrior (World 910522)\"")));
    }
};

QTEST_MAIN(TestMameListDialog)
#include "tst_mamelistdialog.moc"
