/*
 * Shows and edits the wiring of one LED-Wiz board at a time: which cabinet control drives each of
 * its outputs, each output's profile, and the board's pulse. The board file is read into m_wiring,
 * and showWiring copies m_wiring into the fields with their signals blocked. Edits in the fields
 * go back into m_wiring through the change handlers, and profile edits are also sent to the device
 * at once. The changed mark in m_wiring controls saving: showPage rereads the file only when
 * nothing is changed. Switching boards or leaving the tab calls saveOnLeave first, and a failed or
 * declined save keeps the old board and its edits on screen.
 */
#include "hardware/ui/hardwaresettingspage.h"

#include "common/textfile.h"
#include "common/ui/busycursor.h"
#include "common/ui/messagebox.h"
#include "hardware/boardcalls.h"
#include "hardware/controltable.h"
#include "hardware/ui/lampwrightcontext.h"
#include "ui_hardwaresettingspage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// Each player's controls in the player's colour, as on the cabinet's panel labels.
QColor playerColour(const QString &entry)
{
    // Any player number other than 1 to 4, including entries with no player, gets black.
    switch (ControlTable::playerOf(entry)) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(58, 165, 5);
    case 3:
        return QColor(0, 0, 255);
    case 4:
        return QColor(251, 67, 251);
    default:
        return QColor(0, 0, 0);
    }
}

// The closed list shows its entry in the player's colour too.
void colourCombo(QComboBox *combo)
{
    // Per-item colours only show in the open list, so the closed box's own text colours are set as
    // well.
    QPalette palette = combo->palette();
    const QColor colour = playerColour(combo->currentText());
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    combo->setPalette(palette);
}

} // namespace

HardwareSettingsPage::HardwareSettingsPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent), m_ui(std::make_unique<Ui::HardwareSettingsPage>())
{
    m_ui->setupUi(this);
    // The board list's index is the board number minus one, as ComboBoxLedwizChange and
    // SpinEditChange expect.
    addBoardNumbers(m_ui->ComboBoxLedwiz);

    // Two columns of sixteen outputs, each: label, control list, profile.
    auto *grid = new QGridLayout(m_ui->PanelOutputs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (int column = 0; column < 2; ++column) {
        // Row 0 holds the headers above the control and profile fields of each half.
        grid->addWidget(new QLabel(QStringLiteral("Mapped Control "), m_ui->PanelOutputs), 0, column * 4 + 1);
        grid->addWidget(new QLabel(QStringLiteral("PBA (Intensity)"), m_ui->PanelOutputs), 0, column * 4 + 2);
    }
    // Column 3 is left empty as a gap between the two halves.
    grid->setColumnMinimumWidth(3, 24);
    for (int output = 1; output <= LedWiz::Outputs; ++output) {
        // Outputs 1 to 16 fill columns 0 to 2 and outputs 17 to 32 fill columns 4 to 6, each half
        // on rows 1 to 16. For example, output 20 gives row (19 % 16) + 1 = 4 and column 19 / 16 *
        // 4 = 4.
        const int row = (output - 1) % 16 + 1;
        const int column = (output - 1) / 16 * 4;
        // The number is padded to two digits, so output 5 reads "#05".
        auto *label = new QLabel(QStringLiteral("#%1 Led is wired to :").arg(output, 2, 10, QLatin1Char('0')),
                                 m_ui->PanelOutputs);
        auto *combo = new QComboBox(m_ui->PanelOutputs);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(output));
        combo->setMaxVisibleItems(24);
        // Item positions follow ControlTable::entries(), so a combo index is the control number
        // stored by setControl and read by control().
        for (const QString &entry : ControlTable::entries()) {
            combo->addItem(entry);
            combo->setItemData(combo->count() - 1, playerColour(entry), Qt::ForegroundRole);
        }
        auto *spin = profileField(m_ui->PanelOutputs, QStringLiteral("SpinEdit%1").arg(output));
        spin->setToolTip(QStringLiteral(
            "Set the Led Intensity (or Profile) , values superior to 48 are for special effects"));
        grid->addWidget(label, row, column);
        grid->addWidget(combo, row, column + 1);
        grid->addWidget(spin, row, column + 2);
        // Both arrays are indexed by output minus one (0 to 31).
        m_controls[size_t(output - 1)] = combo;
        m_profiles[size_t(output - 1)] = spin;
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, output](int index) { ComboBoxChange(output, index); });
        // Recolours the closed box whenever the user picks another entry.
        connect(combo, &QComboBox::currentTextChanged, combo, [combo] { colourCombo(combo); });
        connect(spin, &QSpinBox::valueChanged, this,
                [this, output](int value) { SpinEditChange(output, value); });
    }

    connect(m_ui->ComboBoxLedwiz, &QComboBox::currentIndexChanged, this,
            &HardwareSettingsPage::ComboBoxLedwizChange);
    connect(m_ui->TrackBar1, &QSlider::valueChanged, this, &HardwareSettingsPage::TrackBar1Change);
    connect(m_ui->ButtonTestSelected, &QPushButton::clicked, this,
            &HardwareSettingsPage::ButtonTestSelectedClick);
    connect(m_ui->btSaveHDW, &QPushButton::clicked, this, &HardwareSettingsPage::btSaveHDWClick);
    connect(m_ui->ButtonLoadSetting, &QPushButton::clicked, this,
            &HardwareSettingsPage::ButtonLoadSettingClick);
    connect(m_ui->CheckBoxRealTime, &QCheckBox::toggled, this, &HardwareSettingsPage::CheckBoxRealTimeClick);
    // Fills the fields from the wiring as it starts out, before any file is read.
    showWiring();
}

HardwareSettingsPage::~HardwareSettingsPage() = default;

QString HardwareSettingsPage::boardPath(int board) const
{
    return QDir::toNativeSeparators(QDir(m_context->ledWizFolder()).filePath(BoardWiring::fileName(board)));
}

void HardwareSettingsPage::showPage()
{
    const QString folder = m_context->ledWizFolder();
    // Without a usable folder, Test, Save and Load are disabled, so none of them can reach a
    // missing path.
    const bool usable = !folder.isEmpty() && QFileInfo(folder).isDir();
    m_ui->ButtonTestSelected->setEnabled(usable);
    m_ui->btSaveHDW->setEnabled(usable);
    m_ui->ButtonLoadSetting->setEnabled(usable);
    if (!usable) {
        MessageBox::warning(
            this, QStringLiteral(
                      "Ledwiz folder is not specified or does not exist, Setting function are disabled."));
        return;
    }
    // A changed board whose save failed or was declined keeps its edits on screen
    // until it is saved: reading the file again would undo them.
    if (!m_wiring.isChanged())
        readBoard(m_board);
}

bool HardwareSettingsPage::readBoard(int board)
{
    const QString folder = m_context->ledWizFolder();
    // Without a folder nothing is read, and the wiring and fields stay as they are.
    if (folder.isEmpty())
        return true;
    QList<int> changedProfiles;
    QString error;
    const bool ok = m_wiring.load(boardPath(board), &changedProfiles, &error);
    // A failed load is treated as a file read only in part; saveOnLeave then asks before
    // overwriting the lines that were not read.
    m_readInPart = !ok;
    // The fields are refreshed even on failure, so they show whatever the load put into the
    // wiring.
    showWiring();
    // Profiles that the load changed are sent to the board named by `board`, so the hardware
    // matches the file.
    for (int output : changedProfiles)
        BoardCalls::sendProfile(*m_context->device, board, output, m_wiring.profile(output));
    if (!ok)
        MessageBox::error(this, error);
    return ok;
}

void HardwareSettingsPage::showWiring()
{
    for (int output = 1; output <= LedWiz::Outputs; ++output) {
        QComboBox *combo = m_controls[size_t(output - 1)];
        // The blockers keep these programmatic updates from reaching ComboBoxChange and
        // SpinEditChange, which would store the value again and send a profile to the board.
        // Because currentTextChanged is blocked too, colourCombo is called directly.
        const QSignalBlocker comboBlocker(combo);
        combo->setCurrentIndex(m_wiring.control(output));
        colourCombo(combo);
        QSpinBox *spin = m_profiles[size_t(output - 1)];
        const QSignalBlocker spinBlocker(spin);
        spin->setValue(m_wiring.profile(output));
    }
    const QSignalBlocker pulseBlocker(m_ui->TrackBar1);
    m_ui->TrackBar1->setValue(m_wiring.pulse());
}

bool HardwareSettingsPage::saveOnLeave()
{
    if (!m_wiring.isChanged())
        return true;
    const QString folder = m_context->ledWizFolder();
    QString error;
    // The folder is checked again here because this is also called from the window and from
    // closing, not only from the tab's own buttons.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        error = QStringLiteral("the LED-Wiz folder is not specified or does not exist");
    } else if (m_readInPart &&
               !MessageBox::confirm(this,
                                    QStringLiteral("%1 was not read to its end: saving LedWiz%2 now "
                                                   "replaces the lines that were not read. Save it anyway ?")
                                        .arg(boardPath(m_board))
                                        .arg(m_board))) {
        // Declined: the file and the edits both stay.
        return false;
    } else if (m_wiring.save(boardPath(m_board), m_board, &error)) {
        // The mark and the read-in-part flag are cleared only after the write succeeds.
        m_wiring.setChanged(false);
        m_readInPart = false;
        MessageBox::information(this, QStringLiteral("Setting Saved for  :LedWiz%1").arg(m_board));
        return true;
    }
    MessageBox::error(this,
                      QStringLiteral("The settings of LedWiz%1 were not saved: %2").arg(m_board).arg(error));
    return false;
}

QString HardwareSettingsPage::unsavedWork() const
{
    if (!m_wiring.isChanged())
        return {};
    // Reading a board file marks the profiles it changes: a board read and left as
    // it was has nothing to save.
    QStringList onDisk;
    // The changed mark alone is not enough. The file is read and compared with the lines saving
    // would write, and an equal result means nothing is unsaved. A file read only in part, or one
    // that cannot be read, always counts as unsaved.
    if (!m_readInPart && TextFile::read(boardPath(m_board), &onDisk) && onDisk == m_wiring.lines(m_board))
        return {};
    return QStringLiteral("The wiring of LedWiz%1 (LED-Wiz Hardware Settings)").arg(m_board);
}

void HardwareSettingsPage::ComboBoxLedwizChange(int index)
{
    // Combo index 0 is board 1.
    const int board = index + 1;
    if (board == m_board)
        return;
    // A board that could not be saved stays, with its edits.
    if (!saveOnLeave()) {
        // The list goes back to the current board without running this handler again.
        const QSignalBlocker blocker(m_ui->ComboBoxLedwiz);
        m_ui->ComboBoxLedwiz->setCurrentIndex(m_board - 1);
        return;
    }
    // The controls are cleared and shown before the read, so a board whose file is missing or
    // unreadable does not show the previous board's controls.
    m_wiring.clearControls();
    showWiring();
    readBoard(board);
    // Real time is switched off while m_board still names the old board. m_board takes the new
    // number only after the read.
    setRealTimeOff();
    m_board = board;
}

void HardwareSettingsPage::TrackBar1Change(int pulse)
{
    m_wiring.setPulse(pulse);
}

void HardwareSettingsPage::ComboBoxChange(int output, int index)
{
    m_wiring.setControl(output, index);
}

void HardwareSettingsPage::SpinEditChange(int output, int profile)
{
    // setProfile returns true only for a value it accepts as a change, and only then is the
    // profile sent to the board.
    if (m_wiring.setProfile(output, profile))
        BoardCalls::sendProfile(*m_context->device, m_ui->ComboBoxLedwiz->currentIndex() + 1, output,
                                profile);
}

void HardwareSettingsPage::ButtonTestSelectedClick()
{
    // busy stops the window from closing until the board test returns, because closeEvent ignores
    // the close meanwhile.
    BusyCursor cursor;
    m_context->busy = true;
    QString error;
    const bool ok = BoardCalls::test(*m_context->device, m_board, m_wiring, m_context->pause, &error);
    m_context->busy = false;
    // The busy cursor is dropped before any error box, so the box does not show it.
    cursor.release();
    if (!ok)
        MessageBox::error(this, error);
}

void HardwareSettingsPage::btSaveHDWClick()
{
    const QString path = boardPath(m_board);
    // The mark goes whether or not the user confirms: saving was asked for.
    m_wiring.setChanged(false);
    if (!MessageBox::confirm(this, QStringLiteral("Confirm Save of :") + path + QStringLiteral(" ?")))
        return;
    // A second confirmation is asked only when the file already exists.
    if (QFileInfo::exists(path) &&
        !MessageBox::confirm(this, QStringLiteral("File :") + path +
                                       QStringLiteral(" already exists. Confirm overwrite ?")))
        return;
    QString error;
    if (!m_wiring.save(path, m_board, &error)) {
        // The mark is put back only when writing fails. If the user declines, it stays cleared.
        m_wiring.setChanged(true);
        MessageBox::error(this, error);
        return;
    }
    m_readInPart = false;
}

void HardwareSettingsPage::ButtonLoadSettingClick()
{
    const QString path = boardPath(m_board);
    if (!MessageBox::confirm(this, QStringLiteral("Confirm Load of :") + path + QStringLiteral(" ?")))
        return;
    // Load runs readBoard even when the read fails and shows its error.
    readBoard(m_board);
    // The mark is cleared after the read, success or not, so what was loaded counts as saved.
    m_wiring.setChanged(false);
}

void HardwareSettingsPage::CheckBoxRealTimeClick(bool on)
{
    // Switching on takes the current board and its wiring. Switching off takes only the device.
    if (on)
        BoardCalls::realTimeOn(*m_context->device, m_board, m_wiring);
    else
        BoardCalls::realTimeOff(*m_context->device);
}

void HardwareSettingsPage::setRealTimeOff()
{
    // Unticking runs the off-sequence through the box's own handler.
    m_ui->CheckBoxRealTime->setChecked(false);
}
