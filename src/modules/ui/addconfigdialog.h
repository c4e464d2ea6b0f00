#pragma once

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class AddConfigDialog;
}

// "Add Existing Config": asks for a configuration file, the picture that stands
// for it on the module-selection screen, and the name the player sees.
class AddConfigDialog : public QDialog
{
    Q_OBJECT

public:
    // `startFolder` is where the file pickers open: the front-end folder.
    explicit AddConfigDialog(const QString &startFolder, QWidget *parent = nullptr);
    ~AddConfigDialog() override;

    // Shows the dialog modally; true when it ends with OK. The fields keep their
    // texts from one showing to the next.
    bool run();

    QString configPath() const;
    QString picturePath() const;
    QString moduleName() const;

    // Test hook: once automatic answering is on, `run` shows nothing and answers
    // with the next queued result (OK when none is queued); the fields are used as
    // they stand.
    static void setAutoAnswer(bool on);
    static void setNextResult(bool ok);

private:
    void ButtonConfigClick();
    void Button1Click();

    std::unique_ptr<Ui::AddConfigDialog> m_ui;
    QString m_startFolder;
};
