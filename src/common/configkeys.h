#pragma once

#include "common/configkeytable.h"

#include <optional>
#include <QList>
#include <QString>

// Every key of a configuration file, named in code as it is written in the file:
// `ConfigKey::ROMDIR`, `ConfigKey::UseGameList`. Generated from the key table, one
// enumerator per row and in the same order, so a misspelt key does not compile.
// (ExtraLines is no key: it stands for the place of the unrecognised lines.)
enum class ConfigKey
{
#define ZORBIT_CONFIG_KEY_ENUMERATOR(key, row) key,
    ZORBIT_CONFIG_KEYS(ZORBIT_CONFIG_KEY_ENUMERATOR)
#undef ZORBIT_CONFIG_KEY_ENUMERATOR
};

// The key vocabulary of a front-end configuration file, in the order the manager
// writes it. One row per key drives reading, writing and the defaults.
namespace ConfigKeys {

enum class Type
{
    Text,   // text or path, written as is
    Flag,   // written YES or NO
    Number, // whole number, written in decimal
};

enum class Read
{
    Upper,   // yes/no: the upper-cased value is compared with YES
    Exact,   // yes/no: only YES as written counts
    Number,  // whole number; a value that is not one stops the read
    Text,    // taken as it stands
    Ignored, // recognised, but the writer derives it again
    Dropped, // recognised and never written again
};

// Keys whose reading or writing does more than store one value. Each is handled
// once in the reader and once in the writer.
enum class Special
{
    None,
    ConfigName,        // falls back on the file name when absent
    RomExtension,      // forced to pnp for plugnplay.cfg
    TransFile,         // must name one of the front-end folder's *.emu files
    PluginDir,         // reloads the active plug-in list
    GpWizMode,         // written from the mode index (GPWIZFRONTENDMODEIDX)
    MouseType,         // radio choice 0, 1, 2 or 4; no line when none
    Kind,              // IsSelectionScreen, JukeBox, Video, NOEMULATOR
    UseSmartText,      // turning it off also turns off the own font
    UseSmartTextColor, // written as USESMARTTEXTFONTNAME
    Sorted,            // SORTED and SORTED2 hold opposite values after a change
    ResolutionX,
    ResolutionY,
    AvgaIndex,
    ExtraLines,          // the unrecognised lines, after AVGAIDX
    LoadingScreen,       // path, or NONE when off
    AutoRun,             // the random-game screen-saver source
    ScreenSaverUseVideo, // the video screen-saver source
    MultiExtension,      // MULTIEXTENSION=YES, written when there are extensions
    Extension,           // one EXT line per extension
    TextAlign,           // LEFT, CENTER or RIGHT as written
    LedMode,             // radio choice "1".."max" as written; no line when none
    Choice,              // a whole number in min..max selects; any other selects
                         // nothing, which is kept and written as min - 1
};

struct Key
{
    ConfigKey id;
    QLatin1String name; // spelling as written; empty for ExtraLines
    Type type;
    QLatin1String defaultValue;
    Read read;
    Special special = Special::None;
    int min = 0; // clamp range of a Number (when min < max); choice range otherwise
    int max = 0;
    // The line is written only when this Flag is on, or when this Number holds
    // writtenWhenValue. None: always written.
    std::optional<ConfigKey> writtenWhen = {};
    int writtenWhenValue = 0;
};

// Every key in write order: all().at(int(key)) is the row of `key`.
const QList<Key> &all();

// The row of a key.
const Key &row(ConfigKey key);
// A key as written in the files.
QString name(ConfigKey key);

// The row of a key read from a file, compared without regard to ASCII case;
// nullptr when unknown.
const Key *find(QStringView name);

// The GP49 joystick modes (index = GPWIZFRONTENDMODEIDX) and the ArcadeVGA
// resolutions (index = AVGAIDX).
const QList<QLatin1String> &gp49Modes();
const QList<QLatin1String> &resolutions();

} // namespace ConfigKeys
