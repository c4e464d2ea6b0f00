#pragma once

#include "common/messageslots.h"
#include "wizard/wizardsession.h"

#include <QList>
#include <QString>
#include <QWidget>

class BasePage;
class CategoriesPage;
class FinishPage;
class GridPage;
class QCloseEvent;
class QLabel;
class QShowEvent;
class QTabWidget;
class SourcePage;
class StepPage;
class TreePage;
struct LanguageTargets;

// Treewright's window, "Zorbit FE : Multi configuration Wizard": a banner and the
// six steps as tabs, only the current one visible.
class WizardMain : public QWidget
{
    Q_OBJECT

public:
    static QString title();

    // `frontEndFolder` is the folder Treewright was started in; `wizardId` the
    // millisecond tick count of the start.
    WizardMain(const QString &frontEndFolder, const QString &wizardId, QWidget *parent = nullptr);
    ~WizardMain() override;

    // The start-up steps, run once when the window is first shown: only step 1
    // shows, the language, then the category files of METADATA. Public so that a
    // test can run them without showing the window.
    void FormShow();

    // The step shown, 1 to 6.
    int currentStep() const { return m_step; }
    void showStep(int step);

    WizardSession &session() { return m_session; }
    MessageSlots &messages() { return m_messages; }
    // The windows and message slots a language file may change.
    LanguageTargets languageTargets();

protected:
    void showEvent(QShowEvent *event) override;
    // A tree that was neither generated nor saved is not dropped without a question.
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshPages();

    MessageSlots m_messages;
    WizardSession m_session;
    QLabel *m_banner;
    QTabWidget *m_steps;
    QList<StepPage *> m_pages;
    SourcePage *m_sourcePage;
    int m_step = 1;
    bool m_started = false;
};
