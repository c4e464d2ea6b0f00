// Times what opening and saving a layout costs in the layout model alone: a
// layout of 39 objects with every object's settings (some 2,900 lines) read from
// its file, unscrambled, its objects built, and its lines written back
// scrambled; then the same with the write to the disk, which waits for it.
//
// Target: read, built and written back within about a millisecond.
//
// Usage: bench_layoutfile [rounds]   (built with the suite; run a release build)

#include "largelayout.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr double target = 1.0; // ms

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("layout.cfg"));
    int lineCount = 0;
    {
        LayoutDocument document;
        document.setLayoutFolder(folder.path());
        LargeLayout::make(document);
        QString error;
        if (!document.WriteLayout(path, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        lineCount = int(document.layoutLines().size());
    }

    std::vector<double> inMemory;
    std::vector<double> making;
    std::vector<double> reading;
    std::vector<double> building;
    std::vector<double> withDisk;
    QElapsedTimer timer;
    QByteArray written;
    for (int round = 0; round < rounds; ++round) {
        QString error;
        timer.start();
        QStringList lines;
        int generation = 0;
        LayoutDocument document;
        const double made = timer.nsecsElapsed() / 1e6;
        making.push_back(made);
        if (!LayoutFile::readLines(path, &lines, &generation, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        const double read = timer.nsecsElapsed() / 1e6;
        reading.push_back(read - made);
        document.takeLoadedLines(lines, generation);
        const bool built = document.BuildObjectsFromLines(&error);
        building.push_back(timer.nsecsElapsed() / 1e6 - read);
        if (!built || !LayoutFile::encode(document.layoutLines(), &written, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        inMemory.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        LayoutDocument saved;
        if (!saved.LoadLayout(path, &error) || !saved.BuildObjectsFromLines(&error) ||
            !saved.WriteLayout(path, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        withDisk.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("layout of %d lines, %lld bytes, %d rounds\n", lineCount,
                static_cast<long long>(written.size()), rounds);
    std::printf("read, built, written back:          %8.3f ms median (target: about %.0f)\n",
                median(inMemory), target);
    std::printf("  of which document made %.3f ms, read %.3f ms, built %.3f ms\n", median(making),
                median(reading), median(building));
    std::printf("loaded, built, saved to the disk:   %8.3f ms median\n", median(withDisk));
    return median(inMemory) <= 1.5 * target ? 0 : 1;
}
