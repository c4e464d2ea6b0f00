/*
 * pick takes a colour from the dialog or, in test mode, from the scripted queue; either way an
 * invalid colour leaves *chosen untouched and returns false.
 */
#include "common/ui/colorchooser.h"

#include "common/ui/scriptedanswers.h"

#include <QColorDialog>

namespace ColorChooser {

namespace {

// An invalid colour is a cancelled dialog.
ScriptedAnswers<QColor> &scripted()
{
    static ScriptedAnswers<QColor> answers;
    return answers;
}

} // namespace

bool pick(QWidget *parent, const QColor &initial, QColor *chosen)
{
    const QColor color = scripted().isOn() ? scripted().take() : QColorDialog::getColor(initial, parent);
    if (!color.isValid())
        return false;
    *chosen = color;
    return true;
}

void setAutoAnswer(bool on)
{
    scripted().setOn(on);
    // Turning the mode on or off drops any colours queued before.
    scripted().clear();
}

void setNextColor(const QColor &color)
{
    scripted().queue(color);
}

} // namespace ColorChooser
