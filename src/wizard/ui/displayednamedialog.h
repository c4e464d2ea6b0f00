#pragma once

#include <memory>
#include <optional>
#include <QDialog>
#include <QString>

namespace Ui {
class DisplayedNameDialog;
}

// The name the front end shows for one configuration of the grid.
class DisplayedNameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DisplayedNameDialog(QWidget *parent = nullptr);
    ~DisplayedNameDialog() override;

    // Shows `config` in bold and `displayedName` in the field, modally. True for OK;
    // the field's text is then `displayedName()`.
    bool run(const QString &config, const QString &displayedName);
    QString displayedName() const;

    // Test hooks: once automatic answering is on, `run` fills the dialog but shows
    // nothing; it types the queued text (when one is given) and answers OK, or cancels.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(bool ok, const std::optional<QString> &typed = std::nullopt);

private:
    std::unique_ptr<Ui::DisplayedNameDialog> m_ui;
};
