#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class Gp49Page;
}

// "GP49-Wiz": the joystick mode while the front end shows its menu.
class Gp49Page : public ManagerPage
{
    Q_OBJECT

public:
    explicit Gp49Page(const ManagerContext &context, QWidget *parent = nullptr);
    ~Gp49Page() override;

private:
    std::unique_ptr<Ui::Gp49Page> m_ui;
};
