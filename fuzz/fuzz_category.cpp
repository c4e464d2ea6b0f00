// A category file, in the manager's sorted order and in the wizard's file order.
#include "common/categoryfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("Category.ini"), Fuzz::bytes(data, size));
    CategoryFile sorted;
    CategoryFile fileOrder;
    // The same file is read once in each name order; the two reads must agree on whether it can be
    // read at all.
    const bool read = sorted.read(path, CategoryFile::NameOrder::Sorted);
    if (fileOrder.read(path, CategoryFile::NameOrder::FileOrder) != read)
        Fuzz::mismatch("the category file: one order reads it, the other does not");
    QStringList names = fileOrder.names;
    // Both name lists are sorted before they are compared, so only their order may differ and not
    // which names they hold.
    std::sort(names.begin(), names.end());
    QStringList sortedNames = sorted.names;
    std::sort(sortedNames.begin(), sortedNames.end());
    Fuzz::expectSame("the category names", sortedNames, names);
    return 0;
}
