/*
 * Builds the LED-Wiz tab. One button picks the LED-Wiz folder, and six buttons each pick a
 * sequence script into the field beside them through the base page's pickFile.
 */
#include "manager/ui/ledwizpage.h"

#include "ui_ledwizpage.h"

LedWizPage::LedWizPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::LedWizPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->btLedWizFolder, &QPushButton::clicked, this, [this] { pickFolder(m_ui->EditLedWizDir); });

    // One filter string, copied into each lambda, limits all six pickers to .seq files.
    const QString scripts = QStringLiteral("Seq files(*.seq)");
    const std::pair<QPushButton *, QLineEdit *> scriptPickers[] = {
        {m_ui->btModeScreenSaver, m_ui->EditModeScreenSaver},
        {m_ui->BtEvent1, m_ui->EditEvent1},
        {m_ui->BtEvent2, m_ui->EditEvent2},
        {m_ui->BtEvent3, m_ui->EditEvent3},
        {m_ui->BtEvent4, m_ui->EditEvent4},
        {m_ui->BtEvent5, m_ui->EditEvent5},
    };
    for (const auto &[button, field] : scriptPickers)
        connect(button, &QPushButton::clicked, this,
                [this, scripts, field = field] { pickFile(field, scripts); });
}

LedWizPage::~LedWizPage() = default;
