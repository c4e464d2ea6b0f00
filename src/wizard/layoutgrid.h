#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class BaseConfiguration;
class ConfigTree;

// The table of step 5: one row per configuration of the tree, in node-index order,
// below a row of titles. Row k+1 belongs to the node of index k.
class LayoutGrid
{
public:
    enum Column
    {
        ConfigName,
        Layout,
        RomFolder,
        DisplayedName,
        ColumnCount
    };

    // A grid with its title row and one empty row.
    LayoutGrid();

    static QStringList titles(); // "Config Name", "Layout", "Rom Folder", "Displayed Name"

    int rowCount() const { return int(m_rows.size()); }
    // Keeps the titles and the rows that stay; new rows are empty.
    void setRowCount(int rows);
    QString cell(int row, Column column) const;
    void setCell(int row, Column column, const QString &text);
    // Every row of the column, the title first.
    QStringList column(Column column) const;

    // Rebuilds the grid for `tree`: every row gets the node text, the base
    // configuration's layout folder and ROM folder, and as displayed name the node
    // text up to its first "." (empty when it has none).
    void BuildGrid(const ConfigTree &tree, const BaseConfiguration &base);

    // Reads a column as a grid file gives it: the column is emptied, then each line
    // goes into the topmost cell still empty, so an empty line takes no cell and
    // moves the lines after it up one row. Lines beyond the last row are dropped.
    void LoadColumn(Column column, const QStringList &lines);

    void SetLayout(int row, const QString &folder) { setCell(row, Layout, folder); }
    void SetRomFolder(int row, const QString &folder) { setCell(row, RomFolder, folder); }
    void SetDisplayedName(int row, const QString &text) { setCell(row, DisplayedName, text); }

    // "Modifier RomDir" applies only to rows of generated leaves.
    bool isGeneratedRow(int row) const;

    // Gives each configuration row the layout and ROM folder that a saved grid
    // (its columns 0, 1 and 2, titles first) holds for the configuration of the same
    // name; each saved row serves once, in order. Rows without a match keep theirs.
    void restoreFolders(const QStringList &names, const QStringList &layouts, const QStringList &romFolders);

private:
    QList<QStringList> m_rows;
};
