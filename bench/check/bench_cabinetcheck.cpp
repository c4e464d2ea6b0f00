// Checks a cabinet made here (10 configurations behind a selector menu, each with
// a 5,000-game list and a ROM folder of 5,000 files, so 50,000 ROM files; 40,000
// LED files; 10 layouts with their pictures; a 50,000-line metadata list) and
// compares the time with the floor: listing every folder and reading every file of
// the cabinet once. The check is meant to stay within 2 times the floor, and the
// process under 200 MB.
//
// Usage: bench_cabinetcheck [rounds]   (built with the suite; run a release build)

#include "check/cabinetcheck.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <vector>

namespace {

// These counts multiply: 10 configurations of 5,000 games give the 50,000 ROM files and the 50,000
// metadata lines.
const int configurations = 10;
const int gamesPerList = 5000;
const int ledFiles = 40000;

// True only when the file opened and every byte was written, so a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads a file of the demo cabinet under ZORBIT_DEMO_DIR; a file that cannot be opened gives empty
// bytes, so its copy is written empty rather than failing.
QByteArray demoBytes(const QString &name)
{
    QFile file(QStringLiteral(ZORBIT_DEMO_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Codes are unique across configurations: configuration 3, game 42 gives "g3x00042", with the
// index padded to five digits.
QString game(int configuration, int i)
{
    return QStringLiteral("g%1x%2").arg(configuration).arg(i, 5, 10, QLatin1Char('0'));
}

bool makeCabinet(const QString &root)
{
    QDir dir(root);
    // The && chain stops at the first folder that cannot be made, and every later step is skipped
    // once ok is false.
    bool ok = dir.mkpath(QStringLiteral("LISTS")) && dir.mkpath(QStringLiteral("LEDWIZ")) &&
              dir.mkpath(QStringLiteral("METADATA")) && dir.mkpath(QStringLiteral("SNAP")) &&
              dir.mkpath(QStringLiteral("SNAPVIDEO")) && dir.mkpath(QStringLiteral("MARQUEE")) &&
              dir.mkpath(QStringLiteral("CREDITS")) && dir.mkpath(QStringLiteral("PLUGINS"));
    ok = ok && writeFile(root + QStringLiteral("/config.zorbit"), "ConfigName=selector.cfg\r\n");
    // The demo selector has its C:\MAME paths turned into this cabinet's SNAP and SNAPVIDEO
    // folders, and its template into Layout0.
    ok = ok && writeFile(root + QStringLiteral("/selector.cfg"),
                         demoBytes(QStringLiteral("selector.cfg"))
                             .replace("SNAPVIDEODIR=C:\\MAME\\SNAPVIDEO", "SNAPVIDEODIR=SNAPVIDEO")
                             .replace("=C:\\MAME\\SNAP\r\n", "=SNAP\r\n")
                             .replace("TEMPLATEDIR=TEMPLATE\\Arcade", "TEMPLATEDIR=TEMPLATE\\Layout0"));
    // menu gets one configuration file per line; metadata gathers the games of all configurations
    // and is written once after the loop.
    QByteArray menu;
    QByteArray metadata;
    for (int c = 0; c < configurations; ++c) {
        const QByteArray name = "arcade" + QByteArray::number(c);
        menu += name + ".cfg\r\n";
        const QByteArray layout = "TEMPLATE/Layout" + QByteArray::number(c);
        // Each configuration gets its own layout folder and its own ROM folder, ROMS0 to ROMS9.
        ok = ok && dir.mkpath(QString::fromLatin1(layout)) && dir.mkpath(QStringLiteral("ROMS%1").arg(c));
        for (const char *file : {"layout.cfg", "background.png", "listbkground.png", "listselection.png",
                                 "logo.png", "missingmarquee.png", "missingsnap.png"})
            ok = ok && writeFile(root + QLatin1Char('/') + QString::fromLatin1(layout) + QLatin1Char('/') +
                                     QLatin1String(file),
                                 demoBytes(QStringLiteral("TEMPLATE/Arcade/") + QLatin1String(file)));
        // The demo mame.cfg is the model for every configuration; the newline in "\nROMDIR" keeps
        // the replacement to a line that starts with ROMDIR.
        QByteArray config = demoBytes(QStringLiteral("mame.cfg"));
        config.replace("\nROMDIR=ROMS", "\nROMDIR=ROMS" + QByteArray::number(c))
            .replace("TEMPLATEDIR=TEMPLATE\\Arcade", "TEMPLATEDIR=" + layout)
            .replace("GAMELIST=LISTS\\mame.txt", "GAMELIST=LISTS\\" + name + ".txt");
        ok = ok &&
             writeFile(root + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".cfg"), config);
        QByteArray list;
        // The loop stops at the first failed write, so inside it ok can be assigned rather than
        // chained.
        for (int i = 0; i < gamesPerList && ok; ++i) {
            const QString code = game(c, i);
            list += code.toLatin1() + ".zip\r\n";
            // A metadata line is the code followed by a quoted title, for example g0x00000"Game
            // g0x00000".
            metadata += code.toLatin1() + "\"Game " + code.toLatin1() + "\"\r\n";
            // Each ROM file holds only two bytes, so the file count is full while the cabinet
            // stays small on disk.
            ok = writeFile(root + QStringLiteral("/ROMS%1/").arg(c) + code + QStringLiteral(".zip"), "PK");
        }
        ok = ok &&
             writeFile(root + QStringLiteral("/LISTS/") + QString::fromLatin1(name) + QStringLiteral(".txt"),
                       list);
    }
    ok = ok && writeFile(root + QStringLiteral("/LISTS/menu.txt"), menu);
    ok = ok && writeFile(root + QStringLiteral("/METADATA/FullList.txt"), metadata);
    ok = ok && writeFile(root + QStringLiteral("/lampwright.wizcfg"), "LEDWIZ\r\n\r\n10\r\n");
    ok = ok && writeFile(root + QStringLiteral("/LEDWIZ/LedWiz1.conf"),
                         demoBytes(QStringLiteral("LEDWIZ/LedWiz1.conf")));
    // i = 23 gives game(3, 2), so the 40,000 LED files are spread evenly over the ten
    // configurations and each one names an existing ROM.
    for (int i = 0; i < ledFiles && ok; ++i)
        ok = writeFile(
            root + QStringLiteral("/LEDWIZ/") + game(i % configurations, i / configurations) +
                QStringLiteral(".led"),
            "PLAYER 1 BUTTON 1/PB:1,1;2\r\nPLAYER 1 BUTTON 1/SB:1,1\r\nPLAYER 1 BUTTON 2/PB:1,2;2\r\n");
    return ok;
}

// The floor: every folder listed and every file read, once.
qint64 listAndReadEverything(const QString &root)
{
    qint64 bytes = 0;
    // Hidden and system files are included and subfolders are walked, so the floor touches every
    // file the cabinet holds.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

// Returns the fastest of the rounds in milliseconds, which keeps a one-off stall out of the
// result.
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
    const int rounds = args.size() > 1 ? args.at(1).toInt() : 3;
    // The cabinet is removed with dir when main returns.
    QTemporaryDir dir;
    const QString root = dir.path();
    if (!makeCabinet(root)) {
        std::fprintf(stderr, "cannot make the cabinet in %s\n", qPrintable(root));
        return 1;
    }
    listAndReadEverything(root); // the disk cache, warm for both

    qint64 bytes = 0;
    // bytes keeps the count of the last round; every round reads the same files.
    const double floor = best(rounds, [&] { bytes = listAndReadEverything(root); });
    int filesRead = 0;
    int findings = 0;
    bool ok = true;
    int round = 0;
    const double check = best(rounds, [&] {
        // A new CabinetCheck each round, so every round does the whole check from the start.
        CabinetCheck cabinetCheck(root);
        QString error;
        // The call comes before && so that it runs every round, and one failed round fails the
        // whole run.
        ok = cabinetCheck.run(&error) && ok;
        filesRead = cabinetCheck.filesRead();
        findings = int(cabinetCheck.findings().size());
        // A clean cabinet: the check does all of its work and says nothing.
        if (round++ == 0) {
            for (const CheckFinding &finding : cabinetCheck.findings())
                std::printf("  %s: %s\n", qPrintable(finding.file), qPrintable(finding.messageText()));
        }
    });
    // ru_maxrss is the peak of the whole process, the making of the cabinet included, counted in
    // kilobytes here, hence the division by 1024.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("floor (list and read %lld bytes): %.1f ms\n", static_cast<long long>(bytes), floor);
    // check / floor is the ratio that is meant to stay within 2.
    std::printf("check (%d files read, %d findings): %.1f ms, %.2f x the floor\n", filesRead, findings, check,
                check / floor);
    std::printf("peak memory: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    // The exit code says only whether every check ran, not whether the time or memory goal was
    // met.
    return ok ? 0 : 1;
}
