/*
 * Moves values between the Tools window's fields (PaletteFields) and a TLayoutObject. fieldsOf
 * fills the fields from an object, and apply, applyScrollText and applySource write them back.
 * differ and copyGroup compare and copy only the members a group lists in membersOf. Coordinate
 * texts pass through convert, which reports a parse failure through error with a period added.
 * List texts pass through setList, which puts back the previous text and table on failure. The
 * alpha and font helpers rebuild the object's per-item definition strings from its tables.
 */
#include "layout/paletteapply.h"

#include "layout/layoutattributes.h"
#include "layout/layoutobject.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace PaletteApply {

namespace {

// Trims the text and parses it with LayoutAttributes::toTypedInteger. Target is written only on
// success, and error may be null.
bool convert(const QString &text, int *target, QString *error)
{
    int value = 0;
    QString why;
    if (!LayoutAttributes::toTypedInteger(text.trimmed(), &value, &why)) {
        if (error)
            *error = why + QLatin1Char('.');
        return false;
    }
    *target = value;
    return true;
}

// Stores a list text and refills its table; a text that does not parse leaves
// the previous text and table, which the layout file can hold.
template <typename Table>
bool setList(TLayoutObject &object, QString TLayoutObject::*text, Table TLayoutObject::*table,
             bool (TLayoutObject::*parse)(QString *), const QString &value, QString *error)
{
    // Both the text and the whole table are copied first, so a failed parse can restore them. The
    // member pointers let one function serve both dynamicoffset/offsets and
    // listitemspositions/itemrects.
    const QString previousText = object.*text;
    const Table previousTable = object.*table;
    object.*text = value;
    QString why;
    if ((object.*parse)(&why))
        return true;
    object.*text = previousText;
    object.*table = previousTable;
    if (error)
        *error = why + QLatin1Char('.');
    return false;
}

// The directions of the `scroll` chooser; another value shows no direction.
constexpr int scrollDirections = 9;

int tableCount(int count)
{
    // Keeps the definition loops inside the item tables; a negative count gives 0.
    return std::clamp(count, 0, TLayoutObject::TableSize);
}

using FieldMember = std::variant<int PaletteFields::*, bool PaletteFields::*, QString PaletteFields::*,
                                 QStringList PaletteFields::*>;

// The fields of each Apply button, in one place.
const std::vector<FieldMember> &membersOf(FieldGroup group)
{
    using F = PaletteFields;
    // The members differ and copyGroup handle for the General button. gradualMask, alphaPerItem
    // and the alpha item fields are not listed, so changes to them are neither compared nor
    // copied.
    static const std::vector<FieldMember> general{
        &F::nbItems,
        &F::x,
        &F::y,
        &F::w,
        &F::h,
        &F::text,
        &F::selectionPos,
        &F::fixSelection,
        &F::offset,
        &F::includeOffset,
        &F::includeHorizontalOffset,
        &F::selectionForeground,
        &F::dynamicOffset,
        &F::useImageMask,
        &F::useSelectionMask,
        &F::positions,
        &F::freeMode,
        &F::speed,
        &F::scroll,
        &F::alpha,
        &F::alphaSelection,
        &F::textAlign,
    };
    static const std::vector<FieldMember> scrollText{
        &F::charsByRow, &F::bitmapFontWidth, &F::bitmapFontHeight, &F::textScrollSpeed, &F::scrollText};
    static const std::vector<FieldMember> source{&F::sourceX, &F::sourceY, &F::sourceW, &F::sourceH};
    // Source and any value outside the three cases both return the source list.
    switch (group) {
    case FieldGroup::General:
        return general;
    case FieldGroup::ScrollText:
        return scrollText;
    case FieldGroup::Source:
        break;
    }
    return source;
}

} // namespace

bool differ(FieldGroup group, const PaletteFields &typed, const PaletteFields &shown)
{
    for (const FieldMember &member : membersOf(group)) {
        // Each alternative is a member pointer of a different type, so the generic lambda compares
        // with that type's own !=. The first member that differs ends the loop.
        if (std::visit([&](auto field) { return typed.*field != shown.*field; }, member))
            return true;
    }
    return false;
}

void copyGroup(FieldGroup group, const PaletteFields &from, PaletteFields &to)
{
    // Members outside the group keep their values in `to`.
    for (const FieldMember &member : membersOf(group))
        std::visit([&](auto field) { to.*field = from.*field; }, member);
}

bool apply(TLayoutObject &object, const PaletteFields &fields, QString *error)
{
    // apply writes as it goes, so a failure at any step leaves the earlier values stored. For
    // example, if w does not parse, nbitems, left and top already hold new values.
    object.nbitems = fields.nbItems;
    if (!convert(fields.x, &object.left, error) || !convert(fields.y, &object.top, error) ||
        !convert(fields.w, &object.width, error) || !convert(fields.h, &object.height, error))
        return false;
    object.text = fields.text;
    object.selectionpos = fields.selectionPos;
    object.fixselection = fields.fixSelection;
    object.offset = fields.offset;
    object.includeoffset = fields.includeOffset;
    object.includehorizontaloffset = fields.includeHorizontalOffset;
    object.selectionforeground = fields.selectionForeground;
    // The offsets text is trimmed so that surrounding spaces are never stored. The position lines
    // are joined with no separator because each keeps its own ';' from positionLines.
    const QString offsets = fields.dynamicOffset.trimmed();
    object.useimagemask = fields.useImageMask;
    object.gradualmask = fields.gradualMask;
    object.useselectionmask = fields.useSelectionMask;
    if (!setList(object, &TLayoutObject::dynamicoffset, &TLayoutObject::offsets,
                 &TLayoutObject::ParseDynamicOffset, offsets, error))
        return false;
    object.listfreemode = fields.freeMode;
    if (!setList(object, &TLayoutObject::listitemspositions, &TLayoutObject::itemrects,
                 &TLayoutObject::ParseListItemsPositions, fields.positions.join(QString()), error))
        return false;
    object.speed = fields.speed;
    // fieldsOf turns an unknown direction into -1, and -1 leaves the object's scroll as it was.
    // For example, an object scroll of 12 survives a round trip.
    if (fields.scroll >= 0)
        object.scroll = fields.scroll;
    // With per-item alpha, the value goes to the chosen item's slot when the index is in range,
    // and the definition string is rebuilt for alphaItemCount items. Otherwise it sets the
    // object's single alpha.
    if (fields.alphaPerItem) {
        if (fields.alphaItem >= 0 && fields.alphaItem < TLayoutObject::TableSize)
            object.itemalphas[size_t(fields.alphaItem)] = fields.alpha;
        object.listalphadefinitions = alphaDefinitions(object, fields.alphaItemCount);
    } else {
        object.alpha = fields.alpha;
    }
    object.listalphadef = fields.alphaPerItem;
    object.alphaselection = fields.alphaSelection;
    // An empty alignment keeps the object's current one.
    if (!fields.textAlign.isEmpty())
        object.textalign = fields.textAlign;
    return true;
}

PaletteFields fieldsOf(const TLayoutObject &object)
{
    PaletteFields f;
    f.nbItems = object.nbitems;
    f.x = QString::number(object.left);
    f.y = QString::number(object.top);
    f.w = QString::number(object.width);
    f.h = QString::number(object.height);
    f.text = object.text;
    f.selectionPos = object.selectionpos;
    f.fixSelection = object.fixselection;
    f.offset = object.offset;
    f.includeOffset = object.includeoffset;
    f.includeHorizontalOffset = object.includehorizontaloffset;
    f.selectionForeground = object.selectionforeground;
    f.dynamicOffset = object.dynamicoffset;
    f.useImageMask = object.useimagemask;
    f.gradualMask = object.gradualmask;
    f.useSelectionMask = object.useselectionmask;
    f.positions = positionLines(object.listitemspositions);
    f.freeMode = object.listfreemode;
    f.speed = object.speed;
    // Only directions 0..8 are shown; any other value becomes -1.
    f.scroll = object.scroll >= 0 && object.scroll < scrollDirections ? object.scroll : -1;
    f.alpha = object.alpha;
    f.alphaPerItem = object.listalphadef;
    f.alphaSelection = object.alphaselection;
    f.textAlign = object.textalign;
    f.charsByRow = object.nbcharbyrow;
    f.bitmapFontWidth = object.bitmapfontwitdth;
    f.bitmapFontHeight = object.bitmapfontheight;
    f.textScrollSpeed = object.txtscrollspeed;
    f.scrollText = object.defaultext;
    f.sourceX = QString::number(object.srcleft);
    f.sourceY = QString::number(object.srctop);
    f.sourceW = QString::number(object.srcwidth);
    f.sourceH = QString::number(object.srcheight);
    return f;
}

void applyScrollText(TLayoutObject &object, const PaletteFields &fields)
{
    object.nbcharbyrow = fields.charsByRow;
    object.bitmapfontwitdth = fields.bitmapFontWidth;
    object.bitmapfontheight = fields.bitmapFontHeight;
    object.txtscrollspeed = fields.textScrollSpeed;
    object.defaultext = fields.scrollText;
}

bool applySource(TLayoutObject &object, const QString &x, const QString &y, const QString &w,
                 const QString &h, QString *error)
{
    return convert(x, &object.srcleft, error) && convert(y, &object.srctop, error) &&
           convert(w, &object.srcwidth, error) && convert(h, &object.srcheight, error);
}

int chooserCount(int nbItems)
{
    // One entry more than there are items, and a negative count counts as 0. For example, nbItems
    // 3 gives 4 entries.
    return std::max(nbItems, 0) + 1;
}

QString chooserEntry(int index)
{
    return QStringLiteral("Game Name %1").arg(index);
}

QString alphaDefinitions(const TLayoutObject &object, int count)
{
    QString text;
    // For example, alphas 255 and 128 with count 2 give "255,0;128,0;"; the second number is
    // always 0.
    for (int i = 0; i < tableCount(count); ++i)
        text += QStringLiteral("%1,0;").arg(object.itemalphas[size_t(i)]);
    return text;
}

QString fontDefinitions(const TLayoutObject &object, int count)
{
    QString text;
    for (int i = 0; i < tableCount(count); ++i) {
        const LayoutItemFont &font = object.itemfonts[size_t(i)];
        // One "size,height,color,name;" per item, up to the clamped count.
        text += QStringLiteral("%1,%2,%3,%4;").arg(font.size).arg(font.height).arg(font.color).arg(font.name);
    }
    return text;
}

void setItemFont(TLayoutObject &object, int index, const LayoutItemFont &font, int count)
{
    // An index out of range skips the store, but the definition string is still rebuilt.
    if (index >= 0 && index < TLayoutObject::TableSize)
        object.itemfonts[size_t(index)] = font;
    object.listfontdefinitions = fontDefinitions(object, count);
}

QStringList positionLines(const QString &positions)
{
    QStringList lines;
    qsizetype from = 0;
    // Splits after each ';' and keeps it, and a tail with no ';' becomes the last line. For
    // example, "1,2,3,4;9" gives "1,2,3,4;" and "9", and an empty text gives no lines. Joining the
    // lines gives back the input.
    while (from < positions.size()) {
        const qsizetype end = positions.indexOf(QLatin1Char(';'), from);
        if (end < 0) {
            lines.append(positions.mid(from));
            break;
        }
        lines.append(positions.mid(from, end + 1 - from));
        from = end + 1;
    }
    return lines;
}

} // namespace PaletteApply
