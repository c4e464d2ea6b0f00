/*
 * Builds the external-commands page from its designer form, with no behaviour of its own.
 */
#include "manager/ui/commandspage.h"

#include "ui_commandspage.h"

CommandsPage::CommandsPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::CommandsPage>())
{
    m_ui->setupUi(this);
}

CommandsPage::~CommandsPage() = default;
