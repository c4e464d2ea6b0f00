#pragma once

#include <memory>
#include <optional>
#include <QDialog>
#include <QString>

namespace Ui {
class SelectorNameDialog;
}

// "Add a Conf Selector": the name of a new selector. The field keeps its last
// text from one use to the next.
class SelectorNameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectorNameDialog(QWidget *parent = nullptr);
    ~SelectorNameDialog() override;

    // Shows the dialog modally; true for OK.
    bool run();
    QString name() const;

    // Test hooks: once automatic answering is on, `run` shows nothing, types the
    // queued name (when one is given) and answers OK, or cancels.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(bool ok, const std::optional<QString> &typed = std::nullopt);

private:
    std::unique_ptr<Ui::SelectorNameDialog> m_ui;
};
