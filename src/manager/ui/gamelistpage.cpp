#include "manager/ui/gamelistpage.h"

#include "common/categoryfile.h"
#include "common/configsettings.h"
#include "common/ui/messagebox.h"
#include "manager/managersession.h"
#include "ui_gamelistpage.h"

GameListPage::GameListPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::GameListPage>())
{
    m_ui->setupUi(this);
    m_ui->ProgressBarCategory->hide();
    m_ui->ProgressBarRoms->hide();
    connect(m_ui->ComboBoxType, &QComboBox::currentIndexChanged, this, &GameListPage::readCategory);
}

GameListPage::~GameListPage() = default;

void GameListPage::showSettings()
{
    m_ui->ListBoxGameList->clear();
    m_ui->ListBoxGameList->addItems(settings().gameList);
}

void GameListPage::setCategoryFiles(const QStringList &names)
{
    const QSignalBlocker blocker(m_ui->ComboBoxType);
    m_ui->ComboBoxType->clear();
    m_ui->ComboBoxType->addItems(names);
}

void GameListPage::enter()
{
    readCategory();
    if (m_context.session->reloadGameListIfDue())
        showSettings();
}

void GameListPage::readCategory()
{
    CategoryFile categories;
    QString error;
    const QString path =
        CategoryFile::managerPath(settings().text(ConfigKey::METADATADIR), m_ui->ComboBoxType->currentText(),
                                  settings().frontEndFolder());
    if (!categories.read(path, CategoryFile::NameOrder::Sorted, &error))
        MessageBox::warning(window(), error);
    m_ui->ComboBoxSortType->clear();
    m_ui->ComboBoxSortType->addItems(categories.names);
}
