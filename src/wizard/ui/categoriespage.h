/*
 * Declares the step-2 category page; its form type is only forward-declared, so the destructor is
 * defined in the source file.
 */
#pragma once

#include "wizard/ui/steppage.h"

#include <memory>

namespace Ui {
class CategoriesPage;
}

// Step 2: the categories to generate configurations for.
class CategoriesPage : public StepPage
{
    Q_OBJECT

public:
    explicit CategoriesPage(WizardSession &session, QWidget *parent = nullptr);
    ~CategoriesPage() override;

    void refresh() override;

private:
    std::unique_ptr<Ui::CategoriesPage> m_ui;
};
