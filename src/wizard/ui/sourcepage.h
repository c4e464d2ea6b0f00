#pragma once

#include "wizard/ui/steppage.h"

#include <memory>

namespace Ui {
class SourcePage;
}

// Step 1: where the categories come from, and "Charger une Multiconf existante".
class SourcePage : public StepPage
{
    Q_OBJECT

public:
    explicit SourcePage(WizardSession &session, QWidget *parent = nullptr);
    ~SourcePage() override;

    // The supplied category files, once the METADATA folder was read.
    void fillCategoryFiles();
    void refresh() override;

Q_SIGNALS:
    // A saved multi-configuration replaced the tree, the categories and the choices.
    void loaded();

private:
    void chooseSource();
    void showSourceFields();
    void ButtonOpenCatClick();
    void Button6Click();
    void ButtonStep1NextClick();

    std::unique_ptr<Ui::SourcePage> m_ui;
};
