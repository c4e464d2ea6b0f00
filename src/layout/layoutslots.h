#pragma once

#include <QFlags>
#include <QString>
#include <QStringView>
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

// The tabs of the Tools window, in their order.
enum class PaletteTab
{
    General,
    Effects,
    Images,
    Font,
    Mask,
    ListEditor,
    Action,
    DisplayEvent,
    ScrollText,
    Trajectory,
    Reflection,
};
constexpr int PaletteTabCount = 11;

// Controls of the Tools window that only some kinds use; every other control
// shows on every tab it lies on.
enum class PaletteGroup
{
    ListControls = 0x1, // item count, selection, offsets, selection picture, mask and video;
                        // "Selection Alpha" is enabled with them
    Alignment = 0x2,
    ConfigText = 0x4,  // "Text  for the configuration tool :"
    Scrolling = 0x8,   // "Scrollling :" and "Speed:" are enabled
    Video = 0x10,      // the object's own video
    MirrorFlip = 0x20, // "Mirrored", "Flipped", "Gradual Alpha using Mask"
    FontPerItem = 0x40,
    AlphaPerItem = 0x80,
};
Q_DECLARE_FLAGS(PaletteGroups, PaletteGroup)
Q_DECLARE_OPERATORS_FOR_FLAGS(PaletteGroups)

namespace LayoutSlots {

constexpr int Count = 39;
constexpr int BackgroundSlot = 10; // the `layout` object

std::span<const LayoutSlot> all();
const LayoutSlot &at(int slot);

// The slot of an object name (compared without regard to case), or -1.
int find(QStringView name);

// What the Tools window shows for an object of the kind: its tabs, and the
// controls of the groups it uses.
bool hasTab(LayoutKind kind, PaletteTab tab);
bool uses(LayoutKind kind, PaletteGroup group);

} // namespace LayoutSlots
