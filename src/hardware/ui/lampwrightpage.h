#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;
struct LampwrightContext;

// One tab of Lampwright's main window, sharing the context of the whole run. The
// window runs the tab's shown hook each time the tab becomes the current one (and
// for the first tab at start); before that, a changed board is saved when the tab
// shown is not the hardware tab itself.
class LampwrightPage : public QWidget
{
    Q_OBJECT

public:
    explicit LampwrightPage(LampwrightContext *context, QWidget *parent = nullptr);

    // The tab became the current one: it shows the settings as they are now.
    virtual void showPage() {}

    // What of the tab's work is not saved yet, one line for the question asked
    // before Lampwright closes; empty when nothing is.
    virtual QString unsavedWork() const { return {}; }
    // Saves that work as the tab's own Save would; false when it was not saved
    // (the reason was shown, or the user cancelled a picker).
    virtual bool saveUnsavedWork() { return true; }

Q_SIGNALS:
    // A long run of the tab started or ended: meanwhile the window keeps to the
    // tab, whose Cancel button stays usable.
    void busyChanged(bool busy);

protected:
    // The board list "1" to "16" of a tab.
    static void addBoardNumbers(QComboBox *boards);
    // A profile field (1-52, 48 at first) named `name`.
    static QSpinBox *profileField(QWidget *parent, const QString &name);

    LampwrightContext *m_context;
};
