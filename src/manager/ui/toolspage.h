#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace ToolPrograms {
struct Tool;
}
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
    void launch(const ToolPrograms::Tool &tool);

    std::unique_ptr<Ui::ToolsPage> m_ui;
};
