/*
 * Builds and edits control.gpwiz, one line per game in MAME's list. btGenerateGPWizClick reads the
 * list, makes each line in the chosen mode, shows the lines in the text box and writes the file.
 * Hand edits in the box enable Save, which writes the box's text back. The Save button's enabled
 * state also serves as the unsaved-work flag: any text change sets it and each successful write
 * clears it.
 */
#include "hardware/ui/gpwizpage.h"

#include "common/ui/messagebox.h"
#include "hardware/gpwiz.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/ui/lampwrightcontext.h"
#include "hardware/ui/mamerun.h"
#include "ui_gpwizpage.h"

GpWizPage::GpWizPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent), m_ui(std::make_unique<Ui::GpWizPage>())
{
    m_ui->setupUi(this);
    m_ui->ListBox1->addItems(GpWiz::helpLines());
    // The bar and Cancel keep their place while hidden, so the layout stays still when a run shows
    // them.
    QSizePolicy keepPlace = m_ui->ProgressBarGPWiz->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_ui->ProgressBarGPWiz->setSizePolicy(keepPlace);
    m_ui->ButtonCancelGPWiz->setSizePolicy(keepPlace);
    m_ui->ProgressBarGPWiz->hide();
    m_ui->ButtonCancelGPWiz->hide();
    connect(m_ui->MemoGPWiz, &QPlainTextEdit::textChanged, this, &GpWizPage::MemoGPWizChange);
    connect(m_ui->btGenerateGPWiz, &QPushButton::clicked, this, &GpWizPage::btGenerateGPWizClick);
    connect(m_ui->btSaveGPWIZ, &QPushButton::clicked, this, &GpWizPage::btSaveGPWIZClick);
}

GpWizPage::~GpWizPage() = default;

void GpWizPage::showPage()
{
    // Generation needs the XML file; the text can still be edited and saved without it.
    const bool haveXml = m_context->hasXml();
    m_ui->btGenerateGPWiz->setEnabled(haveXml);
    if (!haveXml)
        MessageBox::warning(
            this,
            QStringLiteral("Mame Emulator is not specified! It is necessary to use automatic generation!"));
}

void GpWizPage::MemoGPWizChange()
{
    // Fires on every change, including setPlainText during generation.
    m_ui->btSaveGPWIZ->setEnabled(true);
}

bool GpWizPage::write(const QStringList &lines)
{
    QString error;
    // Errors are shown here, so callers only test the result.
    if (GpWiz::write(GpWiz::pathIn(m_context->startFolder), lines, &error))
        return true;
    MessageBox::error(this, error);
    return false;
}

void GpWizPage::btGenerateGPWizClick()
{
    const QString xml = m_context->xmlPath;
    if (!MameRun::confirm(this, QStringLiteral("Confirm Autogeneration from :"), xml))
        return;
    // The second radio button sets the williams flag passed to every line.
    const bool williams = m_ui->RadioButtonType2->isChecked();
    MameList list;
    bool cancelled = false;
    // A failed read returns only when it was not cancelled; a cancelled read falls through to the
    // cancel message.
    if (!MameRun::readList(this, m_context, m_ui->ProgressBarGPWiz, m_ui->ButtonCancelGPWiz, &list,
                           &cancelled) &&
        !cancelled)
        return;
    QStringList lines;
    if (!cancelled) {
        MameRun run(this, m_context, m_ui->ProgressBarGPWiz, m_ui->ButtonCancelGPWiz);
        // Every game gets exactly one line.
        lines.reserve(list.inputs.size());
        // The loop stops after the step that reports a cancel; the lines built so far are then
        // dropped.
        for (qsizetype i = 0; i < list.inputs.size() && !cancelled; ++i) {
            cancelled = !run.step(int(i), int(list.inputs.size()), list.inputs.at(i).game);
            lines.append(GpWiz::line(list.inputs.at(i), williams));
        }
    }
    if (cancelled) {
        MessageBox::information(
            this, QStringLiteral("GP49 generation cancelled: control.gpwiz and the text were not changed."));
        return;
    }
    // setPlainText enables Save through textChanged. Save is disabled again only after a
    // successful write, so a failed write leaves the text marked unsaved.
    m_ui->MemoGPWiz->setPlainText(lines.join(QLatin1Char('\n')));
    if (!write(lines))
        return;
    m_ui->btSaveGPWIZ->setEnabled(false);
    // Any names left out follow the done message after a blank line.
    const QString leftOut = MameXml::leftOut(list);
    MessageBox::information(this, leftOut.isEmpty()
                                      ? LedAutogen::doneMessage()
                                      : LedAutogen::doneMessage() + QStringLiteral("\n\n") + leftOut);
}

bool GpWizPage::saveText()
{
    // The text is split into lines by GpWiz before writing; Save stays enabled when the write
    // fails.
    if (!write(GpWiz::linesOfText(m_ui->MemoGPWiz->toPlainText())))
        return false;
    m_ui->btSaveGPWIZ->setEnabled(false);
    return true;
}

void GpWizPage::btSaveGPWIZClick()
{
    if (MessageBox::confirm(this, QStringLiteral("Confirm save to control.gpwiz file?")))
        saveText();
}

QString GpWizPage::unsavedWork() const
{
    // The enabled Save button is the only sign of unsaved text.
    return m_ui->btSaveGPWIZ->isEnabled()
               ? QStringLiteral("The text of control.gpwiz (GP49-Wiz Game Settings)")
               : QString();
}

bool GpWizPage::saveUnsavedWork()
{
    // Returns false after write has shown the error.
    return saveText();
}
