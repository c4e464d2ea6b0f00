/*
 * Builds the folders tab on top of the base page's pickers. Each folder button fills its field
 * through pickFolder. The ROM and metadata buttons also hand the result to the session and emit
 * settingsChanged, and the executable button picks a file. A check box decides whether most folder
 * fields take typing. showEditable gives read-only fields the window's background, so the state
 * can be seen.
 */
#include "manager/ui/folderspage.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "manager/managersession.h"
#include "ui_folderspage.h"

#include <QPalette>

namespace {

// Read-only fields sit on the window's grey, fields that take typing on white.
void showEditable(QLineEdit *field, bool editable)
{
    // Base is the colour behind a line edit's text. It is taken from the top-level window's
    // palette rather than the field's own, so repeated toggles never build on a colour set
    // earlier.
    field->setReadOnly(!editable);
    QPalette palette = field->palette();
    palette.setBrush(QPalette::Base,
                     field->window()->palette().brush(editable ? QPalette::Base : QPalette::Window));
    field->setPalette(palette);
}

} // namespace

FoldersPage::FoldersPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::FoldersPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->ButtonROMDIR, &QPushButton::clicked, this, &FoldersPage::ButtonROMDIRClick);
    connect(m_ui->ButtonMETADATADIR, &QPushButton::clicked, this, &FoldersPage::ButtonMETADATADIRClick);
    connect(m_ui->ButtonMAMEEXE, &QPushButton::clicked, this, &FoldersPage::ButtonMAMEEXEClick);
    connect(m_ui->ButtonRelativepath, &QPushButton::clicked, this, &FoldersPage::ButtonRelativepathClick);
    connect(m_ui->CheckBox3, &QCheckBox::toggled, this, &FoldersPage::CheckBox3Click);

    // These buttons only fill their field with a folder. The ROM and metadata buttons are
    // connected above because they do more after the pick.
    const std::pair<QPushButton *, QLineEdit *> folderPickers[] = {
        {m_ui->ButtonSNAPDIR, m_ui->EditSNAPDIR},
        {m_ui->ButtonSNAPVIDEODIR, m_ui->EditSNAPVIDEODIR},
        {m_ui->ButtonMARQUEEDIR, m_ui->EditMARQUEEDIR},
        {m_ui->ButtonTEMPLATEDIR, m_ui->EditTEMPLATEDIR},
        {m_ui->ButtonCUSTOM1, m_ui->EditCUSTOMDIR1},
        {m_ui->ButtonCUSTOM2, m_ui->EditCUSTOMDIR2},
        {m_ui->btPictureListDIR, m_ui->EditPictureListDir},
        {m_ui->ButtonVIDEOCUSTOM1, m_ui->EditVIDEOCUSTOM1},
        {m_ui->ButtonVIDEOCUSTOM2, m_ui->EditVIDEOCUSTOM2},
    };
    // `field = field` copies the structured binding into the lambda, since a C++17 lambda cannot
    // capture a structured binding directly.
    for (const auto &[button, field] : folderPickers)
        connect(button, &QPushButton::clicked, this, [this, field = field] { pickFolder(field); });

    // Puts every typable folder field into the read-only look at once, without waiting for the box
    // to toggle.
    CheckBox3Click(false);
    // These three are left out of CheckBox3Click, so they stay read-only whatever the box says.
    for (QLineEdit *field : {m_ui->EditVIDEOCUSTOM1, m_ui->EditVIDEOCUSTOM2, m_ui->EditRelativeROMDIR})
        showEditable(field, false);
}

FoldersPage::~FoldersPage() = default;

void FoldersPage::applyKindLook(const WindowRules::KindLook &look)
{
    m_ui->Label1->setText(look.folderCaption);
    // Without highlighting, autoFillBackground is off and the colour falls back to the window's,
    // so the label looks like any other.
    m_ui->Label1->setAutoFillBackground(look.folderHighlighted);
    QPalette palette = m_ui->Label1->palette();
    palette.setColor(QPalette::Window, look.folderHighlighted ? QColor(Qt::yellow)
                                                              : window()->palette().color(QPalette::Window));
    m_ui->Label1->setPalette(palette);
    // The emulator's label, field and button are shown or hidden together.
    m_ui->Label6->setVisible(look.emulatorShown);
    m_ui->EditMAMEEXE->setVisible(look.emulatorShown);
    m_ui->ButtonMAMEEXE->setVisible(look.emulatorShown);
}

void FoldersPage::ButtonROMDIRClick()
{
    const QString folder = FileDialog::folder(this, startFor(ConfigKey::ROMDIR));
    // An empty string from the folder dialog is taken as a cancel: nothing is stored or announced.
    if (folder.isEmpty())
        return;
    // The session gets the folder as stored() gives it, and reports whether the game list had to
    // be dropped. settingsChanged goes out before gameListDropped.
    const bool dropped = m_context.session->chooseRomFolder(stored(folder));
    Q_EMIT settingsChanged();
    if (dropped)
        Q_EMIT gameListDropped();
}

void FoldersPage::ButtonMETADATADIRClick()
{
    // pickFolder returns false when nothing was chosen, and the loaded lists are then left alone.
    if (!pickFolder(m_ui->EditMETADATADIR))
        return;
    // The list of the new folder replaces the one being edited.
    QString error;
    // A failed read does not stop the handler. It fills `error`, the change is still announced,
    // and the warning comes after.
    m_context.session->reloadMetadata(&error);
    Q_EMIT settingsChanged();
    if (!error.isEmpty())
        MessageBox::warning(window(), ManagerSession::listsNotReadMessage({error}));
}

void FoldersPage::ButtonMAMEEXEClick()
{
    pickFile(m_ui->EditMAMEEXE, QStringLiteral("Executable (*.exe *.bat *.vbs *.sh)"));
}

void FoldersPage::ButtonRelativepathClick()
{
    // The session rewrites the stored paths, and the page is told to show the new values.
    m_context.session->makePathsRelative();
    Q_EMIT settingsChanged();
}

void FoldersPage::CheckBox3Click(bool editable)
{
    // The ROM folder is in this list, but the video custom folders and the relative ROM folder are
    // not.
    for (QLineEdit *field : {m_ui->EditMARQUEEDIR, m_ui->EditCUSTOMDIR1, m_ui->EditCUSTOMDIR2,
                             m_ui->EditROMDIR, m_ui->EditSNAPDIR, m_ui->EditTEMPLATEDIR,
                             m_ui->EditMETADATADIR, m_ui->EditSNAPVIDEODIR, m_ui->EditPictureListDir})
        showEditable(field, editable);
}
