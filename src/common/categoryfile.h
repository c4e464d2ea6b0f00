#pragma once

#include <QString>
#include <QStringList>

// A category file (`*.ini` of the metadata folder) sorts ROM codes into named
// categories: `[Maze]` starts a category, the lines after it are its ROM codes.
struct CategoryFile
{
    QStringList names; // one per header line
    QStringList lines; // every non-empty line but the two ignored ones, trimmed, headers included
    // Lines left out of both: a game or category name with a control character.
    QStringList leftOut;

    enum class NameOrder
    {
        Sorted,    // the manager's category choice keeps the names sorted
        FileOrder, // the wizard lists them as the file gives them
    };

    // Reads the file at `path` (found without regard to case). False, with both
    // lists empty and the French message naming the path in *error, when the file
    // is missing; with the reason, when it cannot be read.
    bool read(const QString &path, NameOrder order, QString *error = nullptr);

    // What a tool says about the lines left out of the file at `path`: their number
    // and the first of them, escaped; empty when none was.
    QString leftOutMessage(const QString &path) const;

    // The path the manager reads for a category file chosen in its list:
    // `<METADATADIR>\<file name>`, taken from the front-end folder when relative.
    static QString managerPath(const QString &metadataDir, const QString &fileName,
                               const QString &frontEndFolder);
};
