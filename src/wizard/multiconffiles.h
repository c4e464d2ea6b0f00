#pragma once

#include <QString>

// The six files that keep a multi-configuration, in its folder, for a later run.
namespace MultiConfFiles {

inline QString tree()
{
    return QStringLiteral("Tree.multiconf");
}
inline QString selected()
{
    return QStringLiteral("Selected.multiconf");
}
// `Grid0.multiconf` to `Grid3.multiconf`: one column of the layout grid each.
inline QString grid(int column)
{
    return QStringLiteral("Grid%1.multiconf").arg(column);
}
inline QString choices()
{
    return QStringLiteral("conf.multiconf");
}

} // namespace MultiConfFiles
