/*
 * Builds the manager's main window: five tabs sharing one LampwrightContext, a menu for the
 * virtual board, and the rules for leaving tabs, opening files and closing. Changing tabs saves a
 * changed board through the hardware tab before the new tab's showPage runs. While a page reports
 * busy, pageBusyChanged keeps the window on that page. closeEvent waits for or cancels runs, asks
 * about each tab's unsaved work through the saveUnsavedWork overloads, and then saves the folder
 * settings.
 */
#include "hardware/ui/ledwizmain.h"

#include "common/suitetools.h"
#include "common/ui/messagebox.h"
#include "hardware/lampwrightfiles.h"
#include "hardware/ui/foldersettingspage.h"
#include "hardware/ui/gamesettingspage.h"
#include "hardware/ui/gpwizpage.h"
#include "hardware/ui/hardwaresettingspage.h"
#include "hardware/ui/scripteditorpage.h"
#include "hardware/ui/virtualboardwindow.h"
#include "hardware/ui/windowpause.h"
#include "hardware/usbledwiz.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

LedWizMain::LedWizMain(const QString &startFolder, LedWizDevice *device, VirtualLedWiz *virtualBoard,
                       UsbLedWiz *usb, PauseFunction pause, QWidget *parent)
    : QMainWindow(parent), m_virtualBoard(virtualBoard)
{
    setObjectName(QStringLiteral("LedWizMain"));
    setWindowTitle(SuiteTools::caption(SuiteTools::Tool::Lampwright));
    m_context.startFolder = startFolder;
    m_context.device = device;
    m_context.usb = usb;
    // An empty pause falls back to windowPause().
    m_context.pause = pause ? std::move(pause) : windowPause();

    QString error;
    // A settings load error is shown, but the window still opens.
    if (!m_context.settings.load(startFolder, &error))
        MessageBox::error(this, error);
    if (usb)
        usb->setReportSpacing(m_context.settings.reportSpacingMs);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    // Every tab is created before any is shown. The hardware tab is always created, so
    // PageControl1Change and saveUnsavedWork can use m_hardware.
    m_folder = new FolderSettingsPage(&m_context, m_tabs);
    m_hardware = new HardwareSettingsPage(&m_context, m_tabs);
    m_game = new GameSettingsPage(&m_context, m_tabs);
    m_script = new ScriptEditorPage(&m_context, m_tabs);
    m_gpwiz = new GpWizPage(&m_context, m_tabs);
    m_tabs->addTab(m_folder, QStringLiteral("Folder Settings"));
    m_tabs->addTab(m_hardware, QStringLiteral("LED-Wiz Hardware Settings"));
    m_tabs->addTab(m_game, QStringLiteral("LED-Wiz Game Settings"));
    m_tabs->addTab(m_script, QStringLiteral("LED-Wiz Animation Script Editor"));
    m_tabs->addTab(m_gpwiz, QStringLiteral("GP49-Wiz Game Settings"));
    setCentralWidget(m_tabs);

    QMenu *boards = menuBar()->addMenu(QStringLiteral("LED-Wiz"));
    QAction *virtualAction = boards->addAction(QStringLiteral("Virtual LED-Wiz..."));
    virtualAction->setObjectName(QStringLiteral("ActionVirtualBoard"));
    virtualAction->setEnabled(m_virtualBoard != nullptr);
    connect(virtualAction, &QAction::triggered, this, &LedWizMain::showVirtualBoard);
    connect(m_script, &ScriptEditorPage::virtualBoardRequested, this, &LedWizMain::showVirtualBoard);

    // The signal is connected only after the tabs are added, so adding the first tab does not
    // reach PageControl1Change. That is why the folder tab's showPage is called by hand below.
    connect(m_tabs, &QTabWidget::currentChanged, this, &LedWizMain::PageControl1Change);
    for (LampwrightPage *page :
         std::initializer_list<LampwrightPage *>{m_folder, m_hardware, m_game, m_script, m_gpwiz})
        connect(page, &LampwrightPage::busyChanged, this, &LedWizMain::pageBusyChanged);
    m_folder->showPage();
    // The size is fixed to what the filled tabs need.
    setFixedSize(sizeHint());
}

LedWizMain::~LedWizMain() = default;

void LedWizMain::showVirtualBoard()
{
    if (!m_virtualBoard)
        return;
    // The virtual board window is created once, on first use, as a child of this window, and later
    // calls only show and raise it.
    if (!m_virtualWindow)
        m_virtualWindow = new VirtualBoardWindow(m_virtualBoard, this);
    m_virtualWindow->show();
    m_virtualWindow->raise();
}

void LedWizMain::PageControl1Change(int index)
{
    // The cast gives null for a widget that is not a LampwrightPage. The board is still saved
    // then, but no showPage runs.
    auto *page = qobject_cast<LampwrightPage *>(m_tabs->widget(index));
    // Every tab but the hardware tab itself saves a changed board when it shows.
    if (page != m_hardware)
        m_hardware->saveOnLeave();
    if (page)
        page->showPage();
}

void LedWizMain::pageBusyChanged(bool busy)
{
    // A run keeps the window to its tab.
    for (int index = 0; index < m_tabs->count(); ++index) {
        // Only the current tab stays enabled, so the page running the job keeps its Cancel button.
        if (index != m_tabs->currentIndex())
            m_tabs->setTabEnabled(index, !busy);
    }
    menuBar()->setEnabled(!busy);
    if (!busy && m_closeAfterRun) {
        m_closeAfterRun = false;
        // The close is queued for the event loop rather than called here, because this slot is
        // reached from the run's own busyChanged(false), before the run has finished returning.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void LedWizMain::closeEvent(QCloseEvent *event)
{
    // The board test and a playback hold the window until they end; a run over
    // MAME's list is cancelled, and the window closes once it has stopped.
    if (m_context.busy) {
        // Only a MAME run sets cancelRun. During a board test or playback the close is just
        // ignored, and closing is not retried later.
        if (m_context.cancelRun) {
            m_context.cancelRun();
            m_closeAfterRun = true;
        }
        event->ignore();
        return;
    }
    bool saved = true;
    // saveUnsavedWork returns false only when the user chose Cancel. Work that could not be saved
    // shows up in `saved` instead.
    if (!saveUnsavedWork(&saved)) {
        event->ignore();
        return;
    }
    QString error;
    if (!m_context.settings.save(m_context.startFolder, &error)) {
        MessageBox::error(this, error);
        saved = false;
    }
    // Work or settings that could not be saved lead to one last question, and the window stays
    // open unless the user agrees to close.
    if (!saved &&
        !MessageBox::confirm(this, QStringLiteral("Some settings could not be saved. Close anyway ?"))) {
        event->ignore();
        return;
    }
    // MAME may still be writing its list: that run ends with the window.
    m_folder->stopXmlRun();
    event->accept();
}

void LedWizMain::openFile(const QString &path)
{
    // A run (MAME's list, a generation) keeps the window to its tab.
    if (!menuBar()->isEnabled())
        return;
    // Settings files, and files of no known kind, show the folder tab.
    LampwrightPage *page = m_folder;
    switch (LampwrightFiles::kindOf(path)) {
    case LampwrightFiles::Kind::Game:
        page = m_game;
        break;
    case LampwrightFiles::Kind::Script:
        page = m_script;
        break;
    case LampwrightFiles::Kind::Board:
        page = m_hardware;
        break;
    case LampwrightFiles::Kind::GpWiz:
        page = m_gpwiz;
        break;
    case LampwrightFiles::Kind::Settings:
    case LampwrightFiles::Kind::None:
        break;
    }
    m_tabs->setCurrentWidget(page);
    // Board and GP49-Wiz files only switch tabs, and only games and scripts are loaded.
    if (page != m_game && page != m_script)
        return;
    bool saved = true;
    // Only the target tab's own work is asked about. Cancel, or a save that fails, stops the
    // opening.
    if (!saveUnsavedWork({page}, QStringLiteral("Save the changes before opening ?\n\n"), &saved) || !saved)
        return;
    if (page == m_game)
        m_game->pickGame(QFileInfo(path).completeBaseName());
    else
        m_script->openScript(path);
}

bool LedWizMain::saveUnsavedWork(bool *saved)
{
    return saveUnsavedWork({m_hardware, m_game, m_script, m_gpwiz},
                           QStringLiteral("Save the changes before closing ?\n\n"), saved);
}

bool LedWizMain::saveUnsavedWork(const QList<LampwrightPage *> &of, const QString &question, bool *saved)
{
    QList<LampwrightPage *> pages;
    QStringList work;
    for (LampwrightPage *page : of) {
        const QString what = page->unsavedWork();
        if (what.isEmpty())
            continue;
        pages.append(page);
        work.append(what);
    }
    if (work.isEmpty())
        return true;
    return MessageBox::saveOrDiscard(this, question + work.join(QLatin1Char('\n')), [&] {
        for (LampwrightPage *page : std::as_const(pages))
            *saved = page->saveUnsavedWork() && *saved;
        return true; // what could not be saved is in *saved
    });
}
