#pragma once

#include <QFont>

class QWidget;

// The font dialog of the suite's windows (Scenewright's Tools window, Lampwright's
// game list), answered in tests by the scripted answers every dialog keeps.
namespace FontChooser {

// Shows the font dialog on `initial`; true, with *chosen set, on OK.
bool pick(QWidget *parent, const QFont &initial, QFont *chosen);

// Test hooks: once automatic answering is on, `pick` shows nothing and takes the
// next queued font, or cancels when none is queued.
void setAutoAnswer(bool on);
void setNextFont(const QFont &font);

} // namespace FontChooser
