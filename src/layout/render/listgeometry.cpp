/*
 * Computes the rectangles of a list object's items and of its selection picture. Free mode reads
 * each cell from the per-item rectangle table. Offset mode derives rows from R, the item height h
 * and the `offset` gap. Every edge is worked out in qint64 and clamped to ±farAway before it
 * becomes a QRect, so values from a damaged file cannot overflow int.
 */
#include "layout/render/listgeometry.h"

#include "layout/layoutobject.h"

#include <algorithm>
#include <cmath>

namespace ListGeometry {

namespace {

// Far outside any screen: values from a damaged file are cut to it before drawing.
constexpr qint64 farAway = 1 << 20;

int clampCoordinate(qint64 value)
{
    // With both edges within ±1048576, a width or height made from them stays within ±2097152,
    // which int holds.
    return int(std::clamp(value, -farAway, farAway));
}

// An entry of a per-item table; a position outside the table (a selection
// position past the last item) reads as an entry nobody set.
template <typename Table> auto entry(const Table &table, int index)
{
    using Value = std::decay_t<decltype(table[0])>;
    // A negative index or one past the table yields a value-initialized entry instead of reading
    // outside the table.
    return index >= 0 && index < int(table.size()) ? table[size_t(index)] : Value{};
}

} // namespace

int roundHalfEven(double value)
{
    // nearbyint in the default rounding mode sends ties to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4. The clamp is applied after rounding.
    return int(std::clamp(std::nearbyint(value), double(-farAway), double(farAway)));
}

int textItemHeight(const TLayoutObject &list)
{
    return list.font_sizey;
}

int pictureItemHeight(const TLayoutObject &list, const QRect &r)
{
    // Zero items give height 0 instead of a division by zero; a height of 100 over 3 items gives
    // 33.33, rounded to 33.
    return list.nbitems == 0 ? 0 : roundHalfEven(double(r.height()) / list.nbitems);
}

QRect fromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const int l = clampCoordinate(left);
    const int t = clampCoordinate(top);
    // Width and height come from the clamped edges, so a right edge left of the left edge gives a
    // negative width rather than an overflow.
    return QRect(l, t, clampCoordinate(right) - l, clampCoordinate(bottom) - t);
}

QRect selection(const TLayoutObject &list, const QRect &r, int h)
{
    const int p = list.selectionpos;
    if (list.listfreemode) {
        const LayoutRect cell = entry(list.itemrects, p);
        return fromEdges(cell.left, cell.top, cell.right, cell.bottom);
    }
    const qint64 s = list.offset;
    const qint64 left = list.includehorizontaloffset ? r.left() : qint64(r.left()) + entry(list.offsets, p);
    const qint64 right = left + list.width;
    // With h=20, s=4, R.top=10 and includeoffset set, c = 2; a fixed selection at p=2 gets top
    // 24*2+10-2 = 56 and bottom 80; otherwise, with 5 items, top is round(2.5*24)+10-2 = 68.
    const qint64 c = list.includeoffset ? roundHalfEven(s / 2.0) : 0;
    const qint64 top = list.fixselection ? (h + s) * p + r.top() - c
                                         : roundHalfEven(list.nbitems / 2.0 * double(h + s)) + r.top() - c;
    const qint64 bottom = list.includeoffset ? top + h + s : top + h;
    return fromEdges(left, top, right, bottom);
}

int itemCount(const TLayoutObject &list)
{
    // Keeps the count within [0, TableSize], so a negative or oversized nbitems never walks past
    // the per-item tables.
    return std::clamp(list.nbitems, 0, TLayoutObject::TableSize);
}

QRect item(const TLayoutObject &list, const QRect &r, int h, int index, int y)
{
    if (list.listfreemode) {
        const LayoutRect cell = entry(list.itemrects, index);
        return fromEdges(cell.left, cell.top, cell.right, cell.bottom);
    }
    const qint64 shift = entry(list.offsets, index);
    const qint64 top = qint64(r.top()) + y;
    // The item's horizontal offset shifts both edges, so the cell keeps R's width.
    return fromEdges(r.left() + shift, top, qint64(r.left()) + r.width() + shift, top + h);
}

} // namespace ListGeometry
