/*
 * Wizard step where the base configuration file is chosen. Typing in the line edit and picking a
 * file in the dialog both write the path into the shared WizardSession, and refresh copies the
 * session's path back into the edit. Next moves on only once the session could read that
 * configuration.
 */
#include "wizard/ui/basepage.h"

#include "common/ui/filedialog.h"
#include "common/ui/messagebox.h"
#include "ui_basepage.h"
#include "wizard/wizardsession.h"

#include <QDir>

BasePage::BasePage(WizardSession &session, QWidget *parent)
    : StepPage(session, parent), m_ui(std::make_unique<Ui::BasePage>())
{
    m_ui->setupUi(this);
    // Every edit goes straight to the session, so the session, not the edit, holds the path the
    // other steps see.
    connect(m_ui->EditConfigFile, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_session.setBasePath(text); });
    connect(m_ui->ButtonConfFile, &QPushButton::clicked, this, &BasePage::ButtonConfFileClick);
    connect(m_ui->ButtonStep3next, &QPushButton::clicked, this, &BasePage::ButtonStep3nextClick);
    connect(m_ui->Button2, &QPushButton::clicked, this, &StepPage::backRequested);
}

BasePage::~BasePage() = default;

void BasePage::refresh()
{
    // Compared first so an unchanged path keeps the edit's cursor and undo history; setText does
    // not emit textEdited, so this never loops back into the session.
    if (m_ui->EditConfigFile->text() != m_session.basePath())
        m_ui->EditConfigFile->setText(m_session.basePath());
}

void BasePage::ButtonConfFileClick()
{
    const QString path = FileDialog::open(window(), QString(), m_session.frontEndFolder(),
                                          QStringLiteral("Config files (*.cfg)"));
    // A cancelled dialog gives an empty path, and the chosen base stays as it was.
    if (path.isEmpty())
        return;
    m_session.setBasePath(QDir::toNativeSeparators(path));
    refresh();
}

void BasePage::ButtonStep3nextClick()
{
    QString error;
    // On failure the session's reason is shown and the page stays put; nextRequested is emitted
    // only after a successful read.
    if (!m_session.readBaseConfiguration(&error)) {
        MessageBox::warning(window(), error);
        return;
    }
    Q_EMIT nextRequested();
}
