#include "modules/ui/globalpage.h"

#include "common/configkeys.h"
#include "common/messageslots.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "modules/globalfile.h"
#include "modules/globalkeys.h"
#include "modules/modulefolder.h"
#include "modules/slotwrightlanguage.h"
#include "ui_globalpage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

GlobalPage::GlobalPage(const QString &frontEndFolder, MessageSlots *messages, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::GlobalPage>()), m_frontEndFolder(frontEndFolder),
      m_messages(messages), m_passwordDialog(new PasswordDialog(this))
{
    m_ui->setupUi(this);
    for (QLatin1String entry : ConfigKeys::resolutions())
        m_ui->ComboBoxReso->addItem(QString(entry));
    for (QLatin1String entry : GlobalKeys::orientations())
        m_ui->ComboLayoutOrientation->addItem(QString(entry));

    using S = GlobalSettings;
    m_flags = {
        {m_ui->CheckBoxPassword, &S::passwordEnabled},  {m_ui->CheckBoxMIRRORSCREEN, &S::mirrorScreen},
        {m_ui->CheckBoxLayoutMusic, &S::musicEnabled},  {m_ui->CheckBoxSHUTDOWN, &S::shutdown},
        {m_ui->CheckBoxSoundEnabled, &S::soundEnabled}, {m_ui->CheckBoxScreenSaver, &S::screenSaver},
        {m_ui->CheckBoxRatio, &S::stretchPicture},
    };
    m_texts = {
        {m_ui->EditPassword, &S::password},
        {m_ui->EditRESOLUTIONX, &S::resolutionX},
        {m_ui->EditRESOLUTIONY, &S::resolutionY},
    };
    m_mouseTypes = {{m_ui->RadioKeyboard, 0}, {m_ui->RadioTrackBall, 2}, {m_ui->RadioSpinner, 1}};

    load(GlobalSettings());
    connect(m_ui->ButtonSaveGlobal, &QPushButton::clicked, this, &GlobalPage::ButtonSaveGlobalClick);
    connect(m_ui->ButtonDefinePassword, &QPushButton::clicked, this, &GlobalPage::ButtonDefinePasswordClick);
}

GlobalPage::~GlobalPage() = default;

void GlobalPage::load(const GlobalSettings &settings)
{
    for (const FlagBinding &binding : std::as_const(m_flags))
        binding.box->setChecked(settings.*binding.field);
    for (const TextBinding &binding : std::as_const(m_texts))
        binding.field->setText(settings.*binding.value);
    for (const MouseTypeBinding &binding : std::as_const(m_mouseTypes)) {
        if (binding.mouseType == settings.mouseType)
            binding.radio->setChecked(true);
    }
    m_ui->TrackMouseSens->setValue(settings.mouseSensitivity);
    m_ui->SpinEditDelay->setValue(settings.screenSaverDelay);
    (settings.arcadeVga ? m_ui->RadioButton1 : m_ui->RadioButton2)->setChecked(true);
    m_ui->ComboBoxReso->setCurrentIndex(settings.resolutionIndex);
    m_ui->ComboLayoutOrientation->setCurrentIndex(settings.orientation);
}

void GlobalPage::save(GlobalSettings &settings) const
{
    for (const FlagBinding &binding : m_flags)
        settings.*binding.field = binding.box->isChecked();
    for (const TextBinding &binding : m_texts)
        settings.*binding.value = binding.field->text();
    for (const MouseTypeBinding &binding : m_mouseTypes) {
        if (binding.radio->isChecked())
            settings.mouseType = binding.mouseType;
    }
    settings.mouseSensitivity = m_ui->TrackMouseSens->value();
    settings.screenSaverDelay = m_ui->SpinEditDelay->value();
    settings.arcadeVga = m_ui->RadioButton1->isChecked();
    settings.resolutionIndex = m_ui->ComboBoxReso->currentIndex();
    settings.orientation = m_ui->ComboLayoutOrientation->currentIndex();
}

QString GlobalPage::configPath() const
{
    return ModuleFolder(m_frontEndFolder).filePath(QStringLiteral("global.cfg"));
}

void GlobalPage::LoadConfig(const QString &path)
{
    GlobalSettings settings;
    save(settings);
    QString error;
    const ConfigReadResult result = ::LoadConfig(path, settings, &error);
    load(settings);
    if (result == ConfigReadResult::Failed)
        MessageBox::error(this, error);
}

void GlobalPage::ButtonSaveGlobalClick()
{
    if (!MessageBox::confirm(this, m_messages->text(QLatin1String(SlotwrightLanguage::saveMessage))))
        return;
    GlobalSettings settings;
    save(settings);
    const QString path = configPath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    // A cabinet without plug'n play modules yet has no folder for the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool saved = SaveConfig(path, settings, &error);
    QApplication::restoreOverrideCursor();
    if (!saved)
        MessageBox::error(this, error);
}

void GlobalPage::ButtonDefinePasswordClick()
{
    m_ui->EditPassword->setText(PasswordDialog::upperCased(m_passwordDialog->run()));
}
