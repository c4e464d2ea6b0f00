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

    // Fills the fields from a line of the list.
    void showEntry(const QString &line);
    // The title as typed.
    QString title() const;

private:
    std::unique_ptr<Ui::GameDetailsDialog> m_ui;
};
