// layout.cfg of either generation: its bytes unscrambled, the objects built, the
// lines written back scrambled, and those bytes read, built and written again,
// which must give the same bytes. All in memory: the format's own work alone.
#include "fuzzsupport.h"
#include "layout/layoutdocument.h"
#include "layout/layoutfile.h"

namespace {

// The objects a layout's bytes describe; false when the build refuses them.
bool build(const QByteArray &bytes, LayoutDocument *document, QString *error)
{
    int generation = 1;
    const QStringList lines = LayoutFile::decodeLines(bytes, &generation);
    document->takeLoadedLines(lines, generation);
    return document->BuildObjectsFromLines(error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    LayoutDocument first;
    if (!build(Fuzz::bytes(data, size), &first, &error))
        return 0;
    QByteArray once;
    if (!LayoutFile::encode(first.layoutLines(), &once, &error))
        return 0; // a text Windows-1252 cannot hold is refused
    LayoutDocument second;
    if (!build(once, &second, &error))
        Fuzz::mismatch("the layout: the written file cannot be read again");
    QByteArray twice;
    if (!LayoutFile::encode(second.layoutLines(), &twice, &error))
        Fuzz::mismatch("the layout: the written file cannot be written again");
    if (once != twice)
        Fuzz::mismatch("the layout", second.loadedLines());
    return 0;
}
