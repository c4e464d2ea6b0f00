#pragma once

#include "layout/paletteapply.h"

#include <QLatin1String>
#include <QList>
#include <QStringList>
#include <variant>

// Which control of the Tools window shows which value, and when the object takes
// it: at once (the attribute of the selected object changes as the control
// does), or at Apply (the control holds a field of the Apply group, written in
// the group's fixed order). One row per control; a control that does both ("Gradual
// Alpha using Mask") has a row of each.
namespace PaletteBindings {

enum class Control
{
    Check,      // check box
    Number,     // spin box
    Text,       // one-line field, or the lines of a memo
    Choice,     // list whose entry index is the value (none chosen: -1)
    TextChoice, // list whose entries are the values themselves
    Radio,      // radio button, chosen while the value equals `value`
    Keyword,    // list whose entry index is the value's place among `keywords`
};

using Field = std::variant<std::monostate, int PaletteFields::*, bool PaletteFields::*,
                           QString PaletteFields::*, QStringList PaletteFields::*>;

struct Binding
{
    QLatin1String control; // objectName
    Control type;
    const char *key = nullptr; // at once: the attribute of the selected object
    Field field = {};          // at Apply: the field of the Apply group
    int value = 0;             // Radio: the value the button stands for
    int step = 1;              // spin box step
    QList<QLatin1String> keywords = {};
};

// Every bound control of the Tools window, tab by tab.
const QList<Binding> &all();

// The values a click zone's action chooser stands for, in its order; its last
// entry, empty, is no action.
const QList<QLatin1String> &actionKeywords();

} // namespace PaletteBindings
