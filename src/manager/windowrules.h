#pragma once

#include "common/configsettings.h"

#include <QString>

// How the manager's window looks for the settings it shows: what the kind of a
// configuration relabels and hides, and what the screen-saver rules enable and show.
// The window applies these; the settings they change themselves are ConfigRules'.
namespace WindowRules {

// The fields that follow the configuration kind.
struct KindLook
{
    QString folderCaption;    // the ROM-folder label `Label1`
    bool folderHighlighted;   // `Label1` on yellow instead of the window colour
    bool emulatorShown;       // `Label6`, `EditMAMEEXE`, `ButtonMAMEEXE`
    bool extensionShown;      // `Label14`, `EditROMExtension`
    QString extensionCaption; // `Label14`
};

// How the kind was set: chosen with its radio button, or read from a file, which
// words the extension label a little differently.
enum class KindOrigin
{
    Chosen,
    Read
};

KindLook kindLook(ConfigKind kind, KindOrigin origin);

// The screen-saver rules as far as they enable and show fields (the rules also
// change settings: ConfigRules::applyScreenSaverRules).
struct ScreenSaverLook
{
    bool sourcesEnabled;      // the three picture sources and the delay (step 1)
    bool pictureFolderShown;  // picture folder, its picker, the extension and their labels (2)
    bool musicSlideShowShown; // only for a music jukebox (3)
    bool windowModeEnabled;   // `CheckBoxWindowMode` follows `CheckBoxExclusif` (5)
    bool randomGameEnabled;   // game time and music slide show (6, after 1)
    bool loadScreenEnabled;   // `CheckBoxLoadScreen` follows `CheckBoxHideEmulator` (7)
    bool marqueeFontEnabled;  // `EditFont` and `ButtonFont` follow `CheckBoxMarqueeText` (8)
};

ScreenSaverLook screenSaverLook(const ConfigSettings &settings);

} // namespace WindowRules
