/*
 * Paints the manager's banner in code: a horizontal blue gradient, dark at both ends and brighter
 * at 60%, a row of coloured dots along the bottom, a bold italic title on the left and a smaller
 * subtitle on the right.
 */
#include "manager/ui/banner.h"

#include <QLinearGradient>
#include <QPainter>

Banner::Banner(QWidget *parent) : QWidget(parent) {}

void Banner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(rect().topLeft(), rect().topRight());
    sky.setColorAt(0.0, QColor(0, 0, 80));
    sky.setColorAt(0.6, QColor(20, 40, 150));
    sky.setColorAt(1.0, QColor(0, 0, 80));
    painter.fillRect(rect(), sky);

    // A row of arcade-cabinet lights along the bottom edge.
    const QColor lights[] = {QColor(255, 60, 60), QColor(255, 200, 40), QColor(60, 220, 90),
                             QColor(70, 160, 255)};
    // One dot every 18 pixels from x=8, cycling four colours: a 100-pixel-wide banner gets dots at
    // 8, 26, 44, 62, 80 and 98.
    for (int x = 8, i = 0; x < width(); x += 18, ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(lights[i % 4]);
        painter.drawEllipse(QPoint(x, height() - 6), 3, 3);
    }

    QFont title = font();
    title.setPointSize(18);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 210, 0));
    // Both texts use one rectangle inset 14 pixels each side and 10 from the bottom, above the
    // dots, and differ only by alignment.
    painter.drawText(QRect(14, 0, width() - 28, height() - 10), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("ZORBIT FE"));
    QFont subtitle = font();
    subtitle.setPointSize(9);
    painter.setFont(subtitle);
    painter.setPen(Qt::white);
    painter.drawText(QRect(14, 0, width() - 28, height() - 10), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Gestionnaire de configuration"));
}
