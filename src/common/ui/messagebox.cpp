#include "common/ui/messagebox.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>

namespace {

struct TestState
{
    bool autoAnswer = false;
    QList<MessageBox::Answer> answers;
    QStringList texts;
};

TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

void MessageBox::information(QWidget *parent, const QString &text)
{
    show(parent, Kind::Information, text);
}

void MessageBox::warning(QWidget *parent, const QString &text)
{
    show(parent, Kind::Warning, text);
}

void MessageBox::error(QWidget *parent, const QString &text)
{
    show(parent, Kind::Error, text);
}

bool MessageBox::confirm(QWidget *parent, const QString &text)
{
    return show(parent, Kind::Question, text) == Ok;
}

void MessageBox::setAutoAnswer(bool on)
{
    testState().autoAnswer = on;
}

void MessageBox::setNextAnswer(Answer answer)
{
    testState().answers.append(answer);
}

QStringList MessageBox::shownTexts()
{
    return testState().texts;
}

void MessageBox::clearShownTexts()
{
    testState().texts.clear();
    testState().answers.clear();
}

MessageBox::Answer MessageBox::show(QWidget *parent, Kind kind, const QString &text)
{
    TestState &state = testState();
    if (state.autoAnswer) {
        state.texts.append(text);
        if (kind == Kind::Question && !state.answers.isEmpty())
            return state.answers.takeFirst();
        return Ok;
    }

    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(parent, title, text);
        return Ok;
    case Kind::Warning:
        QMessageBox::warning(parent, title, text);
        return Ok;
    case Kind::Error:
        QMessageBox::critical(parent, title, text);
        return Ok;
    case Kind::Question:
        return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
                       QMessageBox::Ok
                   ? Ok
                   : Cancel;
    }
    return Ok;
}
