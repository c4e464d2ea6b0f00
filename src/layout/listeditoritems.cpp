/*
 * Holds a list's items while the list editor works on them. open copies the rectangles from a
 * TLayoutObject, press, move and release drag one item, moveAll and generate reposition every
 * item, and info and applyText report them as text. All methods share m_mode, m_count, m_items and
 * m_selected. open must come first, since m_count bounds every loop. press sets m_drag and m_grab,
 * which move reads, and release ends the drag.
 */
#include "layout/listeditoritems.h"

#include "layout/layoutobject.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows of the offset mode.
constexpr int rowStep = 25;
constexpr int rowWidth = 100;
constexpr int rowHeight = 20;
// A list text shorter than this holds no item yet.
constexpr int shortestList = 6;

// To the nearest integer, halves to the even one.
int rounded(double value)
{
    // For example, 12.5 becomes 12 and 13.5 becomes 14 under the default rounding mode that
    // nearbyint follows.
    return int(std::nearbyint(value));
}

} // namespace

QString ListEditorItems::shapeCaption(Shape shape)
{
    // Indexed by int(shape), so entries must stay in the order of Shape, and shape must be one of
    // its seven values.
    static const char *const captions[ShapeCount] = {
        "All same size of selected item.",
        "Align left on selected item.",
        "Align right on selected item.",
        "Align center on selected item",
        "Diagonal  \\  ",
        "Diagonal /",
        "Sinus 1",
    };
    return QLatin1String(captions[int(shape)]);
}

QRect ListEditorItems::offsetRow(int index, int left)
{
    // For example, index 3 with left 40 gives QRect(40, 75, 100, 20).
    return QRect(left, rowStep * index, rowWidth, rowHeight);
}

void ListEditorItems::open(const TLayoutObject &list, Mode mode)
{
    m_mode = mode;
    m_drag = Drag::None;
    // A negative nbitems gives no items. Items past the new count keep their old rectangles, but
    // every loop stops at m_count.
    m_count = std::clamp(list.nbitems, 0, TLayoutObject::TableSize);
    // The selection stays from one opening to the next while that item exists.
    if (m_selected >= m_count)
        m_selected = 0;
    for (int i = 0; i < m_count; ++i) {
        if (mode == Mode::Offset) {
            // The offsets table is read only when the dynamicoffset text is at least 6 characters;
            // otherwise every row starts at left 0.
            const bool set = list.dynamicoffset.size() >= shortestList;
            m_items[size_t(i)] = offsetRow(i, set ? list.offsets[size_t(i)] : 0);
        } else if (list.listitemspositions.size() < shortestList) {
            m_items[size_t(i)] = QRect(list.left, list.top + rowStep * i, list.width, rowHeight);
        } else {
            // LayoutRect holds edges, so width and height are the differences of the edges.
            const LayoutRect &r = list.itemrects[size_t(i)];
            m_items[size_t(i)] = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
    }
}

QRect ListEditorItems::item(int index) const
{
    // std::array::at throws std::out_of_range for an index at or above Capacity. Indexes from
    // count up to Capacity return rectangles that are not in use.
    return m_items.at(size_t(index));
}

bool ListEditorItems::press(QPoint at)
{
    int found = -1;
    for (int i = 0; i < m_count; ++i) {
        if (m_items[size_t(i)].contains(at))
            found = i;
    }
    if (found < 0)
        return false;
    m_selected = found;
    const QRect &r = m_items[size_t(found)];
    // For example, for QRect(10,10,50,20) the inner rectangle spans x 15..54 and y 15..24, so a
    // press at (12,20) lands on the border and resizes.
    const bool inside = r.adjusted(Border, Border, -Border, -Border).contains(at);
    // Offset mode has no sizes to change: the whole row moves.
    if (inside || m_mode == Mode::Offset) {
        m_drag = Drag::Move;
        // The grab point is the press's offset inside the item, so a move keeps the item under the
        // pointer rather than snapping its corner to it.
        m_grab = at - r.topLeft();
    } else {
        m_drag = Drag::Resize;
    }
    return true;
}

bool ListEditorItems::move(QPoint at)
{
    if (m_drag == Drag::None)
        return false;
    QRect &r = m_items[size_t(m_selected)];
    if (m_drag == Drag::Resize) {
        // A resize always drags the bottom-right corner, whichever border was pressed. For
        // example, with left 10 and the pointer at x 12, the width becomes 5, not 2.
        r.setWidth(std::max(SmallestSide, at.x() - r.left()));
        r.setHeight(std::max(SmallestSide, at.y() - r.top()));
    } else if (m_mode == Mode::Offset) {
        // Offset rows move only sideways, and their left edge never goes below 0.
        r.moveLeft(std::max(0, at.x() - m_grab.x()));
    } else {
        r.moveTopLeft(at - m_grab);
    }
    return true;
}

void ListEditorItems::release()
{
    m_drag = Drag::None;
}

void ListEditorItems::moveAll(int dx, int dy)
{
    for (int i = 0; i < m_count; ++i)
        m_items[size_t(i)].translate(dx, m_mode == Mode::Free ? dy : 0);
}

void ListEditorItems::generate(Shape shape, int p, int q, int resolutionX)
{
    // The selected rectangle and item 0's width are copied before the loop, so items changed
    // earlier in the loop do not shift the reference for later ones.
    const QRect s = m_items[size_t(m_selected)];
    const int firstWidth = m_items[0].width();
    for (int i = 0; i < m_count; ++i) {
        QRect &r = m_items[size_t(i)];
        switch (shape) {
        case Shape::SameSize:
            r.setSize(s.size());
            break;
        case Shape::AlignLeft:
            r.moveLeft(s.left());
            break;
        case Shape::AlignRight:
            r.moveLeft(s.left() + s.width() - r.width());
            break;
        case Shape::AlignCenter:
            // For example, with s at left 100 and width 51, and r of width 30, the new left is 100
            // + 26 - 15 = 111.
            r.moveLeft(s.left() + rounded(s.width() / 2.0) - rounded(r.width() / 2.0));
            break;
        case Shape::Diagonal:
            r.moveLeft(i * p);
            break;
        case Shape::Antidiagonal:
            r.moveLeft(resolutionX - firstWidth - i * p);
            break;
        case Shape::Sinus:
            // Here i is in radians. With p = 50, item 0 goes to 50 and item 1 to 50 - round(42.07)
            // = 8.
            r.moveLeft(p - rounded(p * std::sin(double(i))));
            break;
        }
        const bool stairs = shape == Shape::Diagonal || shape == Shape::Antidiagonal || shape == Shape::Sinus;
        // Each top builds on the previous item's top, already set in this pass, so item i ends at
        // top i × q. In offset mode the rows keep their tops.
        if (stairs && m_mode == Mode::Free)
            r.moveTop(i == 0 ? 0 : m_items[size_t(i - 1)].top() + q);
    }
}

QString ListEditorItems::info() const
{
    const QRect &r = m_items[size_t(m_selected)];
    if (m_mode == Mode::Offset)
        return QStringLiteral("Item horizontal offset : %1").arg(r.left());
    return QStringLiteral("Item position : %1,%2 Size :%3 x %4")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height());
}

QString ListEditorItems::applyText() const
{
    // Every item ends with its separator. For example, two free items give
    // "10,20,100,20;10,45,100,20;" and two offset items give "0,25,"; with no items the text is
    // empty.
    QString text;
    for (int i = 0; i < m_count; ++i) {
        const QRect &r = m_items[size_t(i)];
        if (m_mode == Mode::Offset)
            text += QStringLiteral("%1,").arg(r.left());
        else
            text += QStringLiteral("%1,%2,%3,%4;").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    }
    return text;
}
