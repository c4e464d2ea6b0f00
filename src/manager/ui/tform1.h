#pragma once

#include "common/configfile.h"
#include "common/messageslots.h"
#include "manager/managersession.h"
#include "manager/ui/managercontext.h"
#include "manager/windowrules.h"

#include <functional>
#include <memory>
#include <QList>
#include <QWidget>

class AdvancedPage;
class CommandsPage;
class ExploitationPage;
class FoldersPage;
class GameListPage;
class GeneralPage;
class Gp49Page;
class LedWizPage;
class ManagerPage;
class MetadataPage;
class MultiEmuPage;
class ToolsPage;
class OptionsPage;
class PasswordDialog;
class SettingsBinder;
class TabPages;
struct LanguageTargets;
namespace ControlBindings {
struct Binding;
}
namespace Ui {
class TForm1;
}

// ZorbitManager's main window: the thirteen tabs that show one configuration, and
// the bottom panel that opens, saves and marks it as the start-up configuration.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // The front-end folder is the current folder.
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    ManagerSession &session() { return m_session; }
    MessageSlots &messages() { return m_messages; }
    // What the manager's language files translate: this window, its dialogs and its messages.
    LanguageTargets languageTargets();
    SettingsBinder *binder() const { return m_binder; }

    // The start-up: the configuration named by `config.zorbit`, the language, the
    // category files. Runs once, when the window is first shown.
    void FormShow();
    bool startedUp() const { return m_started; }

protected:
    void showEvent(QShowEvent *event) override;
    // Changes that were not saved are not dropped without a question.
    void closeEvent(QCloseEvent *event) override;

private:
    void ButtonConfigSecondaireClick();
    // Another configuration over the current one: unsaved changes are asked about
    // first (Save, Discard or Cancel), as closing asks.
    void openConfiguration(const QString &chosen);
    // Reads `path` over the current settings and shows what the read found.
    void readConfiguration(const QString &path);
    void btSaveClick();
    // Save: false when it was cancelled or failed.
    bool save();
    // Runs a save of the session (Save, or the Meta Data tab's "Sauvegarder") and
    // asks about what it refused: lists that could not be read and were changed
    // (replace them?), files another program changed on the disk (reload,
    // overwrite or cancel). False when nothing was saved; Reload reads the
    // configuration again.
    using SessionSave = std::function<bool(const SaveChoice &, ManagerSession::Refusals *, QString *)>;
    bool saveAsking(const SessionSave &save);
    void saveLists();
    void ButtonStartupConfClick();
    void Button1Click();
    void PageControl1Change(int index);

    void settingEdited(const ControlBindings::Binding *binding);
    // Shows every setting again; after a read also the kind and the screen-saver state.
    void refreshWindow();
    void afterRead(ConfigReadResult result);
    void applyKindLook(WindowRules::KindOrigin origin);
    void runScreenSaverRules();
    void applyScreenSaverLook();
    void applyTabAccess(bool afterRead);
    void applyAccessBox(int number);
    void applyGameListRule();
    void setTabShown(QWidget *tab, bool shown);
    bool tabShown(QWidget *tab) const;
    bool fillCategoryList(QString *error);
    void gameListDropped();

    std::unique_ptr<Ui::TForm1> m_ui;
    ManagerSession m_session;
    MessageSlots m_messages;
    PasswordDialog *m_passwordDialog;
    ManagerContext m_context;
    SettingsBinder *m_binder = nullptr;
    TabPages *m_tabPages = nullptr;

    GeneralPage *m_general;
    FoldersPage *m_folders;
    AdvancedPage *m_advanced;
    MetadataPage *m_metadata;
    GameListPage *m_gameList;
    OptionsPage *m_options;
    ExploitationPage *m_exploitation;
    CommandsPage *m_commands;
    LedWizPage *m_ledWiz;
    Gp49Page *m_gp49;
    MultiEmuPage *m_multiEmu;
    ToolsPage *m_tools;
    QList<ManagerPage *> m_pages;

    bool m_started = false;
};
