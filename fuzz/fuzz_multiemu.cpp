// The multi-emulator list: each line parsed and made again, and the origin
// configuration a line names loaded with its games and titles.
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
        const MultiEmuList::Entry entry = MultiEmuList::parse(line);
        const QString made = MultiEmuList::make(entry);
        const MultiEmuList::Entry again = MultiEmuList::parse(made);
        if (again.title != entry.title || again.configPath != entry.configPath ||
            again.romFile != entry.romFile)
            Fuzz::mismatch("a multi-emulator line", {made}, {MultiEmuList::make(again)});
        MultiEmuList::retitled(line, entry.title);
        MultiEmuList::codeOf(entry.romFile);
    }
    MultiEmuList::titlesByCode(lines);
    MultiEmuOrigin loaded;
    loaded.load(origin, Fuzz::scratchFolder());
    return 0;
}
