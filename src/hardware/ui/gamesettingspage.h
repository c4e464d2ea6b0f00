#pragma once

#include "hardware/gamelines.h"
#include "hardware/gametitles.h"
#include "hardware/ui/lampwrightpage.h"
#include "hardware/wiringmap.h"

#include <array>
#include <memory>

class QCheckBox;
class QListWidgetItem;
struct MameList;
namespace Ui {
class GameSettingsPage;
}

// "LED-Wiz Game Settings": for each game, the cabinet controls it lights. The user
// picks games in the list and ticks controls; the ticks become the game's lines
// through the wiring of the board files. The tab also writes the files of every
// game of MAME's list at once, and takes its game list from MAME or a user list.
class GameSettingsPage : public LampwrightPage
{
    Q_OBJECT

public:
    explicit GameSettingsPage(LampwrightContext *context, QWidget *parent = nullptr);
    ~GameSettingsPage() override;

    void showPage() override;
    // Ticks changed since the game was picked or saved, with games to save them to.
    QString unsavedWork() const override;
    bool saveUnsavedWork() override;

    const QStringList &gameLines() const { return m_lines.lines(); }
    QString currentGame() const { return m_game; }
    // Picks the game of this name (its LED file's name), as a click on it does; a
    // game the list does not hold is added to it first.
    void pickGame(const QString &game);

private:
    void ListBoxGameListClick(QListWidgetItem *item);
    void CheckBoxClick(int box, bool ticked);
    void btsavegamecfgClick();
    void btLoadGameClick();
    void CheckBoxRomToTitleClick();
    void btChangeFontClick();
    void BtGameListFromXMLClick();
    void BtMameXmlClick();

    // The list becomes "_Default" and these names; says what was left out, unless
    // the caller says it later.
    void setGames(const QStringList &names, bool sayWhatWasLeftOut = true);
    // Writes the game lines to every selected game; false with the reasons.
    bool saveSelected(QStringList *failures);
    QString title(const QString &game) const;

    std::unique_ptr<Ui::GameSettingsPage> m_ui;
    std::array<QCheckBox *, 88> m_boxes{};
    WiringMap m_wiring;
    GameTitles m_titles;
    GameLines m_lines;
    QString m_game;
    // The user ticked or unticked a box since the game was picked or saved.
    bool m_ticksChanged = false;
    // The boxes are being set from a game's file.
    bool m_picking = false;
};
