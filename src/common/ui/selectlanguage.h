#pragma once

#include "common/languagechoice.h"

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class SelectLanguage;
}

// "Select Language": offers the start folder's language files of one tool and
// returns the one chosen; "Save / Sauvegarde" remembers the choice in the tool's
// pointer file so that later starts do not ask again.
class SelectLanguage : public QDialog
{
    Q_OBJECT

public:
    SelectLanguage(const QString &startFolder, const LanguageFiles &files, QWidget *parent = nullptr);
    ~SelectLanguage() override;

    // Shows the dialog modally and returns the chosen path.
    QString run();

    // The full path of the file chosen with OK; empty when OK was pressed with no
    // file selected, or before OK (closing the window leaves it as it was).
    QString chosenPath() const;

    // Test hooks: once automatic answering is on, `run` shows nothing and takes
    // the next queued answer: select `fileName` in the list (clear the selection when
    // it is empty or not listed), tick "Save / Sauvegarde" when `save`, press OK; or close
    // the window. With nothing queued the window is closed.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(const QString &fileName, bool save);
    static void setNextClose();
    // How many times `run` was called since automatic answering was switched.
    static int timesAsked();

private:
    void Button1Click();

    std::unique_ptr<Ui::SelectLanguage> m_ui;
    QString m_startFolder;
    LanguageFiles m_files;
    QString m_chosenPath;
};
