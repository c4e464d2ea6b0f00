#pragma once

#include <array>
#include <QFlags>
#include <QString>
#include <QStringList>

// A rectangle as the front end stores it: right and bottom are left + width and
// top + height, one past the last pixel.
struct LayoutRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const LayoutRect &, const LayoutRect &) = default;
};

// The font of one item of a text list that has a font per item.
struct LayoutItemFont
{
    int size = 24;        // points
    int height = 24;      // pixels
    int color = 0xFFFFFF; // 0x00BBGGRR, white
    QString name = QStringLiteral("Arial");

    friend bool operator==(const LayoutItemFont &, const LayoutItemFont &) = default;
};

// One of the 39 objects of a layout. Every object of every kind carries the same
// attributes; the slot it sits in decides which of them the front end uses. The
// attribute members carry the names the layout file uses for them, and one table
// (layoutattributes.h) lists them with their keys, types and defaults: the
// constructor, SaveToLines and the layout reader all go through it.
class TLayoutObject
{
public:
    // Entries of each per-item table; entries of a longer list are not kept.
    static constexpr int TableSize = 255;

    enum FontStyleFlag
    {
        Bold = 0x1,
        Italic = 0x2,
        Underline = 0x4,
        StrikeOut = 0x8,
    };
    Q_DECLARE_FLAGS(FontStyle, FontStyleFlag)

    // Create: every attribute takes its default.
    TLayoutObject();
    TLayoutObject(const TLayoutObject &) = default;
    TLayoutObject(TLayoutObject &&) = default;
    TLayoutObject &operator=(const TLayoutObject &) = default;
    TLayoutObject &operator=(TLayoutObject &&) = default;

    // Appends the 74 lines `<name>_<key>=<value>` in file order and returns `lines`.
    QStringList &SaveToLines(QStringList &lines) const;

    LayoutRect GetBounds() const;

    // Refill `offsets`, `itemrects`, `itemfonts` and `itemalphas` from their text
    // attribute. A value that is not an integer stops the parse with false and the
    // reason in *error; the entries parsed before it stay.
    bool ParseDynamicOffset(QString *error = nullptr);
    bool ParseListItemsPositions(QString *error = nullptr);
    bool ParseListFontDefinitions(QString *error = nullptr);
    bool ParseListAlphaDefinitions(QString *error = nullptr);

    // Not stored: the slot name ("object" until the object gets its slot).
    QString name = QStringLiteral("object");

    // Stored attributes, in file order. Colours are 0x00BBGGRR values.
    QString imagefilename;
    QString selectionfilename;
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
    int srctop = 0;
    int srcleft = 0;
    int srcwidth = 0;
    int srcheight = 0;
    QString text;
    int nbitems = 0;
    int font_sizex = 0;
    int font_sizey = 0;
    int alpha = 0;
    int alphaselection = 0;
    int font_color = 0;
    bool visible = false;
    int speed = 0;
    int scroll = 0;
    int layer = 0;
    bool dynamik = false;
    bool hasSelection = false;
    int selectionpos = 0;
    bool fixselection = false;
    bool selectionforeground = false;
    int offset = 0;
    bool includeoffset = false;
    bool includehorizontaloffset = false;
    QString dynamicoffset;
    QString imagemaskfilename;
    QString selectionmaskfilename;
    bool useselectionmask = false;
    bool useimagemask = false;
    QString fontname;
    bool listfreemode = false;
    QString listitemspositions;
    QString textalign;
    bool listfontdef = false;
    QString listfontdefinitions;
    QString action;
    bool listalphadef = false;
    QString listalphadefinitions;
    int displayevent = 0;
    int nbcharbyrow = 0;
    int bitmapfontwitdth = 0;
    int bitmapfontheight = 0;
    QString defaultext;
    QString datfile;
    int txtscrollspeed = 0;
    bool blink = false;
    int visibleblink = 0;
    int hiddenblink = 0;
    bool usetrajectory = false;
    bool trajectoryonepass = false;
    bool trajectoryignoreresize = false;
    int trajectorystartindex = 0;
    int trajectoryreplication = 0;
    int trajectoryreplicationIndex = 0;
    QString trajectoryFile;
    int trajectorydelay = 0;
    int trajectoryxtoadd = 0;
    int trajectoryytoadd = 0;
    int txtscrolldelay = 0;
    int scrolldelay = 0;
    bool videosound = false;
    bool usetransparentcolor = false;
    int listhseloffset = 0;
    int listvseloffset = 0;
    int listrseloffset = 0;
    int listbseloffset = 0;
    bool mirrored = false;
    bool flipped = false;
    bool gradualmask = false;

    // Not stored.
    bool selected = false;
    FontStyle fontstyle;             // from the font dialog; lost on save and load
    int transparentcolor = 0xFFFFFF; // copy of the layout's transparent colour
    std::array<int, TableSize> offsets{};
    std::array<LayoutRect, TableSize> itemrects{};
    std::array<LayoutItemFont, TableSize> itemfonts{};
    std::array<int, TableSize> itemalphas{};

private:
    struct Defaults
    {
    };
    explicit TLayoutObject(Defaults);
    static const TLayoutObject &defaults();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TLayoutObject::FontStyle)
