#pragma once

#include "common/suitetools.h"
#include "manager/ui/managerpage.h"

#include <memory>

class CabinetCheckWindow;
class QPushButton;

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

Q_SIGNALS:
    // "Open" on a configuration in the cabinet check.
    void openConfiguration(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void launch(SuiteTools::Tool tool);
    void checkCabinet();

    std::unique_ptr<Ui::ToolsPage> m_ui;
    QPushButton *m_checkButton = nullptr;
    CabinetCheckWindow *m_checkWindow = nullptr;
};
