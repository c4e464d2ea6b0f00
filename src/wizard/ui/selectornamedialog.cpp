/*
 * Asks for the name of a new selector. `run` does not clear the field, so each call starts from
 * the last name entered. With the static test queue on, `run` takes the next queued answer instead
 * of showing the dialog, and an empty queue means Cancel.
 */
#include "wizard/ui/selectornamedialog.h"

#include "ui_selectornamedialog.h"
#include "common/ui/scriptedanswers.h"

namespace {

struct Answer
{
    bool ok;
    std::optional<QString> typed;
};

ScriptedAnswers<Answer> &testAnswers()
{
    static ScriptedAnswers<Answer> answers;
    return answers;
}

} // namespace

SelectorNameDialog::SelectorNameDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::SelectorNameDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

SelectorNameDialog::~SelectorNameDialog() = default;

bool SelectorNameDialog::run()
{
    if (testAnswers().isOn()) {
        const Answer answer = testAnswers().take({false, std::nullopt});
        if (answer.typed)
            m_ui->EditConfName->setText(*answer.typed);
        return answer.ok;
    }
    // Selecting the old name means typing replaces it rather than appending to it.
    m_ui->EditConfName->selectAll();
    m_ui->EditConfName->setFocus();
    return exec() == QDialog::Accepted;
}

QString SelectorNameDialog::name() const
{
    return m_ui->EditConfName->text();
}

void SelectorNameDialog::setAutoAnswer(bool on)
{
    testAnswers().setOn(on);
    testAnswers().clear();
}

void SelectorNameDialog::setNextAnswer(bool ok, const std::optional<QString> &typed)
{
    testAnswers().queue({ok, typed});
}
