/*
 * Shows an off-screen image that other code draws into through image(), at a fixed size of one
 * widget pixel per image pixel, and turns mouse and arrow-key input into signals with positions in
 * those pixels.
 */
#include "layout/ui/designcanvas.h"

#include "layout/render/layoutrenderer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

DesignCanvas::DesignCanvas(QWidget *parent) : QWidget(parent), m_image(1600, 1200, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("base"));
    m_image.fill(LayoutRenderer::MoneyGreen);
    setFixedSize(m_image.size());
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // The image covers the whole widget, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DesignCanvas::fit(QSize size)
{
    // A new size discards the picture and starts blank in the background colour; the same size
    // keeps it.
    if (size == m_image.size())
        return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(LayoutRenderer::MoneyGreen);
    m_image = fitted;
    setFixedSize(size);
}

void DesignCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(event->position().toPoint());
}

void DesignCanvas::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mousePressed(event->position().toPoint(), event->button());
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    Q_EMIT mouseReleased(event->position().toPoint(), event->button());
}

void DesignCanvas::keyPressEvent(QKeyEvent *event)
{
    // Only the arrow keys become signals; other keys go to QWidget, which passes them on to the
    // parent.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        Q_EMIT keyPressed(event->key(), event->modifiers());
        event->accept();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
