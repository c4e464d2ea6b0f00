#pragma once

#include <QString>
#include <span>
#include <variant>

class TLayoutObject;

// How an attribute is written in the layout file and read back.
enum class AttributeType
{
    Int,    // decimal
    Bool,   // "-1" or "0"
    Colour, // 0x00BBGGRR in decimal
    File,   // bare file name in the layout folder
    Text,   // free text on one line
};

// Reading rules of the few attributes that do not read like the others of their type.
enum class ReadRule
{
    Normal,
    Visibility, // only "yes" and "-1" are true, anything else is false
    UpperCase,  // stored in capitals: `textalign`, `action`
};

using AttributeMember = std::variant<int TLayoutObject::*, bool TLayoutObject::*, QString TLayoutObject::*>;
using ListParser = bool (TLayoutObject::*)(QString *);

// One stored attribute of TLayoutObject.
struct LayoutAttribute
{
    const char *key; // written exactly like this
    AttributeType type;
    AttributeMember member;
    const char *defaultValue; // in its text form
    ReadRule rule = ReadRule::Normal;
    ListParser parser = nullptr; // refills the per-item table after a read
};

namespace LayoutAttributes {

// The 74 stored attributes in the order an object writes them.
std::span<const LayoutAttribute> all();

// The attribute a layout file key names, compared without regard to case; the
// old keys "selection_alpha", "resolutionx" and "resolutiony" name `alphaselection`,
// `width` and `height`. Null for any other key.
const LayoutAttribute *find(const QString &key);

// The attribute's value in its text form.
QString valueText(const TLayoutObject &object, const LayoutAttribute &attribute);

// Stores a value read from a layout file (already lower case where the file's
// values are). False with the reason in *error when it does not convert.
bool setValue(TLayoutObject &object, const LayoutAttribute &attribute, const QString &value, QString *error);

// A layout value as a whole number (the decimal rule of WholeNumber); false with
// the reason when it is none.
bool toInteger(const QString &text, int *value, QString *error);

} // namespace LayoutAttributes
