#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class CommandsPage;
}

// "Commandes Externes": commands the front end runs around a game, when the
// configuration loads, and on the three custom keys.
class CommandsPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit CommandsPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~CommandsPage() override;

private:
    std::unique_ptr<Ui::CommandsPage> m_ui;
};
