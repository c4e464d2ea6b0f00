#pragma once

#include <QString>

// The files Lampwright edits, told apart by their names: the cabinet check sends
// them to Lampwright, and Lampwright opens each on the tab that edits it.
namespace LampwrightFiles {

enum class Kind
{
    None,     // not one of Lampwright's files
    Game,     // a game's LED file, <game>.led
    Script,   // an animation script, *.seq
    Board,    // a board's wiring, LedWiz<n>.conf
    GpWiz,    // control.gpwiz
    Settings, // lampwright.wizcfg
};

// The kind of the file at `path`, its name matched without regard to case.
Kind kindOf(const QString &path);

} // namespace LampwrightFiles
