// layout.cfg of either generation: read, the objects built, written back, and the
// written file read, built and written again, which must give the same bytes.
#include "fuzzsupport.h"
#include "layout/layoutdocument.h"

namespace {

QByteArray readBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path =
        Fuzz::put(QStringLiteral("layout.cfg"), Fuzz::bytes(data, size), QStringLiteral("in"));
    const QString folder = Fuzz::scratchFolder();
    QString error;
    LayoutDocument first;
    if (!first.LoadLayout(path, &error) || !first.BuildObjectsFromLines(&error))
        return 0;
    const QString once = folder + QStringLiteral("/once/layout.cfg");
    QDir().mkpath(folder + QStringLiteral("/once"));
    if (!first.WriteLayout(once, &error))
        return 0; // a text Windows-1252 cannot hold is refused
    LayoutDocument second;
    if (!second.LoadLayout(once, &error) || !second.BuildObjectsFromLines(&error))
        Fuzz::mismatch("the layout: the written file cannot be read again");
    const QString twice = folder + QStringLiteral("/twice/layout.cfg");
    QDir().mkpath(folder + QStringLiteral("/twice"));
    if (!second.WriteLayout(twice, &error))
        Fuzz::mismatch("the layout: the written file cannot be written again");
    if (readBack(once) != readBack(twice))
        Fuzz::mismatch("the layout", second.loadedLines());
    return 0;
}
