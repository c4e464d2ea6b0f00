// global.cfg of the plug'n play modules, read, saved and read again: the second save
// gives the same file.
#include "common/configfile.h"
#include "fuzzsupport.h"
#include "modules/globalfile.h"
#include "modules/globalsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("global.cfg"), Fuzz::bytes(data, size));
    GlobalSettings first;
    QString error;
    if (LoadConfig(path, first, &error) != ConfigReadResult::Read)
        return 0;
    // Saving is these lines written whole.
    if (Fuzz::putLines(QStringLiteral("global.cfg"), globalLines(first)).isEmpty())
        return 0;
    GlobalSettings second;
    if (LoadConfig(path, second, &error) != ConfigReadResult::Read)
        Fuzz::mismatch("global.cfg: the saved file cannot be read again");
    // What was saved must come back as the same file; values the file does not carry
    // (a password while it is off, an ArcadeVGA entry out of the list) need not.
    Fuzz::expectSame("global.cfg", globalLines(first), globalLines(second));
    return 0;
}
