#include "common/ui/selectlanguage.h"

#include "common/frontendpath.h"
#include "common/ui/messagebox.h"
#include "common/ui/scriptedanswers.h"
#include "ui_selectlanguage.h"

#include <QList>
#include <QLocale>
#include <QPushButton>

namespace {

struct TestAnswer
{
    bool close = true;
    QString fileName;
    bool save = false;
};

ScriptedAnswers<TestAnswer> &scripted()
{
    static ScriptedAnswers<TestAnswer> answers;
    return answers;
}

} // namespace

SelectLanguage::SelectLanguage(const QString &startFolder, const LanguageFiles &files, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::SelectLanguage>()), m_startFolder(startFolder),
      m_files(files)
{
    m_ui->setupUi(this);
    // The file of the user's own language comes first, where Enter picks it.
    m_ui->FileListBox1->addItems(LanguageChoice::proposalOrder(
        FrontEndPath::listFiles(m_startFolder, m_files.mask), m_files, QLocale()));
    // The first file is selected, not only under the focus, so that Enter picks it;
    // a click with Ctrl still clears the selection, for OK with no file.
    m_ui->FileListBox1->setCurrentRow(m_ui->FileListBox1->count() > 0 ? 0 : -1);
    connect(m_ui->Button1, &QPushButton::clicked, this, &SelectLanguage::Button1Click);
}

SelectLanguage::~SelectLanguage() = default;

QString SelectLanguage::run()
{
    scripted().record(m_files.pointerFile);
    if (!scripted().isOn()) {
        exec();
        return m_chosenPath;
    }
    const TestAnswer answer = scripted().take();
    if (answer.close)
        return m_chosenPath;
    const auto items = m_ui->FileListBox1->findItems(answer.fileName, Qt::MatchExactly);
    if (!answer.fileName.isEmpty() && !items.isEmpty())
        m_ui->FileListBox1->setCurrentItem(items.first());
    else
        m_ui->FileListBox1->clearSelection();
    m_ui->CheckBox1->setChecked(answer.save);
    Button1Click();
    return m_chosenPath;
}

QString SelectLanguage::chosenPath() const
{
    return m_chosenPath;
}

void SelectLanguage::setAutoAnswer(bool on)
{
    scripted().setOn(on);
    scripted().clear();
}

void SelectLanguage::setNextAnswer(const QString &fileName, bool save)
{
    scripted().queue({false, fileName, save});
}

void SelectLanguage::setNextClose()
{
    scripted().queue(TestAnswer());
}

int SelectLanguage::timesAsked()
{
    return int(scripted().recorded().size());
}

void SelectLanguage::Button1Click()
{
    const QList<QListWidgetItem *> selected = m_ui->FileListBox1->selectedItems();
    m_chosenPath =
        selected.isEmpty() ? QString() : LanguageChoice::chosenPath(m_startFolder, selected.first()->text());
    if (m_ui->CheckBox1->isChecked()) {
        QString error;
        // The choice still applies to this run when it cannot be remembered.
        if (!LanguageChoice::writePointer(m_startFolder, m_files, m_chosenPath, &error))
            MessageBox::error(this, error);
    }
    accept();
}
