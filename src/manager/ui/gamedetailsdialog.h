#pragma once

#include <memory>
#include <QDialog>

namespace Ui {
class GameDetailsDialog;
}

// "Details" of one entry of a multi-emulator list: the title may change, the ROM
// file and the configuration that starts it are shown read-only.
class TGAMEDetailsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TGAMEDetailsDlg(QWidget *parent = nullptr);
    ~TGAMEDetailsDlg() override;

    // Fills the fields from a line of the list; a line that is not well formed is
    // shown whole in the title field, read-only.
    void showEntry(const QString &line);
    // False while it shows a line it cannot change.
    bool isEditable() const;
    // The title as typed.
    QString title() const;

private:
    std::unique_ptr<Ui::GameDetailsDialog> m_ui;
};
