#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class MultiEmuPage;
}

// "Game List Multi-emu": a game list mixing the games of several configurations.
class MultiEmuPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit MultiEmuPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~MultiEmuPage() override;

    void showSettings() override;

private:
    std::unique_ptr<Ui::MultiEmuPage> m_ui;
};
