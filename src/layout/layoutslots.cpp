/*
 * Describes the fixed slots of a layout and what the Tools window shows for each kind of object.
 * slotTable holds one row per slot in slot order, so a slot's number is its index, and all, at and
 * find all read it. kindTable gives each kind its tabs and its groups of controls, and hasTab and
 * uses reach a kind's row through rowOf. find builds a lowercase name index on its first call and
 * reuses it after that.
 */
#include "layout/layoutslots.h"

#include "layout/layoutattributes.h"

#include <algorithm>
#include <initializer_list>
#include <QHash>

namespace LayoutSlots {

namespace {

using K = LayoutKind;

// Row order is the slot numbering: at() takes an index into this table, find() returns one, and
// BackgroundSlot (10) must stay the index of the "layout" row. Fields follow LayoutSlot: name,
// caption, kind, dynamik, hasSelection, loadLayer, oldPicture. Several slots share a kind; for
// example, custom1 and custom2 are both DynamicCustom.
const LayoutSlot slotTable[] = {
    {"snap", "Snap", K::Snap, true, false, 0, "MissingSnapshot.png"},
    {"listtxt", "Text List", K::TextList, false, true, 0, "Listbkground.png"},
    {"list", "Marquee List", K::PictureList, false, true, 0, "MissingMarquee.png"},
    {"marquee", "Marquee", K::Marquee, true, false, 0, "MissingMarquee.png"},
    {"info", "Info Zone", K::InfoZone, false, false, 0, "Info.png"},
    {"custom0", "Static Custom 0", K::StaticCustom, false, false, 0, "Custom0.png"},
    {"custom1", "Dynamic Custom 1", K::DynamicCustom, true, false, 0, "MissingCustom1.png"},
    {"custom2", "Dynamic Custom 2", K::DynamicCustom, true, false, 0, "MissingCustom2.png"},
    {"custom3", "Static Custom 3", K::StaticCustom, false, false, 0, "Custom3.png"},
    {"custom4", "Static Custom 4", K::StaticCustom, false, false, 0, "Custom4.png"},
    {"layout", "Main Background", K::Background, false, false, 0, "Layout.png"},
    {"clickzone1", "Click zone 1", K::ClickZone, false, false, 11, "feedback1.png"},
    {"clickzone2", "Click zone 2", K::ClickZone, false, false, 12, "feedback2.png"},
    {"clickzone3", "Click zone 3", K::ClickZone, false, false, 13, "feedback3.png"},
    {"clickzone4", "Click zone 4", K::ClickZone, false, false, 14, "feedback4.png"},
    {"clickzone5", "Click zone 5", K::ClickZone, false, false, 15, "feedback5.png"},
    {"clickzone6", "Click zone 6", K::ClickZone, false, false, 16, "feedback6.png"},
    {"clickzone7", "Click zone 7", K::ClickZone, false, false, 17, "feedback7.png"},
    {"image1", "Picture 1", K::Picture, false, false, 18, "image1.png"},
    {"image2", "Picture 2", K::Picture, false, false, 19, "image2.png"},
    {"image3", "Picture 3", K::Picture, false, false, 20, "image3.png"},
    {"image4", "Picture 4", K::Picture, false, false, 21, "image4.png"},
    {"image5", "Picture 5", K::Picture, false, false, 22, "image5.png"},
    {"image6", "Picture 6", K::Picture, false, false, 23, "image6.png"},
    {"image7", "Picture 7", K::Picture, false, false, 24, "image7.png"},
    {"scrolltext1", "Scroll Text 1", K::ScrollText, false, false, 25, "scrolltext1.png"},
    {"scrolltext2", "Scroll Text 2", K::ScrollText, false, false, 26, "scrolltext2.png"},
    {"scrolltext3", "Scroll Text 3", K::ScrollText, false, false, 27, "scrolltext3.png"},
    {"scrolltext4", "Scroll Text 4", K::ScrollText, false, false, 28, "scrolltext4.png"},
    {"scrolltext5", "Scroll Text 5", K::ScrollText, false, false, 29, "scrolltext5.png"},
    {"scrolltext6", "Scroll Text 6", K::ScrollText, false, false, 30, "scrolltext6.png"},
    {"scrolltext7", "Scroll Text 7", K::ScrollText, false, false, 31, "scrolltext7.png"},
    {"reflection1", "Reflection 1", K::Reflection, false, false, 32, "reflection.png"},
    {"reflection2", "Reflection 2", K::Reflection, false, false, 33, "reflection.png"},
    {"reflection3", "Reflection 3", K::Reflection, false, false, 34, "reflection.png"},
    {"reflection4", "Reflection 4", K::Reflection, false, false, 35, "reflection.png"},
    {"reflection5", "Reflection 5", K::Reflection, false, false, 36, "reflection.png"},
    {"reflection6", "Reflection 6", K::Reflection, false, false, 37, "reflection.png"},
    {"reflection7", "Reflection 7", K::Reflection, false, false, 38, "reflection.png"},
};
// A row added or removed without changing Count stops the build, which keeps this table, Count and
// the loop in find() in step.
static_assert(std::size(slotTable) == Count);

using T = PaletteTab;
using G = PaletteGroup;

// The Tools window by kind: its tabs, and the groups of controls it uses.
const struct
{
    // The key rowOf matches on; each LayoutKind value has one row here.
    LayoutKind kind;
    // Read only by hasTab, which searches the whole list, so the order of tabs here does not
    // change its answer.
    std::initializer_list<PaletteTab> tabs;
    // ClickZone's row gives an empty set, so uses() is false for every group on a click zone.
    PaletteGroups groups;
} kindTable[] = {
    {K::Snap, {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent, T::Trajectory}, G::MirrorFlip},
    {K::TextList,
     {T::General, T::Effects, T::Images, T::Font, T::Mask, T::ListEditor},
     G::ListControls | G::Alignment | G::FontPerItem},
    {K::PictureList,
     {T::General, T::Effects, T::Images, T::Mask, T::ListEditor},
     G::ListControls | G::AlphaPerItem},
    {K::Marquee, {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent}, G::MirrorFlip},
    {K::InfoZone, {T::General, T::Font}, G::Alignment},
    {K::StaticCustom,
     {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent, T::Trajectory},
     G::Scrolling | G::MirrorFlip},
    {K::DynamicCustom,
     {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent},
     G::ConfigText | G::MirrorFlip},
    {K::Background,
     {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent, T::Trajectory},
     G::Video | G::MirrorFlip},
    {K::ClickZone, {T::General, T::Action}, {}},
    {K::Picture,
     {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent, T::Trajectory},
     G::Scrolling | G::Video | G::MirrorFlip},
    {K::ScrollText,
     {T::General, T::Effects, T::Images, T::Mask, T::DisplayEvent, T::ScrollText, T::Trajectory},
     G::MirrorFlip},
    {K::Reflection,
     {T::General, T::Effects, T::Images, T::Mask, T::Trajectory, T::Reflection},
     G::MirrorFlip},
};

// Scans the rows in order and returns the first whose kind matches. If no row matches, it returns
// the Snap row.
const auto &rowOf(LayoutKind kind)
{
    for (const auto &row : kindTable) {
        if (row.kind == kind)
            return row;
    }
    return kindTable[0]; // unreachable: every kind has its row
}

} // namespace

bool hasTab(LayoutKind kind, PaletteTab tab)
{
    const auto &tabs = rowOf(kind).tabs;
    // True only when the tab is in the kind's list. For example, hasTab(InfoZone, Effects) is
    // false because InfoZone's row lists only General and Font.
    return std::find(tabs.begin(), tabs.end(), tab) != tabs.end();
}

bool uses(LayoutKind kind, PaletteGroup group)
{
    // For example, uses(Picture, Video) is true because Picture's row holds Scrolling | Video |
    // MirrorFlip, and uses(InfoZone, Video) is false.
    return rowOf(kind).groups.testFlag(group);
}

std::span<const LayoutSlot> all()
{
    // The span views a static array, so it stays valid for the life of the program.
    return slotTable;
}

const LayoutSlot &at(int slot)
{
    // There is no bounds check, so slot must lie in 0..Count-1. A -1 from find() must be tested
    // before it reaches here.
    return slotTable[slot];
}

// The function-local static is built on the first call only; C++ makes that initialisation happen
// once even with concurrent callers.
int find(QStringView name)
{
    // Every line of a layout names its object: found in one look-up, not 39.
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> index;
        // The loop walks from the last slot down and QHash::insert replaces an existing key, so if
        // two names lowered to the same text, the lower slot would be kept.
        for (int slot = Count - 1; slot >= 0; --slot)
            index.insert(QString::fromLatin1(slotTable[slot].name).toLower(), slot);
        return index;
    }();
    // Keys are stored lowercased, and value() returns -1 for a name with no entry.
    return byName.value(LowerCaseName(name).text(), -1);
}

} // namespace LayoutSlots
