#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class ScreenSaverPage;
}

// "Screen Saver": what the front end shows when nobody plays (snapshots, an own
// picture folder, a random game or videos).
class ScreenSaverPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit ScreenSaverPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~ScreenSaverPage() override;

    void applyScreenSaverLook(const WindowRules::ScreenSaverLook &look) override;

private:
    QList<QWidget *> pictureFolder() const;

    std::unique_ptr<Ui::ScreenSaverPage> m_ui;
};
