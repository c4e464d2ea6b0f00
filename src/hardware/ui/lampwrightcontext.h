#pragma once

#include "common/lampwrightsettings.h"
#include "hardware/ledwizdevice.h"
#include "hardware/scriptplayer.h"

#include <functional>
#include <QString>

class UsbLedWiz;

// What the tabs of the hardware manager share for the whole run: the front-end
// folder it started in, its settings, the boards and the script player's state.
struct LampwrightContext
{
    QString startFolder;
    LampwrightSettings settings;
    // MAME's XML game list; follows the MAME path.
    QString xmlPath;
    // Every board call goes here: the real boards and the virtual board.
    LedWizDevice *device = nullptr;
    // The real boards, to set their report spacing; none in tests.
    UsbLedWiz *usb = nullptr;
    ScriptPlayer player;
    // The board test's and the playback's pauses.
    PauseFunction pause;
    // Set while the board test or a playback holds the window: it cannot close then.
    bool busy = false;
    // During a run over MAME's list, which the window may cancel (when it closes).
    std::function<void()> cancelRun;
    // How often such a run shows its progress and lets the window handle input;
    // tests make it every step.
    int refreshMs = 100;

    QString ledWizFolder() const { return settings.resolvedLedWizFolder(startFolder); }
};
