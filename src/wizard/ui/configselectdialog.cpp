#include "wizard/ui/configselectdialog.h"

#include "ui_configselectdialog.h"

#include <optional>
#include <QList>

namespace {

struct TestState
{
    bool autoAnswer = false;
    // An entry without a value closes the dialog.
    QList<std::optional<QStringList>> answers;
};

TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

ConfigSelectDialog::ConfigSelectDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ConfigSelectDialog>())
{
    m_ui->setupUi(this);
    connect(m_ui->ButtonSelect, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ListBoxConf, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

ConfigSelectDialog::~ConfigSelectDialog() = default;

QStringList ConfigSelectDialog::run(const QStringList &categories)
{
    m_ui->ListBoxConf->clear();
    m_ui->ListBoxConf->addItems(categories);
    if (!categories.isEmpty())
        m_ui->ListBoxConf->setCurrentRow(0, QItemSelectionModel::NoUpdate);

    TestState &state = testState();
    if (state.autoAnswer) {
        const std::optional<QStringList> answer =
            state.answers.isEmpty() ? std::nullopt : state.answers.takeFirst();
        if (!answer)
            return {};
        for (int row = 0; row < m_ui->ListBoxConf->count(); ++row) {
            QListWidgetItem *item = m_ui->ListBoxConf->item(row);
            item->setSelected(answer->contains(item->text()));
        }
        return highlighted();
    }
    m_ui->ListBoxConf->setFocus();
    return exec() == QDialog::Accepted ? highlighted() : QStringList();
}

QStringList ConfigSelectDialog::highlighted() const
{
    QStringList entries;
    for (int row = 0; row < m_ui->ListBoxConf->count(); ++row) {
        if (m_ui->ListBoxConf->item(row)->isSelected())
            entries.append(m_ui->ListBoxConf->item(row)->text());
    }
    return entries;
}

void ConfigSelectDialog::setAutoAnswer(bool on)
{
    testState().autoAnswer = on;
    testState().answers.clear();
}

void ConfigSelectDialog::setNextSelection(const QStringList &entries)
{
    testState().answers.append(entries);
}

void ConfigSelectDialog::setNextClose()
{
    testState().answers.append(std::nullopt);
}
