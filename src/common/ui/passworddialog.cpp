#include "common/ui/passworddialog.h"

#include "common/settingsline.h"
#include "common/textfile.h"
#include "common/ui/scriptedanswers.h"
#include "common/ui/windowplacement.h"
#include "ui_passworddialog.h"

#include <QByteArray>
#include <QKeyEvent>
#include <QStringList>

namespace {

ScriptedAnswers<QString> &scripted()
{
    static ScriptedAnswers<QString> answers;
    return answers;
}

// The front end compares the sequence with the keys pressed on the cabinet and the
// sequence is stored as one value of a Windows-1252 file: Enter, Escape, Backspace,
// Tab and other control characters would break that line, and a character the code
// page cannot hold could not be saved at all.
bool canBeStored(QChar c)
{
    if (!c.isPrint())
        return false;
    QByteArray bytes;
    return TextFile::encode(QString(c), &bytes, nullptr);
}

} // namespace

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::PasswordDialog>())
{
    m_ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    restart();
}

PasswordDialog::~PasswordDialog() = default;

QString PasswordDialog::run()
{
    if (scripted().isOn()) {
        restart();
        type(scripted().take());
        return m_sequence;
    }
    exec();
    return m_sequence;
}

QString PasswordDialog::sequence() const
{
    return m_sequence;
}

QString PasswordDialog::upperCased(const QString &sequence)
{
    return SettingsLine::asciiUpper(sequence);
}

void PasswordDialog::setAutoAnswer(bool on)
{
    scripted().setOn(on);
    scripted().clear();
}

void PasswordDialog::setNextSequence(const QString &typed)
{
    scripted().queue(typed);
}

void PasswordDialog::showEvent(QShowEvent *event)
{
    // Every showing starts again from "XXXXXX"; the old password cannot be kept.
    restart();
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void PasswordDialog::keyPressEvent(QKeyEvent *event)
{
    // Every key stays here: Escape and Enter must not close the dialog early.
    type(event->text());
    event->accept();
}

bool PasswordDialog::focusNextPrevChild(bool)
{
    // Tab belongs to the typed keys (and is refused there), not to focus moves.
    return false;
}

void PasswordDialog::reject()
{
    // No way out before the sixth character: not Escape, not the window manager.
    if (isComplete())
        QDialog::reject();
}

void PasswordDialog::restart()
{
    m_sequence = QString(sequenceLength, QLatin1Char('X'));
    m_position = 0;
    m_ui->LabelSeq->setText(m_sequence);
}

void PasswordDialog::type(const QString &text)
{
    for (const QChar c : text) {
        if (isComplete())
            break;
        if (!canBeStored(c))
            continue;
        m_sequence[m_position++] = c;
        m_ui->LabelSeq->setText(m_sequence);
    }
    if (isComplete() && isVisible())
        accept();
}

bool PasswordDialog::isComplete() const
{
    return m_position >= sequenceLength;
}
