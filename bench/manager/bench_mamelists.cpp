// Times a game list and the titles made from MAME's full XML list, with the peak
// memory of the run, and makes a list of that size for them: the real list is
// some 270 MB of 45,294 machines, most of whose lines (ROMs, chips, DIP switches)
// the filters pass over. Each mode runs in its own process, so that its peak
// memory is its own.
//
// Usage (run a release build; mame_lists.sh runs all of it):
//   bench_mamelists generate XML     writes a list of 45,294 machines to XML
//   bench_mamelists gamelist XML     vertical parents with joysticks, by title, into a game list
//   bench_mamelists titles XML       every machine's title into an empty FullList.txt
//   bench_mamelists count XML        reads once, then times counting a filter 100 times

#include "common/configsettings.h"
#include "common/textfile.h"
#include "hardware/mamefilter.h"
#include "hardware/mamemachines.h"
#include "manager/mamelists.h"

#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

// This is the number of machines generate writes.
constexpr int Machines = 45294;

// getrusage reports ru_maxrss as the process's highest resident size since it started, in
// kilobytes on Linux. A mode's figure therefore also covers whatever ran earlier in the same
// process.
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

// One machine as MAME 0.251 writes it, with as many lines of each kind as an
// average machine of the real list holds.
QByteArray machine(int i)
{
    // Only every third machine is a parent. The other two name the multiple of 3 below them, so
    // for i = 7 both cloneof and romof are game6.
    const QByteArray name = "game" + QByteArray::number(i);
    const bool clone = i % 3 != 0;
    static const char *const controls[] = {"type=\"joy\" player=\"1\" buttons=\"2\" ways=\"8\"",
                                           "type=\"joy\" player=\"1\" ways=\"4\"",
                                           "type=\"joy\" player=\"1\" buttons=\"6\" ways=\"5 (half8)\"",
                                           "type=\"trackball\" player=\"1\" buttons=\"1\" minimum=\"0\"",
                                           "type=\"only_buttons\" player=\"1\" buttons=\"4\"",
                                           "type=\"dial\" player=\"1\" buttons=\"1\" minimum=\"0\""};
    static const char *const status[] = {"good", "imperfect", "preliminary"};
    QByteArray out;
    out += "\t<machine name=\"" + name + "\" sourcefile=\"src" + QByteArray::number(i % 900) + ".cpp\"";
    if (clone)
        out += " cloneof=\"game" + QByteArray::number(i - i % 3) + "\" romof=\"game" +
               QByteArray::number(i - i % 3) + "\"";
    // Every 97th machine is marked as a BIOS and every 89th as a non-runnable device, so machine 0
    // is both.
    if (i % 97 == 0)
        out += " isbios=\"yes\"";
    if (i % 89 == 0)
        out += " isdevice=\"yes\" runnable=\"no\"";
    // The description carries an &amp; entity, so reading the list has to decode entities.
    out += ">\n\t\t<description>Game number " + QByteArray::number(i) + " (World, rev " +
           QByteArray::number(i % 7) + ") &amp; more</description>\n";
    out += "\t\t<year>" + QByteArray::number(1975 + i % 40) + "</year>\n";
    out += "\t\t<manufacturer>Maker " + QByteArray::number(i % 3000) + "</manufacturer>\n";
    // There are 24 ROM lines per machine, each with an offset written in hexadecimal; r = 2 gives
    // 2 * 65536 = 0x20000, written "20000". These lines and the chip, DIP switch and port lines
    // below are the bulk that the filters pass over.
    for (int r = 0; r < 24; ++r)
        out += "\t\t<rom name=\"" + name + "." + QByteArray::number(r) +
               "\" size=\"65536\" crc=\"0123abcd\" sha1=\"0123456789abcdef0123456789abcdef01234567\" "
               "region=\"maincpu\" "
               "offset=\"" +
               QByteArray::number(r * 65536, 16) + "\"/>\n";
    for (int c = 0; c < 4; ++c)
        out += "\t\t<chip type=\"cpu\" tag=\"maincpu" + QByteArray::number(c) +
               "\" name=\"Zilog Z80\" clock=\"3072000\"/>\n";
    // Only machines with i % 4 == 0 are rotated 90 degrees. Combined with i % 3 == 0 for parents,
    // only machines with i % 12 == 0 are both vertical and parents.
    out += "\t\t<display tag=\"screen\" type=\"raster\" rotate=\"" + QByteArray(i % 4 == 0 ? "90" : "0") +
           "\" width=\"288\" height=\"224\" refresh=\"60.606061\" pixclock=\"6144000\" htotal=\"384\"/>\n";
    out += "\t\t<sound channels=\"1\"/>\n";
    out += "\t\t<input players=\"" + QByteArray::number(1 + i % 4) + "\" coins=\"2\">\n";
    // The control kind cycles through the six entries with i % 6. Player 2's line copies player
    // 1's with only the player number changed.
    out += "\t\t\t<control " + QByteArray(controls[i % 6]) + "/>\n";
    out += "\t\t\t<control " + QByteArray(controls[i % 6]).replace("player=\"1\"", "player=\"2\"") + "/>\n";
    out += "\t\t</input>\n";
    // There are 8 DIP switches of 4 values each, so 40 lines per machine before the closing tags.
    for (int d = 0; d < 8; ++d) {
        out += "\t\t<dipswitch name=\"Switch " + QByteArray::number(d) + "\" tag=\"DSW\" mask=\"3\">\n";
        for (int v = 0; v < 4; ++v)
            out += "\t\t\t<dipvalue name=\"Value " + QByteArray::number(v) + "\" value=\"" +
                   QByteArray::number(v) + "\"/>\n";
        out += "\t\t</dipswitch>\n";
    }
    for (int p = 0; p < 6; ++p)
        out +=
            "\t\t<port tag=\":IN" + QByteArray::number(p) + "\">\n\t\t\t<analog mask=\"15\"/>\n\t\t</port>\n";
    out += "\t\t<driver status=\"" + QByteArray(status[i % 3]) + "\" emulation=\"" +
           QByteArray(status[i % 3]) + "\" savestate=\"supported\"/>\n";
    out += "\t</machine>\n";
    return out;
}

int generate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.write("<?xml version=\"1.0\"?>\n<mame build=\"0.251 (unknown)\" debug=\"no\" mameconfig=\"10\">\n");
    // Machines are written one at a time, so the whole list never sits in memory while it is
    // generated.
    for (int i = 0; i < Machines; ++i)
        file.write(machine(i));
    file.write("</mame>\n");
    return 0;
}

// Any outcome other than Read counts as a failure, and the error from readFile is printed.
bool read(const QString &xml, MameMachines *machines)
{
    QString error;
    if (machines->readFile(xml, &error) != MameMachines::Outcome::Read) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

int gamelist(const QString &xml)
{
    QTemporaryDir dir;
    QElapsedTimer timer;
    // The timer starts before the XML is read, so the reported time covers reading, filtering,
    // sorting and writing.
    timer.start();
    MameMachines machines;
    if (!read(xml, &machines))
        return 1;
    MameFilter filter;
    QStringList rest;
    QString error;
    // The options are parsed the way the command line would give them, adding both joy8 and joy4
    // as controls alongside parents only and vertical orientation.
    MameFilter::parse({QStringLiteral("--parents-only"), QStringLiteral("--orientation"),
                       QStringLiteral("vertical"), QStringLiteral("--control"), QStringLiteral("joy8"),
                       QStringLiteral("--control"), QStringLiteral("joy4")},
                      &filter, &rest, &error);
    // apply returns the indices into machines of the entries the filter keeps, and the list is
    // built from those indices.
    const QList<qsizetype> kept = MameFiltering::apply(machines, filter, MameFilterContext());
    QStringList list;
    // The lines are made with the zip extension and sorted by title, then put into a list that
    // starts empty.
    MameLists::putInGameList(
        list, MameLists::gameListLines(machines, kept, QStringLiteral("zip"), MameLists::Sort::Title), true);
    if (!TextFile::write(dir.filePath(QStringLiteral("gamelist.txt")), list, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("gamelist: %lld of %lld machines, %.0f ms, peak memory %ld kB\n", qlonglong(kept.size()),
                qlonglong(machines.size()), ms(timer), peakKb());
    // The second line repeats the time and peak as key=value pairs.
    std::printf("ms=%.0f kb=%ld\n", ms(timer), peakKb());
    return 0;
}

int titles(const QString &xml)
{
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    MameMachines machines;
    if (!read(xml, &machines))
        return 1;
    // A default MameFilter and an empty MameFilterContext are used here, with no parsed options.
    const QList<qsizetype> kept = MameFiltering::apply(machines, MameFilter(), MameFilterContext());
    QStringList fullList;
    // FullList starts empty, so change.added counts every title that putTitles adds.
    const MameLists::TitlesChange change = MameLists::putTitles(fullList, machines, kept, false);
    QString error;
    if (!TextFile::write(dir.filePath(QStringLiteral("FullList.txt")), fullList, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("titles: %lld added, %.0f ms, peak memory %ld kB\n", qlonglong(change.added), ms(timer),
                peakKb());
    std::printf("ms=%.0f kb=%ld\n", ms(timer), peakKb());
    return 0;
}

int count(const QString &xml)
{
    MameMachines machines;
    // Reading comes before the timer, so only filtering is measured.
    if (!read(xml, &machines))
        return 1;
    MameFilter filter;
    // The criteria are set together so that each machine goes through several tests per count.
    // 0xFFFF sets every bit of the low 16 for controls.
    filter.parentsOnly = true;
    filter.status = MameFilter::Status::Imperfect;
    filter.players = 2;
    filter.controls = 0xFFFF;
    filter.manufacturer = QStringLiteral("maker 1");
    MameFilterContext context;
    // Every second machine, starting at index 0, is marked as owned, which is half the list
    // rounded up (22,647 of 45,294 machines).
    for (qsizetype i = 0; i < machines.size(); i += 2)
        context.owned.insert(machines.name(i));
    filter.owned = true;
    QElapsedTimer timer;
    timer.start();
    qsizetype kept = 0;
    constexpr int rounds = 100;
    for (int round = 0; round < rounds; ++round)
        kept = MameFiltering::apply(machines, filter, context).size();
    std::printf("count: %lld of %lld machines, %.2f ms a count\n", qlonglong(kept),
                qlonglong(machines.size()), ms(timer) / rounds);
    std::printf("ms=%.0f\n", ms(timer) / rounds);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString mode = args.value(1);
    // Any argument count other than exactly two, or an unknown mode, falls through to the usage
    // message with exit code 2.
    if (args.size() == 3) {
        if (mode == QLatin1String("generate"))
            return generate(args.at(2));
        if (mode == QLatin1String("gamelist"))
            return gamelist(args.at(2));
        if (mode == QLatin1String("titles"))
            return titles(args.at(2));
        if (mode == QLatin1String("count"))
            return count(args.at(2));
    }
    std::fprintf(stderr, "usage: bench_mamelists generate|gamelist|titles|count XML\n");
    return 2;
}
