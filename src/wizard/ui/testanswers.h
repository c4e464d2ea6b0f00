#pragma once

#include <QList>

// The test hook of a dialog: once tests switch automatic answering on, the dialog
// shows nothing and takes the queued answers in order, then `fallback`.
template <typename Answer> class TestAnswers
{
public:
    bool active() const { return m_active; }
    void setActive(bool on)
    {
        m_active = on;
        m_answers.clear();
    }
    void queue(const Answer &answer) { m_answers.append(answer); }
    Answer next(const Answer &fallback) { return m_answers.isEmpty() ? fallback : m_answers.takeFirst(); }

private:
    bool m_active = false;
    QList<Answer> m_answers;
};
