// Times the generations over MAME's XML list (some 270 MB, 45,000 machines) and
// the floor of writing as many small files, and prints the peak memory of the run.
// Each mode runs in its own process, so that its peak memory is its own.
//
// Usage (run a release build; mame_generation.sh runs all three):
//   bench_mamegeneration led XML BOARDFOLDER   every game's .led file, wired by the
//                                              board files of BOARDFOLDER
//   bench_mamegeneration gp49 XML              control.gpwiz
//   bench_mamegeneration files COUNT BYTES     COUNT plain files of BYTES bytes each

#include "common/textfile.h"
#include "hardware/gpwiz.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/wiringmap.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

bool readList(const QString &xml, MameList *list)
{
    QString error;
    if (MameXml::read(xml, list, &error) != MameXml::Outcome::Read) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

int led(const QString &xml, const QString &boards)
{
    QTemporaryDir dir;
    for (const QString &name : QDir(boards).entryList({QStringLiteral("*.conf")}, QDir::Files))
        QFile::copy(QDir(boards).filePath(name), dir.filePath(name));
    QElapsedTimer timer;
    timer.start();
    MameList list;
    if (!readList(xml, &list))
        return 1;
    const double read = ms(timer);
    WiringMap wiring;
    QStringList problems;
    wiring.load(dir.path(), &problems);
    LedAutogen::Result result;
    if (!LedAutogen::run(list, wiring, dir.path(), false, xml, &result)) {
        std::fprintf(stderr, "%s\n", qPrintable(LedAutogen::summary(result)));
        return 1;
    }
    const double total = ms(timer);
    qint64 bytes = 0;
    const QFileInfoList files = QDir(dir.path()).entryInfoList({QStringLiteral("*.led")}, QDir::Files);
    for (const QFileInfo &file : files)
        bytes += file.size();
    std::printf("led: %lld input lines, %d files written (%lld bytes in all), %d names skipped\n",
                qlonglong(list.inputs.size()), result.written, qlonglong(bytes), int(result.skipped.size()));
    std::printf("led: reading %.0f ms, in all %.0f ms, peak memory %ld kB\n", read, total, peakKb());
    std::printf("files=%d bytes=%lld ms=%.0f kb=%ld\n", result.written, qlonglong(bytes), total, peakKb());
    return 0;
}

int gp49(const QString &xml)
{
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    MameList list;
    if (!readList(xml, &list))
        return 1;
    QString error;
    const QStringList lines = GpWiz::lines(list.inputs, false);
    if (!TextFile::write(dir.filePath(GpWiz::fileName()), lines, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("gp49: %lld lines, %.0f ms, peak memory %ld kB\n", qlonglong(lines.size()), ms(timer),
                peakKb());
    std::printf("ms=%.0f kb=%ld\n", ms(timer), peakKb());
    return 0;
}

int files(int count, qint64 bytes)
{
    QTemporaryDir dir;
    const QByteArray content(bytes, 'x');
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(QStringLiteral("game%1.led").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    std::printf("files: %d files of %lld bytes, %.0f ms\n", count, qlonglong(bytes), ms(timer));
    std::printf("ms=%.0f\n", ms(timer));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("led") && args.size() == 4)
        return led(args.at(2), args.at(3));
    if (mode == QLatin1String("gp49") && args.size() == 3)
        return gp49(args.at(2));
    if (mode == QLatin1String("files") && args.size() == 4)
        return files(args.at(2).toInt(), args.at(3).toLongLong());
    std::fprintf(stderr, "usage: bench_mamegeneration led XML BOARDFOLDER | gp49 XML | files COUNT BYTES\n");
    return 2;
}
