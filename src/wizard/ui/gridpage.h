#pragma once

#include "wizard/ui/steppage.h"

#include <memory>

class NameDialog;

namespace Ui {
class GridPage;
}

// Step 5: each configuration's layout, ROM folder and displayed name.
class GridPage : public StepPage
{
    Q_OBJECT

public:
    explicit GridPage(WizardSession &session, QWidget *parent = nullptr);
    ~GridPage() override;

    // Shows the grid, the first configuration row current.
    void refresh() override;
    // The grid row of the selected cell (row 1 is the first configuration).
    int currentRow() const;

    NameDialog *displayedNameDialog() const { return m_displayedName; }

private:
    void showRow(int row);
    void chooseFolder(int column);
    void Button11Click();
    void ButtonChangeRomDirClick();
    void ButtonDispNameClick();
    void Button12Click();

    std::unique_ptr<Ui::GridPage> m_ui;
    NameDialog *m_displayedName;
};
