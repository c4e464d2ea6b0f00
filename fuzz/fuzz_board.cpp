// A board file: read, saved and read again.
#include "fuzzsupport.h"
#include "hardware/boardwiring.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(BoardWiring::fileName(1), Fuzz::bytes(data, size));
    BoardWiring first;
    QList<int> changed;
    QString error;
    // Saving is these lines written whole.
    if (!first.load(path, &changed, &error) ||
        Fuzz::putLines(BoardWiring::fileName(1), first.lines(1)).isEmpty())
        return 0;
    BoardWiring second;
    if (!second.load(path, &changed, &error))
        Fuzz::mismatch("the board file: the saved file cannot be read again");
    Fuzz::expectSame("the board file", first.lines(1), second.lines(1));
    return 0;
}
