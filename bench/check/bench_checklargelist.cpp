// The cabinet check of one configuration whose game list is as large as a list can
// be, in four shapes: a million lines of a thousand games listed a thousand times
// each, a million games that are not in the ROM folder, and 63 MB of one game
// listed over and over (in lines of a long name, and in 5.5 million lines of a short
// one, more than a reader takes). Each is timed, the check alone and with the text and JSON
// reports `zorbitctl check` prints, with the memory it took at its peak beside the
// list's size: the check is meant to take seconds, and memory a small multiple of
// the list, whatever the list holds (the findings of one kind in one file are
// capped).
//
// Usage: bench_checklargelist [shape...]   (built with the suite; run a release build)
//        shapes: repeated, distinct, huge, short (all of them when none is named)

#include "check/cabinetcheck.h"
#include "check/checkreport.h"

#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Shape
{
    const char *name;
    const char *what;
    // The game list's bytes.
    std::function<QByteArray()> list;
};

QByteArray repeated()
{
    QByteArray list;
    list.reserve(14 * 1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        list += "game" + QByteArray::number(i % 1000).rightJustified(4, '0') + ".zip\r\n";
    return list;
}

QByteArray distinct()
{
    QByteArray list;
    list.reserve(17 * 1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        list += "game" + QByteArray::number(i).rightJustified(7, '0') + ".zip\r\n";
    return list;
}

QByteArray huge()
{
    // Just under the 64 MB a cabinet file may hold, in fewer lines than a reader takes.
    const QByteArray line = "a_game_with_a_rather_long_name.zip\r\n";
    QByteArray list;
    const qsizetype lines = 63 * 1024 * 1024 / line.size();
    list.reserve(lines * line.size());
    for (qsizetype i = 0; i < lines; ++i)
        list += line;
    return list;
}

QByteArray shortLines()
{
    // More lines than a reader takes: every tool refuses the list, and so does the check.
    const QByteArray line = "pacman.zip\r\n";
    QByteArray list;
    const qsizetype lines = 63 * 1024 * 1024 / line.size();
    list.reserve(lines * line.size());
    for (qsizetype i = 0; i < lines; ++i)
        list += line;
    return list;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The process's resident memory at its peak since the last reset, in bytes.
qint64 peakBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// The peak starts again from what the process holds now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

bool run(const Shape &shape)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    qint64 listBytes = 0;
    {
        const QByteArray list = shape.list();
        listBytes = list.size();
        if (!QDir(root).mkpath(QStringLiteral("ROMS")) ||
            !writeFile(root + QStringLiteral("/config.zorbit"), "ConfigName=mame.cfg\r\n") ||
            !writeFile(root + QStringLiteral("/mame.cfg"),
                       "CONFIGNAME=MAME\r\nROMDIR=ROMS\r\nGAMELIST=list.txt\r\nUseGameList=YES\r\n") ||
            !writeFile(root + QStringLiteral("/ROMS/game0001.zip"), "PK") ||
            !writeFile(root + QStringLiteral("/list.txt"), list)) {
            std::fprintf(stderr, "cannot make the cabinet in %s\n", qPrintable(root));
            return false;
        }
    }
    const qint64 before = residentBytes();
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    CabinetCheck check(root);
    QString error;
    const bool done = check.run(&error);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // What `zorbitctl check` prints after it, as text and as JSON.
    const qsizetype textLines = CheckReport::textLines(check, CheckFinding::Level::Note).size();
    const qsizetype jsonBytes = CheckReport::json(check, CheckFinding::Level::Note).size();
    const double withReport = double(timer.nsecsElapsed()) / 1e9;
    const qint64 peak = peakBytes() - before;
    std::printf("%s (%s, %.1f MB): check %.2f s, with its text and JSON reports %.2f s; %lld findings "
                "(%lld lines, %lld JSON bytes); peak memory %.0f MB above the start (%.1f x the list)\n",
                shape.name, shape.what, megabytes(listBytes), seconds, withReport,
                static_cast<long long>(check.findings().size()), static_cast<long long>(textLines),
                static_cast<long long>(jsonBytes), megabytes(peak), double(peak) / double(listBytes));
    if (!done)
        std::printf("  the check failed: %s\n", qPrintable(error));
    return done;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Shape shapes[] = {
        {"repeated", "1,000,000 lines of 1,000 games", repeated},
        {"distinct", "1,000,000 games not in the ROM folder", distinct},
        {"huge", "63 MB of one game over and over", huge},
        {"short", "63 MB of one short game name, 5.5 million lines", shortLines},
    };
    QStringList chosen = QCoreApplication::arguments().mid(1);
    bool ok = true;
    for (const Shape &shape : shapes) {
        if (chosen.isEmpty() || chosen.contains(QLatin1String(shape.name)))
            ok = run(shape) && ok;
    }
    return ok ? 0 : 1;
}
