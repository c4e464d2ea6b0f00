/*
 * Lets the user choose the layout folder kept in `plugnplay.cfg` of the module folder and write it
 * back. The field is filled from `m_config`, and `ReadLayoutFolder` refreshes it.
 * `hasUnsavedChanges` compares the field with `m_config.layoutFolder()`. `apply` hands the field
 * to `PlugnplayConfig::ApplyLayoutFolder`. If the file changed on disk since it was read, the user
 * can reload, overwrite or give up, and a created file or added line is announced afterwards.
 */
#include "modules/ui/layoutpage.h"

#include "common/frontendpath.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "modules/modulefolder.h"
#include "modules/modulemessages.h"
#include "ui_layoutpage.h"

#include <QDir>

LayoutPage::LayoutPage(const QString &frontEndFolder, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::LayoutPage>()), m_frontEndFolder(frontEndFolder)
{
    m_ui->setupUi(this);
    // Until `ReadLayoutFolder` runs, the field shows whatever `m_config` holds at construction.
    m_ui->EditTEMPLATEDIR->setText(m_config.layoutFolder());
    connect(m_ui->ButtonTEMPLATEDIR, &QPushButton::clicked, this, &LayoutPage::ButtonTEMPLATEDIRClick);
    connect(m_ui->Appliquer, &QPushButton::clicked, this, &LayoutPage::AppliquerClick);
}

LayoutPage::~LayoutPage() = default;

QString LayoutPage::configPath() const
{
    return ModuleFolder(m_frontEndFolder).filePath(QStringLiteral("plugnplay.cfg"));
}

void LayoutPage::ReadLayoutFolder()
{
    QString error;
    if (!m_config.ReadLayoutFolder(configPath(), &error))
        MessageBox::error(this, error);
    // The field is set even after a failed read, so it matches `m_config` and `hasUnsavedChanges`
    // reports nothing.
    m_ui->EditTEMPLATEDIR->setText(m_config.layoutFolder());
}

void LayoutPage::ButtonTEMPLATEDIRClick()
{
    // A cancelled browser leaves the field as it was.
    const QString folder = FileDialog::folder(this, m_frontEndFolder);
    if (!folder.isEmpty())
        m_ui->EditTEMPLATEDIR->setText(FrontEndPath::makeRelative(folder, m_frontEndFolder));
}

bool LayoutPage::hasUnsavedChanges() const
{
    return m_ui->EditTEMPLATEDIR->text() != m_config.layoutFolder();
}

void LayoutPage::AppliquerClick()
{
    apply();
}

bool LayoutPage::apply()
{
    const QString path = configPath();
    // This is only read after a successful apply, and `Replaced` announces nothing.
    PlugnplayConfig::Applied how = PlugnplayConfig::Applied::Replaced;
    QString error;
    bool applied = m_config.ApplyLayoutFolder(path, m_ui->EditTEMPLATEDIR->text(), &how, &error);
    // Only a refusal because the file changed since it was read leads to the question; any other
    // failure falls through to the error below.
    if (!applied && m_config.refusal() == FileRecord::Refusal::ChangedOnDisk) {
        switch (
            MessageBox::askAboutChange(this, MessageBox::changedOnDiskText(QDir::toNativeSeparators(path)))) {
        case MessageBox::Reload:
            // Reloading replaces the field's edit with the file's value and counts as not applied.
            ReadLayoutFolder();
            return false;
        case MessageBox::Ok: {
            DiskFile::SaveRules rules;
            // The second attempt overwrites the change on disk, and its failure also reaches the
            // error below.
            rules.overwrite = true;
            applied = m_config.ApplyLayoutFolder(path, m_ui->EditTEMPLATEDIR->text(), &how, &error, rules);
            break;
        }
        default:
            // Any other answer leaves both the file and the field as they were.
            return false;
        }
    }
    if (!applied) {
        MessageBox::error(this, error);
        return false;
    }
    const QString file = QDir::toNativeSeparators(path);
    // Only a new file or a newly added line is worth telling the user where the folder was
    // written.
    if (how == PlugnplayConfig::Applied::Created)
        MessageBox::information(
            this,
            ModuleMessages::text(ModuleMessages::layoutFileCreated).arg(file, m_ui->EditTEMPLATEDIR->text()));
    else if (how == PlugnplayConfig::Applied::Added)
        MessageBox::information(
            this,
            ModuleMessages::text(ModuleMessages::layoutLineAdded).arg(file, m_ui->EditTEMPLATEDIR->text()));
    return true;
}
