#pragma once

#include "common/configsettings.h"

// Settings that follow from other settings. The manager's window runs them on the
// user's changes; reading a configuration runs them after the last line.
namespace ConfigRules {

// With automatic list names on, GAMELIST and EXCLUDELIST follow the configuration
// path P: P.multiemulist.txt (multi-emulator list) or P.gamelist.txt, and
// P.Excludelist.txt made relative to the front-end folder. Nothing when it is off.
void deriveListNames(ConfigSettings &settings);

// After a read: unless the random-game or the video source is chosen, the own
// picture folder is chosen when it differs from the snapshot folder (blanks
// trimmed, case ignored), the snapshots otherwise.
void deriveScreenSaverSource(ConfigSettings &settings);

// The screen-saver rules as far as they change settings: with the snapshots as
// source the picture folder and extension follow the snapshot ones, and the music
// slide show is off unless a random game is the source.
void applyScreenSaverRules(ConfigSettings &settings);

// The item extension a kind proposes when it is chosen in the window.
QString proposedExtension(ConfigKind kind);

// Choosing a kind in the window: the kind and its proposed extension, then the
// screen-saver rules. Choosing the kind already chosen changes nothing.
void chooseKind(ConfigSettings &settings, ConfigKind kind);

} // namespace ConfigRules
