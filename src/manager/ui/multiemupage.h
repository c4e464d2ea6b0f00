#pragma once

#include "manager/multiemulist.h"
#include "manager/ui/managerpage.h"

#include <memory>

class TGAMEDetailsDlg;
namespace Ui {
class MultiEmuPage;
}

// "Game List Multi-emu": a game list mixing the games of several configurations.
// The games of an origin configuration's ROM folder join the list with their
// titles from that configuration's metadata list.
class MultiEmuPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit MultiEmuPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~MultiEmuPage() override;

    void showSettings() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtConfigOriginClick();
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void btModifyExtendlistClick();
    void CheckBoxSortMultiGameListClick(bool checked);
    void detailsAccepted();
    void addFiles(const QStringList &files);
    // The available files and the move buttons show while the origin is a file.
    void showOriginState();
    void showList();

    std::unique_ptr<Ui::MultiEmuPage> m_ui;
    TGAMEDetailsDlg *m_details;
    MultiEmuOrigin m_origin;
    qsizetype m_editedRow = -1;
};
