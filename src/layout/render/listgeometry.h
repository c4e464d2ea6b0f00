#pragma once

#include <QRect>

class TLayoutObject;

// Where the items and the selection of a list object lie, shared by the text
// list and the picture list. R is the list's rectangle. In free mode every item
// has its own rectangle; in offset mode items are rows of height h, each shifted
// by its horizontal offset, `offset` pixels apart.
namespace ListGeometry {

// Rounds to the nearest integer, halves to the even one, as the front end does.
int roundHalfEven(double value);

// The item height: `font_sizey` for the text list, R's height shared among the
// items for the picture list.
int textItemHeight(const TLayoutObject &list);
int pictureItemHeight(const TLayoutObject &list, const QRect &r);

// The rectangle of the selection picture (before its own shift and growth).
QRect selection(const TLayoutObject &list, const QRect &r, int h);

// How many items are laid out: `nbitems`, but no more than the per-item tables hold.
int itemCount(const TLayoutObject &list);

// The cell of item `index`. In offset mode `y` is the item's distance from R's
// top, which grows by h + `offset` from one item to the next.
QRect item(const TLayoutObject &list, const QRect &r, int h, int index, int y);

// A rectangle from its four edges (right and bottom one past the last pixel).
QRect fromEdges(qint64 left, qint64 top, qint64 right, qint64 bottom);

} // namespace ListGeometry
