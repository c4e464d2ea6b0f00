/*
 * Tab of the front end's global parameters. A ControlBinder ties each named control to a field of
 * m_settings: load() sets the fields and refreshes the controls, save() copies the fields out.
 * LoadConfig reads global.cfg from the module folder, and saveChanges writes it back, using
 * m_record from the read to notice a file changed on disk in between and letting the user reload,
 * overwrite or cancel. m_saved holds the settings last read or written, what the user started
 * from.
 */
#include "modules/ui/globalpage.h"

#include "common/configkeys.h"
#include "common/messageslots.h"
#include "common/ui/busycursor.h"
#include "common/ui/controlbinder.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "modules/globalfile.h"
#include "modules/globalkeys.h"
#include "modules/modulefolder.h"
#include "modules/slotwrightlanguage.h"
#include "ui_globalpage.h"

#include <QDir>
#include <QFileInfo>

GlobalPage::GlobalPage(const QString &frontEndFolder, MessageSlots *messages, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::GlobalPage>()), m_frontEndFolder(frontEndFolder),
      m_messages(messages), m_passwordDialog(new PasswordDialog(this))
{
    m_ui->setupUi(this);
    // The front end needs the sequence in the file, but nobody needs to read it over
    // the builder's shoulder.
    m_ui->EditPassword->setEchoMode(QLineEdit::Password);
    // The combo lists are filled before the binder and the first load, so an index held in the
    // settings has an item to select.
    for (QLatin1String entry : ConfigKeys::resolutions())
        m_ui->ComboBoxReso->addItem(QString(entry));
    for (QLatin1String entry : GlobalKeys::orientations())
        m_ui->ComboLayoutOrientation->addItem(QString(entry));

    // Every control of the tab and the parameter it shows; the ranges are the form's.
    using S = GlobalSettings;
    using Kind = ControlBinder::Kind;
    // Each binding reads and writes the member of m_settings directly, which is why load() and
    // save() only copy m_settings and refresh.
    const auto field = [this](auto member) { return ControlBinder::member(&m_settings, member); };
    // A Radio entry stores its number in the shared field when checked, and the numbers are not
    // the order of the list: RadioTrackBall sets mouseType to 2, RadioSpinner to 1, and
    // RadioButton1 sets arcadeVga to 1.
    m_binder = new ControlBinder(
        this, {
                  {QStringLiteral("CheckBoxPassword"), Kind::Check, field(&S::passwordEnabled)},
                  {QStringLiteral("EditPassword"), Kind::Text, field(&S::password)},
                  {QStringLiteral("CheckBoxMIRRORSCREEN"), Kind::Check, field(&S::mirrorScreen)},
                  {QStringLiteral("CheckBoxLayoutMusic"), Kind::Check, field(&S::musicEnabled)},
                  {QStringLiteral("CheckBoxSHUTDOWN"), Kind::Check, field(&S::shutdown)},
                  {QStringLiteral("CheckBoxSoundEnabled"), Kind::Check, field(&S::soundEnabled)},
                  {QStringLiteral("CheckBoxScreenSaver"), Kind::Check, field(&S::screenSaver)},
                  {QStringLiteral("SpinEditDelay"), Kind::Number, field(&S::screenSaverDelay)},
                  {QStringLiteral("CheckBoxRatio"), Kind::Check, field(&S::stretchPicture)},
                  {QStringLiteral("RadioKeyboard"), Kind::Radio, field(&S::mouseType), 0},
                  {QStringLiteral("RadioTrackBall"), Kind::Radio, field(&S::mouseType), 2},
                  {QStringLiteral("RadioSpinner"), Kind::Radio, field(&S::mouseType), 1},
                  {QStringLiteral("TrackMouseSens"), Kind::Slider, field(&S::mouseSensitivity)},
                  {QStringLiteral("RadioButton1"), Kind::Radio, field(&S::arcadeVga), 1},
                  {QStringLiteral("RadioButton2"), Kind::Radio, field(&S::arcadeVga), 0},
                  {QStringLiteral("ComboBoxReso"), Kind::Choice, field(&S::resolutionIndex)},
                  {QStringLiteral("EditRESOLUTIONX"), Kind::Text, field(&S::resolutionX)},
                  {QStringLiteral("EditRESOLUTIONY"), Kind::Text, field(&S::resolutionY)},
                  {QStringLiteral("ComboLayoutOrientation"), Kind::Choice, field(&S::orientation)},
              });
    // Stops debug builds when a name above has no control of that objectName in the form.
    Q_ASSERT(m_binder->missingControls().isEmpty());

    // The tab shows the defaults until a file is read.
    load(GlobalSettings());
    connect(m_ui->ButtonSaveGlobal, &QPushButton::clicked, this, &GlobalPage::ButtonSaveGlobalClick);
    connect(m_ui->ButtonDefinePassword, &QPushButton::clicked, this, &GlobalPage::ButtonDefinePasswordClick);
}

GlobalPage::~GlobalPage() = default;

void GlobalPage::load(const GlobalSettings &settings)
{
    m_settings = settings;
    m_binder->refresh();
}

void GlobalPage::save(GlobalSettings &settings) const
{
    settings = m_settings;
}

QString GlobalPage::configPath() const
{
    return ModuleFolder(m_frontEndFolder).filePath(QStringLiteral("global.cfg"));
}

void GlobalPage::LoadConfig(const QString &path)
{
    GlobalSettings settings;
    // The read starts from what the tab holds now, so a key the file lacks keeps its current
    // value; a reload therefore loads the defaults first.
    save(settings);
    QString error;
    const ConfigReadResult result = ::LoadConfig(path, settings, &error, &m_record);
    load(settings);
    // What the tab shows of the file (a value out of a control's range comes in
    // limited) is what the user starts from.
    save(m_saved);
    // Only a Failed read shows an error; any other result keeps the loaded values silently.
    if (result == ConfigReadResult::Failed)
        MessageBox::error(this, error);
}

void GlobalPage::ButtonSaveGlobalClick()
{
    // The question comes from the message slot, so a language file can change its text.
    if (MessageBox::confirm(this, m_messages->text(QLatin1String(SlotwrightLanguage::saveMessage))))
        saveChanges();
}

bool GlobalPage::saveChanges()
{
    GlobalSettings settings;
    save(settings);
    const QString path = configPath();
    // The busy cursor is released before any message box so the questions are not shown with it.
    BusyCursor busy;
    QString error;
    // A cabinet without plug'n play modules yet has no folder for the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool saved = SaveConfig(path, settings, &error, &m_record);
    busy.release();
    // Only a refusal because the file changed offers a choice; every other failure goes straight
    // to the error box.
    if (!saved && m_record.refused == FileRecord::Refusal::ChangedOnDisk) {
        switch (
            MessageBox::askAboutChange(this, MessageBox::changedOnDiskText(QDir::toNativeSeparators(path)))) {
        case MessageBox::Reload:
            // The file as it is now, as at start: a key it lacks shows its default.
            load(GlobalSettings());
            LoadConfig(path);
            // Nothing was saved: the tab now shows the file as it is on disk.
            return false;
        case MessageBox::Ok: {
            DiskFile::SaveRules rules;
            rules.overwrite = true;
            // The second save writes over the changed file; if it fails too, the error below
            // reports it.
            saved = SaveConfig(path, settings, &error, &m_record, rules);
            break;
        }
        default:
            // Any other answer leaves both the file and the tab untouched.
            return false;
        }
    }
    if (!saved) {
        MessageBox::error(this, error);
        return false;
    }
    // m_saved follows only settings that reached the disk.
    m_saved = settings;
    return true;
}

void GlobalPage::ButtonDefinePasswordClick()
{
    // The sequence from the dialog goes into the field in upper case, and is saved only with the
    // other parameters.
    m_ui->EditPassword->setText(PasswordDialog::upperCased(m_passwordDialog->run()));
}
