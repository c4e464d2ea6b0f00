#pragma once

#include <QString>
#include <span>

// What the object in a slot is; the slot decides it once and for all.
enum class LayoutKind
{
    Snap,
    TextList,
    PictureList,
    Marquee,
    InfoZone,
    StaticCustom,
    DynamicCustom,
    Background,
    ClickZone,
    Picture,
    ScrollText,
    Reflection,
};

// One of the 39 fixed slots of a layout.
struct LayoutSlot
{
    const char *name;    // prefix of the object's lines in layout.cfg
    const char *caption; // its item in the Objects menu
    LayoutKind kind;
    bool dynamik;           // set on the object when a layout is read
    bool hasSelection;      // likewise
    int loadLayer;          // layer the object starts with when a layout is read
    const char *oldPicture; // picture of the kind in layouts of front ends up to 0.15
};

namespace LayoutSlots {

constexpr int Count = 39;
constexpr int BackgroundSlot = 10; // the `layout` object

std::span<const LayoutSlot> all();
const LayoutSlot &at(int slot);

// The slot of an object name (compared without regard to case), or -1.
int find(const QString &name);

} // namespace LayoutSlots
