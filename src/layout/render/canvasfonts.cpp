/*
 * Turns a layout's face name, point size and cell height into a QFont with a pixel size, so the
 * size does not follow the desktop's dots per inch. It also converts stored colours and style
 * flags to and from Qt's. Face choices and height searches are cached in function-static hashes
 * for the life of the process.
 */
#include "layout/render/canvasfonts.h"

#include <cmath>
#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

namespace CanvasFonts {

namespace {

// The size a font gets when none is given.
constexpr int defaultPoints = 8;

QFont withPixelSize(const QString &name, int pixels)
{
    QFont font(face(name));
    font.setPixelSize(std::max(1, pixels));
    return font;
}

// The character height that gives a font of `face` the cell height asked for.
int characterHeightForCell(const QString &fontFace, int cellHeight)
{
    // Keyed by face and height, e.g. "Arial/20". The probe is measured only once per pair.
    static QHash<QString, int> known;
    const QString key = fontFace + QLatin1Char('/') + QString::number(cellHeight);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    QFont probe(fontFace);
    probe.setPixelSize(cellHeight);
    const int cell = QFontMetrics(probe).height();
    // Scales the asked height by how far the probe's line height overshoots it. Asking 20 when the
    // line height comes out 25 gives round(20*20/25) = 16 pixels. A zero measured height leaves
    // the asked height.
    const int pixels = cell > 0 ? int(std::lround(double(cellHeight) * cellHeight / cell)) : cellHeight;
    known.insert(key, std::max(1, pixels));
    return std::max(1, pixels);
}

} // namespace

int pixelsOfPoints(int points)
{
    // 12 points give round(16.0) = 16 pixels, and 8 points give round(10.67) = 11.
    return int(std::lround(points * 96.0 / 72.0));
}

QString face(const QString &name)
{
    static QHash<QString, QString> known;
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    // An empty name or a family the database lacks falls back to the system's general font. The
    // choice is cached by name, so a face installed later is not seen while the process runs.
    const QString chosen = !name.isEmpty() && QFontDatabase::hasFamily(name)
                               ? name
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    known.insert(name, chosen);
    return chosen;
}

QFont font(const QString &name, int points, int cellHeight, Last last)
{
    const QString fontFace = face(name);
    // With Last::Height any non-zero height wins; with Last::Size the height wins only when points
    // are zero. Take 10 points and a height of 20: Height builds from the 20-pixel cell, while
    // Size gives pixelsOfPoints(10) = 13.
    const bool heightWins = last == Last::Height ? cellHeight != 0 : points == 0 && cellHeight != 0;
    if (heightWins) {
        // A negative height is used directly as the pixel size, so -14 gives 14 pixels.
        if (cellHeight < 0)
            return withPixelSize(fontFace, -cellHeight);
        return withPixelSize(fontFace, characterHeightForCell(fontFace, cellHeight));
    }
    // Negative points count by their size. Zero points with a zero height fall to defaultPoints,
    // 8, which is 11 pixels.
    return withPixelSize(fontFace, pixelsOfPoints(points != 0 ? std::abs(points) : defaultPoints));
}

QFont pointFont(const QString &name, int points)
{
    return withPixelSize(face(name), pixelsOfPoints(points));
}

QColor colour(int stored)
{
    // Red comes from the low byte and blue from bits 16 to 23. Anything in the top byte is
    // ignored.
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

int stored(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

namespace {

// Each style of the font dialog with the font's getter and setter of it.
const struct
{
    TLayoutObject::FontStyleFlag flag;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
} styleTable[] = {
    {TLayoutObject::Bold, &QFont::bold, &QFont::setBold},
    {TLayoutObject::Italic, &QFont::italic, &QFont::setItalic},
    {TLayoutObject::Underline, &QFont::underline, &QFont::setUnderline},
    {TLayoutObject::StrikeOut, &QFont::strikeOut, &QFont::setStrikeOut},
};

} // namespace

void applyStyle(QFont &font, TLayoutObject::FontStyle style)
{
    // Every style in the table is set, cleared ones too, so none of the font's earlier styles
    // survive.
    for (const auto &entry : styleTable)
        (font.*entry.set)(style.testFlag(entry.flag));
}

TLayoutObject::FontStyle styleOf(const QFont &font)
{
    TLayoutObject::FontStyle style;
    for (const auto &entry : styleTable)
        style.setFlag(entry.flag, (font.*entry.get)());
    return style;
}

} // namespace CanvasFonts
