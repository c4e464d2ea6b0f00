/*
 * Every box passes through show(), which notes a question's default button, then either records
 * the text and answers from the test queue or maps the Kind onto a QMessageBox. Three
 * function-local statics hold the state all calls share: the scripted answers, the last default
 * button and the title. Tests switch scripting on before any box would appear, so no modal loop
 * ever starts under them.
 */
#include "common/ui/messagebox.h"

#include "common/commonmessages.h"
#include "common/showntext.h"
#include "common/ui/scriptedanswers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Built on first use and shared by every call, so a test's queued answers reach whichever box is
// asked next.
ScriptedAnswers<MessageBox::Answer> &scripted()
{
    static ScriptedAnswers<MessageBox::Answer> answers;
    return answers;
}

MessageBox::Answer &lastDefault()
{
    // Ok until a first question is asked.
    static MessageBox::Answer answer = MessageBox::Ok;
    return answer;
}

QString &boxTitle()
{
    static QString title;
    return title;
}

} // namespace

void MessageBox::setTitle(const QString &title)
{
    boxTitle() = title;
}

QString MessageBox::title()
{
    // An empty title, including one set back to empty, falls back to the program's name.
    return boxTitle().isEmpty() ? QApplication::applicationName() : boxTitle();
}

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

bool MessageBox::confirm(QWidget *parent, const QString &text, Answer defaultButton)
{
    return show(parent, Kind::Question, text, defaultButton) == Ok;
}

MessageBox::Answer MessageBox::askToSave(QWidget *parent, const QString &text)
{
    return show(parent, Kind::SaveQuestion, text);
}

bool MessageBox::saveOrDiscard(QWidget *parent, const QString &text, const std::function<bool()> &save)
{
    // In tests a queued Reload can come back from askToSave; like Cancel it keeps the work open
    // and returns false.
    switch (askToSave(parent, text)) {
    case Ok:
        return save();
    case Discard:
        return true;
    case Cancel:
    case Reload:
        break;
    }
    return false;
}

void MessageBox::setAutoAnswer(bool on)
{
    scripted().setOn(on);
}

void MessageBox::setNextAnswer(Answer answer)
{
    scripted().queue(answer);
}

QStringList MessageBox::shownTexts()
{
    return scripted().recorded();
}

void MessageBox::clearShownTexts()
{
    scripted().clear();
}

MessageBox::Answer MessageBox::lastDefaultButton()
{
    return lastDefault();
}

MessageBox::Answer MessageBox::askAboutChange(QWidget *parent, const QString &text)
{
    // Cancel is passed only so that lastDefaultButton reports it; the box itself sets Cancel as
    // default below.
    return show(parent, Kind::ChangeQuestion, text, Cancel);
}

QString MessageBox::changedOnDiskText(const QString &file)
{
    // The file name, after ShownText::cut, fills the lowest-numbered placeholder of the suite's
    // question.
    return CommonMessages::text(CommonMessages::changedOnDiskQuestion).arg(ShownText::cut(file));
}

MessageBox::Answer MessageBox::show(QWidget *parent, Kind kind, const QString &text, Answer defaultButton)
{
    const bool question =
        kind == Kind::Question || kind == Kind::SaveQuestion || kind == Kind::ChangeQuestion;
    // Noted before the scripted check so tests see it without a box; information, warning and
    // error leave the previous question's default in place.
    if (question)
        lastDefault() = defaultButton;
    if (scripted().isOn()) {
        scripted().record(text);
        // Messages always answer Ok; questions take the queue in order, then Ok. Example: with
        // Cancel queued, a first confirm returns false and a second returns true.
        return question ? scripted().take(Ok) : Ok;
    }

    const QString title = MessageBox::title();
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
        // Only an Ok default maps to QMessageBox::Ok; Cancel, Discard and Reload all make Cancel
        // the default.
        return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                     defaultButton == Ok ? QMessageBox::Ok : QMessageBox::Cancel) ==
                       QMessageBox::Ok
                   ? Ok
                   : Cancel;
    case Kind::SaveQuestion: {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        QPushButton *save =
            box.addButton(CommonMessages::text(CommonMessages::buttonSave), QMessageBox::AcceptRole);
        QPushButton *discard =
            box.addButton(CommonMessages::text(CommonMessages::buttonDiscard), QMessageBox::DestructiveRole);
        QPushButton *cancel =
            box.addButton(CommonMessages::text(CommonMessages::buttonCancel), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save)
            return Ok;
        // Any outcome but Save or Discard, Escape included since Cancel is the escape button,
        // counts as Cancel.
        return box.clickedButton() == discard ? Discard : Cancel;
    }
    case Kind::ChangeQuestion: {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
        QPushButton *reload =
            box.addButton(CommonMessages::text(CommonMessages::buttonReload), QMessageBox::ResetRole);
        QPushButton *overwrite = box.addButton(CommonMessages::text(CommonMessages::buttonOverwrite),
                                               QMessageBox::DestructiveRole);
        QPushButton *cancel =
            box.addButton(CommonMessages::text(CommonMessages::buttonCancel), QMessageBox::RejectRole);
        // Both other answers lose someone's changes: Enter keeps everything.
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        // Overwrite reports Ok because the save goes on.
        if (box.clickedButton() == overwrite)
            return Ok;
        return box.clickedButton() == reload ? Reload : Cancel;
    }
    }
    // Every Kind returns inside the switch; this line only gives the function a return on every
    // path.
    return Ok;
}
