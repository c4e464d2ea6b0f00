#pragma once

#include "common/configkeys.h"

#include <optional>
#include <QLatin1String>
#include <QList>
#include <QStringView>

// Which control of ZorbitManager's window shows which setting of the configuration,
// and how. One row per control: the window binds, shows and stores every setting
// through this table, so a setting never needs code of its own.
namespace ControlBindings {

enum class Control
{
    Check,         // check box, ticked while the flag is on
    InvertedCheck, // check box that shows the opposite of its flag
    Text,          // one-line field holding the text
    Number,        // spin box holding the whole number
    Slider,        // track bar holding the whole number
    Choice,        // list whose entry index is the value minus the key's lowest value
    TextChoice,    // list whose entries are the values themselves; none selected is empty
    Radio,         // radio button selected while the number equals `value`
    FlagRadio,     // radio button selected while the flag is on (`value` 1) or off (0)
    Font,          // field whose text is the font name; `colorKey` and `sizeKey` travel with it
    LoadingScreen, // check box of the own loading screen (its path is LOADINGSCREEN)
    KindRadio,     // radio button of a configuration kind (`value` is a ConfigKind)
    SourceRadio,   // radio button of a screen-saver source (`value` is a ScreenSaverSource)
    ArcadeRadio,   // ArcadeVGA (`value` 1) or the custom resolution (0)
    Resolution,    // the ArcadeVGA resolution list
};

// What else a change of the control sets off in the window.
enum class Effect
{
    None,
    ScreenSaverRules, // the click re-evaluates the screen-saver rules
    GameListTab,      // the game-list tab that matches the new state is shown
    KindChoice,       // the fields are reshaped for the chosen kind
};

struct Binding
{
    QLatin1String control; // objectName of the control
    Control type;
    std::optional<ConfigKey> key = {}; // none for a kind, source or resolution
    int value = 0;
    int step = 1; // spin box and track bar step
    Effect effect = Effect::None;
    std::optional<ConfigKey> colorKey = {}; // Font: the colour of the font
    std::optional<ConfigKey> sizeKey = {};  // Font: its size in points
};

// Every bound control, tab by tab.
const QList<Binding> &all();

// The row of a control; nullptr when the control is not bound.
const Binding *find(QStringView control);

} // namespace ControlBindings
