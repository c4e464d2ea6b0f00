#pragma once

#include <QString>
#include <QStringView>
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

// A name or key of a layout line in lower case, as the layout reads them, without a
// new string on the heap for the short ASCII names every line holds: a name already
// in lower case is used where it stands, one with capitals is lowered into this
// object. text() is valid as long as this object and the text it was made from are.
class LowerCaseName
{
public:
    explicit LowerCaseName(QStringView text);
    LowerCaseName(const LowerCaseName &) = delete;
    LowerCaseName &operator=(const LowerCaseName &) = delete;

    const QString &text() const { return m_text; }

private:
    char16_t m_buffer[40];
    QString m_text;
};

namespace LayoutAttributes {

// The 74 stored attributes in the order an object writes them.
std::span<const LayoutAttribute> all();

// The attribute a layout file key names, compared without regard to case; the
// old keys "selection_alpha", "resolutionx" and "resolutiony" name `alphaselection`,
// `width` and `height`. Null for any other key. A file lists an object's attributes
// in table order, so the one after `previous` (the attribute of the line before) is
// tried first.
const LayoutAttribute *find(QStringView key, const LayoutAttribute *previous = nullptr);

// The attribute's value in its text form.
QString valueText(const TLayoutObject &object, const LayoutAttribute &attribute);

// Stores a value read from a layout file (already lower case where the file's
// values are). False with the reason in *error when it does not convert.
bool setValue(TLayoutObject &object, const LayoutAttribute &attribute, const QString &value, QString *error);

// A layout value as a whole number (the decimal rule of WholeNumber); false with
// the reason when it is none.
bool toInteger(QStringView text, int *value, QString *error);

// Every whole number of a layout but a colour lies within ±NumberLimit once it is in
// the editor: a number read from a file is brought within it, a number typed beyond
// it is refused, a drag stops at it. The limit is far beyond any screen, count or
// time a layout uses, and small enough that the sums of a few such numbers that
// drawing and editing make (an edge plus a size plus an offset) stay within 32 bits;
// products are made in 64 bits.
constexpr int NumberLimit = 1 << 20;

// `value` brought within ±NumberLimit.
int bounded(qint64 value);

// Whether the attribute's numbers are held within NumberLimit: every whole number
// but the colours, which are bit patterns the editor never adds to.
bool isBounded(const LayoutAttribute &attribute);

// toInteger, brought within ±NumberLimit; *clamped (when given) tells whether the
// value had to be.
bool toBoundedInteger(QStringView text, int *value, QString *error, bool *clamped = nullptr);

// A number the user typed: toInteger, and refused with the reason when it lies
// beyond ±NumberLimit.
bool toTypedInteger(QStringView text, int *value, QString *error);

} // namespace LayoutAttributes
