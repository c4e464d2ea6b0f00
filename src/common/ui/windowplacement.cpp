#include "common/ui/windowplacement.h"

#include <algorithm>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Placed at the size it opens with: showing a window sizes it as below when
    // nothing gave it a size yet, after its place was chosen.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();

    const QRect area = screen->availableGeometry();
    // The frame counts: its title bar is what the user moves the window by. Before
    // the first showing it is not known yet and the window's own size stands for it.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    QPoint topLeft = area.center() - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    window->move(topLeft);
}
