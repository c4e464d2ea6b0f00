#pragma once

#include <QColor>

class QWidget;

// The colour dialog of the suite's windows, answered in tests by the scripted
// answers every dialog keeps.
namespace ColorChooser {

// Shows the colour dialog on `initial`; true, with *chosen set, on OK.
bool pick(QWidget *parent, const QColor &initial, QColor *chosen);

// Test hooks: once automatic answering is on, `pick` shows nothing and takes the
// next queued colour, or cancels when none is queued.
void setAutoAnswer(bool on);
void setNextColor(const QColor &color);

} // namespace ColorChooser
