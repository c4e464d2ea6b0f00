// The script file of a layout folder, split into its sections.
#include "fuzzsupport.h"
#include "layout/layoutscript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::put(QStringLiteral("Zorbit.vbs"), Fuzz::bytes(data, size), QStringLiteral("vbs"));
    LayoutScript::Sections sections;
    LayoutScript::read(Fuzz::scratchFolder() + QStringLiteral("/vbs"), &sections);
    return 0;
}
