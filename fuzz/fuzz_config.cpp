// A configuration file, read, written back and read again: the second reading must
// give the same lines.
#include "common/configfile.h"
#include "common/configsettings.h"
#include "fuzzsupport.h"

namespace {

// The settings of a file with no cabinet around it, fresh for every input. The side
// files a configuration names (game and exclusion lists, the metadata list, the
// plug-in list, the *.emu files) are files of their own, read as plain lines: in a
// front-end folder below a file that is no folder, every search for them ends at
// once, instead of listing the folders the input names at every run.
ConfigSettings alone()
{
    static const ConfigSettings fresh(QStringLiteral("/dev/null/cabinet"));
    return fresh;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("fuzz.cfg"), Fuzz::bytes(data, size));
    ConfigSettings first = alone();
    QString error;
    if (ReadConfigFile(path, first, &error) != ConfigReadResult::Read)
        return 0;
    const QStringList written = configLines(first);
    if (Fuzz::putLines(QStringLiteral("fuzz.cfg"), written).isEmpty())
        return 0; // a character Windows-1252 cannot hold is refused, not written
    ConfigSettings second = alone();
    if (ReadConfigFile(path, second, &error) != ConfigReadResult::Read)
        Fuzz::mismatch("the configuration: the written file cannot be read again");
    QStringList expected = written;
    // A selector lists configurations: the writer puts ROMEXTENSION before
    // IsSelectionScreen, which sets it to CFG on reading, so an extension that the
    // file gave after IsSelectionScreen comes back as CFG. That is the file format.
    if (first.kind() == ConfigKind::Selector) {
        for (QString &line : expected) {
            if (line.startsWith(QLatin1String("ROMEXTENSION=")))
                line = QStringLiteral("ROMEXTENSION=CFG");
        }
    }
    Fuzz::expectSame("the configuration", expected, configLines(second));
    return 0;
}
