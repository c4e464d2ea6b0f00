/*
 * Shows a question box with the caller's buttons, or in test mode answers from the scripted queue;
 * both paths first store the default index, so lastDefault reports it either way.
 */
#include "common/ui/choicequestion.h"

#include "common/ui/messagebox.h"
#include "common/ui/scriptedanswers.h"

#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace ChoiceQuestion {

namespace {

ScriptedAnswers<int> &scripted()
{
    static ScriptedAnswers<int> answers;
    return answers;
}

int &lastDefaultIndex()
{
    static int index = 0;
    return index;
}

} // namespace

int ask(QWidget *parent, const QString &text, const QStringList &buttons, int defaultIndex, int escapeIndex)
{
    lastDefaultIndex() = defaultIndex;
    if (scripted().isOn()) {
        scripted().record(text);
        // With nothing queued, the answer falls back to defaultIndex, as the test hooks promise.
        return scripted().take(defaultIndex);
    }
    QMessageBox box(QMessageBox::Question, MessageBox::title(), text, QMessageBox::NoButton, parent);
    QList<QPushButton *> pushed;
    for (const QString &caption : buttons)
        pushed.append(box.addButton(caption, QMessageBox::ActionRole));
    // An index outside the button list sets no default or escape button.
    if (defaultIndex >= 0 && defaultIndex < pushed.size())
        box.setDefaultButton(pushed.at(defaultIndex));
    if (escapeIndex >= 0 && escapeIndex < pushed.size())
        box.setEscapeButton(pushed.at(escapeIndex));
    box.exec();
    const qsizetype pressed = pushed.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    // A box closed without a click, or a click on a button not in the list, answers escapeIndex;
    // with escapeIndex -1 that answer is -1.
    return pressed >= 0 ? int(pressed) : escapeIndex;
}

void setAutoAnswer(bool on)
{
    scripted().setOn(on);
}

void setNextAnswer(int index)
{
    scripted().queue(index);
}

QStringList shownTexts()
{
    return scripted().recorded();
}

void clearShownTexts()
{
    scripted().clear();
}

int lastDefault()
{
    return lastDefaultIndex();
}

} // namespace ChoiceQuestion
