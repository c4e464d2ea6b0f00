#pragma once

#include <memory>
#include <QDialog>
#include <QString>

class QKeyEvent;
class QShowEvent;

namespace Ui {
class PasswordDialog;
}

// "Define password": records the next six characters typed as the secret sequence
// the front end asks for before a user may leave it. ZorbitManager and Slotwright
// both create one at start (so that a language file can translate its prompt) and
// show it from their "Definir" button.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sequenceLength = 6;

    explicit PasswordDialog(QWidget *parent = nullptr);
    ~PasswordDialog() override;

    // Shows the dialog modally and returns the six characters as typed. The dialog
    // cannot be left before the sixth one.
    QString run();

    // The sequence typed so far, "X" where nothing was typed yet.
    QString sequence() const;

    // The sequence as the caller stores it: a to z become A to Z, every other
    // character (accented letters included) stays as typed.
    static QString upperCased(const QString &sequence);

    // Test hooks: once automatic answering is on, `run` shows nothing and types the
    // next queued text instead (through the same rules as the keyboard).
    static void setAutoAnswer(bool on);
    static void setNextSequence(const QString &typed);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

public Q_SLOTS:
    void reject() override;

private:
    void restart();
    void type(const QString &text);
    bool isComplete() const;

    std::unique_ptr<Ui::PasswordDialog> m_ui;
    QString m_sequence;
    int m_position = 0;
};
