// The multi-emulator list: each line parsed and made again, and the origin
// configuration a line names loaded with its games and titles.
#include "common/metadatalines.h"
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "manager/multiemulist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> files = Fuzz::parts(Fuzz::bytes(data, size), 2);
    const QString path = Fuzz::put(QStringLiteral("multiemu.lst"), files.at(0));
    const QString origin = Fuzz::put(QStringLiteral("origin.cfg"), files.at(1));
    QStringList lines;
    if (!TextFile::read(path, &lines))
        return 0;
    for (const QString &line : std::as_const(lines)) {
        // A line made of fields free of separators reads back as those fields (the
        // ROM file, last on the line, may hold any).
        const MultiEmuList::Entry entry = MultiEmuList::parse(line);
        if (MultiEmuList::separatorIn(entry.title + entry.configPath + entry.reserved).isEmpty()) {
            const QString made = MultiEmuList::make(entry);
            const MultiEmuList::Entry again = MultiEmuList::parse(made);
            if (again.title != entry.title || again.configPath != entry.configPath ||
                again.reserved != entry.reserved || again.romFile != entry.romFile)
                Fuzz::mismatch("a multi-emulator line", {made}, {MultiEmuList::make(again)});
        }
        // The details dialog accepted unchanged keeps the line; a new title replaces
        // the title alone, and never touches a line whose marks are out of order.
        if (MultiEmuList::retitled(line, entry.title) != line)
            Fuzz::mismatch("a multi-emulator line retitled with its own title", {line},
                           {MultiEmuList::retitled(line, entry.title)});
        const QString renamed = MultiEmuList::retitled(line, QStringLiteral("Renamed"));
        if (MultiEmuList::isWellFormed(line) ? MultiEmuList::titleOf(renamed) != QLatin1String("Renamed")
                                             : renamed != line)
            Fuzz::mismatch("a multi-emulator line retitled", {line}, {renamed});
        MultiEmuList::codeOf(entry.romFile);
    }
    MetadataLines::multiEmulatorTitles(lines);
    MultiEmuOrigin loaded;
    loaded.load(origin, Fuzz::scratchFolder());
    return 0;
}
