#include "common/suitetools.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/selectlanguage.h"
#include "common/ui/suiteapplication.h"
#include "common/ui/toolstart.h"
#include "hardware/recordingledwiz.h"
#include "hardware/ui/ledwizmain.h"
#include "layout/ui/layoutmain.h"
#include "manager/ui/tform1.h"
#include "modules/ui/addconfigdialog.h"
#include "modules/ui/slotwrightwindow.h"
#include "testsupport.h"
#include "wizard/ui/wizardmain.h"

#include <memory>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using SuiteTools::Tool;

// Every tool set up as its program starts it: its main window and the dialogs it
// holds are titled exactly by their own captions, on the platform window too.
class TestWindowTitles : public QObject
{
    Q_OBJECT

private:
    // The title the platform window shows. Qt's desktop platforms (xcb, Windows,
    // macOS) append " — " and the application's display name to a window's title
    // when a display name is set and the title does not end with it; without one,
    // applicationDisplayName() falls back to the application's name.
    static QString platformTitle(const QWindow *window)
    {
        const QString title = window->title();
        const QString display = QGuiApplication::applicationDisplayName();
        const bool displayNameSet = display != QCoreApplication::applicationName();
        if (displayNameSet && !title.endsWith(display))
            return title.isEmpty() ? display : title + QString::fromUtf8(" \u2014 ") + display;
        return title;
    }

    static std::unique_ptr<QWidget> mainWindow(Tool tool, const QString &folder, RecordingLedWiz *boards)
    {
        switch (tool) {
        case Tool::ZorbitManager:
            return std::make_unique<TForm1>();
        case Tool::Scenewright:
            return std::make_unique<TEditorMain>(folder);
        case Tool::Lampwright:
            return std::make_unique<LedWizMain>(folder, boards, nullptr, nullptr, boards->pauseRecorder());
        case Tool::Treewright:
            return std::make_unique<WizardMain>(folder, QStringLiteral("1"));
        case Tool::Slotwright:
            return std::make_unique<SlotwrightWindow>(folder);
        case Tool::ZorbitKeys:
            break;
        }
        return {};
    }

    QString m_startFolder;

private Q_SLOTS:
    void initTestCase()
    {
        m_startFolder = QDir::currentPath();
        MessageBox::setAutoAnswer(true);
        FileDialog::setAutoAnswer(true);
        SelectLanguage::setAutoAnswer(true);
        PasswordDialog::setAutoAnswer(true);
        AddConfigDialog::setAutoAnswer(true);
    }

    void cleanup() { QDir::setCurrent(m_startFolder); }

    static void addTools()
    {
        QTest::addColumn<Tool>("tool");
        for (const SuiteTools::Row &row : SuiteTools::all()) {
            if (row.tool != Tool::ZorbitKeys)
                QTest::newRow(row.program.data()) << row.tool;
        }
    }

    void titlesAreTheCaptions_data() { addTools(); }

    void titlesAreTheCaptions()
    {
        QFETCH(Tool, tool);
        QTemporaryDir dir;
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), dir.path()));
        QVERIFY(QDir::setCurrent(dir.path()));
        setUpApplication(tool);

        RecordingLedWiz boards;
        const std::unique_ptr<QWidget> window = mainWindow(tool, dir.path(), &boards);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowHandle()->title(), SuiteTools::caption(tool));
        QCOMPARE(platformTitle(window->windowHandle()), SuiteTools::caption(tool));

        // Its dialogs, and the language question of the tools that ask one.
        QList<QDialog *> dialogs = window->findChildren<QDialog *>();
        SelectLanguage language(dir.path(), LanguageFiles::slotwright(), window.get());
        dialogs.append(&language);
        for (QDialog *dialog : std::as_const(dialogs)) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QVERIFY2(!dialog->windowTitle().isEmpty(), qPrintable(dialog->objectName()));
            QCOMPARE(dialog->windowHandle()->title(), dialog->windowTitle());
            QCOMPARE(platformTitle(dialog->windowHandle()), dialog->windowTitle());
            dialog->hide();
        }
    }

    void firstPlacementIsOnScreen_data() { addTools(); }

    // Shown as the program shows it, the main window opens within the screen's
    // available area, at its top-left corner where the window is larger than the
    // screen (the test's screen is small: the windows of Scenewright and Lampwright
    // do not fit it).
    void firstPlacementIsOnScreen()
    {
        QFETCH(Tool, tool);
        QTemporaryDir dir;
        QVERIFY(TestSupport::copyFolder(QStringLiteral(ZORBIT_DEMO_DIR), dir.path()));
        QVERIFY(QDir::setCurrent(dir.path()));
        setUpApplication(tool);

        RecordingLedWiz boards;
        const std::unique_ptr<QWidget> window = mainWindow(tool, dir.path(), &boards);
        ToolStart::show(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect area = window->screen()->availableGeometry();
        const QRect placed = window->frameGeometry();
        const QString where = QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(placed.width())
                                  .arg(placed.height())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(placed.left() >= area.left() && placed.top() >= area.top(), qPrintable(where));
        if (placed.width() <= area.width())
            QVERIFY2(placed.right() <= area.right(), qPrintable(where));
        else
            QVERIFY2(placed.left() == area.left(), qPrintable(where));
        if (placed.height() <= area.height())
            QVERIFY2(placed.bottom() <= area.bottom(), qPrintable(where));
        else
            QVERIFY2(placed.top() == area.top(), qPrintable(where));
    }
};

QTEST_MAIN(TestWindowTitles)
#include "tst_windowtitles.moc"
