#pragma once

#include "common/filerecord.h"
#include "modules/globalsettings.h"

#include <memory>
#include <QString>
#include <QWidget>

class ControlBinder;
class MessageSlots;
class PasswordDialog;

namespace Ui {
class GlobalPage;
}

// The "Parametres Globaux" tab: the parameters every module shares, kept in
// `global.cfg` of the plug'n play folder. Edits stay in the tab until
// "Sauvegarder" rewrites the file.
class GlobalPage : public QWidget
{
    Q_OBJECT

public:
    // `messages` holds the question asked before saving (its `SaveMessage` slot).
    GlobalPage(const QString &frontEndFolder, MessageSlots *messages, QWidget *parent = nullptr);
    ~GlobalPage() override;

    void load(const GlobalSettings &settings);
    void save(GlobalSettings &settings) const;

    // Fills the tab from the file at `path` over what it shows; a value that is not
    // a whole number is reported, the lines before it stay applied.
    void LoadConfig(const QString &path);

    // `global.cfg` of the module folder.
    QString configPath() const;

    // The tab shows what it read or last saved.
    bool hasUnsavedChanges() const { return !(m_settings == m_saved); }
    // Rewrites `global.cfg` from the tab without asking; false after saying why.
    bool saveChanges();

    // Created with the tab, so that a language file can translate its prompt.
    PasswordDialog *passwordDialog() const { return m_passwordDialog; }

private:
    void ButtonSaveGlobalClick();
    void ButtonDefinePasswordClick();

    std::unique_ptr<Ui::GlobalPage> m_ui;
    QString m_frontEndFolder;
    MessageSlots *m_messages;
    PasswordDialog *m_passwordDialog;
    // What the tab shows; each edit goes here at once.
    GlobalSettings m_settings;
    // What the file holds, as far as the tab knows.
    GlobalSettings m_saved;
    // What was read of `global.cfg`: a save never replaces a file that could not
    // be read, and asks before replacing one that changed since.
    FileRecord m_record;
    ControlBinder *m_binder;
};
