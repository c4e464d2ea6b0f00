/*
 * Builds the control table once, on first use, from the 22 control kinds. Entry 0 is "<Nothing>",
 * then come each player's 22 entries, with a line of 36 hyphens before players 2 to 4, giving 1 +
 * 4 × 22 + 3 = 92 entries. Boxes number only the 88 player controls, so boxOf and controlOfBox
 * convert between table index and box number by skipping the separators.
 */
#include "hardware/controltable.h"

namespace ControlTable {

const QStringList &kinds()
{
    static const QStringList list = [] {
        QStringList names;
        for (int button = 1; button <= 8; ++button)
            names.append(QStringLiteral("BUTTON %1").arg(button));
        names << QStringLiteral("START") << QStringLiteral("COIN") << QStringLiteral("JOYUP")
              << QStringLiteral("JOYUPRIGHT") << QStringLiteral("JOYRIGHT") << QStringLiteral("JOYDOWNRIGHT")
              << QStringLiteral("JOYDOWN") << QStringLiteral("JOYDOWNLEFT") << QStringLiteral("JOYLEFT")
              << QStringLiteral("JOYUPLEFT");
        for (int custom = 1; custom <= 4; ++custom)
            names.append(QStringLiteral("CUSTOM%1").arg(custom));
        return names;
    }();
    return list;
}

const QStringList &entries()
{
    static const QStringList list = [] {
        QStringList names{QStringLiteral("<Nothing>")};
        for (int player = 1; player <= 4; ++player) {
            if (player > 1)
                names.append(QString(36, QLatin1Char('-')));
            for (const QString &kind : kinds())
                names.append(QStringLiteral("PLAYER %1 %2").arg(player).arg(kind));
        }
        return names;
    }();
    return list;
}

int indexOf(const QString &text)
{
    return int(entries().indexOf(text));
}

int playerOf(const QString &text)
{
    for (int player = 1; player <= 4; ++player) {
        if (text.contains(QStringLiteral("PLAYER %1").arg(player)))
            return player;
    }
    return 0;
}

QString controlOfBox(int box)
{
    const int player = (box - 1) / KindsPerPlayer + 1;
    return QStringLiteral("PLAYER %1 ").arg(player) + kinds().at((box - 1) % KindsPerPlayer);
}

int boxOf(const QString &control)
{
    // Each player's block is his 22 kinds and the separator after it.
    const int index = indexOf(control);
    // The separators sit at indexes 23, 46 and 69, the multiples of 23, and -1 for unknown text
    // falls under the first test. "PLAYER 2 BUTTON 1" is index 24, so its box is 24 - 23 / 23 =
    // 23.
    if (index <= Nothing || index % (KindsPerPlayer + 1) == 0)
        return 0;
    return index - (index - 1) / (KindsPerPlayer + 1);
}

} // namespace ControlTable
