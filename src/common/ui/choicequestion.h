#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A question whose buttons say what each answer does, in the tool's own words
// ("Replace", "Keep both", "Cancel"; "Restore", "Discard", "Later"), where OK and
// Cancel would not tell. Like MessageBox, it has a test hook that answers without
// a modal loop.
namespace ChoiceQuestion {

// Asks `text` with `buttons` from left to right and returns the index of the one
// pressed. Enter presses `defaultIndex`; Escape and closing the box answer
// `escapeIndex`.
int ask(QWidget *parent, const QString &text, const QStringList &buttons, int defaultIndex, int escapeIndex);

// Test hooks: once automatic answering is on, no box is shown; questions take the
// queued answers in order, then their default button, and every text is recorded.
void setAutoAnswer(bool on);
void setNextAnswer(int index);
QStringList shownTexts();
void clearShownTexts();
// The button Enter would have pressed in the last question asked.
int lastDefault();

} // namespace ChoiceQuestion
