#include "hardware/gpwiz.h"

#include "hardware/mamexml.h"

#include <array>

namespace GpWiz {

namespace {

constexpr int Williams = 10;
constexpr int Raw49 = 1;

struct ModeRow
{
    const char *type;
    int mode;
};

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

} // namespace

QString fileName()
{
    return QStringLiteral("control.gpwiz");
}

int mode(const QString &type, bool williams)
{
    // Every type the table does not name (trackball, paddle, wheel, lightgun, ...)
    // is raw 49.
    int result = Raw49;
    for (const ModeRow &row : modes) {
        if (type == QLatin1String(row.type)) {
            result = row.mode;
            break;
        }
    }
    return williams ? result + Williams : result;
}

QString line(const MameInput &input, bool williams)
{
    return input.game + QLatin1Char('=') + QString::number(mode(input.gp49, williams));
}

QStringList lines(const QList<MameInput> &inputs, bool williams)
{
    QStringList result;
    result.reserve(inputs.size());
    for (const MameInput &input : inputs)
        result.append(line(input, williams));
    return result;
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
