#include "manager/ui/metadatapage.h"

#include "common/configsettings.h"
#include "manager/managersession.h"
#include "ui_metadatapage.h"

MetadataPage::MetadataPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::MetadataPage>())
{
    m_ui->setupUi(this);
    m_ui->ButtonMdImport->hide();
}

MetadataPage::~MetadataPage() = default;

void MetadataPage::showSettings()
{
    m_ui->ListBoxMd->clear();
    m_ui->ListBoxMd->addItems(settings().metadataList);
    m_ui->btSaveMeta->setEnabled(m_context.session->metadataModified());
}
