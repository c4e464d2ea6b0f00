/*
 * Maps MAME control types to GP49-Wiz joystick modes and builds, writes and explains
 * `control.gpwiz`. Two lookup tables give the mode: the older list uses `modes` only, while a game
 * flagged modern first tries `modernModes` and falls back to `modes`. The mode gets 10 added for
 * WILLIAMS sticks. `line` and `lines` turn inputs into `<game>=<mode>` text, and `linesOfText` and
 * `write` take a hand-edited text to disk.
 */
#include "hardware/gpwiz.h"

#include "common/textfile.h"
#include "hardware/mamexml.h"

#include <array>
#include <QDir>

namespace GpWiz {

namespace {

// Added to every mode for WILLIAMS sticks: HAPP mode 3 (8 way) becomes 13.
constexpr int Williams = 10;
// The fallback mode for any type the tables do not name.
constexpr int Raw49 = 1;

struct ModeRow
{
    const char *type;
    int mode;
};

// Searched top to bottom and the first exact, case-sensitive match wins; the types in this table
// are all distinct.
constexpr std::array<ModeRow, 14> modes{{
    {"joy8way", 3},
    {"doublejoy8way", 3},
    {"dial", 3},
    {"1", 3},
    {"2", 3},
    {"3", 3},
    {"4", 3},
    {"joy4way", 4},
    {"doublejoy4way", 4},
    {"stick", 4},
    {"joy2way", 6},
    {"doublejoy2way", 6},
    {"vjoy2way", 7},
    {"vdoublejoy2way", 7},
}};

// Today's list tells sticks apart that the old types did not: these rows come
// before the table above for its games only.
constexpr std::array<ModeRow, 3> modernModes{{
    {"49way", 2},
    {"joy16way", 8},
    {"stick", Raw49},
}};

// Linear search returning `otherwise` when no row matches; the modern lookup passes 0 as a "not
// found" marker, since no row has mode 0.
template <size_t N> int find(const std::array<ModeRow, N> &table, const QString &type, int otherwise)
{
    for (const ModeRow &row : table) {
        if (type == QLatin1String(row.type))
            return row.mode;
    }
    return otherwise;
}

} // namespace

QString fileName()
{
    return QStringLiteral("control.gpwiz");
}

QString pathIn(const QString &frontEndFolder)
{
    return QDir(frontEndFolder).filePath(fileName());
}

int mode(const QString &type, bool williams)
{
    // Every type the table does not name (trackball, paddle, wheel, lightgun, ...)
    // is raw 49.
    const int result = find(modes, type, Raw49);
    // Example: `joy4way` gives 4 on HAPP sticks and 14 on WILLIAMS ones; `trackball` gives 1 or
    // 11.
    return williams ? result + Williams : result;
}

int mode(const MameInput &input, bool williams)
{
    if (!input.modern)
        return mode(input.gp49, williams);
    // Example: `stick` gives 1 (raw 49) on the modern list but 4 on the old ones, because the
    // modern row is tried first.
    const int result = find(modernModes, input.gp49, 0);
    if (result == 0)
        return mode(input.gp49, williams);
    return williams ? result + Williams : result;
}

QString line(const MameInput &input, bool williams)
{
    return input.game + QLatin1Char('=') + QString::number(mode(input, williams));
}

QStringList lines(const QList<MameInput> &inputs, bool williams)
{
    QStringList result;
    result.reserve(inputs.size());
    for (const MameInput &input : inputs)
        result.append(line(input, williams));
    return result;
}

QStringList linesOfText(const QString &text)
{
    // Example: "a=1\nb=3\n" splits into "a=1", "b=3", "" and loses the trailing empty entry. An
    // empty text becomes an empty list rather than one blank line.
    QStringList result = text.split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

bool write(const QString &path, const QStringList &lines, QString *error, const DiskFile::SaveRules &rules)
{
    return TextFile::write(path, lines, error, nullptr, rules);
}

QStringList helpLines()
{
    return {
        QStringLiteral("HAPP / MIDWAY Type modes :"),
        QString(52, QLatin1Char('-')),
        QString(),
        QStringLiteral("1= Raw 49 Mode   "),
        QStringLiteral("2= Progressive 49  "),
        QStringLiteral("3= 8 way Mode   "),
        QStringLiteral("4= 4 way Mode   "),
        QStringLiteral("5= Diagonale Mode   "),
        QStringLiteral("6= 2 way Horizontal Mode  "),
        QStringLiteral("7= 2 way Veritical Mode   "),
        QStringLiteral("8= 16 way Mode   "),
        QString(),
        QStringLiteral("WILLIAMS Type modes :"),
        QString(40, QLatin1Char('-')),
        QStringLiteral("11= Raw 49 Mode  "),
        QStringLiteral("12= Progressive 49 Mode  "),
        QStringLiteral("13= 8 way Mode   "),
        QStringLiteral("14= 4 way Mode  "),
        QStringLiteral("15= Diagonale Mode  "),
        QStringLiteral("16= 2 way Horizontal Mode  "),
        QStringLiteral("17= 2 way Veritical Mode   "),
        QStringLiteral("18= 16 way Mode   "),
    };
}

} // namespace GpWiz
