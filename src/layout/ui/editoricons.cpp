/*
 * Draws the editor's icons, list pictures, list header and logo in code with QPainter. Each square
 * picture is a lambda painting on a 32 by 32 grid; drawn scales the painter to the requested pixel
 * size, so one lambda serves any size, and icon renders it at 16, 24, 32 and 48 pixels for Qt to
 * choose from. Helpers paint recurring parts (a landscape, a round badge, a block arrow, an eye,
 * stacked sheets) from a few shared colours. The list header and logo are not square: they work in
 * pixels and size themselves by the height asked for.
 */
#include "layout/ui/editoricons.h"

#include <functional>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace EditorIcons {

namespace {

const QColor ink(235, 235, 235);
const QColor accent(64, 200, 255);
const QColor warm(255, 176, 32);
const QColor alert(235, 64, 64);
const QColor leaf(96, 200, 96);

// A transparent square picture drawn on a 32 by 32 grid, whatever its size.
QPixmap drawn(int size, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size, size);
    // A transparent start lets only the painted shape show over any background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // One grid unit becomes size/32 pixels, line widths included: at 48 a unit is 1.5 pixels, at
    // 16 half a pixel.
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

QIcon icon(const std::function<void(QPainter &)> &draw)
{
    QIcon result;
    // Qt chooses among these four pixmaps by the size requested, so the usual sizes are drawn
    // directly instead of scaled from one pixmap.
    for (int size : {16, 24, 32, 48})
        result.addPixmap(drawn(size, draw));
    return result;
}

QPen pen(const QColor &colour, qreal width = 2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A landscape picture: frame, sun and hills.
void picture(QPainter &p, const QRectF &frame)
{
    p.setPen(pen(ink));
    p.setBrush(QColor(40, 60, 110));
    p.drawRoundedRect(frame, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(warm);
    // Positions are in tenths of the frame's width, so the scene keeps its proportions: a 26-wide
    // frame gives a unit of 2.6 and a sun of radius 3.38 centred 7.8 in from the top left.
    const qreal unit = frame.width() / 10;
    p.drawEllipse(QPointF(frame.left() + 3 * unit, frame.top() + 3 * unit), unit * 1.3, unit * 1.3);
    p.setBrush(leaf);
    QPainterPath hills;
    // The hills run from one grid unit inside the bottom-left corner over a peak, a dip and a
    // second peak to one unit inside the bottom-right; closeSubpath closes them along the bottom.
    hills.moveTo(frame.left() + 1, frame.bottom() - 1);
    hills.lineTo(frame.left() + 4 * unit, frame.top() + 5 * unit);
    hills.lineTo(frame.left() + 6 * unit, frame.top() + 7 * unit);
    hills.lineTo(frame.left() + 8 * unit, frame.top() + 4.5 * unit);
    hills.lineTo(frame.right() - 1, frame.bottom() - 1);
    hills.closeSubpath();
    p.drawPath(hills);
}

void badge(QPainter &p, const QPointF &centre, const QColor &colour, const QString &text)
{
    // A disc of radius 7 with bold 11-pixel white text centred on it; the font stays set on the
    // painter for anything drawn after it.
    p.setPen(pen(Qt::black, 1));
    p.setBrush(colour);
    p.drawEllipse(centre, 7, 7);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(centre.x() - 7, centre.y() - 7, 14, 14), Qt::AlignCenter, text);
}

void arrow(QPainter &p, bool down)
{
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    QPolygonF shape;
    // Seven points outline the arrow between x 6 and 26; down puts its tip at (16, 27), up at (16,
    // 5).
    if (down)
        shape << QPointF(12, 6) << QPointF(20, 6) << QPointF(20, 16) << QPointF(26, 16) << QPointF(16, 27)
              << QPointF(6, 16) << QPointF(12, 16);
    else
        shape << QPointF(12, 26) << QPointF(20, 26) << QPointF(20, 16) << QPointF(26, 16) << QPointF(16, 5)
              << QPointF(6, 16) << QPointF(12, 16);
    p.drawPolygon(shape);
}

void eye(QPainter &p, const QColor &colour)
{
    QPainterPath outline;
    // Two quadratic curves from (3, 16) to (29, 16), one bowing up and one down, make the outline;
    // the pupil is a filled disc of radius 4.5 at the centre.
    outline.moveTo(3, 16);
    outline.quadTo(16, 3, 29, 16);
    outline.quadTo(16, 29, 3, 16);
    p.setPen(pen(colour));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
}

// Three stacked sheets, the editor's mark.
void layers(QPainter &p)
{
    const QColor sheets[] = {QColor(60, 90, 200), accent, warm};
    for (int i = 0; i < 3; ++i) {
        p.setPen(pen(Qt::black, 1));
        p.setBrush(sheets[i]);
        // Each sheet sits 5 units right and 5 up from the one before and is painted over it: the
        // first spans (3, 14) to (19, 27), the third (13, 4) to (29, 17).
        p.drawRoundedRect(QRectF(3 + 5 * i, 14 - 5 * i, 16, 13), 2, 2);
    }
}

} // namespace

QPixmap notVisible(int size)
{
    return drawn(size, [](QPainter &p) {
        eye(p, QColor(150, 150, 150));
        p.setPen(pen(alert, 3));
        p.drawLine(QPointF(6, 26), QPointF(26, 6));
    });
}

QPixmap pictureNotDefined(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setPen(QPen(ink, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 5, 26, 22), 2, 2);
        QFont font = p.font();
        font.setPixelSize(18);
        font.setBold(true);
        p.setFont(font);
        p.setPen(warm);
        p.drawText(QRectF(3, 5, 26, 22), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap clickZone(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setPen(QPen(Qt::yellow, 1.5, Qt::DashDotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 26, 26));
        QPolygonF pointer;
        pointer << QPointF(12, 9) << QPointF(12, 25) << QPointF(16, 21) << QPointF(19, 27) << QPointF(22, 26)
                << QPointF(19, 20) << QPointF(24, 20);
        p.setPen(pen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(pointer);
    });
}

QPixmap reflection(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setPen(QPen(QColor(150, 150, 255), 1.5, Qt::DashDotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 26, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawPolygon(QPolygonF{QPointF(8, 15), QPointF(16, 6), QPointF(24, 15)});
        // The gradient is in grid units because the painter is scaled: the mirrored triangle fades
        // from alpha 160 at y 17 to none at y 27.
        QLinearGradient fade(0, 17, 0, 27);
        fade.setColorAt(0, QColor(64, 200, 255, 160));
        fade.setColorAt(1, QColor(64, 200, 255, 0));
        p.setBrush(fade);
        p.drawPolygon(QPolygonF{QPointF(8, 17), QPointF(16, 26), QPointF(24, 17)});
    });
}

QPixmap textList(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 70));
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 3, 3);
        p.setBrush(warm);
        p.drawRect(QRectF(4, 13, 24, 6));
        p.setPen(pen(ink, 2));
        // Three lines at y 8, 16 and 24; the middle one, lying on the band from y 13 to 19, ends
        // at 22 instead of 25.
        for (int y : {8, 16, 24})
            p.drawLine(QPointF(7, y), QPointF(y == 16 ? 22 : 25, y));
    });
}

QPixmap pictureList(int size)
{
    return drawn(size, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 70));
        p.drawRoundedRect(QRectF(2, 2, 28, 28), 3, 3);
        p.setBrush(warm);
        p.drawRect(QRectF(4, 12, 24, 8));
        for (int i = 0; i < 3; ++i)
            picture(p, QRectF(6, 4.5 + 8 * i, 20, 6.5));
    });
}

QIcon newLayout()
{
    return icon([](QPainter &p) {
        // A page with its top-right corner cut from (19, 3) to (25, 9), with a plus badge at the
        // lower right.
        QPainterPath page;
        page.moveTo(7, 3);
        page.lineTo(19, 3);
        page.lineTo(25, 9);
        page.lineTo(25, 29);
        page.lineTo(7, 29);
        page.closeSubpath();
        p.setPen(pen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        badge(p, QPointF(23, 23), leaf, QStringLiteral("+"));
    });
}

QIcon loadLayout()
{
    return icon([](QPainter &p) {
        p.setPen(pen(Qt::black, 1));
        p.setBrush(QColor(210, 160, 60));
        p.drawRoundedRect(QRectF(3, 8, 26, 19), 2, 2);
        p.setBrush(warm);
        p.drawPolygon(QPolygonF{QPointF(3, 27), QPointF(8, 14), QPointF(31, 14), QPointF(27, 27)});
    });
}

QIcon saveLayout()
{
    return icon([](QPainter &p) {
        p.setPen(pen(Qt::black, 1));
        p.setBrush(QColor(60, 90, 200));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 9));
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRectF(9, 19, 14, 8));
    });
}

QIcon layoutProperties()
{
    return icon([](QPainter &p) {
        p.setPen(pen(ink, 2));
        for (int y : {8, 16, 24})
            p.drawLine(QPointF(4, y), QPointF(28, y));
        p.setPen(pen(Qt::black, 1));
        p.setBrush(accent);
        p.drawEllipse(QPointF(10, 8), 3.5, 3.5);
        p.drawEllipse(QPointF(22, 16), 3.5, 3.5);
        p.drawEllipse(QPointF(14, 24), 3.5, 3.5);
    });
}

QIcon defineImage()
{
    return icon([](QPainter &p) { picture(p, QRectF(3, 6, 26, 20)); });
}

QIcon defineSelectionImage()
{
    return icon([](QPainter &p) {
        picture(p, QRectF(3, 6, 26, 20));
        p.setPen(QPen(warm, 2.5));
        p.setBrush(Qt::NoBrush);
        // The band runs past the picture on both sides, from x 1.5 to 30.5, across its middle.
        p.drawRect(QRectF(1.5, 13, 29, 7));
    });
}

QIcon defineMissingImage()
{
    return icon([](QPainter &p) {
        picture(p, QRectF(3, 4, 24, 18));
        badge(p, QPointF(23, 23), alert, QStringLiteral("?"));
    });
}

QIcon increaseLayer()
{
    return icon([](QPainter &p) { arrow(p, true); });
}

QIcon decreaseLayer()
{
    return icon([](QPainter &p) { arrow(p, false); });
}

QIcon showHide()
{
    return icon([](QPainter &p) { eye(p, ink); });
}

QPixmap listHeader(int width, int height)
{
    // Drawn in pixels, not on the grid: the top and bottom two rows stay black around a
    // left-to-right gradient band.
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(60, 90, 200));
    band.setColorAt(1, QColor(20, 20, 40));
    p.fillRect(QRect(0, 2, width, height - 4), band);
    QFont font = p.font();
    // Text is half the height but at least 8 pixels: height 20 gives 10, height 12 gives 8.
    font.setPixelSize(std::max(8, height / 2));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, width - 8, height), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Layers"));
    return pixmap;
}

QPixmap logo(int height)
{
    QFont font;
    // Integer arithmetic: a height of 40 gives a 22-pixel font.
    font.setPixelSize(height * 11 / 20);
    font.setBold(true);
    const QString name = QStringLiteral("Scenewright");
    const int textWidth = QFontMetrics(font).horizontalAdvance(name);
    // The width holds the square mark (height pixels), a 6-pixel gap, the text and 4 spare pixels.
    QPixmap pixmap(height + 6 + textWidth + 4, height);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // save and restore confine the grid scaling to the mark, so the text is laid out in plain
    // pixels.
    p.save();
    p.scale(height / 32.0, height / 32.0);
    layers(p);
    p.restore();
    p.setFont(font);
    QLinearGradient shine(0, 0, 0, height);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, accent);
    // A pen with a gradient brush draws the name from white at the top to the accent colour at the
    // bottom.
    p.setPen(QPen(QBrush(shine), 1));
    p.drawText(QRect(height + 6, 0, textWidth + 4, height), Qt::AlignVCenter | Qt::AlignLeft, name);
    return pixmap;
}

QIcon application()
{
    return icon([](QPainter &p) { layers(p); });
}

} // namespace EditorIcons
