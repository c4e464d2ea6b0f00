#pragma once

#include "manager/ui/managerpage.h"

#include <memory>

namespace Ui {
class GameListPage;
}

// "Game List": the predefined game list of the configuration beside the ROMs of
// its ROM folder, and the category files that move whole categories.
class GameListPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit GameListPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~GameListPage() override;

    void showSettings() override;
    // The category files of the metadata folder, the first one chosen.
    void setCategoryFiles(const QStringList &names);
    // The tab becomes the active one: the category and, when due, the game list are read again.
    void enter();

private:
    void readCategory();

    std::unique_ptr<Ui::GameListPage> m_ui;
};
