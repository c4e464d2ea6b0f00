#include "hardware/ui/gpwizpage.h"

#include "common/textfile.h"
#include "common/ui/messagebox.h"
#include "hardware/gpwiz.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/ui/lampwrightcontext.h"
#include "hardware/ui/mamerun.h"
#include "ui_gpwizpage.h"

#include <QDir>
#include <QFileInfo>

GpWizPage::GpWizPage(LampwrightContext *context, QWidget *parent)
    : LampwrightPage(context, parent), m_ui(std::make_unique<Ui::GpWizPage>())
{
    m_ui->setupUi(this);
    m_ui->ListBox1->addItems(GpWiz::helpLines());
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
    const bool haveXml = !m_context->xmlPath.isEmpty() && QFileInfo(m_context->xmlPath).isFile();
    m_ui->btGenerateGPWiz->setEnabled(haveXml);
    if (!haveXml)
        MessageBox::warning(
            this,
            QStringLiteral("Mame Emulator is not specified! It is necessary to use automatic generation!"));
}

QString GpWizPage::gpwizPath() const
{
    return QDir(m_context->startFolder).filePath(GpWiz::fileName());
}

void GpWizPage::MemoGPWizChange()
{
    m_ui->btSaveGPWIZ->setEnabled(true);
}

bool GpWizPage::write(const QStringList &lines)
{
    QString error;
    if (TextFile::write(gpwizPath(), lines, &error))
        return true;
    MessageBox::error(this, error);
    return false;
}

void GpWizPage::btGenerateGPWizClick()
{
    const QString xml = m_context->xmlPath;
    if (!MessageBox::confirm(this, QStringLiteral("Confirm Autogeneration from :") +
                                       QDir::toNativeSeparators(xml) + QStringLiteral(" ?")))
        return;
    if (!QFileInfo(xml).isFile()) {
        MessageBox::error(this, MameXml::notFound(xml));
        return;
    }
    const bool williams = m_ui->RadioButtonType2->isChecked();
    MameList list;
    QStringList lines;
    QString error;
    bool cancelled = false;
    {
        MameRun run(this, m_context, m_ui->ProgressBarGPWiz, m_ui->ButtonCancelGPWiz);
        const MameXml::Outcome outcome = run.read(xml, &list, &error);
        cancelled = outcome == MameXml::Outcome::Cancelled;
        if (outcome == MameXml::Outcome::Read) {
            // Every game gets exactly one line.
            lines.reserve(list.inputs.size());
            for (qsizetype i = 0; i < list.inputs.size() && !cancelled; ++i) {
                cancelled = !run.step(int(i), int(list.inputs.size()), list.inputs.at(i).game);
                lines.append(GpWiz::line(list.inputs.at(i), williams));
            }
        }
    }
    if (cancelled) {
        MessageBox::information(
            this, QStringLiteral("GP49 generation cancelled: control.gpwiz and the text were not changed."));
        return;
    }
    if (!error.isEmpty()) {
        MessageBox::error(this, error);
        return;
    }
    m_ui->MemoGPWiz->setPlainText(lines.join(QLatin1Char('\n')));
    if (!write(lines))
        return;
    m_ui->btSaveGPWIZ->setEnabled(false);
    MessageBox::information(this, LedAutogen::doneMessage());
}

void GpWizPage::btSaveGPWIZClick()
{
    if (!MessageBox::confirm(this, QStringLiteral("Confirm save to control.gpwiz file?")))
        return;
    QStringList lines = m_ui->MemoGPWiz->toPlainText().split(QLatin1Char('\n'));
    // A line break after the last line starts no new line of the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (write(lines))
        m_ui->btSaveGPWIZ->setEnabled(false);
}
