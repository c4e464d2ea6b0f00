/*
 * Asks for the displayed name of one configuration, showing the configuration above a field
 * prefilled with its current displayed name. `run` returns whether OK was pressed, and
 * `displayedName` then reads the field. With the static test queue on, `run` takes the next queued
 * answer instead of showing the dialog.
 */
#include "wizard/ui/displayednamedialog.h"

#include "ui_displayednamedialog.h"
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

DisplayedNameDialog::DisplayedNameDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::DisplayedNameDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

DisplayedNameDialog::~DisplayedNameDialog() = default;

bool DisplayedNameDialog::run(const QString &config, const QString &displayedName)
{
    m_ui->LabelConfig->setText(config);
    m_ui->EditDisplayedName->setText(displayedName);
    if (testAnswers().isOn()) {
        // An empty queue answers Cancel without typing, leaving the prefilled name in the field.
        const Answer answer = testAnswers().take({false, std::nullopt});
        if (answer.typed)
            m_ui->EditDisplayedName->setText(*answer.typed);
        return answer.ok;
    }
    // The whole name is selected so that typing replaces it rather than appending to it.
    m_ui->EditDisplayedName->selectAll();
    m_ui->EditDisplayedName->setFocus();
    return exec() == QDialog::Accepted;
}

QString DisplayedNameDialog::displayedName() const
{
    return m_ui->EditDisplayedName->text();
}

void DisplayedNameDialog::setAutoAnswer(bool on)
{
    testAnswers().setOn(on);
    testAnswers().clear();
}

void DisplayedNameDialog::setNextAnswer(bool ok, const std::optional<QString> &typed)
{
    testAnswers().queue({ok, typed});
}
