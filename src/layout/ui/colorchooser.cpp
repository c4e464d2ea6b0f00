/*
 * Lets tests answer the colour dialog: with auto-answer on, pick takes queued colours in order
 * instead of opening the dialog.
 */
#include "layout/ui/colorchooser.h"

#include <QColorDialog>
#include <QList>

namespace ColorChooser {

namespace {

struct TestState
{
    bool autoAnswer = false;
    QList<QColor> colors;
};

TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

bool pick(QWidget *parent, const QColor &initial, QColor *chosen)
{
    TestState &state = testState();
    QColor color;
    if (state.autoAnswer)
        color = state.colors.isEmpty() ? QColor() : state.colors.takeFirst();
    else
        color = QColorDialog::getColor(initial, parent);
    // An invalid colour, from a cancelled dialog or an empty queue, returns false and leaves
    // chosen untouched.
    if (!color.isValid())
        return false;
    *chosen = color;
    return true;
}

void setAutoAnswer(bool on)
{
    testState().autoAnswer = on;
    // Either switch drops the colours queued before it.
    testState().colors.clear();
}

void setNextColor(const QColor &color)
{
    testState().colors.append(color);
}

} // namespace ColorChooser
