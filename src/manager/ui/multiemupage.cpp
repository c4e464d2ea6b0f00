#include "manager/ui/multiemupage.h"

#include "common/configsettings.h"
#include "ui_multiemupage.h"

MultiEmuPage::MultiEmuPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::MultiEmuPage>())
{
    m_ui->setupUi(this);
}

MultiEmuPage::~MultiEmuPage() = default;

void MultiEmuPage::showSettings()
{
    // Each entry shows its title only: the text before its first "[:]".
    m_ui->ListBoxEnhancedList->clear();
    for (const QString &entry : std::as_const(settings().multiEmuList))
        m_ui->ListBoxEnhancedList->addItem(entry.left(entry.indexOf(QLatin1String("[:]"))));
}
