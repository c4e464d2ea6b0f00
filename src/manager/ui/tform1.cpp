/*
 * Serves as the manager's main window. It builds every tab page on one shared context, binds their
 * controls to the session's settings, and drives startup, open, save and close. Changes flow back
 * through refreshWindow, which re-shows settings and page states, and settingEdited, which first
 * runs the rule tied to the edited binding. The kind look, the screen-saver look and tab
 * visibility are computed once and pushed to every page. Startup runs once, after the first show,
 * through FormShow. Saves go through saveAsking, which retries with a widened SaveChoice after
 * each refusal the user accepts.
 */
#include "manager/ui/tform1.h"

#include "common/configrules.h"
#include "common/frontendpath.h"
#include "common/suitemessages.h"
#include "common/suitetools.h"
#include "common/ui/busycursor.h"
#include "common/ui/filedialog.h"
#include "common/ui/languagestep.h"
#include "common/ui/messagebox.h"
#include "common/ui/passworddialog.h"
#include "common/ui/tabpages.h"
#include "common/ui/translate.h"
#include "common/ui/windowplacement.h"
#include "manager/controlbindings.h"
#include "manager/managerlanguage.h"
#include "manager/managermessages.h"
#include "manager/ui/advancedpage.h"
#include "manager/ui/commandspage.h"
#include "manager/ui/exploitationpage.h"
#include "manager/ui/folderspage.h"
#include "manager/ui/gamelistpage.h"
#include "manager/ui/generalpage.h"
#include "manager/ui/gp49page.h"
#include "manager/ui/ledwizpage.h"
#include "manager/ui/metadatapage.h"
#include "manager/ui/multiemupage.h"
#include "manager/ui/optionspage.h"
#include "manager/ui/pluginspage.h"
#include "manager/ui/screensaverpage.h"
#include "manager/ui/settingsbinder.h"
#include "manager/ui/toolspage.h"
#include "ui_tform1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// Both the open and the save dialogs use this filter for configuration files.
const QString configFilter = QStringLiteral("(*.cfg)");

QString okMessage()
{
    return QStringLiteral("Ok!");
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TForm1>()), m_session(QDir::currentPath()),
      m_passwordDialog(new PasswordDialog(this))
{
    m_ui->setupUi(this);
    setWindowTitle(SuiteTools::caption(SuiteTools::Tool::ZorbitManager));
    ManagerLanguage::defineMessages(m_messages);
    // The manager speaks French until its language file says otherwise, also in the
    // messages of the shared code.
    ManagerLanguage::language().speakFrench();
    // The context is filled before any page is built, since each page is constructed from it.
    m_context = {&m_session, &m_messages, m_passwordDialog};

    // The window was laid out for the classic 8-point dialog font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    m_general = new GeneralPage(m_context);
    m_folders = new FoldersPage(m_context);
    m_advanced = new AdvancedPage(m_context);
    m_metadata = new MetadataPage(m_context);
    m_gameList = new GameListPage(m_context);
    m_options = new OptionsPage(m_context);
    m_exploitation = new ExploitationPage(m_context);
    m_commands = new CommandsPage(m_context);
    m_ledWiz = new LedWizPage(m_context);
    m_gp49 = new Gp49Page(m_context);
    m_multiEmu = new MultiEmuPage(m_context);
    m_tools = new ToolsPage(m_context);
    // In the order of the tabs; the plug-ins are a tab of "Avancés".
    m_pages = {m_general,
               m_folders,
               m_advanced,
               m_advanced->pluginsPage(),
               m_metadata,
               m_gameList,
               new ScreenSaverPage(m_context),
               m_options,
               m_exploitation,
               m_commands,
               m_tools,
               m_ledWiz,
               m_gp49,
               m_multiEmu};
    for (ManagerPage *page : m_pages) {
        // The plug-ins page is still in m_pages, so it gets the settingsChanged connection,
        // refreshes and looks like every other page.
        if (page != m_advanced->pluginsPage())
            m_ui->PageControl1->addTab(page, page->windowTitle());
        connect(page, &ManagerPage::settingsChanged, this, &TForm1::refreshWindow);
    }
    m_tabPages = new TabPages(m_ui->PageControl1);

    QPalette navy = m_ui->Panel1->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    m_ui->Panel1->setPalette(navy);
    QPalette yellow = m_ui->LabelConfig->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    m_ui->LabelConfig->setPalette(yellow);
    QFont bold = m_ui->LabelConfig->font();
    bold.setBold(true);
    m_ui->LabelConfig->setFont(bold);

    // The binder is created only after every page is in the tab widget, because it finds controls
    // by objectName under this window.
    m_binder = new SettingsBinder(this, m_session);
    connect(m_binder, &SettingsBinder::edited, this, &TForm1::settingEdited);
    connect(m_general, &GeneralPage::accessChanged, this, &TForm1::applyAccessBox);
    connect(m_folders, &FoldersPage::gameListDropped, this, &TForm1::gameListDropped);
    connect(m_ui->ButtonConfigSecondaire, &QPushButton::clicked, this, &TForm1::ButtonConfigSecondaireClick);
    connect(m_tools, &ToolsPage::openConfiguration, this, &TForm1::openConfiguration);
    connect(m_metadata, &MetadataPage::saveRequested, this, &TForm1::saveLists);
    connect(m_ui->btSave, &QPushButton::clicked, this, &TForm1::btSaveClick);
    connect(m_ui->ButtonStartupConf, &QPushButton::clicked, this, &TForm1::ButtonStartupConfClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(m_ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);

    setFixedSize(632, 453);
    // Before any configuration is read, this shows the settings the session starts with.
    refreshWindow();
    applyScreenSaverLook();
}

TForm1::~TForm1() = default;

LanguageTargets TForm1::languageTargets()
{
    // The main window first, then its dialogs (the tabs create theirs).
    QList<QWidget *> windows{this};
    // Every dialog child of the window is collected, including those the tabs created.
    for (QDialog *dialog : findChildren<QDialog *>())
        windows.append(dialog);
    QList<MessageSlots *> messages{&m_messages};
    messages += ManagerLanguage::language().catalogSlots();
    return {&ManagerLanguage::table(), windows, messages};
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent fires on every show, so centring and startup happen only the first time.
    if (m_started)
        return;
    centreOnScreen(this);
    // After the window is on screen, so that the language question shows over it.
    QTimer::singleShot(0, this, &TForm1::FormShow);
}

void TForm1::FormShow()
{
    // If two shows queue this call before it runs, the second call stops here.
    if (m_started)
        return;
    m_started = true;
    m_session.beginStartup();

    // One guarded group: the first step that fails ends it, with its message.
    QString error;
    bool ok = m_session.readStartupPointer(&error);
    QStringList listsNotRead;
    if (ok) {
        const ConfigReadResult result = m_session.readStartupConfiguration(&error, &listsNotRead);
        afterRead(result);
        // Only Failed stops the chain; a Missing file still lets the language step and the
        // category list run.
        ok = result != ConfigReadResult::Failed;
    }
    // Lists that could not be read are reported even when the configuration itself failed
    // afterwards.
    if (!listsNotRead.isEmpty())
        MessageBox::warning(this, ManagerSession::listsNotReadMessage(listsNotRead));
    if (ok) {
        runLanguageStep(this, m_session.frontEndFolder(), ManagerLanguage::language().files,
                        languageTargets());
        m_session.finishStartup();
        ok = fillCategoryList(&error);
    }
    if (!ok)
        MessageBox::error(this, error);

    // These run whatever failed above. markSaved makes the state after startup count as having no
    // unsaved changes.
    m_session.fillLedWizDir();
    refreshWindow();
    m_session.markSaved();
}

bool TForm1::fillCategoryList(QString *error)
{
    QStringList names;
    const bool ok = m_session.categoryFiles(&names, error);
    // The page gets whatever names were found, even when categoryFiles reports an error.
    m_gameList->setCategoryFiles(names);
    return ok;
}

void TForm1::ButtonConfigSecondaireClick()
{
    const QString chosen = FileDialog::open(this, QString(), m_session.dialogFolder(), configFilter);
    if (!chosen.isEmpty())
        openConfiguration(chosen);
}

void TForm1::openConfiguration(const QString &chosen)
{
    if (m_session.hasUnsavedChanges() &&
        !MessageBox::saveOrDiscard(this, ManagerMessages::text(ManagerMessages::unsavedBeforeOpen),
                                   [this] { return save(); }))
        return;
    // The path is given native separators before it is read, as in save.
    readConfiguration(QDir::toNativeSeparators(chosen));
}

void TForm1::readConfiguration(const QString &path)
{
    QString error;
    QStringList listsNotRead;
    const ConfigReadResult result = m_session.open(path, &error, &listsNotRead);
    // afterRead runs even for a failed read, so the window shows the session's state either way.
    afterRead(result);
    if (result == ConfigReadResult::Failed) {
        MessageBox::error(this, error);
        return;
    }
    // After a successful open, the window returns to the first tab.
    m_ui->PageControl1->setCurrentWidget(m_general);
    if (!listsNotRead.isEmpty())
        MessageBox::warning(this, ManagerSession::listsNotReadMessage(listsNotRead));
}

void TForm1::btSaveClick()
{
    save();
}

bool TForm1::save()
{
    const QString current = m_session.settings().path;
    // Without a current file, the dialog starts in the session's dialog folder; otherwise it
    // starts at the resolved current path.
    const QString proposed =
        current.isEmpty() ? m_session.dialogFolder() : m_session.settings().resolve(current);
    const QString chosen = FileDialog::save(this, QString(), proposed, configFilter);
    if (chosen.isEmpty())
        return false;
    const QString path = QDir::toNativeSeparators(chosen);
    // The existence check uses the case-insensitive lookup, so a file differing only in letter
    // case still asks before overwriting.
    if (QFileInfo::exists(FrontEndPath::findCaseInsensitive(chosen)) &&
        !MessageBox::confirm(this, m_messages.text(ManagerLanguage::saveMessage)))
        return false;

    // A refused or cancelled save returns false before the "Ok!" message.
    if (!saveAsking([this, &path](const SaveChoice &choice, ManagerSession::Refusals *refused,
                                  QString *error) { return m_session.save(path, error, choice, refused); }))
        return false;
    MessageBox::information(this, okMessage());
    return true;
}

void TForm1::saveLists()
{
    saveAsking([this](const SaveChoice &choice, ManagerSession::Refusals *refused, QString *error) {
        return m_session.saveLists(error, choice, refused);
    });
}

bool TForm1::saveAsking(const SessionSave &save)
{
    SaveChoice choice;
    // Each refusal branch runs only while its flag is off and then turns it on, so there are at
    // most three attempts. For example, the first attempt is refused for unread lists and the user
    // confirms; the second is refused for changed files and the user picks Ok; the third runs with
    // both flags set.
    for (;;) {
        QString error;
        ManagerSession::Refusals refused;
        bool saved = false;
        {
            // The busy cursor is limited to the save itself and ends before any question is shown.
            const BusyCursor busy;
            saved = save(choice, &refused, &error);
        }
        // The window is refreshed after every attempt, whether or not it saved.
        refreshWindow();
        if (saved)
            return true;
        if (!refused.unread.isEmpty() && !choice.replaceUnread) {
            // A list that could not be read is only replaced when the user says so.
            if (!MessageBox::confirm(this, refused.unread.join(QStringLiteral("\n\n")), MessageBox::Cancel))
                return false;
            choice.replaceUnread = true;
            continue;
        }
        if (!refused.changed.isEmpty() && !choice.overwriteChanged) {
            // The question names the first changed file and then lists the others under one
            // heading.
            QString question = MessageBox::changedOnDiskText(refused.changed.first());
            if (refused.changed.size() > 1)
                question += QStringLiteral("\n\n") +
                            ManagerMessages::text(ManagerMessages::otherFilesChanged) + QLatin1Char('\n') +
                            refused.changed.mid(1).join(QLatin1Char('\n'));
            switch (MessageBox::askAboutChange(this, question)) {
            case MessageBox::Ok:
                choice.overwriteChanged = true;
                continue;
            case MessageBox::Reload:
                // Reload re-reads the current configuration and drops the save.
                readConfiguration(m_session.settings().path);
                return false;
            case MessageBox::Cancel:
            case MessageBox::Discard:
                return false;
            }
        }
        // This is reached when the save failed with no new refusal to ask about, including a
        // repeat of one the user already allowed.
        MessageBox::error(this, error);
        return false;
    }
}

void TForm1::ButtonStartupConfClick()
{
    QString error;
    if (!m_session.writeStartupPointer(&error)) {
        MessageBox::error(this, error);
        return;
    }
    MessageBox::information(this, okMessage());
}

void TForm1::Button1Click()
{
    // With changes to save, closing asks about them instead.
    if (m_session.hasUnsavedChanges() ||
        MessageBox::confirm(this, m_messages.text(ManagerLanguage::quitMessage)))
        close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Before startup has run, the window closes without asking.
    if (m_started && m_session.hasUnsavedChanges() &&
        !MessageBox::saveOrDiscard(this, ManagerMessages::text(ManagerMessages::unsavedChanges),
                                   [this] { return save(); })) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::PageControl1Change(int index)
{
    QWidget *page = m_ui->PageControl1->widget(index);
    // The game list is entered on every visit; the metadata reloads only when the session says a
    // reload is due.
    if (page == m_gameList) {
        m_gameList->enter();
    } else if (page == m_metadata && m_session.metadataReloadDue()) {
        QString error;
        {
            const BusyCursor busy;
            // The metadata page is re-shown under the busy cursor even if the reload set an error.
            m_session.reloadMetadataIfDue(&error);
            m_metadata->showSettings();
        }
        if (!error.isEmpty())
            MessageBox::warning(this, ManagerSession::listsNotReadMessage({error}));
    }
}

void TForm1::settingEdited(const ControlBindings::Binding *binding)
{
    using ControlBindings::Effect;
    switch (binding->effect) {
    case Effect::KindChoice:
        applyKindLook(WindowRules::KindOrigin::Chosen);
        // A kind choice also re-runs the screen-saver rules after the kind look.
        runScreenSaverRules();
        break;
    case Effect::ScreenSaverRules:
        runScreenSaverRules();
        break;
    case Effect::GameListTab:
        applyGameListRule();
        break;
    case Effect::None:
        break;
    }
    // One change may change other settings (the two sort orders, the own font...).
    m_binder->refresh();
    // States are updated on every page, since an edit on one tab can enable or disable controls on
    // another.
    for (ManagerPage *page : std::as_const(m_pages))
        page->updateStates();
}

void TForm1::refreshWindow()
{
    m_binder->refresh();
    for (ManagerPage *page : std::as_const(m_pages)) {
        page->showSettings();
        page->updateStates();
    }
    // The label shows the path of the configuration now in the session.
    m_ui->LabelConfig->setPath(m_session.settings().path);
}

void TForm1::afterRead(ConfigReadResult result)
{
    // A file that is not there changes nothing the window shows beyond the settings.
    if (result != ConfigReadResult::Missing) {
        applyKindLook(WindowRules::KindOrigin::Read);
        applyScreenSaverLook();
    }
    refreshWindow();
    // Tab access comes from the access boxes only after a file was fully read.
    if (result == ConfigReadResult::Read)
        applyTabAccess(true);
}

void TForm1::applyKindLook(WindowRules::KindOrigin origin)
{
    const WindowRules::KindLook look = WindowRules::kindLook(m_session.settings().kind(), origin);
    for (ManagerPage *page : std::as_const(m_pages))
        page->applyKindLook(look);
}

void TForm1::runScreenSaverRules()
{
    ConfigRules::applyScreenSaverRules(m_session.settings());
    applyScreenSaverLook();
}

void TForm1::applyScreenSaverLook()
{
    const WindowRules::ScreenSaverLook look = WindowRules::screenSaverLook(m_session.settings());
    for (ManagerPage *page : std::as_const(m_pages))
        page->applyScreenSaverLook(look);
}

void TForm1::applyTabAccess(bool afterRead)
{
    // Access box 1 controls the advanced, options and commands tabs together.
    const bool advanced = m_general->accessBox(1)->isChecked();
    for (ManagerPage *tab : std::initializer_list<ManagerPage *>{m_advanced, m_options, m_commands})
        setTabShown(tab, advanced);
    // This runs after the advanced tab's visibility is set, because the game-list rule reads it.
    applyGameListRule();
    if (afterRead) {
        // Box 1 was applied just above, so only boxes 2, 4 and 5 are re-applied.
        for (int number : {2, 4, 5})
            applyAccessBox(number);
    }
}

void TForm1::applyAccessBox(int number)
{
    const bool on = m_general->accessBox(number)->isChecked();
    switch (number) {
    case 1:
        applyTabAccess(false);
        break;
    case 2:
        setTabShown(m_metadata, on);
        break;
    case 4:
        setTabShown(m_exploitation, on);
        break;
    // Any number other than 1, 2 and 4 shows or hides the LedWiz and GP49 tabs together.
    default:
        setTabShown(m_ledWiz, on);
        setTabShown(m_gp49, on);
        break;
    }
}

void TForm1::applyGameListRule()
{
    const ConfigSettings &settings = m_session.settings();
    // For example, with the advanced tab shown, UseGameList on and USEENHANCELIST off, the
    // game-list tab is shown and the multi-emulator tab is hidden. With the advanced tab hidden,
    // both are hidden.
    const bool inUse = tabShown(m_advanced) && settings.flag(ConfigKey::UseGameList);
    const bool multi = settings.flag(ConfigKey::USEENHANCELIST);
    setTabShown(m_multiEmu, inUse && multi);
    setTabShown(m_gameList, inUse && !multi);
}

void TForm1::setTabShown(QWidget *tab, bool shown)
{
    m_tabPages->setShown(tab, shown);
}

bool TForm1::tabShown(QWidget *tab) const
{
    return m_tabPages->isShown(tab);
}

void TForm1::gameListDropped()
{
    // The tab rule is re-applied before the user is told the game-list tab is gone.
    applyGameListRule();
    MessageBox::information(this, m_messages.text(ManagerLanguage::gameListHidden));
}
