#pragma once

#include "common/messageslots.h"

#include <QString>
#include <QWidget>

class GlobalPage;
class LayoutPage;
class ModulesPage;
class QCloseEvent;
class QPushButton;
class QShowEvent;
class QTabWidget;
struct LanguageTargets;

// Slotwright's main window, "ZorbitFE Plug'n Play Manager": the tabs "Modules",
// "Parametres Globaux" and "Layout", and "Quitter".
class SlotwrightWindow : public QWidget
{
    Q_OBJECT

public:
    // `frontEndFolder` is the folder Slotwright was started in.
    explicit SlotwrightWindow(const QString &frontEndFolder, QWidget *parent = nullptr);
    ~SlotwrightWindow() override;

    // The start-up steps, run once when the window is first shown: the layout folder
    // from `plugnplay.cfg`, the language, the module list, then the global
    // parameters. Public so that a test can run them without showing the window.
    void FormShow();

    // The windows and message slots a language file may change.
    LanguageTargets languageTargets();

    MessageSlots &messages() { return m_messages; }

protected:
    void showEvent(QShowEvent *event) override;
    // "Quitter" and the window's close button alike: global parameters or a layout
    // folder that were not saved are not dropped without a question.
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_frontEndFolder;
    MessageSlots m_messages;
    QTabWidget *m_tabs;
    ModulesPage *m_modulesPage;
    GlobalPage *m_globalPage;
    LayoutPage *m_layoutPage;
    QPushButton *m_quit;
    bool m_started = false;
};
