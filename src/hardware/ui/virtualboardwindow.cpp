/*
 * Draws one row of 32 lamps for each of the 16 boards, taking their state from the VirtualLedWiz
 * it is given. Each changed signal from the boards, and each 40 ms tick of a timer, repaints the
 * window. The elapsed-time clock sets where each effect stands in its cycle. Showing the window
 * activates the boards, and hiding it deactivates them and stops the timer.
 */
#include "hardware/ui/virtualboardwindow.h"

#include "hardware/virtualledwiz.h"

#include <cmath>
#include <QPainter>

namespace {

// Pixel sizes: one lamp per 24-pixel cell, after an 86-pixel label column.
constexpr int LampSize = 18;
constexpr int Cell = 24;
constexpr int LabelWidth = 86;
constexpr int HeaderHeight = 22;
constexpr int RowHeight = 28;

} // namespace

VirtualBoardWindow::VirtualBoardWindow(VirtualLedWiz *boards, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_boards(boards)
{
    setObjectName(QStringLiteral("VirtualBoard"));
    setWindowTitle(QStringLiteral("Virtual LED-Wiz"));
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(24, 24, 28));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    setPalette(dark);
    // 40 ms repaints, about 25 a second, keep effects moving even when no board changes.
    m_animation.setInterval(40);
    connect(&m_animation, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(m_boards, &VirtualLedWiz::changed, this, qOverload<>(&QWidget::update));
    m_clock.start();
    // Fixed size: 864 by 478 pixels, from sizeHint.
    setFixedSize(sizeHint());
}

QSize VirtualBoardWindow::sizeHint() const
{
    // 86 + 32*24 + 10 = 864 wide; 22 + 16*28 + 8 = 478 high.
    return {LabelWidth + 32 * Cell + 10, HeaderHeight + 16 * RowHeight + 8};
}

double VirtualBoardWindow::brightness(int profile, int pulse, qint64 ms)
{
    // Steady levels scale linearly: profile 24 gives 0.5 and profile 48 gives full.
    if (profile >= 1 && profile <= 48)
        return profile / 48.0;
    if (profile < 49 || profile > 52)
        return 0.0;
    // One cycle takes longer the higher the pulse speed number, as on the boards.
    const qint64 period = qMax(1, pulse) * 250;
    // With pulse 2 at ms 1200: 1200 % 500 = 200, so t = 0.4, and profile 49 gives 1 - |0.8 - 1| =
    // 0.8.
    const double t = double(ms % period) / double(period);
    switch (profile) {
    case 49: // ramp up, ramp down
        return 1.0 - std::abs(2.0 * t - 1.0);
    case 50: // on, off
        return t < 0.5 ? 1.0 : 0.0;
    case 51: // on, ramp down
        return t < 0.5 ? 1.0 : 1.0 - (t - 0.5) * 2.0;
    default: // 52: ramp up, on
        return t < 0.5 ? t * 2.0 : 1.0;
    }
}

void VirtualBoardWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    painter.setFont(small);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int output = 1; output <= 32; ++output) {
        const QRect cell(LabelWidth + (output - 1) * Cell, 2, Cell, HeaderHeight - 4);
        painter.drawText(cell, Qt::AlignCenter, QString::number(output));
    }
    const qint64 now = m_clock.elapsed();
    for (int board = 1; board <= 16; ++board) {
        const int top = HeaderHeight + (board - 1) * RowHeight;
        // Boards never sent anything get a grey label.
        const bool used = m_boards->wasUsed(board);
        painter.setPen(used ? palette().color(QPalette::WindowText) : QColor(110, 110, 110));
        painter.drawText(QRect(6, top, LabelWidth - 8, RowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("LED-Wiz %1").arg(board));
        const LedWizBoardState &state = m_boards->shown(board);
        for (int output = 1; output <= 32; ++output) {
            // An output that is off is drawn at level 0 whatever its profile.
            const double level =
                state.isOn(output) ? brightness(state.profiles[size_t(output - 1)], state.pulse, now) : 0.0;
            const QColor off(48, 40, 30);
            const QColor lit(255, 200, 60);
            // Blends from the off colour to the lit colour: at level 0.5 red is 48 + 207*0.5,
            // truncated to 151.
            const QColor colour(int(off.red() + (lit.red() - off.red()) * level),
                                int(off.green() + (lit.green() - off.green()) * level),
                                int(off.blue() + (lit.blue() - off.blue()) * level));
            const QRect lamp(LabelWidth + (output - 1) * Cell + (Cell - LampSize) / 2,
                             top + (RowHeight - LampSize) / 2, LampSize, LampSize);
            painter.setPen(QPen(QColor(90, 90, 90), 1));
            painter.setBrush(colour);
            painter.drawEllipse(lamp);
        }
    }
}

void VirtualBoardWindow::showEvent(QShowEvent *event)
{
    // Activating first lets Init open boards while the window shows.
    m_boards->setActive(true);
    m_animation.start();
    QWidget::showEvent(event);
}

void VirtualBoardWindow::hideEvent(QHideEvent *event)
{
    // Deactivating closes every virtual board, so later sends find them missing.
    m_boards->setActive(false);
    m_animation.stop();
    QWidget::hideEvent(event);
}
