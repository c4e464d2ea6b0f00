/*
 * Runs the Options page's own buttons: file and font pickers that write into their fields, the
 * password sequence dialog and the vertical-list editor. updateStates enables controls from the
 * start-game and smart-text flags, and applyScreenSaverLook enables the loading-screen box and the
 * marquee font from the screen-saver look. The loading-screen box and its picker work together so
 * that a ticked box is not left with the NONE name.
 */
#include "manager/ui/optionspage.h"

#include "common/configsettings.h"
#include "common/settingsline.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "manager/managermessages.h"
#include "manager/managersession.h"
#include "manager/ui/systemeditor.h"
#include "ui_optionspage.h"

#include <QDir>

OptionsPage::OptionsPage(const ManagerContext &context, QWidget *parent)
    : ManagerPage(context, parent), m_ui(std::make_unique<Ui::OptionsPage>())
{
    m_ui->setupUi(this);
    // The front end needs the sequence in the file, but nobody needs to read it over
    // the builder's shoulder.
    m_ui->EditPassword->setEchoMode(QLineEdit::Password);

    connect(m_ui->ButtonLoadScreen, &QPushButton::clicked, this, &OptionsPage::pickLoadingScreen);
    connect(m_ui->CheckBoxLoadScreen, &QCheckBox::clicked, this, &OptionsPage::CheckBoxLoadScreenClick);
    connect(m_ui->btIntroVideo, &QPushButton::clicked, this,
            [this] { pickFile(m_ui->EditIntroVideo, QStringLiteral("Video File (*.avi)")); });
    connect(m_ui->ButtonFont, &QPushButton::clicked, this, [this] { pickFont(m_ui->EditFont); });
    connect(m_ui->ButtonSmartTextFont, &QPushButton::clicked, this,
            [this] { pickFont(m_ui->EditSmartTextFont); });
    connect(m_ui->ButtonDefinePassword, &QPushButton::clicked, this, &OptionsPage::ButtonDefinePasswordClick);
    connect(m_ui->ButtonVgameList, &QPushButton::clicked, this, &OptionsPage::ButtonVgameListClick);
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::updateStates()
{
    // The two start choices apply only when a game runs at start.
    const bool startGame = settings().flag(ConfigKey::RUNGAMEATSTART);
    m_ui->RadioButtonRandomStart->setEnabled(startGame);
    m_ui->RadioButtonSpecifique->setEnabled(startGame);
    const bool smartText = settings().flag(ConfigKey::USESMARTTEXT);
    m_ui->CheckBoxUseSmartTextFont->setEnabled(smartText);
    m_ui->SpinEditSmartTextOffsetX->setEnabled(smartText);
    m_ui->SpinEditSmartTextOffsetY->setEnabled(smartText);
    // The font button follows its own flag, not the smart-text flag, so it can stay enabled while
    // its checkbox is disabled.
    m_ui->ButtonSmartTextFont->setEnabled(settings().flag(ConfigKey::USESMARTTEXTFONTNAME));
}

void OptionsPage::applyScreenSaverLook(const WindowRules::ScreenSaverLook &look)
{
    m_ui->CheckBoxLoadScreen->setEnabled(look.loadScreenEnabled);
    m_ui->EditFont->setEnabled(look.marqueeFontEnabled);
    m_ui->ButtonFont->setEnabled(look.marqueeFontEnabled);
}

bool OptionsPage::pickLoadingScreen()
{
    // The picker's result is returned so that the checkbox handler can untick the box when the
    // picker is cancelled.
    return pickFile(m_ui->EditLoadingScreen, QStringLiteral("Images et Video  (*.png *.bmp *.jpg *.avi)"));
}

void OptionsPage::CheckBoxLoadScreenClick(bool checked)
{
    // A file named NONE is the front end's "no loading screen": ticked with that
    // name, the box would be unticked again on the next read. The screen is picked
    // first, and the box stays unticked without one.
    if (!checked ||
        SettingsLine::asciiUpper(m_ui->EditLoadingScreen->text().trimmed()) != QLatin1String("NONE"))
        return;
    // When the picker is cancelled, the box goes back to unticked, in line with the NONE that the
    // field still holds.
    if (!pickLoadingScreen())
        m_ui->CheckBoxLoadScreen->setChecked(false);
}

void OptionsPage::ButtonDefinePasswordClick()
{
    const QString sequence = m_context.passwordDialog->run();
    // The sequence the dialog returns is upper-cased before it goes into the field.
    m_ui->EditPassword->setText(PasswordDialog::upperCased(sequence));
}

void OptionsPage::ButtonVgameListClick()
{
    const QString path = m_context.session->verticalListPath();
    // When the editor cannot open the file, the warning shows the path with native separators.
    if (!SystemEditor::open(path))
        MessageBox::warning(
            window(),
            ManagerMessages::text(ManagerMessages::editorNotOpened).arg(QDir::toNativeSeparators(path)));
}
