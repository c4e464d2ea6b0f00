#pragma once

#include <QList>
#include <QPoint>
#include <QWidget>

// The transparent overlay `PaintBox1` laid over the design canvas while a
// trajectory is drawn: it takes the clicks, in canvas pixels, and marks each
// point taken with a small yellow cross.
class TrajectoryOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit TrajectoryOverlay(QWidget *parent = nullptr);

    void clearMarks();
    void addMark(QPoint at);
    const QList<QPoint> &marks() const { return m_marks; }

Q_SIGNALS:
    void pressed(QPoint at, Qt::MouseButton button);
    void moved(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QList<QPoint> m_marks;
};
