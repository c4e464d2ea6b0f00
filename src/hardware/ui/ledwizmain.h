#pragma once

#include "hardware/ui/lampwrightcontext.h"

#include <QMainWindow>

class FolderSettingsPage;
class GameSettingsPage;
class GpWizPage;
class HardwareSettingsPage;
class LampwrightPage;
class QTabWidget;
class ScriptEditorPage;
class VirtualBoardWindow;
class VirtualLedWiz;

// Lampwright's main window, "ZorbitFE Hardware Manager": five tabs over the
// settings of one cabinet. Leaving the hardware tab saves a changed board; closing
// with work not saved (a board, a game's ticks, a script, the GP49-Wiz text) asks
// Save / Discard / Cancel first, and keeps the folders in lampwright.wizcfg.
class LedWizMain : public QMainWindow
{
    Q_OBJECT

public:
    // `device` takes every board call; `virtualBoard` (may be null) is what the
    // virtual board window shows; `usb` (may be null) the real boards; `pause`
    // holds the window for the board test and playback (a painting pause when empty).
    LedWizMain(const QString &startFolder, LedWizDevice *device, VirtualLedWiz *virtualBoard, UsbLedWiz *usb,
               PauseFunction pause = {}, QWidget *parent = nullptr);
    ~LedWizMain() override;

    LampwrightContext &context() { return m_context; }
    void showVirtualBoard();
    // Shows the tab that edits a file another tool asked for (the manager's cabinet
    // check): a game's LED file picks that game, an animation script opens in the
    // editor, a board file, control.gpwiz or lampwright.wizcfg shows its tab. Unsaved
    // work of the tab is asked about first.
    void openFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void PageControl1Change(int index);
    void pageBusyChanged(bool busy);
    // Asks about the tabs' unsaved work and saves it when told to: false when the
    // user cancelled (the window stays). *saved becomes false when some of it
    // could not be saved.
    bool saveUnsavedWork(bool *saved);
    bool saveUnsavedWork(const QList<LampwrightPage *> &of, const QString &question, bool *saved);

    LampwrightContext m_context;
    QTabWidget *m_tabs = nullptr;
    FolderSettingsPage *m_folder = nullptr;
    HardwareSettingsPage *m_hardware = nullptr;
    GameSettingsPage *m_game = nullptr;
    ScriptEditorPage *m_script = nullptr;
    GpWizPage *m_gpwiz = nullptr;
    VirtualLedWiz *m_virtualBoard = nullptr;
    VirtualBoardWindow *m_virtualWindow = nullptr;
    // Closing was asked for during a run: the window closes when it has stopped.
    bool m_closeAfterRun = false;
};
