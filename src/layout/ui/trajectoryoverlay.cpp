/*
 * Turns presses and moves on the overlay into signals that carry whole-pixel points, and paints a
 * yellow mark at each point in m_marks. It adds no mark itself: whoever handles pressed calls
 * addMark, and clearMarks starts over.
 */
#include "layout/ui/trajectoryoverlay.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The mark: a dot with a small cross through it.
void drawMark(QPainter &painter, QPoint at)
{
    const int x = at.x();
    const int y = at.y();
    painter.drawEllipse(QRect(QPoint(x - 1, y - 1), QPoint(x + 1, y + 1)));
    painter.drawRect(QRect(QPoint(x - 3, y - 1), QPoint(x + 3, y + 1)));
    painter.drawRect(QRect(QPoint(x - 1, y - 3), QPoint(x + 1, y + 3)));
}

} // namespace

TrajectoryOverlay::TrajectoryOverlay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // The background is left unpainted so the canvas shows through, and mouse tracking makes moved
    // fire even with no button held.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void TrajectoryOverlay::clearMarks()
{
    m_marks.clear();
    update();
}

void TrajectoryOverlay::addMark(QPoint at)
{
    m_marks.append(at);
    // Counting the pen, a mark reaches at most four pixels from its point, so only the 9-by-9
    // square centred on it is repainted.
    update(QRect(at - QPoint(4, 4), QSize(9, 9)));
}

void TrajectoryOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::yellow);
    painter.setBrush(Qt::yellow);
    for (QPoint at : std::as_const(m_marks))
        drawMark(painter, at);
}

void TrajectoryOverlay::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT pressed(event->position().toPoint(), event->button());
}

void TrajectoryOverlay::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT moved(event->position().toPoint());
}
