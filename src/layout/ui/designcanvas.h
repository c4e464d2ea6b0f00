#pragma once

#include <QImage>
#include <QWidget>

// The design canvas `base`: shows the picture the editor draws the layout on, at
// one screen pixel per layout pixel, and passes the mouse on in canvas pixels and
// the keys on once it was clicked.
class DesignCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit DesignCanvas(QWidget *parent = nullptr);

    QImage &image() { return m_image; }
    // Makes the canvas this large; a smaller layout gives back what a larger one took.
    void fit(QSize size);

Q_SIGNALS:
    void mouseMoved(QPoint position);
    void mousePressed(QPoint position, Qt::MouseButton button);
    void mouseReleased(QPoint position, Qt::MouseButton button);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_image;
};
