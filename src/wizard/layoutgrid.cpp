/*
 * Keeps the wizard's table as a list of string rows whose row 0 is always the title row. BuildGrid
 * fills it from the tree's nodes and the base configuration. LoadColumn and restoreFolders fill it
 * again from a saved set, and generation reads cells and writes each configuration's name back
 * into column 0.
 */
#include "wizard/layoutgrid.h"

#include "wizard/baseconfiguration.h"
#include "wizard/configtree.h"

LayoutGrid::LayoutGrid()
{
    setRowCount(2);
}

QStringList LayoutGrid::titles()
{
    return {QStringLiteral("Config Name"), QStringLiteral("Layout"), QStringLiteral("Rom Folder"),
            QStringLiteral("Displayed Name")};
}

void LayoutGrid::setRowCount(int rows)
{
    // At least one row always remains, so setRowCount(0) leaves the titles alone; every row, old
    // or new, is then padded or cut to exactly ColumnCount cells.
    rows = std::max(rows, 1);
    m_rows.resize(rows);
    for (QStringList &row : m_rows)
        row.resize(ColumnCount);
    // The titles are written again on every resize, so whatever LoadColumn put into row 0 is
    // replaced the next time the row count changes.
    m_rows[0] = titles();
}

QString LayoutGrid::cell(int row, Column column) const
{
    // A row outside the grid reads as an empty string instead of failing.
    if (row < 0 || row >= rowCount())
        return {};
    return m_rows.at(row).at(column);
}

void LayoutGrid::setCell(int row, Column column, const QString &text)
{
    if (row >= 0 && row < rowCount())
        m_rows[row][column] = text;
}

QStringList LayoutGrid::column(Column column) const
{
    QStringList cells;
    for (const QStringList &row : m_rows)
        cells.append(row.at(column));
    return cells;
}

void LayoutGrid::BuildGrid(const ConfigTree &tree, const BaseConfiguration &base)
{
    const QString layout = base.layoutFolder();
    const QString romFolder = base.romFolder();
    const QList<ConfigTree::NodeId> nodes = tree.nodes();
    setRowCount(int(nodes.size()) + 1);
    for (int k = 0; k < nodes.size(); ++k) {
        const QString text = tree.text(nodes.at(k));
        // The displayed name is cut at the first dot, not the last: "Shooter.wiz" gives "Shooter"
        // and "Zorbit.sel" gives "Zorbit".
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        m_rows[k + 1] = {text, layout, romFolder, dot < 0 ? QString() : text.left(dot)};
    }
}

void LayoutGrid::LoadColumn(Column column, const QStringList &lines)
{
    for (QStringList &row : m_rows)
        row[column].clear();
    // Filling starts at row 0, so the first non-empty line takes the title row's cell of this
    // column.
    int row = 0;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (row >= rowCount())
            break;
        m_rows[row++][column] = line;
    }
}

bool LayoutGrid::isGeneratedRow(int row) const
{
    // The test is case-insensitive and matches ".wiz" anywhere in the text, not only as the ending
    // that kindOf checks.
    return cell(row, ConfigName).toLower().contains(QLatin1String(".wiz"));
}

void LayoutGrid::restoreFolders(const QStringList &names, const QStringList &layouts,
                                const QStringList &romFolders)
{
    QList<bool> used(names.size(), false);
    for (int row = 1; row < rowCount(); ++row) {
        const QString name = ConfigTree::configName(cell(row, ConfigName));
        // Index 0 of the saved lists is their title line, so matching starts at 1. With two rows
        // named "X", the first row takes the first saved "X" and the second row takes the next.
        for (qsizetype saved = 1; saved < names.size(); ++saved) {
            if (used.at(saved) || names.at(saved) != name)
                continue;
            used[saved] = true;
            if (saved < layouts.size())
                setCell(row, Layout, layouts.at(saved));
            if (saved < romFolders.size())
                setCell(row, RomFolder, romFolders.at(saved));
            break;
        }
    }
}
