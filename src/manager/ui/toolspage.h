#pragma once

#include "common/suitetools.h"
#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class ToolsPage;
}

// "Outils": brings the other tools of the suite forward, or starts them.
class ToolsPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit ToolsPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~ToolsPage() override;

private:
    void launch(SuiteTools::Tool tool);

    std::unique_ptr<Ui::ToolsPage> m_ui;
};
