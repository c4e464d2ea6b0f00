#pragma once

#include <QList>
#include <QStringList>

// What a dialog answers in a test instead of showing itself. Every dialog of the
// suite that a test must get past (message boxes, file and folder pickers, the
// language and password dialogs, the font picker, the add-module dialog, the
// system editor) keeps one: once it is on, the dialog shows nothing and takes the
// queued answers in order, then its fallback. What the dialog was asked is
// recorded, on or off, for the test to look at.
template <typename Answer> class ScriptedAnswers
{
public:
    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }

    void queue(const Answer &answer) { m_answers.append(answer); }
    bool hasAnswer() const { return !m_answers.isEmpty(); }
    // The next queued answer, or `fallback` when none is left.
    Answer take(const Answer &fallback = Answer())
    {
        return m_answers.isEmpty() ? fallback : m_answers.takeFirst();
    }

    void record(const QString &asked) { m_asked.append(asked); }
    const QStringList &recorded() const { return m_asked; }

    // Forgets the queued answers and the record.
    void clear()
    {
        m_answers.clear();
        m_asked.clear();
    }

private:
    bool m_on = false;
    QList<Answer> m_answers;
    QStringList m_asked;
};
