// A credit file: loaded, saved and loaded again.
#include "fuzzsupport.h"
#include "manager/creditfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path =
        Fuzz::put(QStringLiteral("fuzz.cfg"), Fuzz::bytes(data, size), QStringLiteral("credits"));
    CreditSettings first;
    QString error;
    // Input that does not load, or cannot be saved, is skipped without a finding.
    if (!first.load(path, &error) || !first.save(path, &error))
        return 0;
    CreditSettings second;
    if (!second.load(path, &error))
        Fuzz::mismatch("the credit file: the saved file cannot be read again");
    // Equality is decided by operator==; the lines of both loads are passed along to show the
    // difference.
    if (!(first == second))
        Fuzz::mismatch("the credit file", first.lines(), second.lines());
    return 0;
}
