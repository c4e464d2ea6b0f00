/*
 * Builds the wizard's main window, a drawn banner above a tab widget holding six step pages that
 * all share one session, and shows only the current step's tab, enabled. Each page's next and back
 * requests ask the session for the neighbouring step, so the rule for skipping a step lives in the
 * session alone. The start-up work waits for the first show and runs once: step 1, the language
 * dialog, then the category file list, after which the session's state becomes the baseline for
 * unsaved work. Closing asks to save only when the session reports unsaved work, and may retry the
 * save once into a folder the user allows.
 */
#include "wizard/ui/wizardmain.h"

#include "common/showntext.h"
#include "common/suitemessages.h"
#include "common/suitetools.h"
#include "common/ui/languagestep.h"
#include "common/ui/messagebox.h"
#include "common/ui/translate.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/ui/basepage.h"
#include "wizard/ui/categoriespage.h"
#include "wizard/ui/finishpage.h"
#include "wizard/ui/gridpage.h"
#include "wizard/ui/sourcepage.h"
#include "wizard/ui/treepage.h"
#include "wizard/ui/wizardpictures.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

QString WizardMain::title()
{
    return SuiteTools::caption(SuiteTools::Tool::Treewright);
}

// m_messages is declared before m_session, so it exists before the session keeps its address.
WizardMain::WizardMain(const QString &frontEndFolder, const QString &wizardId, QWidget *parent)
    : QWidget(parent), m_session(frontEndFolder, wizardId, &m_messages), m_banner(new QLabel),
      m_steps(new QTabWidget)
{
    setObjectName(QLatin1String(TreewrightLanguage::mainWindow));
    TreewrightLanguage::defineMessages(m_messages);
    // Treewright speaks French until its language file says otherwise, also in the
    // messages of the shared code.
    TreewrightLanguage::language().speakFrench();
    setWindowTitle(title());

    m_sourcePage = new SourcePage(m_session);
    // The list order fixes the step numbers: index i is step i + 1, which showStep and the
    // session's step arithmetic both rely on.
    m_pages = {m_sourcePage,
               new CategoriesPage(m_session),
               new BasePage(m_session),
               new TreePage(m_session),
               new GridPage(m_session),
               new FinishPage(m_session, m_messages)};
    m_steps->setObjectName(QStringLiteral("PageControl1"));
    // One caption per page; the loop below reads captions by page index, so the two lists must
    // stay the same length.
    const QStringList captions = {QStringLiteral("Step 1"), QStringLiteral("Step 2"),
                                  QStringLiteral("Step 3"), QStringLiteral("Step 4"),
                                  QStringLiteral("Step 5"), QStringLiteral("Step6")};
    for (int i = 0; i < m_pages.size(); ++i) {
        m_steps->addTab(m_pages.at(i), captions.at(i));
        // The lambdas read m_step when the signal fires, so the step comes from the window, not
        // from the page that asked; at step 1 or 6 the session can return the same step, which
        // only refreshes it.
        connect(m_pages.at(i), &StepPage::nextRequested, this,
                [this] { showStep(m_session.nextStep(m_step)); });
        connect(m_pages.at(i), &StepPage::backRequested, this,
                [this] { showStep(m_session.previousStep(m_step)); });
    }
    // A loaded set changes what every page shows, so all pages refresh, not just the visible one.
    connect(m_sourcePage, &SourcePage::loaded, this, &WizardMain::refreshPages);
    // The program's work ends with the generation.
    connect(static_cast<FinishPage *>(m_pages.last()), &FinishPage::generated, this, &QWidget::close);

    m_banner->setObjectName(QStringLiteral("ImageBanner"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(8);
    layout->addWidget(m_banner);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->addWidget(m_steps);
    layout->addLayout(body);
    // A fixed-size window: its size follows its contents (and the captions a
    // language file gives them), never the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The 20 extra pixels match the 10-pixel left and right margins of the body layout, so the
    // banner spans the whole window; it is drawn once, from the size the tabs have here.
    m_banner->setPixmap(WizardPictures::banner(m_steps->sizeHint().width() + 20));
    // Sets tab visibility before the first show, so no other step flashes up before the start-up
    // runs.
    showStep(1);
}

WizardMain::~WizardMain() = default;

LanguageTargets WizardMain::languageTargets()
{
    QList<MessageSlots *> messages{&m_messages};
    messages += TreewrightLanguage::language().catalogSlots();
    return {&TreewrightLanguage::table(), {this}, messages};
}

void WizardMain::showStep(int step)
{
    m_step = step;
    // step must be 1 to 6, or at() goes past the list; the page refreshes before it becomes
    // visible, so it never shows stale session data.
    m_pages.at(step - 1)->refresh();
    // One step at a time: the others can be reached only through the step buttons.
    for (int i = 0; i < m_pages.size(); ++i) {
        m_steps->setTabVisible(i, i == step - 1);
        m_steps->setTabEnabled(i, i == step - 1);
    }
    m_steps->setCurrentIndex(step - 1);
}

void WizardMain::refreshPages()
{
    for (StepPage *page : std::as_const(m_pages))
        page->refresh();
}

void WizardMain::FormShow()
{
    // A test may call this directly, and showEvent only schedules it while m_started is false, so
    // the flag keeps it to one run.
    if (m_started)
        return;
    m_started = true;
    showStep(1);
    runLanguageStep(this, m_session.frontEndFolder(), TreewrightLanguage::language().files,
                    languageTargets());
    m_sourcePage->fillCategoryFiles();
    // Last, so that nothing the start-up puts into the session counts as unsaved work.
    m_session.markSaved();
}

void WizardMain::closeEvent(QCloseEvent *event)
{
    if (!m_started || !m_session.hasUnsavedWork()) {
        event->accept();
        return;
    }
    // A name shorter than two characters is shown as the default name, which is the name
    // fillDefaultName gives it when saveSet runs.
    const QString name = m_session.name().size() < 2 ? m_session.defaultName() : m_session.name();
    const bool close = MessageBox::saveOrDiscard(
        this, m_messages.text(TreewrightLanguage::unsavedSet).arg(ShownText::cut(name)), [this] {
            QString error;
            if (m_session.saveSet(&error))
                return true;
            // Only an OtherFiles refusal is worth a question; after the user agrees, that folder
            // is allowed and the save is tried exactly once more.
            if (m_session.folderVerdict() == SetFolder::Verdict::OtherFiles) {
                if (!MessageBox::confirm(
                        this,
                        m_messages.text(TreewrightLanguage::otherFolderQuestion)
                            .arg(ShownText::cut(QDir::toNativeSeparators(m_session.folder()))),
                        MessageBox::Cancel))
                    return false;
                m_session.allowFolder(m_session.folder());
                if (m_session.saveSet(&error))
                    return true;
            }
            // Any other failure, or a failed retry, shows the error and keeps the window open.
            MessageBox::error(this, error);
            return false;
        });
    event->setAccepted(close);
}

void WizardMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the window is on screen, so that the language dialog opens over it.
    if (!m_started)
        QTimer::singleShot(0, this, &WizardMain::FormShow);
}
