/*
 * Builds the advanced settings page: it embeds the plug-ins page at tab index 2, fills the
 * transformation-file list once, and wires the buttons that add and remove extensions and per-ROM
 * command lines. Each shown list mirrors settings().extensions or settings().extraLines row for
 * row, so removal goes through one helper that edits both at the same index. showSettings refills
 * both lists from the settings and refreshes the ROM-code choices, which are rebuilt only when the
 * resolved ROM folder changes.
 */
#include "manager/ui/advancedpage.h"

#include "common/configsettings.h"
#include "common/ui/messagebox.h"
#include "manager/managersession.h"
#include "manager/ui/pluginspage.h"
#include "ui_advancedpage.h"

#include <QPalette>

namespace {

// Removes the selected row of a list from the list and from the lines it shows.
void removeCurrentRow(QListWidget *list, QStringList &lines)
{
    // No selection gives -1, and a row past the end of the string list would leave the two out of
    // step, so either case removes nothing.
    const int row = list->currentRow();
    if (row < 0 || row >= lines.size())
        return;
    lines.removeAt(row);
    // takeItem only detaches the item from the widget; deleting it frees it.
    delete list->takeItem(row);
}

} // namespace

AdvancedPage::AdvancedPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::AdvancedPage>())
{
    m_ui->setupUi(this);
    m_plugins = new PluginsPage(context, this);
    m_ui->PageControlAdvanced->insertTab(2, m_plugins, m_plugins->windowTitle());
    // The page always opens on its first tab, whatever inserting the plug-ins page left current.
    m_ui->PageControlAdvanced->setCurrentIndex(0);

    // The transformation files are the *.emu files of the front-end folder.
    m_ui->ComboBoxTransFile->addItems(settings().transFiles());

    connect(m_ui->BtAddExt, &QPushButton::clicked, this, &AdvancedPage::BtAddExtClick);
    connect(m_ui->Button3, &QPushButton::clicked, this, &AdvancedPage::Button3Click);
    connect(m_ui->ButtonAdd, &QPushButton::clicked, this, &AdvancedPage::ButtonAddClick);
    connect(m_ui->ButtonDel, &QPushButton::clicked, this, &AdvancedPage::ButtonDelClick);
    // Both list pickers share one text-file filter, captured by value in each lambda.
    const QString lists = QStringLiteral("(*.txt)");
    connect(m_ui->ButtonGAMELIST, &QPushButton::clicked, this,
            [this, lists] { pickFile(m_ui->EditGAMELIST, lists); });
    connect(m_ui->ButtonEXCLUDELIST, &QPushButton::clicked, this,
            [this, lists] { pickFile(m_ui->EditEXCLUDELIST, lists); });
}

AdvancedPage::~AdvancedPage() = default;

void AdvancedPage::showSettings()
{
    m_ui->ListExtensions->clear();
    m_ui->ListExtensions->addItems(settings().extensions);
    m_ui->ListBoxCommand->clear();
    m_ui->ListBoxCommand->addItems(settings().extraLines);
    showRomCodes();
}

void AdvancedPage::updateStates()
{
    // Automatic list names are derived from the configuration's path: not typed, not picked.
    const bool automatic = settings().flag(ConfigKey::AUTOLISTNAME);
    // With automatic names both fields turn read-only and yellow and their pickers are disabled;
    // otherwise they are white and editable.
    for (QLineEdit *field : {m_ui->EditGAMELIST, m_ui->EditEXCLUDELIST}) {
        field->setReadOnly(automatic);
        QPalette palette = field->palette();
        palette.setBrush(QPalette::Base, automatic ? QBrush(Qt::yellow) : QBrush(Qt::white));
        field->setPalette(palette);
    }
    m_ui->ButtonGAMELIST->setEnabled(!automatic);
    m_ui->ButtonEXCLUDELIST->setEnabled(!automatic);
}

void AdvancedPage::applyKindLook(const WindowRules::KindLook &look)
{
    m_ui->Label14->setText(look.extensionCaption);
    m_ui->Label14->setVisible(look.extensionShown);
    m_ui->EditROMExtension->setVisible(look.extensionShown);
}

void AdvancedPage::BtAddExtClick()
{
    // The typed text is appended as it is, empty or repeated; the widget gets the same text so its
    // rows stay in step with settings().extensions.
    settings().extensions.append(m_ui->EditROMExtension->text());
    m_ui->ListExtensions->addItem(m_ui->EditROMExtension->text());
}

void AdvancedPage::Button3Click()
{
    removeCurrentRow(m_ui->ListExtensions, settings().extensions);
}

void AdvancedPage::ButtonAddClick()
{
    QString refusal;
    // The session decides whether the line is accepted; on success the widget shows the settings'
    // last extra line, i.e. what the session stored, not the raw typed text. A refusal without a
    // message stays silent.
    if (m_context.session->addCommandLine(m_ui->ComboBoxListGame->currentText(), m_ui->EditCmdLine->text(),
                                          &refusal))
        m_ui->ListBoxCommand->addItem(settings().extraLines.constLast());
    else if (!refusal.isEmpty())
        MessageBox::warning(window(), refusal);
}

void AdvancedPage::ButtonDelClick()
{
    removeCurrentRow(m_ui->ListBoxCommand, settings().extraLines);
}

void AdvancedPage::showRomCodes()
{
    // Any list of ROM codes serves: the ROM folder's own files are the ones that matter.
    const QString folder = settings().resolve(settings().text(ConfigKey::ROMDIR));
    // Nothing is rebuilt while the resolved ROM folder stays the one the code list was taken from.
    if (folder == m_codesFolder)
        return;
    m_codesFolder = folder;
    // The typed code is kept across the refill and put back as the edit text after the new codes
    // are added.
    const QString typed = m_ui->ComboBoxListGame->currentText();
    m_ui->ComboBoxListGame->clear();
    m_ui->ComboBoxListGame->addItems(m_context.session->romCodes());
    m_ui->ComboBoxListGame->setEditText(typed);
}
