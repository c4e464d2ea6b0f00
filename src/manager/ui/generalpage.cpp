/*
 * Builds the general tab. It fills the resolution choices, hides two obsolete boxes, relays each
 * access box's toggle as accessChanged with its number, and runs the purge of generated lists with
 * an error or done message.
 */
#include "manager/ui/generalpage.h"

#include "common/configkeys.h"
#include "common/messageslots.h"
#include "common/ui/messagebox.h"
#include "manager/managerlanguage.h"
#include "manager/managersession.h"
#include "ui_generalpage.h"

GeneralPage::GeneralPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::GeneralPage>())
{
    m_ui->setupUi(this);
    for (const QLatin1String entry : ConfigKeys::resolutions())
        m_ui->ComboBoxReso->addItem(QString(entry));
    // Kept for the files that hold them; the front end no longer offers them.
    m_ui->CheckBoxExclusif->hide();
    m_ui->CheckBoxWindowMode->hide();

    // Only boxes 1, 2, 4 and 5 exist; there is no number 3.
    for (int number : {1, 2, 4, 5})
        connect(accessBox(number), &QCheckBox::toggled, this,
                [this, number] { Q_EMIT accessChanged(number); });
    connect(m_ui->btPurgeGameList, &QPushButton::clicked, this, &GeneralPage::btPurgeGameListClick);
}

GeneralPage::~GeneralPage() = default;

QCheckBox *GeneralPage::accessBox(int number) const
{
    switch (number) {
    case 1:
        return m_ui->CheckBox1;
    case 2:
        return m_ui->CheckBox2;
    case 4:
        return m_ui->CheckBox4;
    // Any other number, 3 or 0 included, gives CheckBox5.
    default:
        return m_ui->CheckBox5;
    }
}

void GeneralPage::applyScreenSaverLook(const WindowRules::ScreenSaverLook &look)
{
    // The window-mode box is hidden, but its enabled state still follows the screen saver rules.
    m_ui->CheckBoxWindowMode->setEnabled(look.windowModeEnabled);
}

void GeneralPage::btPurgeGameListClick()
{
    QString error;
    if (!m_context.session->purgeGeneratedLists(&error)) {
        MessageBox::error(window(), error);
        return;
    }
    // Shown only after a successful purge; a failure shows the session's error instead.
    MessageBox::information(window(), m_context.messages->text(ManagerLanguage::doneMessage));
}
