#pragma once

#include <memory>
#include <QDialog>
#include <QStringList>

namespace Ui {
class ConfigSelectDialog;
}

// "Select Configuration :": the selected categories, of which several can be
// highlighted; "Select" makes one generated configuration of each.
class ConfigSelectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConfigSelectDialog(QWidget *parent = nullptr);
    ~ConfigSelectDialog() override;

    // Fills the list with `categories` and shows the dialog modally. The
    // highlighted entries in list order after "Select"; nothing after "Close" or
    // when the window is closed.
    QStringList run(const QStringList &categories);

    // Test hooks: once automatic answering is on, `run` fills the list but shows
    // nothing; it highlights the queued entries and presses "Select", or closes.
    static void setAutoAnswer(bool on);
    static void setNextSelection(const QStringList &entries);
    static void setNextClose();

private:
    QStringList highlighted() const;

    std::unique_ptr<Ui::ConfigSelectDialog> m_ui;
};
