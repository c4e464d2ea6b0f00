/*
 * Modal dialog that collects a configuration path, a picture path and a module name; two buttons
 * open file pickers that fill the path fields in native separators. run() either shows the dialog
 * or, once a test has switched scripted answers on, returns the next queued answer without showing
 * anything. The answers live in a function-local static, so every instance shares one queue.
 */
#include "modules/ui/addconfigdialog.h"

#include "common/ui/filedialog.h"
#include "common/ui/scriptedanswers.h"
#include "modules/slotwrightlanguage.h"
#include "ui_addconfigdialog.h"

#include <QDir>
#include <QList>

namespace {

ScriptedAnswers<bool> &scripted()
{
    static ScriptedAnswers<bool> answers;
    return answers;
}

} // namespace

AddConfigDialog::AddConfigDialog(const QString &startFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::AddConfigDialog>()), m_startFolder(startFolder)
{
    m_ui->setupUi(this);
    // The language table scopes Labelconfig, LabelImage and Labelnom to this objectName, so it
    // must match.
    setObjectName(QLatin1String(SlotwrightLanguage::addConfigDialog));
    connect(m_ui->ButtonConfig, &QPushButton::clicked, this, &AddConfigDialog::ButtonConfigClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &AddConfigDialog::Button1Click);
    connect(m_ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

AddConfigDialog::~AddConfigDialog() = default;

bool AddConfigDialog::run()
{
    // take(true) answers OK when nothing is queued.
    if (scripted().isOn())
        return scripted().take(true);
    return exec() == QDialog::Accepted;
}

QString AddConfigDialog::configPath() const
{
    return m_ui->EditConfig->text();
}

QString AddConfigDialog::picturePath() const
{
    return m_ui->EditImage->text();
}

QString AddConfigDialog::moduleName() const
{
    return m_ui->EditName->text();
}

void AddConfigDialog::setAutoAnswer(bool on)
{
    // Switching on or off also empties the queue, so answers left by one test never reach the
    // next.
    scripted().setOn(on);
    scripted().clear();
}

void AddConfigDialog::setNextResult(bool ok)
{
    scripted().queue(ok);
}

void AddConfigDialog::ButtonConfigClick()
{
    // A cancelled picker leaves the field as it was.
    const QString path =
        FileDialog::open(this, QString(), m_startFolder, QStringLiteral("config files (*.cfg)"));
    if (!path.isEmpty())
        m_ui->EditConfig->setText(QDir::toNativeSeparators(path));
}

void AddConfigDialog::Button1Click()
{
    const QString path = FileDialog::open(this, QString(), m_startFolder, QStringLiteral("Image (*.png)"));
    if (!path.isEmpty())
        m_ui->EditImage->setText(QDir::toNativeSeparators(path));
}
