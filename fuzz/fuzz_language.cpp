// A language file of the French-speaking tools.
#include "common/languagefile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("ZORBITMANAGER_FUZZ.LANG"), Fuzz::bytes(data, size));
    QList<LanguageEntry> entries;
    QString error;
    // Only the read is run and its result is ignored, so an input matters only if reading crashes
    // or never returns.
    LanguageFile::read(path, &entries, &error);
    return 0;
}
