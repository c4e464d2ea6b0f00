// MAME's XML list (either generation): the games read, LED files generated for the
// first of them into a folder of their own, and the GP49-Wiz lines made. No game
// name may put a file outside that folder.
#include "fuzzsupport.h"
#include "hardware/gpwiz.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/wiringmap.h"

#include <QDirIterator>
#include <QSet>

namespace {

// The board the games are lit through: player 1's buttons, start, coin, stick and
// gun. Board files have a target of their own; a fixed one here leaves every
// mutation to the list.
const WiringMap &wiring()
{
    static const WiringMap *map = [] {
        QStringList lines;
        const char *controls[] = {"PLAYER 1 BUTTON 1", "PLAYER 1 BUTTON 2", "PLAYER 1 BUTTON 3",
                                  "PLAYER 1 BUTTON 4", "PLAYER 1 BUTTON 5", "PLAYER 1 BUTTON 6",
                                  "PLAYER 1 START",    "PLAYER 1 COIN",     "PLAYER 1 CUSTOM1",
                                  "PLAYER 1 CUSTOM1",  "PLAYER 1 CUSTOM1",  "PLAYER 1 JOYUP",
                                  "PLAYER 1 JOYDOWN",  "PLAYER 1 JOYLEFT",  "PLAYER 1 JOYRIGHT"};
        const int intensities[] = {48, 48, 48, 48, 48, 48, 48, 48, 48, 20, 4, 30, 30, 30, 30};
        for (int output = 1; output <= 32; ++output) {
            const bool wired = output <= int(std::size(controls));
            lines.append(QStringLiteral("1/%1:%2,%3;2")
                             .arg(output)
                             .arg(wired ? QLatin1String(controls[output - 1]) : QLatin1String("<Nothing>"))
                             .arg(wired ? intensities[output - 1] : 48));
        }
        auto *made = new WiringMap;
        QStringList problems;
        made->addLines(lines, QStringLiteral("LedWiz1.conf"), &problems);
        return made;
    }();
    return *map;
}

// The input lines of the first games of the list. Writing a file per game is the
// game folder's work: a few games show where any name puts its file, however long
// the list.
QList<MameInput> firstGames(const QList<MameInput> &inputs)
{
    constexpr qsizetype gamesWritten = 8;
    QSet<QString> games;
    QList<MameInput> first;
    for (const MameInput &input : inputs) {
        if (!games.contains(input.game)) {
            if (games.size() == gamesWritten)
                break;
            games.insert(input.game);
        }
        first.append(input);
    }
    return first;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString xml = Fuzz::put(QStringLiteral("ZorbitMame.Xml"), Fuzz::bytes(data, size));
    MameList list;
    QString error;
    // A list cut short is still used when the user says so.
    const MameXml::Outcome outcome = MameXml::read(xml, &list, &error);
    if (outcome != MameXml::Outcome::Read && outcome != MameXml::Outcome::Truncated)
        return 0;

    const QString folder = Fuzz::scratchFolder() + QStringLiteral("/leds");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    LedAutogen::Result result;
    MameList first = list;
    first.inputs = firstGames(list.inputs);
    LedAutogen::run(first, wiring(), folder, false, xml, &result);
    LedAutogen::summary(result);

    // Everything written is a game file directly in the folder.
    QDirIterator written(Fuzz::scratchFolder(), QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (written.hasNext()) {
        const QString path = written.next();
        if (path != xml && QFileInfo(path).absolutePath() != folder)
            Fuzz::mismatch("LED autogeneration: a file outside its folder", {path});
    }

    GpWiz::lines(list.inputs, false);
    GpWiz::lines(list.inputs, true);
    return 0;
}
