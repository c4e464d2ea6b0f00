/*
 * Shows the session's selected categories in a list where several can be highlighted, and returns
 * the highlighted ones in list order. In normal use `run` blocks in `exec`. When the test queue is
 * switched on, `run` instead applies the next queued answer to the list's selection and returns at
 * once. The queue is one function-local static, shared by every instance of this dialog.
 */
#include "wizard/ui/configselectdialog.h"

#include "common/ui/scriptedanswers.h"
#include "ui_configselectdialog.h"

#include <optional>

namespace {

// An answer without a value closes the dialog.
using Answer = std::optional<QStringList>;

ScriptedAnswers<Answer> &testAnswers()
{
    static ScriptedAnswers<Answer> answers;
    return answers;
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

    if (testAnswers().isOn()) {
        // An empty queue yields the closing answer, so a test that queues nothing sees the dialog
        // closed.
        const Answer answer = testAnswers().take(std::nullopt);
        if (!answer)
            return {};
        for (int row = 0; row < m_ui->ListBoxConf->count(); ++row) {
            QListWidgetItem *item = m_ui->ListBoxConf->item(row);
            // Entries are matched by text: a queued name not in the list is ignored, and every
            // list entry with a queued text is highlighted.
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
    testAnswers().setOn(on);
    testAnswers().clear();
}

void ConfigSelectDialog::setNextSelection(const QStringList &entries)
{
    testAnswers().queue(entries);
}

void ConfigSelectDialog::setNextClose()
{
    testAnswers().queue(std::nullopt);
}
