#pragma once

#include "manager/gamelistbuilder.h"
#include "manager/ui/managerpage.h"

#include <memory>

class QListView;
class QProgressBar;
namespace Ui {
class GameListPage;
}

// "Game List": the predefined game list of the configuration beside the ROMs of
// its ROM folder that are not in it, the moves between the two, whole categories
// of a category file, and the game list saved as the exclusion list.
class GameListPage : public ManagerPage
{
    Q_OBJECT

public:
    explicit GameListPage(const ManagerContext &context, QWidget *parent = nullptr);
    ~GameListPage() override;

    void showSettings() override;
    // The category files of the metadata folder, the first one chosen.
    void setCategoryFiles(const QStringList &names);
    // The tab becomes the active one: the ROM folder is listed and the category
    // read again; when due, the game list is read again from its file and the
    // non-selected ROMs refreshed.
    void enter();

private:
    void readCategory();
    // Refreshes the non-selected ROMs, with the lower progress bar; says so when
    // the ROM folder has no ROM.
    void refreshNonSelected();
    void ButtonGaucheClick();
    void ButtonDroiteClick();
    void ButtonToutGaucheClick();
    void ButtonToutDroiteClick();
    void ButtonAutoSortClick();
    void ButtonRemoveCatClick();
    void ButtonSaveExcludeClick();
    void CheckBoxAlphaSortClick(bool checked);
    // "From MAME list...": the game list from MAME's list and filters.
    void ButtonFromMameClick();
    // A category move with the busy cursor, the upper progress bar and both lists
    // redrawn once at its end.
    GameListBuilder::CategoryCount moveCategory(
        const std::function<GameListBuilder::CategoryCount(const GameListBuilder::Progress &)> &move);
    void showLists();
    // Progress of a long step on `bar`, redrawn every so many items.
    static GameListBuilder::Progress progressOn(QProgressBar *bar);

    std::unique_ptr<Ui::GameListPage> m_ui;
    GameListBuilder m_builder;
    QStringList m_categoryLines;
};
