/*
 * Lets the user choose the LED-Wiz folder and the MAME executable, and runs the XML generation
 * that follows each new MAME choice. showPage copies the shared settings into the fields and
 * recomputes the XML path from the MAME path. The browse handlers write the chosen paths back into
 * the context's settings. A MAME choice saves the settings at once and starts m_xml. While it
 * runs, its tick signal blinks the wait label; its finished signal, or stopXmlRun as the window
 * closes, ends the wait through endWait. The report-spacing box feeds both the settings and the
 * open USB device.
 */
#include "hardware/ui/foldersettingspage.h"

#include "common/ui/busycursor.h"
#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "hardware/ui/lampwrightcontext.h"
#include "hardware/usbledwiz.h"
#include "ui_foldersettingspage.h"

#include <QDir>

FolderSettingsPage::FolderSettingsPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent), m_ui(std::make_unique<Ui::FolderSettingsPage>())
{
    m_ui->setupUi(this);
    // The label blinks by showing and hiding: it keeps its place meanwhile, so
    // that Cancel beside it does not jump under the mouse.
    QSizePolicy blinking = m_ui->LabelWait->sizePolicy();
    blinking.setRetainSizeWhenHidden(true);
    m_ui->LabelWait->setSizePolicy(blinking);
    m_ui->LabelWait->hide();
    m_ui->ButtonCancelXml->hide();
    connect(m_ui->Button3, &QPushButton::clicked, this, &FolderSettingsPage::Button3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &FolderSettingsPage::Button4Click);
    connect(m_ui->ButtonCancelXml, &QPushButton::clicked, this, &FolderSettingsPage::ButtonCancelXmlClick);
    connect(m_ui->SpinReportSpacing, &QSpinBox::valueChanged, this,
            &FolderSettingsPage::SpinReportSpacingChange);
    // The two XmlGeneration signals drive the wait display: each tick toggles the label, and
    // finished ends the wait and reports the result.
    connect(&m_xml, &XmlGeneration::tick, this, &FolderSettingsPage::xmlTick);
    connect(&m_xml, &XmlGeneration::finished, this, &FolderSettingsPage::xmlFinished);
}

FolderSettingsPage::~FolderSettingsPage() = default;

void FolderSettingsPage::showPage()
{
    const LampwrightSettings &settings = m_context->settings;
    m_ui->EditLedWizFolder->setText(settings.ledWizFolder);
    m_ui->EditMame->setText(settings.mamePath);
    m_context->xmlPath = XmlGeneration::xmlPathFor(settings.mamePath, m_context->startFolder);
    // Blocked so that loading the stored value does not run SpinReportSpacingChange, which would
    // write the same value back to the settings and the USB device.
    const QSignalBlocker blocker(m_ui->SpinReportSpacing);
    m_ui->SpinReportSpacing->setValue(settings.reportSpacingMs);
}

void FolderSettingsPage::Button3Click()
{
    // The browser opens in the current LED-Wiz folder, or in the start folder while none is set.
    const QString start =
        m_context->ledWizFolder().isEmpty() ? m_context->startFolder : m_context->ledWizFolder();
    const QString folder = FileDialog::folder(this, start);
    // A cancelled browser keeps the folder the cabinet already uses.
    if (folder.isEmpty())
        return;
    // Stored with the platform's separators, so on Windows a chosen "C:/LedWiz" is kept and shown
    // as "C:\LedWiz".
    m_context->settings.ledWizFolder = QDir::toNativeSeparators(folder);
    m_ui->EditLedWizFolder->setText(m_context->settings.ledWizFolder);
}

void FolderSettingsPage::Button4Click()
{
    // A second pick while MAME still runs is ignored before anything changes, so the settings keep
    // the MAME path that the running generation uses.
    if (m_xml.isRunning())
        return;
    const QString mame = FileDialog::open(this, QStringLiteral("Mame emulator"), m_context->startFolder,
                                          FileDialog::programFilter());
    if (mame.isEmpty())
        return;

    m_ui->LabelWait->setText(QStringLiteral("Please Wait : generating some necessary XML files......"));
    m_ui->LabelWait->show();
    // The cursor lives in the optional until endWait resets it, so it lasts for the whole run and
    // not just for this function.
    m_busyCursor.emplace(Qt::BusyCursor);

    m_context->settings.mamePath = QDir::toNativeSeparators(mame);
    m_ui->EditMame->setText(m_context->settings.mamePath);
    bool fallBack = false;
    // fallBack comes back true when xmlPathFor places the XML outside MAME's folder; the wait
    // label then names that path.
    m_context->xmlPath =
        XmlGeneration::xmlPathFor(m_context->settings.mamePath, m_context->startFolder, &fallBack);
    if (fallBack) {
        m_ui->LabelWait->setText(m_ui->LabelWait->text() +
                                 QStringLiteral(" (MAME's folder cannot be written: the XML file goes to %1)")
                                     .arg(QDir::toNativeSeparators(m_context->xmlPath)));
    }

    // Kept at once: should Lampwright be ended during the run, the MAME chosen stays.
    QString error;
    // A failed save is reported but does not stop the generation from starting.
    if (!m_context->settings.save(m_context->startFolder, &error))
        MessageBox::error(this, error);
    // A run that fails to start ends the wait here, before the error shows. The Cancel button
    // appears only for a run that did start.
    if (!m_xml.start(m_context->startFolder, m_context->settings.mamePath, m_context->xmlPath, &error)) {
        endWait();
        MessageBox::error(this, error);
        return;
    }
    m_ui->ButtonCancelXml->show();
}

void FolderSettingsPage::ButtonCancelXmlClick()
{
    // Unlike stopXmlRun, this does not call endWait. The wait display stays up until xmlFinished,
    // which has a Cancelled case and its own message.
    m_xml.cancel();
}

void FolderSettingsPage::stopXmlRun()
{
    // With no run going, there is nothing to stop and the wait display is left as it is.
    if (!m_xml.isRunning())
        return;
    // stop is followed by endWait and no message box, so the window can close without a question.
    m_xml.stop();
    endWait();
}

void FolderSettingsPage::SpinReportSpacingChange(int ms)
{
    m_context->settings.reportSpacingMs = ms;
    // With no open USB device, only the setting changes.
    if (m_context->usb)
        m_context->usb->setReportSpacing(ms);
}

void FolderSettingsPage::xmlTick()
{
    // Each tick flips the label, so it blinks at the tick rate. The retained size keeps Cancel in
    // place while it blinks.
    m_ui->LabelWait->setVisible(!m_ui->LabelWait->isVisible());
}

void FolderSettingsPage::xmlFinished(XmlGeneration::Result result, const QString &detail)
{
    // The wait display ends before any message box, so the busy cursor is gone while the user
    // reads it.
    endWait();
    switch (result) {
    case XmlGeneration::Result::Completed:
        MessageBox::information(
            this, QStringLiteral("Process completed. You are now ready to configure your LED-Wiz"));
        break;
    case XmlGeneration::Result::NotMade:
        // detail fills the second placeholder with the reason the generation gave.
        MessageBox::error(this, QStringLiteral("The XML file %1 was not made: %2.")
                                    .arg(QDir::toNativeSeparators(m_context->xmlPath), detail));
        break;
    case XmlGeneration::Result::Cancelled:
        MessageBox::information(this, QStringLiteral("XML generation cancelled: the XML file was not made."));
        break;
    }
}

// Shared by the failed-start, finished and quiet-stop paths. Resetting an empty optional does
// nothing, so a second call has no effect.
void FolderSettingsPage::endWait()
{
    m_ui->LabelWait->hide();
    m_ui->ButtonCancelXml->hide();
    m_busyCursor.reset();
}
