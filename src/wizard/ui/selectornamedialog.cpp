#include "wizard/ui/selectornamedialog.h"

#include "ui_selectornamedialog.h"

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
    TestState &state = testState();
    if (state.autoAnswer) {
        const Answer answer =
            state.answers.isEmpty() ? Answer{false, std::nullopt} : state.answers.takeFirst();
        if (answer.typed)
            m_ui->EditConfName->setText(*answer.typed);
        return answer.ok;
    }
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
    testState().autoAnswer = on;
    testState().answers.clear();
}

void SelectorNameDialog::setNextAnswer(bool ok, const std::optional<QString> &typed)
{
    testState().answers.append({ok, typed});
}
