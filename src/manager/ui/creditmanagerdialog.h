#pragma once

#include "manager/creditfile.h"

#include <memory>
#include <QDialog>

class ConfigSettings;
class MessageSlots;
class QItemSelection;
namespace Ui {
class CreditManagerDialog;
}

// "Credits Manager": the credit settings of each game of the ROM folder, one file
// per game in the credits folder, with `Default.$$$` for the games that have none.
// Leaving a game saves its file (after asking, unless told not to ask again).
// Created once with the main window: it keeps its values and the auto-save tick
// from one opening to the next.
class TCreditManagerDlg : public QDialog
{
    Q_OBJECT

public:
    // `messages` holds the texts of its two questions and of the manager's messages.
    explicit TCreditManagerDlg(const MessageSlots &messages, QWidget *parent = nullptr);
    ~TCreditManagerDlg() override;

    // The "Credits Manager" button: with a credits folder that exists the dialog
    // opens on the games of the ROM folder; otherwise the main window says the
    // folder is not valid.
    void openFor(const ConfigSettings &settings);

    // Lists the `*.zip` files of the ROM folder and forgets the current credit file.
    void setFolders(const QString &creditsFolder, const QString &romFolder);
    // Reads one credit file over the controls (nothing when it does not exist).
    void LoadConfig(const QString &path);
    // Writes the controls to one credit file; false after saying why.
    bool SaveConfig(const QString &path);

    CreditSettings values() const;
    void showValues(const CreditSettings &values);
    // The credit file of the game being edited; empty when none.
    QString currentFile() const { return m_currentFile; }

private:
    void gamePicked(const QItemSelection &picked, const QItemSelection &left);
    void ButtonAsDefaultClick();
    void ButtonCreditCloseClick();
    // Saves the current credit file as leaving its game does; false when the file
    // could not be written (the game stays the current one then).
    bool leaveCurrentGame();
    void selectGame(const QString &entry);
    void showDelays();

    std::unique_ptr<Ui::CreditManagerDialog> m_ui;
    const MessageSlots &m_messages;
    QString m_creditsFolder;
    QString m_currentFile;
    QString m_currentEntry;
    bool m_goingBack = false;
};
