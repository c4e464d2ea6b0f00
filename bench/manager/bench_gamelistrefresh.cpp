// Times the Game List tab's model on a cabinet-sized ROM folder: 50,000 ROM files
// against a game list of 50,000 entries (half of them files of the folder, in
// another case, half of them not there). The refresh of the non-selected ROMs is
// meant to stay within 3 times the listing of the folder it follows; the category
// moves of a 50,000-line category file are timed beside it.
//
// Usage: bench_gamelistrefresh [files] [rounds]   (built with the suite; run a release build)

#include "manager/gamelistbuilder.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

QString romName(int i)
{
    return QStringLiteral("game%1.zip").arg(i, 6, 10, QLatin1Char('0'));
}

// The best of `rounds` runs of `step`, in milliseconds.
template <typename Step> double best(int rounds, Step step)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int count = args.size() > 1 ? args.at(1).toInt() : 50000;
    const int rounds = args.size() > 2 ? args.at(2).toInt() : 5;

    QTemporaryDir dir;
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(romName(i)));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    QStringList gameList;
    QStringList categoryLines{QStringLiteral("[All]")};
    for (int i = 0; i < count; ++i) {
        gameList.append(i % 2 == 0 ? romName(i).toUpper() : QStringLiteral("missing%1.zip").arg(i));
        categoryLines.append(romName(i).chopped(4));
    }

    QStringList files;
    const double listing =
        best(rounds, [&] { files = GameListBuilder::listRomFiles(dir.path(), QStringLiteral("ZIP")); });

    const double firstRefresh = best(rounds, [&] {
        GameListBuilder builder;
        builder.setRomFiles(files);
        builder.refreshNonSelected(gameList);
    });
    GameListBuilder steady;
    steady.setRomFiles(files);
    steady.refreshNonSelected(gameList);
    const double againRefresh = best(rounds, [&] { steady.refreshNonSelected(gameList); });

    const double addOwned = best(rounds, [&] {
        GameListBuilder builder;
        builder.setRomFiles(files);
        QStringList list = gameList;
        builder.addCategory(list, categoryLines, QStringLiteral("All"), QStringLiteral("ZIP"), true);
    });
    const double remove = best(rounds, [&] {
        GameListBuilder builder;
        QStringList list = gameList;
        builder.removeCategory(list, categoryLines, QStringLiteral("All"), QStringLiteral("ZIP"));
    });

    std::printf("%d ROM files, a game list of %lld entries, best of %d rounds\n", count,
                static_cast<long long>(gameList.size()), rounds);
    std::printf("  listing the ROM folder            %8.1f ms\n", listing);
    std::printf("  refresh, non-selected side empty  %8.1f ms  (%.2f x listing)\n", firstRefresh,
                firstRefresh / listing);
    std::printf("  refresh again, side already full  %8.1f ms  (%.2f x listing)\n", againRefresh,
                againRefresh / listing);
    std::printf("  add a category of every ROM, owned %8.1f ms\n", addOwned);
    std::printf("  remove that category              %8.1f ms\n", remove);
    const bool within = std::max(firstRefresh, againRefresh) <= 3 * listing;
    std::printf("refresh within 3 x listing: %s\n", within ? "yes" : "NO");
    return within ? 0 : 2;
}
