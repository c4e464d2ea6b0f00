#pragma once

#include "layout/layoutobject.h"

#include <QFont>
#include <QString>

class QColor;

// Fonts and colours of the design canvas. Layout screens are designed at 96 dots
// per inch, as the front end draws them, so a point size has one pixel size here
// whatever the desktop's settings. A face the platform lacks (an old layout's
// font, "smallfont") falls back to the platform's default face.
namespace CanvasFonts {

// The pixel height of the characters of a font of `points` points.
int pixelsOfPoints(int points);

// `name` when the platform has that face, else the platform's default face.
QString face(const QString &name);

// A font of `points` points, then of `cellHeight` pixels from the top of its
// tallest character to the bottom of its lowest (a negative height gives the
// characters' own height). The value set last wins, as when a font's size and
// height are set one after the other; a zero gives the default size.
enum class Last
{
    Size,
    Height,
};
QFont font(const QString &name, int points, int cellHeight, Last last);

// A font of `points` points in `name` (or the default face).
QFont pointFont(const QString &name, int points);

// The style chosen in the font dialog on a font, and read back from one.
void applyStyle(QFont &font, TLayoutObject::FontStyle style);
TLayoutObject::FontStyle styleOf(const QFont &font);

// A colour stored as 0x00BBGGRR, and back.
QColor colour(int stored);
int stored(const QColor &colour);

} // namespace CanvasFonts
