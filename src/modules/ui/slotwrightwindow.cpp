/*
 * Builds Slotwright's main window from three tab pages and a quit button, and runs the start-up
 * steps once the window is on screen. `showEvent` defers `FormShow` with a zero-delay timer.
 * `FormShow`, guarded by `m_started`, reads the layout folder, runs the language step over the
 * targets from `languageTargets`, lists the modules and loads `global.cfg`. `closeEvent` asks
 * about unsaved global or layout changes and keeps the window open when the user backs out or a
 * save fails.
 */
#include "modules/ui/slotwrightwindow.h"

#include "common/languagechoice.h"
#include "common/suitemessages.h"
#include "common/suitetools.h"
#include "common/ui/languagestep.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/translate.h"
#include "modules/modulemessages.h"
#include "modules/slotwrightlanguage.h"
#include "modules/ui/addconfigdialog.h"
#include "modules/ui/globalpage.h"
#include "modules/ui/layoutpage.h"
#include "modules/ui/modulespage.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

SlotwrightWindow::SlotwrightWindow(const QString &frontEndFolder, QWidget *parent)
    : QWidget(parent), m_frontEndFolder(frontEndFolder), m_tabs(new QTabWidget),
      m_modulesPage(new ModulesPage(frontEndFolder)),
      m_globalPage(new GlobalPage(frontEndFolder, &m_messages)), m_layoutPage(new LayoutPage(frontEndFolder)),
      m_quit(new QPushButton(QStringLiteral("Quitter")))
{
    setObjectName(QLatin1String(SlotwrightLanguage::mainWindow));
    // Slotwright speaks French until its language file says otherwise, also in the
    // messages of the shared code.
    SlotwrightLanguage::language().speakFrench();
    // The question's built-in text, which the language step may replace.
    m_messages.define(QLatin1String(SlotwrightLanguage::saveMessage),
                      QLatin1String(SlotwrightLanguage::saveMessageDefault));
    setWindowTitle(SuiteTools::caption(SuiteTools::Tool::Slotwright));

    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    m_modulesPage->setObjectName(QStringLiteral("TabSheet1"));
    m_globalPage->setObjectName(QStringLiteral("TabSheet2"));
    m_layoutPage->setObjectName(QStringLiteral("TabSheet3"));
    // `addTab` reparents each page to the tab widget, which then owns it.
    m_tabs->addTab(m_modulesPage, QStringLiteral("Modules"));
    m_tabs->addTab(m_globalPage, QStringLiteral("Parametres Globaux"));
    m_tabs->addTab(m_layoutPage, QStringLiteral("Layout"));
    m_quit->setObjectName(QStringLiteral("Button2"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_quit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    // A single-border window: its size follows its contents (and the captions a
    // language file gives them), never the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // `close()` goes through `closeEvent`, so "Quitter" gets the same unsaved-changes question as
    // the window's close button.
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
}

SlotwrightWindow::~SlotwrightWindow() = default;

LanguageTargets SlotwrightWindow::languageTargets()
{
    // The window's own save question comes first, followed by the message slots of the shared
    // code's catalog.
    QList<MessageSlots *> messages{&m_messages};
    messages += SlotwrightLanguage::language().catalogSlots();
    return {&SlotwrightLanguage::table(),
            {this, m_modulesPage->addConfigDialog(), m_globalPage->passwordDialog()},
            messages};
}

void SlotwrightWindow::FormShow()
{
    // This guards against a second run, for instance when a test called it before the window was
    // shown and the timer fires later.
    if (m_started)
        return;
    m_started = true;
    m_layoutPage->ReadLayoutFolder();
    runLanguageStep(this, m_frontEndFolder, SlotwrightLanguage::language().files, languageTargets());
    m_modulesPage->ListModules();
    m_globalPage->LoadConfig(m_globalPage->configPath());
}

void SlotwrightWindow::closeEvent(QCloseEvent *event)
{
    // Before `FormShow` nothing was read, so nothing counts as unsaved.
    const bool global = m_started && m_globalPage->hasUnsavedChanges();
    const bool layout = m_started && m_layoutPage->hasUnsavedChanges();
    if ((global || layout) &&
        !MessageBox::saveOrDiscard(this, ModuleMessages::text(ModuleMessages::unsavedChanges), [&] {
            // `&&` short-circuits, so when the global save fails the layout is not applied.
            return (!global || m_globalPage->saveChanges()) && (!layout || m_layoutPage->apply());
        })) {
        // The window stays open with its edits.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void SlotwrightWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the window is on screen, so that the language dialog opens over it.
    if (!m_started)
        QTimer::singleShot(0, this, &SlotwrightWindow::FormShow);
}
