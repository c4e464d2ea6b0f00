#pragma once

#include <QString>
#include <QStringList>

class TLayoutObject;
struct LayoutItemFont;

// What the "Tools" window's controls hold when one of its Apply buttons is
// pressed ("Apply" on "General", "Mask" and "List Editor", "Apply Effect").
struct PaletteFields
{
    int nbItems = 0;
    QString x; // the X, Y, W, H edits, converted at Apply
    QString y;
    QString w;
    QString h;
    QString text;
    int selectionPos = 0;
    bool fixSelection = false;
    int offset = 0;
    bool includeOffset = false;
    bool includeHorizontalOffset = false;
    bool selectionForeground = true;
    QString dynamicOffset;
    bool useImageMask = false;
    bool gradualMask = false;
    bool useSelectionMask = false;
    QStringList positions; // the lines of the positions memo
    bool freeMode = false;
    int speed = 0;
    int scroll = -1; // -1: no direction chosen, the object's stays
    int alpha = 255;
    bool alphaPerItem = false; // "Use a specific Alpha for each list item "
    int alphaItem = -1;        // the item chosen for it
    int alphaItemCount = 0;    // entries of the item chooser
    int alphaSelection = 255;
    QString textAlign; // empty: no alignment chosen, the object's stays

    // The "Scroll Text" tab's own Apply.
    int charsByRow = 0;
    int bitmapFontWidth = 0;
    int bitmapFontHeight = 0;
    int textScrollSpeed = 0;
    QString scrollText = QStringLiteral("Powered by ZorbitFE");
    // The "Reflection" tab's own Apply: the source rectangle's X, Y, W, H edits.
    QString sourceX;
    QString sourceY;
    QString sourceW;
    QString sourceH;
};

// The rules of the "Tools" window that change the current object.
namespace PaletteApply {

// The fields one Apply button writes: the Apply group of "General", "Effects",
// "Mask" and "List Editor", the "Scroll Text" tab's own, the "Reflection" tab's own.
// (Gradual Alpha and the per-item Alpha box change the object at once as well, and
// the item chooser is no value of the object: neither counts as typed.)
enum class FieldGroup
{
    General,
    ScrollText,
    Source,
};
inline constexpr FieldGroup fieldGroups[] = {FieldGroup::General, FieldGroup::ScrollText, FieldGroup::Source};

// Whether a field of `group` holds something else in `typed` than in `shown`: a
// value the user typed and did not apply.
bool differ(FieldGroup group, const PaletteFields &typed, const PaletteFields &shown);
// Copies the fields of `group` from `from` into `to`.
void copyGroup(FieldGroup group, const PaletteFields &from, PaletteFields &to);

// Writes the fields into the object in the window's fixed order: nbitems; left,
// top, width, height; text; the selection and offset switches; the offsets; the
// mask switches; the offsets table; the positions, the mode and their table;
// speed and scroll; the opacity (the object's or the chosen item's); the
// selection opacity and the alignment. A field that does not convert stops
// there: false with the conversion error, and only what came before it written.
// A list text that does not parse keeps the object's previous text and table, so
// that the layout can always be saved and read back.
bool apply(TLayoutObject &object, const PaletteFields &fields, QString *error);

// What the fields show for an object: its values, as the window fills them.
PaletteFields fieldsOf(const TLayoutObject &object);

// The Scroll Text tab's Apply.
void applyScrollText(TLayoutObject &object, const PaletteFields &fields);

// The Reflection tab's Apply: the source rectangle from its four edits, in order,
// stopping at the first that does not convert.
bool applySource(TLayoutObject &object, const QString &x, const QString &y, const QString &w,
                 const QString &h, QString *error);

// The item choosers list "Game Name 0" to "Game Name n" for n items: one more
// entry than there are items, as the front end reads them.
int chooserCount(int nbItems);
QString chooserEntry(int index);

// "alpha,0;" and "size,height,colour,name;" for the first `count` items.
QString alphaDefinitions(const TLayoutObject &object, int count);
QString fontDefinitions(const TLayoutObject &object, int count);

// Gives item `index` its font and rebuilds the definitions of `count` items.
void setItemFont(TLayoutObject &object, int index, const LayoutItemFont &font, int count);

// The positions text one x,y,w,h; group per line, as the memo shows it.
QStringList positionLines(const QString &positions);

} // namespace PaletteApply
