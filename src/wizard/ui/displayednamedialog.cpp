#include "wizard/ui/displayednamedialog.h"

#include "ui_displayednamedialog.h"

#include <QList>

namespace {

struct Answer
{
    bool ok;
    std::optional<QString> typed;
};

struct TestState
{
    bool autoAnswer = false;
    QList<Answer> answers;
};

TestState &testState()
{
    static TestState state;
    return state;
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
    TestState &state = testState();
    if (state.autoAnswer) {
        const Answer answer =
            state.answers.isEmpty() ? Answer{false, std::nullopt} : state.answers.takeFirst();
        if (answer.typed)
            m_ui->EditDisplayedName->setText(*answer.typed);
        return answer.ok;
    }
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
    testState().autoAnswer = on;
    testState().answers.clear();
}

void DisplayedNameDialog::setNextAnswer(bool ok, const std::optional<QString> &typed)
{
    testState().answers.append({ok, typed});
}
