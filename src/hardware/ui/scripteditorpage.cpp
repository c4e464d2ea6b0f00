/*
 * Edits an animation script held as the rows of ListBoxSequence. The Add buttons turn the 32 port
 * boxes, the 32 profile fields and the wait field into command lines through AnimationScript. The
 * editor tab holds a text copy of the rows, which Change writes back. Load and Save read and write
 * the rows through AnimationScript and clear m_changed, which the page's own edits of the rows
 * set. Test plays the rows through the context's player on the context's device, while the simple
 * test sends the current boxes and fields at once.
 */
#include "hardware/ui/scripteditorpage.h"

#include "common/showntext.h"
#include "common/ui/busycursor.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "hardware/boardwiring.h"
#include "hardware/ui/lampwrightcontext.h"
#include "hardware/ui/windowpause.h"
#include "ui_scripteditorpage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// The three spellings let the dialog match the extension in each case on file systems that tell
// case apart.
const QString seqFilter = QStringLiteral("Animated Sequence (*.Seq *.seq *.SEQ)");

using Command = AnimationScript::Command;

// The command list shows each kind of command in its own colour: the first of
// these texts that a line holds decides (a fade keeps the normal colour).
QColor lineColour(const QString &line, const QColor &normal)
{
    // Built once, on the first call, and checked in order, so a line that holds both the wait text
    // and the set-states text is drawn red.
    static const QList<std::pair<QString, QColor>> colours{
        {AnimationScript::word(Command::Wait) + QLatin1Char(':'), QColor(255, 0, 0)},
        {AnimationScript::word(Command::SetProfiles), QColor(58, 165, 5)},
        {AnimationScript::word(Command::SetStates), QColor(0, 0, 255)},
        {AnimationScript::word(Command::FadeDelay), QColor(255, 0, 255)},
    };
    for (const auto &[text, colour] : colours) {
        if (line.contains(text))
            return colour;
    }
    // The caller passes the list's own text colour, so lines of other commands look like ordinary
    // text.
    return normal;
}

} // namespace

ScriptEditorPage::ScriptEditorPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent), m_ui(std::make_unique<Ui::ScriptEditorPage>())
{
    m_ui->setupUi(this);
    addBoardNumbers(m_ui->ComboBoxDeviceNumber);

    // Ports and profiles in four rows of eight, outputs 01-32.
    auto *ports = new QGridLayout(m_ui->PanelPorts);
    auto *profiles = new QGridLayout(m_ui->PanelProfiles);
    // Each output gets a cell in both grids. For example, output 11 goes to row 1, column 2, with
    // caption "11", and its widgets are stored at index 10.
    for (int output = 1; output <= LedWiz::Outputs; ++output) {
        const int row = (output - 1) / 8;
        const int column = (output - 1) % 8;
        // Zero-padded to two digits, so output 5 shows as "05".
        const QString caption = QStringLiteral("%1").arg(output, 2, 10, QLatin1Char('0'));
        auto *box = new QCheckBox(caption, m_ui->PanelPorts);
        // Output 1 is named CheckBox89 here and SpinEdit33 below; output 32 is named CheckBox120
        // and SpinEdit64.
        box->setObjectName(QStringLiteral("CheckBox%1").arg(88 + output));
        ports->addWidget(box, row, column);
        m_ports[size_t(output - 1)] = box;
        // Every port and profile change goes through fieldChanged, which acts only while real-time
        // preview is on.
        connect(box, &QCheckBox::toggled, this, &ScriptEditorPage::fieldChanged);

        auto *cell = new QWidget(m_ui->PanelProfiles);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(new QLabel(caption, cell));
        auto *spin = profileField(cell, QStringLiteral("SpinEdit%1").arg(32 + output));
        cellLayout->addWidget(spin);
        profiles->addWidget(cell, row, column);
        m_profiles[size_t(output - 1)] = spin;
        connect(spin, &QSpinBox::valueChanged, this, &ScriptEditorPage::fieldChanged);
    }
    // Change stays disabled until the editor text is edited, so there is nothing to apply at
    // start.
    m_ui->BtChange->setEnabled(false);

    connect(m_ui->btAddSBA, &QPushButton::clicked, this, &ScriptEditorPage::btAddSBAClick);
    connect(m_ui->btAddPBA, &QPushButton::clicked, this, &ScriptEditorPage::btAddPBAClick);
    connect(m_ui->ButtonFADE, &QPushButton::clicked, this, &ScriptEditorPage::ButtonFADEClick);
    connect(m_ui->btAddWait, &QPushButton::clicked, this, &ScriptEditorPage::btAddWaitClick);
    connect(m_ui->btFadeDelay, &QPushButton::clicked, this, &ScriptEditorPage::btFadeDelayClick);
    connect(m_ui->BtAllOnOff, &QPushButton::clicked, this, &ScriptEditorPage::BtAllOnOffClick);
    connect(m_ui->BtInvert, &QPushButton::clicked, this, &ScriptEditorPage::BtInvertClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &ScriptEditorPage::Button1Click);
    connect(m_ui->ButtonSimpleTest, &QPushButton::clicked, this, &ScriptEditorPage::ButtonSimpleTestClick);
    connect(m_ui->CheckBoxTestRealTimePreview, &QCheckBox::toggled, this,
            &ScriptEditorPage::CheckBoxTestRealTimePreviewClick);
    connect(m_ui->PageControlScript, &QTabWidget::currentChanged, this,
            &ScriptEditorPage::PageControlScriptChange);
    connect(m_ui->MemoEditor, &QPlainTextEdit::textChanged, this, &ScriptEditorPage::MemoEditorChange);
    connect(m_ui->BtChange, &QPushButton::clicked, this, &ScriptEditorPage::BtChangeClick);
    connect(m_ui->BtRemove, &QPushButton::clicked, this, &ScriptEditorPage::BtRemoveClick);
    connect(m_ui->btLoadAnim, &QPushButton::clicked, this, &ScriptEditorPage::btLoadAnimClick);
    connect(m_ui->btSaveAnim, &QPushButton::clicked, this, &ScriptEditorPage::btSaveAnimClick);
    connect(m_ui->BtTest, &QPushButton::clicked, this, &ScriptEditorPage::BtTestClick);
    // Only forwarded as a signal; whatever receives it shows the virtual board.
    connect(m_ui->btVirtualBoard, &QPushButton::clicked, this, &ScriptEditorPage::virtualBoardRequested);
}

ScriptEditorPage::~ScriptEditorPage() = default;

// The rows in list order are the script. Editor text counts only once Change has copied it back.
QStringList ScriptEditorPage::script() const
{
    QStringList lines;
    for (int row = 0; row < m_ui->ListBoxSequence->count(); ++row)
        lines.append(m_ui->ListBoxSequence->item(row)->text());
    return lines;
}

// Replaces every row and leaves m_changed as it was, so callers decide whether the script counts
// as changed.
void ScriptEditorPage::setScript(const QStringList &lines)
{
    m_ui->ListBoxSequence->clear();
    for (const QString &line : lines)
        appendLine(line);
}

void ScriptEditorPage::appendLine(const QString &line)
{
    auto *item = new QListWidgetItem(line, m_ui->ListBoxSequence);
    item->setForeground(lineColour(line, m_ui->ListBoxSequence->palette().color(QPalette::Text)));
}

QString ScriptEditorPage::board() const
{
    return m_ui->ComboBoxDeviceNumber->currentText();
}

QString ScriptEditorPage::sbaLine() const
{
    // Index i holds output i+1. The flags go to AnimationScript::states with the board text and
    // TrackBar33's value.
    std::array<bool, 32> on{};
    for (size_t i = 0; i < on.size(); ++i)
        on[i] = m_ports[i]->isChecked();
    return AnimationScript::states(board(), on, m_ui->TrackBar33->value());
}

QString ScriptEditorPage::profileLine(AnimationScript::Command command) const
{
    QStringList values;
    // Takes the text each box shows, in output order 1-32, rather than its numeric value.
    for (const QSpinBox *spin : m_profiles)
        values.append(spin->text());
    return AnimationScript::profiles(command, board(), values);
}

void ScriptEditorPage::addCommand(const QString &line)
{
    m_changed = true;
    appendLine(line);
    // Selecting the new last row makes it the row that Remove would act on.
    m_ui->ListBoxSequence->setCurrentRow(m_ui->ListBoxSequence->count() - 1);
}

void ScriptEditorPage::btAddSBAClick()
{
    addCommand(sbaLine());
}

void ScriptEditorPage::btAddPBAClick()
{
    addCommand(profileLine(Command::SetProfiles));
}

void ScriptEditorPage::ButtonFADEClick()
{
    addCommand(profileLine(Command::Fade));
}

void ScriptEditorPage::btAddWaitClick()
{
    // Wait and fade delay both read SpinWait, so one field sets either time.
    addCommand(AnimationScript::time(Command::Wait, m_ui->SpinWait->text()));
}

void ScriptEditorPage::btFadeDelayClick()
{
    addCommand(AnimationScript::time(Command::FadeDelay, m_ui->SpinWait->text()));
}

void ScriptEditorPage::BtAllOnOffClick()
{
    // Clears every port. Only boxes that were checked emit toggled, so with preview on, three lit
    // ports cause three previews.
    for (QCheckBox *box : m_ports)
        box->setChecked(false);
}

void ScriptEditorPage::BtInvertClick()
{
    // Every box changes state, so with preview on this runs the simple test 32 times.
    for (QCheckBox *box : m_ports)
        box->setChecked(!box->isChecked());
}

void ScriptEditorPage::Button1Click()
{
    // Copies output 1's profile to outputs 2-32. setValue signals only for fields whose value
    // actually differs.
    for (size_t i = 1; i < m_profiles.size(); ++i)
        m_profiles[i]->setValue(m_profiles[0]->value());
}

void ScriptEditorPage::fieldChanged()
{
    if (m_ui->CheckBoxTestRealTimePreview->isChecked())
        ButtonSimpleTestClick();
}

void ScriptEditorPage::ButtonSimpleTestClick()
{
    QString error;
    // Sends the profiles as a set-profiles line, then the port states, and shows the player's
    // error on failure.
    if (!m_context->player.simpleTest(profileLine(Command::SetProfiles), sbaLine(), *m_context->device,
                                      &error))
        MessageBox::error(this, error);
}

void ScriptEditorPage::CheckBoxTestRealTimePreviewClick(bool on)
{
    // While preview runs on every change, the manual test button has nothing to add.
    m_ui->ButtonSimpleTest->setEnabled(!on);
}

void ScriptEditorPage::PageControlScriptChange(int index)
{
    // Compares the page widget, not the index, so tab order does not matter.
    const bool editor = m_ui->PageControlScript->widget(index) == m_ui->TabSheetEditor;
    // The editor text is rebuilt from the rows each time its tab is shown, which replaces text
    // that Change did not apply.
    if (editor)
        copyListToEditor();
    m_ui->BtRemove->setEnabled(!editor);
    m_ui->btAddWait->setEnabled(!editor);
    m_ui->btAddSBA->setEnabled(!editor);
    m_ui->btAddPBA->setEnabled(!editor);
    // Disabled on every tab switch; MemoEditorChange enables it again on the next edit.
    m_ui->BtChange->setEnabled(false);
}

void ScriptEditorPage::copyListToEditor()
{
    // Blocking textChanged keeps this fill from enabling Change, since the text then already
    // matches the rows.
    const QSignalBlocker blocker(m_ui->MemoEditor);
    m_ui->MemoEditor->setPlainText(script().join(QLatin1Char('\n')));
}

void ScriptEditorPage::MemoEditorChange()
{
    // Enabling Change also makes unsavedWork report the editor text as unsaved.
    m_ui->BtChange->setEnabled(true);
}

void ScriptEditorPage::BtChangeClick()
{
    // For example, "A\nB\n" splits into "A", "B" and "", and the empty last item is dropped,
    // leaving two commands. An empty editor gives an empty script. Blank lines in the middle stay
    // as rows.
    QStringList lines = m_ui->MemoEditor->toPlainText().split(QLatin1Char('\n'));
    // A line break after the last line starts no new command.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setScript(lines);
    m_ui->BtChange->setEnabled(false);
    // Counts as a change even when the text equals the rows.
    m_changed = true;
}

void ScriptEditorPage::BtRemoveClick()
{
    const int row = m_ui->ListBoxSequence->currentRow();
    // Nothing is removed unless a row is current and that row is also selected; row >= 0
    // guarantees currentItem exists.
    if (row < 0 || !m_ui->ListBoxSequence->currentItem()->isSelected())
        return;
    // takeItem only detaches the item, so it is deleted here.
    delete m_ui->ListBoxSequence->takeItem(row);
    m_changed = true;
}

QString ScriptEditorPage::startFolder() const
{
    const QString folder = m_context->ledWizFolder();
    // Uses the LED-Wiz folder only when it is set and is an existing directory; otherwise it falls
    // back to the context's start folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : m_context->startFolder;
}

void ScriptEditorPage::btLoadAnimClick()
{
    // A script changed in the editor is not replaced without a question.
    const QString work = unsavedWork();
    // The lambda is the save the dialog can run. A false result stops the load before any file is
    // chosen.
    if (!work.isEmpty() &&
        !MessageBox::saveOrDiscard(this, QStringLiteral("Save the changes before loading ?\n\n") + work,
                                   [this] { return saveUnsavedWork(); }))
        return;
    const QString path = FileDialog::open(this, QStringLiteral("Load"), startFolder(), seqFilter);
    if (!path.isEmpty())
        openScript(path);
}

bool ScriptEditorPage::openScript(const QString &path)
{
    // Reads into a separate script first, so a failed read leaves the rows, the path and m_changed
    // as they were.
    AnimationScript loaded;
    QString error;
    if (!loaded.read(path, &error)) {
        MessageBox::error(this, error);
        return false;
    }
    setScript(loaded.lines());
    // The editor copy follows the rows; its blocked signals leave Change as it was.
    copyListToEditor();
    m_path = loaded.path();
    m_changed = false;
    return true;
}

void ScriptEditorPage::btSaveAnimClick()
{
    const QString path = FileDialog::save(this, QStringLiteral("Save"), startFolder(), seqFilter);
    if (!path.isEmpty())
        writeScript(path);
}

bool ScriptEditorPage::writeScript(const QString &path)
{
    // Saves the rows, not the editor text; saveUnsavedWork applies that text first.
    AnimationScript saved(script());
    QString error;
    if (!saved.write(path, &error)) {
        MessageBox::error(this, error);
        return false;
    }
    // The path and the cleared flag change only after a write succeeds.
    m_path = saved.path();
    m_changed = false;
    return true;
}

QString ScriptEditorPage::unsavedWork() const
{
    // An empty result means there is nothing to save. Unapplied editor text counts through Change
    // being enabled.
    if (!m_changed && !m_ui->BtChange->isEnabled())
        return {};
    // With m_path ".../Intro.seq" the text reads "The animation script Intro.seq (...)"; with no
    // path it reads "The animation script (...)".
    const QString name = m_path.isEmpty() ? QString() : QStringLiteral(" ") + QFileInfo(m_path).fileName();
    return QStringLiteral("The animation script%1 (LED-Wiz Animation Script Editor)")
        .arg(ShownText::cut(name));
}

bool ScriptEditorPage::saveUnsavedWork()
{
    // The text of the editor is the script the user sees.
    if (m_ui->BtChange->isEnabled())
        BtChangeClick();
    const QString path =
        !m_path.isEmpty() ? m_path : FileDialog::save(this, QStringLiteral("Save"), startFolder(), seqFilter);
    return !path.isEmpty() && writeScript(path);
}

void ScriptEditorPage::BtTestClick()
{
    BusyCursor cursor;
    // The busy flag is set only for the duration of play and is cleared on both success and
    // failure.
    m_context->busy = true;
    QString error;
    const bool ok =
        m_context->player.play(script(), *m_context->device, m_context->pause, &error, [this](int line) {
            m_ui->ListBoxSequence->setCurrentRow(line);
            repaintPending();
        });
    m_context->busy = false;
    // The cursor is released before any error box appears.
    cursor.release();
    if (!ok)
        MessageBox::error(this, error);
}
