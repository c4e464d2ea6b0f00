/*
 * Maps each button objectName of the tools tab to the suite tool it starts, in one static table,
 * and finds a button's entry by exact, case-sensitive name.
 */
#include "manager/toolprograms.h"

#include <algorithm>

namespace ToolPrograms {

const QList<Tool> &all()
{
    using SuiteTools::Tool;
    static const QList<ToolPrograms::Tool> tools{
        {QLatin1String("BtZorbitKey"), Tool::ZorbitKeys},  {QLatin1String("btMulticonf"), Tool::Treewright},
        {QLatin1String("btSlotwright"), Tool::Slotwright}, {QLatin1String("BtEditeur"), Tool::Scenewright},
        {QLatin1String("BtHardware"), Tool::Lampwright},
    };
    return tools;
}

const Tool *forButton(QStringView button)
{
    const auto found = std::find_if(all().cbegin(), all().cend(),
                                    [button](const Tool &tool) { return button == tool.button; });
    // The pointer is into the static list, so it stays valid for the program's life; a name with
    // no entry gives nullptr.
    return found == all().cend() ? nullptr : &*found;
}

} // namespace ToolPrograms
