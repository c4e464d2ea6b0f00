/*
 * Builds the GP49-Wiz tab and fills its mode choices from ConfigKeys::gp49Modes, in that order.
 */
#include "manager/ui/gp49page.h"

#include "common/configkeys.h"
#include "ui_gp49page.h"

Gp49Page::Gp49Page(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::Gp49Page>())
{
    m_ui->setupUi(this);
    for (const QLatin1String mode : ConfigKeys::gp49Modes())
        m_ui->ComboBoxGPWizMode->addItem(QString(mode));
}

Gp49Page::~Gp49Page() = default;
