/*
 * The last step lets the user name the multi-configuration, choose relative paths and generate the
 * files. The name field and the checkbox write into the session as they change, and `refresh`
 * copies the session's values back. Finish calls the session's `generate` and asks once before
 * writing into a folder that holds other files. It then reports the error, or reports completion
 * and emits `generated`.
 */
#include "wizard/ui/finishpage.h"

#include "common/messageslots.h"
#include "common/showntext.h"
#include "common/ui/messagebox.h"
#include "ui_finishpage.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"

#include <QDir>

FinishPage::FinishPage(WizardSession &session, const MessageSlots &messages, QWidget *parent)
    : StepPage(session, parent), m_ui(std::make_unique<Ui::FinishPage>()), m_messages(messages)
{
    m_ui->setupUi(this);
    connect(m_ui->EditMulticonfName, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_session.setName(text); });
    connect(m_ui->CheckBoxRelative, &QCheckBox::toggled, this,
            [this](bool on) { m_session.setRelative(on); });
    connect(m_ui->ButtonFinish, &QPushButton::clicked, this, &FinishPage::ButtonFinishClick);
    connect(m_ui->Button5, &QPushButton::clicked, this, &StepPage::backRequested);
}

FinishPage::~FinishPage() = default;

void FinishPage::refresh()
{
    // Only a differing name is written back, which leaves the field's cursor and undo history
    // alone when nothing changed.
    if (m_ui->EditMulticonfName->text() != m_session.name())
        m_ui->EditMulticonfName->setText(m_session.name());
    m_ui->CheckBoxRelative->setChecked(m_session.relative());
}

void FinishPage::ButtonFinishClick()
{
    QStringList written;
    bool startupPointer = false;
    QString error;
    bool done = m_session.generate(&written, &startupPointer, &error);
    // A folder of other files is written into only when the user says so; nothing
    // was written when it is asked.
    if (!done && m_session.folderVerdict() == SetFolder::Verdict::OtherFiles) {
        if (!MessageBox::confirm(window(),
                                 m_messages.text(TreewrightLanguage::otherFolderQuestion)
                                     .arg(ShownText::cut(QDir::toNativeSeparators(m_session.folder()))),
                                 MessageBox::Cancel)) {
            refresh();
            return;
        }
        // Allowing the folder lets the second `generate` write there; it fills the same written
        // list, pointer flag and error as the first try.
        m_session.allowFolder(m_session.folder());
        done = m_session.generate(&written, &startupPointer, &error);
    }
    refresh();
    if (!done) {
        MessageBox::error(window(), error);
        return;
    }
    QString completed = QStringLiteral("Completed!");
    // When `generate` reports no startup pointer, a further message from the message slots is
    // appended to the completion text.
    if (!startupPointer)
        completed += QStringLiteral("\n\n") + m_messages.text(TreewrightLanguage::noMainSelector);
    MessageBox::information(window(), completed);
    Q_EMIT generated();
}
