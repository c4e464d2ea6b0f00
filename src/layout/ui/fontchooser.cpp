/*
 * Lets tests answer the font dialog: with auto-answer on, pick returns queued fonts in order
 * without opening the dialog, and an empty queue acts as a cancel.
 */
#include "layout/ui/fontchooser.h"

#include <QFontDialog>
#include <QList>

namespace FontChooser {

namespace {

struct TestState
{
    bool autoAnswer = false;
    QList<QFont> fonts;
};

TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

bool pick(QWidget *parent, const QFont &initial, QFont *chosen)
{
    TestState &state = testState();
    if (state.autoAnswer) {
        if (state.fonts.isEmpty())
            return false;
        *chosen = state.fonts.takeFirst();
        return true;
    }
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QStringLiteral("Font"));
    // On cancel, chosen keeps whatever it held.
    if (ok)
        *chosen = font;
    return ok;
}

void setAutoAnswer(bool on)
{
    testState().autoAnswer = on;
    // Either switch empties the queue.
    testState().fonts.clear();
}

void setNextFont(const QFont &font)
{
    testState().fonts.append(font);
}

} // namespace FontChooser
