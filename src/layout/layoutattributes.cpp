/*
 * Describes every stored attribute of a layout object as a table row (key, type, member pointer,
 * default, read rule, optional list parser) and converts between the file's text and the object's
 * members through that row. Keys are found through a hash of lowered keys and old aliases that is
 * built on first use, with a shortcut that tries the row after the previous hit, since files list
 * attributes in table order. Member access goes through std::visit over member pointers, so one
 * function serves the int, bool and QString fields. Whole numbers other than colours are clamped
 * to ±NumberLimit when read and refused beyond it when typed.
 */
#include "layout/layoutattributes.h"

#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/wholenumber.h"
#include "layout/layoutobject.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QHash>
#include <vector>

LowerCaseName::LowerCaseName(QStringView text)
{
    // Picks the cheapest lowering: text with any non-ASCII character is lowered by Qt on the heap;
    // text with no A to Z is wrapped without a copy, which is why text() depends on the source
    // staying alive; ASCII with capitals is lowered into m_buffer when it fits, so "Layout"
    // becomes "layout" in the buffer.
    bool lower = true;
    for (const QChar c : text) {
        // One non-ASCII character decides at once, even after capitals were seen, since only Qt's
        // toLower knows the cases beyond ASCII.
        if (c.unicode() >= 0x80) {
            m_text = text.toString().toLower();
            return;
        }
        lower = lower && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    }
    if (lower) {
        m_text = QString::fromRawData(text.data(), text.size());
        return;
    }
    // Longer than the 40-unit buffer: the lowered copy goes on the heap instead.
    if (text.size() > qsizetype(std::size(m_buffer))) {
        m_text = text.toString().toLower();
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        m_buffer[i] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
    // fromRawData neither copies nor owns m_buffer, so m_text points into this object; that is why
    // copying is deleted.
    m_text = QString::fromRawData(reinterpret_cast<const QChar *>(m_buffer), text.size());
}

namespace LayoutAttributes {

namespace {

using T = TLayoutObject;
using A = AttributeType;

// Key, type, member and default of every stored attribute, in file order. Keys are
// matched in lower case when read and written with these capitals.
const LayoutAttribute attributes[] = {
    {"imagefilename", A::File, &T::imagefilename, ""},
    {"selectionfilename", A::File, &T::selectionfilename, ""},
    {"top", A::Int, &T::top, "0"},
    {"left", A::Int, &T::left, "0"},
    {"width", A::Int, &T::width, "320"},
    {"height", A::Int, &T::height, "200"},
    {"srctop", A::Int, &T::srctop, "0"},
    {"srcleft", A::Int, &T::srcleft, "0"},
    {"srcwidth", A::Int, &T::srcwidth, "320"},
    {"srcheight", A::Int, &T::srcheight, "200"},
    {"text", A::Text, &T::text, ""},
    {"nbitems", A::Int, &T::nbitems, "0"},
    {"font_sizex", A::Int, &T::font_sizex, "0"},
    {"font_sizey", A::Int, &T::font_sizey, "0"},
    {"alpha", A::Int, &T::alpha, "255"},
    {"alphaselection", A::Int, &T::alphaselection, "255"},
    {"font_color", A::Colour, &T::font_color, "0"},
    {"visible", A::Bool, &T::visible, "0", ReadRule::Visibility},
    {"speed", A::Int, &T::speed, "0"},
    {"scroll", A::Int, &T::scroll, "0"},
    {"layer", A::Int, &T::layer, "0"},
    {"dynamik", A::Bool, &T::dynamik, "0"},
    {"hasSelection", A::Bool, &T::hasSelection, "0"},
    {"selectionpos", A::Int, &T::selectionpos, "0"},
    {"fixselection", A::Bool, &T::fixselection, "0"},
    {"selectionforeground", A::Bool, &T::selectionforeground, "-1"},
    {"offset", A::Int, &T::offset, "0"},
    {"includeoffset", A::Bool, &T::includeoffset, "0"},
    {"includehorizontaloffset", A::Bool, &T::includehorizontaloffset, "0"},
    {"dynamicoffset", A::Text, &T::dynamicoffset, "", ReadRule::Normal, &T::ParseDynamicOffset},
    {"imagemaskfilename", A::File, &T::imagemaskfilename, ""},
    {"selectionmaskfilename", A::File, &T::selectionmaskfilename, ""},
    {"useselectionmask", A::Bool, &T::useselectionmask, "0"},
    {"useimagemask", A::Bool, &T::useimagemask, "0"},
    {"fontname", A::Text, &T::fontname, ""},
    {"listfreemode", A::Bool, &T::listfreemode, "0"},
    {"listitemspositions", A::Text, &T::listitemspositions, "", ReadRule::Normal,
     &T::ParseListItemsPositions},
    {"textalign", A::Text, &T::textalign, "LEFT", ReadRule::UpperCase},
    {"listfontdef", A::Bool, &T::listfontdef, "0"},
    {"listfontdefinitions", A::Text, &T::listfontdefinitions, "", ReadRule::Normal,
     &T::ParseListFontDefinitions},
    {"action", A::Text, &T::action, "", ReadRule::UpperCase},
    {"listalphadef", A::Bool, &T::listalphadef, "0"},
    {"listalphadefinitions", A::Text, &T::listalphadefinitions, "", ReadRule::Normal,
     &T::ParseListAlphaDefinitions},
    {"displayevent", A::Int, &T::displayevent, "0"},
    {"nbcharbyrow", A::Int, &T::nbcharbyrow, "0"},
    {"bitmapfontwitdth", A::Int, &T::bitmapfontwitdth, "0"},
    {"bitmapfontheight", A::Int, &T::bitmapfontheight, "0"},
    {"defaultext", A::Text, &T::defaultext, ""},
    {"datfile", A::Text, &T::datfile, ""},
    {"txtscrollspeed", A::Int, &T::txtscrollspeed, "0"},
    {"blink", A::Bool, &T::blink, "0"},
    {"visibleblink", A::Int, &T::visibleblink, "0"},
    {"hiddenblink", A::Int, &T::hiddenblink, "0"},
    {"usetrajectory", A::Bool, &T::usetrajectory, "0"},
    {"trajectoryonepass", A::Bool, &T::trajectoryonepass, "0"},
    {"trajectoryignoreresize", A::Bool, &T::trajectoryignoreresize, "-1"},
    {"trajectorystartindex", A::Int, &T::trajectorystartindex, "0"},
    {"trajectoryreplication", A::Int, &T::trajectoryreplication, "0"},
    {"trajectoryreplicationIndex", A::Int, &T::trajectoryreplicationIndex, "0"},
    {"trajectoryFile", A::File, &T::trajectoryFile, ""},
    {"trajectorydelay", A::Int, &T::trajectorydelay, "0"},
    {"trajectoryxtoadd", A::Int, &T::trajectoryxtoadd, "0"},
    {"trajectoryytoadd", A::Int, &T::trajectoryytoadd, "0"},
    {"txtscrolldelay", A::Int, &T::txtscrolldelay, "0"},
    {"scrolldelay", A::Int, &T::scrolldelay, "0"},
    {"videosound", A::Bool, &T::videosound, "0"},
    {"usetransparentcolor", A::Bool, &T::usetransparentcolor, "-1"},
    {"listhseloffset", A::Int, &T::listhseloffset, "0"},
    {"listvseloffset", A::Int, &T::listvseloffset, "0"},
    {"listrseloffset", A::Int, &T::listrseloffset, "0"},
    {"listbseloffset", A::Int, &T::listbseloffset, "0"},
    {"mirrored", A::Bool, &T::mirrored, "0"},
    {"flipped", A::Bool, &T::flipped, "0"},
    {"gradualmask", A::Bool, &T::gradualmask, "0"},
};
// Keeps the table in step with the count the header states: a row added or removed without
// changing both fails to compile.
static_assert(std::size(attributes) == 74);

// Keys of layouts from older front ends that still read into today's attributes.
const struct
{
    // Looked up exactly as written, so an alias must be in lower case, and its key must be a
    // lowered key of the table.
    const char *alias;
    const char *key;
} aliases[] = {
    {"selection_alpha", "alphaselection"},
    {"resolutionx", "width"},
    {"resolutiony", "height"},
};

// Every key is stored lowered, the form lookups use; each alias then maps to the same row pointer
// as its target, so "resolutionx" gives width's row. An alias whose target were missing would map
// to null, which find reports as unknown.
QHash<QString, const LayoutAttribute *> buildIndex()
{
    QHash<QString, const LayoutAttribute *> index;
    for (const LayoutAttribute &attribute : attributes)
        index.insert(QString::fromLatin1(attribute.key).toLower(), &attribute);
    for (const auto &alias : aliases)
        index.insert(QString::fromLatin1(alias.alias), index.value(QString::fromLatin1(alias.key)));
    return index;
}

// Quotes the text as given and names the type, translated in the LayoutAttributes context.
QString notValid(const QString &text, const char *what)
{
    return QCoreApplication::translate("LayoutAttributes", "\"%1\" is not a valid %2 value")
        .arg(text, QLatin1String(what));
}

// Any number other than zero, "true" and "false", as the front end reads switches.
bool toSwitch(const QString &text, bool *value, QString *error)
{
    // "TRUE", "False" and any other casing of the two words are taken before numbers are tried.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    bool ok = false;
    // Numbers parse as doubles, so "2", "-1" and "0.5" are true while "0" and "0.0" are false;
    // text that does not parse, or parses to a value that is not finite, is refused with a message
    // when error is given, and *value is left as it was.
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        if (error)
            *error = notValid(text, "boolean");
        return false;
    }
    *value = number != 0;
    return true;
}

} // namespace

std::span<const LayoutAttribute> all()
{
    return attributes;
}

// previous must be null or point into this table, since its row number is found by pointer
// subtraction.
const LayoutAttribute *find(QStringView key, const LayoutAttribute *previous)
{
    // Both are built once, on the first call; the vector holds each row's lowered key at the row's
    // own index, for the shortcut below.
    static const QHash<QString, const LayoutAttribute *> index = buildIndex();
    static const std::vector<QString> lowerKeys = [] {
        std::vector<QString> keys;
        for (const LayoutAttribute &attribute : attributes)
            keys.push_back(QString::fromLatin1(attribute.key).toLower());
        return keys;
    }();
    const LowerCaseName lower(key);
    if (previous) {
        // After "top" (row 2) the key "Left" lowers to "left", equal to row 3's key, so the hash
        // is not needed; after the last row the next index is past the end and the hash decides.
        const auto next = size_t(previous - std::begin(attributes)) + 1;
        if (next < lowerKeys.size() && lowerKeys[next] == lower.text())
            return &attributes[next];
    }
    // Covers keys out of order, aliases and unknown keys, the last giving null.
    return index.value(lower.text());
}

QString valueText(const TLayoutObject &object, const LayoutAttribute &attribute)
{
    // The variant holds a pointer to an int, bool or QString member; the generic lambda reads the
    // member through it and the if constexpr chain picks the text form at compile time.
    return std::visit(
        [&](auto member) -> QString {
            const auto &value = object.*member;
            using V = std::decay_t<decltype(value)>;
            // Switches are written as "-1" or "0", ints (colours included) in decimal, text as
            // stored.
            if constexpr (std::is_same_v<V, bool>)
                return value ? QStringLiteral("-1") : QStringLiteral("0");
            else if constexpr (std::is_same_v<V, int>)
                return QString::number(value);
            else
                return value;
        },
        attribute.member);
}

bool setValue(TLayoutObject &object, const LayoutAttribute &attribute, const QString &value, QString *error)
{
    return std::visit(
        [&](auto member) -> bool {
            auto &target = object.*member;
            using V = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<V, bool>) {
                // The value is compared as given, so only exact "yes" or "-1" is true; any other
                // text, "1" or "true" among them, makes the object hidden without an error.
                if (attribute.rule == ReadRule::Visibility) {
                    target = value == QLatin1String("yes") || value == QLatin1String("-1");
                    return true;
                }
                // Other switches follow toSwitch: "1" or "true" is true, and text that is neither
                // a number nor a word fails.
                return toSwitch(value, &target, error);
            } else if constexpr (std::is_same_v<V, int>) {
                // Int rows are clamped to ±NumberLimit; Colour rows keep their full value, since
                // isBounded holds only for Int.
                return isBounded(attribute) ? toBoundedInteger(value, &target, error)
                                            : toInteger(value, &target, error);
            } else {
                // a to z only: other capitals (of µ, ƒ) lie outside Windows-1252, and a
                // value the file held must always save again.
                target = attribute.rule == ReadRule::UpperCase ? SettingsLine::asciiUpper(value) : value;
                // The parser reads the member just assigned, so it must run after the assignment;
                // its result, with its reason in error, becomes the return value.
                if (attribute.parser)
                    return (object.*attribute.parser)(error);
                return true;
            }
        },
        attribute.member);
}

bool toInteger(QStringView text, int *value, QString *error)
{
    // Decimal rule of WholeNumber; the reason shows the offending text escaped and shortened by
    // ShownText::cut.
    if (WholeNumber::read(WholeNumber::Rule::Decimal, text, value))
        return true;
    // A value of a file cut short can hold anything: it shows escaped, and cut.
    if (error)
        *error = WholeNumber::notValid(ShownText::cut(text));
    return false;
}

int bounded(qint64 value)
{
    // Clamps in 64 bits: 2000000 gives 1048576 and -3000000 gives -1048576.
    return int(std::clamp(value, -qint64(NumberLimit), qint64(NumberLimit)));
}

bool isBounded(const LayoutAttribute &attribute)
{
    // Colours are ints too, but typed Colour, so they fall outside.
    return attribute.type == AttributeType::Int;
}

bool toBoundedInteger(QStringView text, int *value, QString *error, bool *clamped)
{
    // *value is written only after a successful parse; *clamped then tells whether, say, 5000000
    // became 1048576.
    int read = 0;
    if (!toInteger(text, &read, error))
        return false;
    *value = bounded(read);
    if (clamped)
        *clamped = *value != read;
    return true;
}

bool toTypedInteger(QStringView text, int *value, QString *error)
{
    int read = 0;
    if (!toInteger(text, &read, error))
        return false;
    // A value that bounded changes lies beyond the limit: 2000000 is refused here, where
    // toBoundedInteger would store 1048576; *value is left as it was.
    if (read != bounded(read)) {
        if (error)
            *error = QCoreApplication::translate("LayoutAttributes", "%1 lies outside what a layout can hold "
                                                                     "(from %2 to %3)")
                         .arg(read)
                         .arg(-NumberLimit)
                         .arg(NumberLimit);
        return false;
    }
    *value = read;
    return true;
}

} // namespace LayoutAttributes
