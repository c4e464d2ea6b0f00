/*
 * The constructor pushes an override cursor; release pops it once, so the destructor after an
 * early release does nothing.
 */
#include "common/ui/busycursor.h"

#include <QApplication>

BusyCursor::BusyCursor(Qt::CursorShape shape)
{
    QApplication::setOverrideCursor(shape);
}

BusyCursor::~BusyCursor()
{
    release();
}

void BusyCursor::release()
{
    if (!m_shown)
        return;
    m_shown = false;
    QApplication::restoreOverrideCursor();
}
