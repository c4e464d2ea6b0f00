#pragma once

#include <memory>
#include <optional>
#include <QDialog>
#include <QString>

namespace Ui {
class NameDialog;
}

// Treewright's two questions for a name: "Add a Conf Selector" (the name of a new
// selector, step 4) and the name the front end displays for one configuration of
// the grid (step 5). One form; each use keeps its own title, texts and control
// names.
class NameDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Use
    {
        SelectorName,  // the field keeps its last text from one use to the next
        DisplayedName, // the configuration is shown in bold above the field
    };

    explicit NameDialog(Use use, QWidget *parent = nullptr);
    ~NameDialog() override;

    // Shows the dialog modally; true for OK, the field's text is then `name()`.
    // `config` goes in bold above the field (DisplayedName); `text` into the field,
    // which otherwise keeps its last text.
    bool run(const QString &config = {}, const std::optional<QString> &text = std::nullopt);
    QString name() const;

    // Test hooks: once automatic answering is on, `run` fills the dialog but shows
    // nothing; it types the queued text (when one is given) and answers OK, or
    // cancels. Both uses answer from the one queue, in the order they open.
    static void setAutoAnswer(bool on);
    static void setNextAnswer(bool ok, const std::optional<QString> &typed = std::nullopt);

private:
    std::unique_ptr<Ui::NameDialog> m_ui;
};
