#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class FoldersPage;
}

// "Repertoires": the folders of the configuration, with their pickers, the switch
// that lets them be typed into and the conversion to front-end-relative paths.
class FoldersPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit FoldersPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~FoldersPage() override;

    void applyKindLook(const WindowRules::KindLook &look) override;

Q_SIGNALS:
    // A new ROM folder switched the game list off.
    void gameListDropped();

private:
    void ButtonROMDIRClick();
    void ButtonMETADATADIRClick();
    void ButtonMAMEEXEClick();
    void ButtonRelativepathClick();
    void CheckBox3Click(bool editable);

    std::unique_ptr<Ui::FoldersPage> m_ui;
};
