#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the suite goes through here, so that tests can answer a
// question or see a message without a modal loop.
class MessageBox
{
public:
    enum Answer { Ok, Cancel };

    // A message with an OK button ("Ok!", conversion errors, file errors).
    static void information(QWidget *parent, const QString &text);
    static void warning(QWidget *parent, const QString &text);
    static void error(QWidget *parent, const QString &text);
    // A question with OK and Cancel, where only Cancel declines. True for OK.
    static bool confirm(QWidget *parent, const QString &text);

    // The title of every box; the program's name until a tool sets its own.
    static void setTitle(const QString &title);
    static QString title();

    // Test hooks: once automatic answering is on, no box is shown; questions take
    // the queued answers in order, then OK, and every text is recorded.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(Answer answer);
    static QStringList shownTexts();
    static void clearShownTexts();

private:
    enum class Kind { Information, Warning, Error, Question };
    static Answer show(QWidget *parent, Kind kind, const QString &text);
};
