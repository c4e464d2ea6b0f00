#pragma once

#include <array>
#include <QPoint>
#include <QRect>
#include <QString>

class TLayoutObject;

// The items of a list as the list editor places them. In free mode every item is
// a rectangle anywhere on the layout screen; in offset mode items stay in their
// rows and only their left edge, the item's horizontal offset, changes.
class ListEditorItems
{
public:
    enum class Mode
    {
        Free,
        Offset,
    };

    // The shapes of the generator, in the order of its chooser.
    enum class Shape
    {
        SameSize,     // "All same size of selected item."
        AlignLeft,    // "Align left on selected item."
        AlignRight,   // "Align right on selected item."
        AlignCenter,  // "Align center on selected item"
        Diagonal,     // "Diagonal  \  "
        Antidiagonal, // "Diagonal /"
        Sinus,        // "Sinus 1"
    };
    static constexpr int ShapeCount = 7;
    static QString shapeCaption(Shape shape);

    static constexpr int Capacity = 256;
    // A side never goes below this while resizing, so an item can be grabbed again.
    static constexpr int SmallestSide = 5;
    // The border, inside an item, that resizes it rather than moving it.
    static constexpr int Border = 5;

    // Takes the object's items: `nbitems` of them, placed from its positions or
    // offsets, or in a column when those are not set. The selection stays.
    void open(const TLayoutObject &list, Mode mode);

    Mode mode() const { return m_mode; }
    int count() const { return m_count; }
    // The item's rectangle; in offset mode its row: top 25 x index, 100 by 20.
    QRect item(int index) const;
    int selected() const { return m_selected; }
    bool dragging() const { return m_drag != Drag::None; }
    bool resizing() const { return m_drag == Drag::Resize; }

    // Mouse press at a point of the layout screen: the last item holding it is
    // selected and a drag starts. False when no item holds the point.
    bool press(QPoint at);
    // Moves or resizes the selected item while a drag is on; false otherwise.
    bool move(QPoint at);
    void release();

    // Every item one pixel (or `dx`, `dy`) further.
    void moveAll(int dx, int dy);
    // Places every item by a shape. P is "Amplitude / X Offset :", Q "Y Offset :".
    void generate(Shape shape, int p, int q, int resolutionX);

    // What the info label says about the selected item.
    QString info() const;
    // The items as the palette's field takes them: "left,top,width,height;" for each
    // item in free mode, "left," in offset mode.
    QString applyText() const;

private:
    enum class Drag
    {
        None,
        Move,
        Resize,
    };
    static QRect offsetRow(int index, int left);

    Mode m_mode = Mode::Free;
    int m_count = 0;
    std::array<QRect, Capacity> m_items{};
    int m_selected = 0;
    Drag m_drag = Drag::None;
    QPoint m_grab;
};
