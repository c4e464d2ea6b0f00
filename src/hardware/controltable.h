#pragma once

#include <QString>
#include <QStringList>

// The cabinet controls an LED-Wiz output can be wired to: "<Nothing>", then four
// player blocks of 22 controls, the blocks parted by a line of hyphens. The game
// settings use the same table.
namespace ControlTable {

constexpr int Count = 92;
constexpr int Nothing = 0;
constexpr int KindsPerPlayer = 22;

// The 92 entries, index 0-91.
const QStringList &entries();
// The 22 control kinds of one player, "BUTTON 1" to "CUSTOM4", in table order.
const QStringList &kinds();
// The index of the entry whose text equals `text` exactly, or -1.
int indexOf(const QString &text);
// The player (1-4) an entry's text names, or 0.
int playerOf(const QString &text);

// The game settings show one box per control, player by player: the control of
// box n (1-88) is player (n - 1) / 22 + 1's kind (n - 1) % 22.
QString controlOfBox(int box);
// The box of a control named exactly so, or 0 for any other text.
int boxOf(const QString &control);

} // namespace ControlTable
