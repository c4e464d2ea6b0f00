/*
 * Draws the wizard's pictures at run time with QPainter instead of loading image files: three 16
 * by 16 icons for the kinds of tree node and a gradient banner carrying a title. The tree emblem
 * comes from one helper that works in a 16-unit grid scaled to any square, so the selector icon
 * and the larger emblem on the banner share one shape. The icons are built on the first call and
 * then kept in function-local statics.
 */
#include "wizard/ui/wizardpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap canvas()
{
    // Transparent, so only the drawn shapes cover the background of the view that shows the icon.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A small tree: a root box joined to two child boxes.
void drawTree(QPainter &p, const QRectF &area, const QColor &line, const QColor &fill)
{
    // The area is treated as a 16 by 16 grid: a 16-pixel icon gives unit 1, the banner's 56-pixel
    // emblem gives unit 3.5; every box is 5 by 4 units.
    const qreal unit = area.width() / 16.0;
    auto box = [&](qreal x, qreal y) {
        return QRectF(area.x() + x * unit, area.y() + y * unit, 5 * unit, 4 * unit);
    };
    p.setPen(QPen(line, std::max<qreal>(1.0, unit)));
    p.drawLine(QPointF(area.x() + 3.5 * unit, area.y() + 5 * unit),
               QPointF(area.x() + 3.5 * unit, area.y() + 12 * unit));
    // Each branch leaves the trunk at x 3.5 and meets a child box at its left edge (x 9) halfway
    // down it: 5.5 + 2 = 7.5 and 10.5 + 2 = 12.5.
    p.drawLine(QPointF(area.x() + 3.5 * unit, area.y() + 7.5 * unit),
               QPointF(area.x() + 9 * unit, area.y() + 7.5 * unit));
    p.drawLine(QPointF(area.x() + 3.5 * unit, area.y() + 12.5 * unit),
               QPointF(area.x() + 9 * unit, area.y() + 12.5 * unit));
    // The boxes are filled after the lines, so the fill hides any line end that falls inside a
    // box.
    p.setBrush(fill);
    p.drawRect(box(1, 1));
    p.drawRect(box(9, 5.5));
    p.drawRect(box(9, 10.5));
}

QPixmap selectorPicture()
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    // At one unit per pixel, antialiasing would blur the one-pixel edges of the boxes.
    p.setRenderHint(QPainter::Antialiasing, false);
    drawTree(p, QRectF(0, 0, 16, 16), QColor(0x1f, 0x3f, 0x9f), QColor(0xff, 0xd8, 0x4a));
    return pixmap;
}

QPixmap generatedPicture()
{
    // A page of games with a spark: made by the wizard from a category.
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1e, 0x6b, 0x2a), 1));
    p.setBrush(QColor(0xd9, 0xf5, 0xd0));
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    // The half-pixel offsets centre the one-pixel pen on a row of pixels, so the lines stay sharp
    // with antialiasing on.
    for (int y : {6, 9, 12})
        p.drawLine(QPointF(3.5, y + 0.5), QPointF(9.5, y + 0.5));
    QPainterPath star;
    const QPointF centre(12.5, 3.5);
    // Eight points at 45-degree steps, alternating radius 3.4 and 1.3, make a four-pointed star;
    // angle 0 gives (0, -radius), so the first tip points straight up, and only point 0 starts the
    // path.
    for (int i = 0; i < 8; ++i) {
        const qreal radius = i % 2 ? 1.3 : 3.4;
        const qreal angle = i * M_PI / 4;
        const QPointF point = centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0xb0, 0x6a, 0x00), 0.8));
    p.setBrush(QColor(0xff, 0xc8, 0x20));
    p.drawPath(star);
    return pixmap;
}

QPixmap existingPicture()
{
    // A configuration file with a folded corner.
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    // The outline cuts the top-right corner from (10.5, 1.5) to (13.5, 4.5); the two lines drawn
    // after the path mark the fold.
    page.moveTo(3.5, 1.5);
    page.lineTo(10.5, 1.5);
    page.lineTo(13.5, 4.5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x9f), 1));
    for (int y : {7, 9, 11})
        p.drawLine(QPointF(5.5, y + 0.5), QPointF(11.5, y + 0.5));
    return pixmap;
}

} // namespace

namespace WizardPictures {

QIcon node(ConfigTree::Kind kind)
{
    // Built on the first call, which therefore needs a QGuiApplication to exist, as any QPixmap
    // does.
    static const QIcon selector(selectorPicture());
    static const QIcon generated(generatedPicture());
    static const QIcon existing(existingPicture());
    // Selector and Unknown fall through to the return after the switch, as does any value no case
    // names.
    switch (kind) {
    case ConfigTree::Kind::Generated:
        return generated;
    case ConfigTree::Kind::Existing:
        return existing;
    case ConfigTree::Kind::Selector:
    case ConfigTree::Kind::Unknown:
        break;
    }
    return selector;
}

QPixmap banner(int width)
{
    QPixmap pixmap(width, bannerHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, width, 0);
    sky.setColorAt(0, QColor(0x0b, 0x1f, 0x5c));
    sky.setColorAt(1, QColor(0x2b, 0x5f, 0xc4));
    // The gradient covers the whole pixmap, so the pixmap needs no fill of its own.
    p.fillRect(pixmap.rect(), sky);
    p.fillRect(QRect(0, bannerHeight - 3, width, 3), QColor(0xff, 0xc8, 0x20));

    // A 56-pixel square gives unit 3.5; it ends at y 64, above the 3-pixel strip that starts at y
    // 69.
    drawTree(p, QRectF(16, 8, 56, 56), QColor(0xff, 0xff, 0xff), QColor(0xff, 0xc8, 0x20));

    QFont title = p.font();
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    // The text starts just right of the emblem, which ends at x 72; its width of width - 100 keeps
    // it 8 pixels from the right edge.
    p.drawText(QRect(92, 10, width - 100, 32), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Treewright"));
    QFont subtitle = p.font();
    subtitle.setPixelSize(13);
    subtitle.setBold(false);
    p.setFont(subtitle);
    p.setPen(QColor(0xdd, 0xe6, 0xff));
    p.drawText(QRect(94, 42, width - 100, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zorbit FE : Multi configuration Wizard"));
    return pixmap;
}

} // namespace WizardPictures
