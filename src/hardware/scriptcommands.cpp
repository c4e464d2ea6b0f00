/*
 * Builds script lines as text from the editor's fields; only sba computes values, the other two
 * join the given texts without checking them.
 */
#include "hardware/scriptcommands.h"

namespace ScriptCommands {

QString sba(const QString &board, const std::array<bool, 32> &ports, int pulse)
{
    QString line = QStringLiteral("SBA:") + board;
    // Bank n packs ports n*8 to n*8+7, the first as bit 0: ports 0 and 2 set give 5.
    for (int bank = 0; bank < 4; ++bank) {
        int value = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (ports[size_t(bank * 8 + bit)])
                value |= 1 << bit;
        }
        line += QLatin1Char(',') + QString::number(value);
    }
    return line + QLatin1Char(',') + QString::number(pulse);
}

QString profiles(const QString &word, const QString &board, const QStringList &profiles)
{
    return word + QLatin1Char(':') + board + QLatin1Char(',') + profiles.join(QLatin1Char(','));
}

QString time(const QString &word, const QString &ms)
{
    return word + QLatin1Char(':') + ms;
}

} // namespace ScriptCommands
