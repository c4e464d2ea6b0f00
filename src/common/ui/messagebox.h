#pragma once

#include <functional>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the suite goes through here, so that tests can answer a
// question or see a message without a modal loop.
class MessageBox
{
public:
    // Discard is the third answer of askToSave, Reload the third of askAboutChange;
    // elsewhere they decline as Cancel does.
    enum Answer
    {
        Ok,
        Cancel,
        Discard,
        Reload
    };

    // A message with an OK button ("Ok!", conversion errors, file errors).
    static void information(QWidget *parent, const QString &text);
    static void warning(QWidget *parent, const QString &text);
    static void error(QWidget *parent, const QString &text);
    // A question with OK and Cancel, where only Cancel declines. True for OK.
    // `defaultButton` is the one Enter presses: Cancel for a question that deletes.
    static bool confirm(QWidget *parent, const QString &text, Answer defaultButton = Ok);
    // "Save the changes to …?" before closing, loading or replacing unsaved work:
    // Save (Ok), Discard or Cancel, in the tool's language; Escape cancels.
    static Answer askToSave(QWidget *parent, const QString &text);
    // askToSave before unsaved work is closed or replaced, and what follows it: true
    // when the work may go (Discard, or Save where `save` succeeds); false on Cancel
    // or when the save failed (`save` has said why), and the work stays open.
    static bool saveOrDiscard(QWidget *parent, const QString &text, const std::function<bool()> &save);
    // Before a save over a file that another program changed on the disk since the
    // tool read it: Reload (the tool reads it again, its own changes go), Overwrite
    // (Ok: the save goes on, the other changes go) or Cancel, which is the default
    // and what Escape answers. `text` is the tool's question; changedOnDiskText()
    // gives the suite's own.
    static Answer askAboutChange(QWidget *parent, const QString &text);
    static QString changedOnDiskText(const QString &file);

    // The title of every box; the program's name until a tool sets its own.
    static void setTitle(const QString &title);
    static QString title();

    // Test hooks: once automatic answering is on, no box is shown; questions take
    // the queued answers in order, then OK, and every text is recorded.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(Answer answer);
    static QStringList shownTexts();
    static void clearShownTexts();
    // The button Enter would have pressed in the last question asked.
    static Answer lastDefaultButton();

private:
    enum class Kind
    {
        Information,
        Warning,
        Error,
        Question,
        SaveQuestion,
        ChangeQuestion
    };
    static Answer show(QWidget *parent, Kind kind, const QString &text, Answer defaultButton = Ok);
};
