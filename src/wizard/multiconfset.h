#pragma once

#include "wizard/configtree.h"
#include "wizard/layoutgrid.h"

#include <array>
#include <QList>
#include <QString>
#include <QStringList>

class MessageSlots;

// A multi-configuration as its folder keeps it for a later run: the six
// `.multiconf` files. `Tree.multiconf` holds the tree, `Selected.multiconf` the
// chosen categories, `Grid0.multiconf` to `Grid3.multiconf` the columns of the
// layout grid (title first) and `conf.multiconf` the choices of the wizard's steps.
// Treewright's load and save, `zorbitctl multiconf show` and `generate` all read
// and write a set through here, so that they accept and refuse the same sets.
class MultiConfSet
{
public:
    // Where the categories come from (step 1), as the fifth line of `conf.multiconf`.
    enum class Source
    {
        Supplied = 1,     // a category file of the front end's METADATA folder
        External = 2,     // a category file chosen anywhere
        ExistingOnly = 3, // no categories: the tree holds existing configurations only
    };

    // The parts of a set, in the order they are read.
    enum class Part
    {
        Nothing,
        Tree,
        Selected,
        Grid,
        Choices, // all of it
    };

    enum class ReadResult
    {
        Read,
        NoTree, // the folder holds no `Tree.multiconf`: nothing was read
        Failed, // *error says why; the parts before the one that failed were read
    };

    ConfigTree tree;
    QStringList selected;
    std::array<QStringList, LayoutGrid::ColumnCount> grid;
    // `conf.multiconf`.
    QString wizardId;
    QString basePath;
    int categoryChoice = -1; // index in the category files of METADATA, -1 for none
    QString externalCategoryFile;
    Source source = Source::Supplied;

    // Reads the set of `folder` over this one, file by file and the choices line by
    // line; *readUpTo tells the last part read whole. A file that cannot be read, a
    // tree line more than one level below the line before it, a third choice line
    // that is no whole number or a fifth one that is not 1, 2 or 3 stop the read
    // there: what was read before stays, the rest keeps its value. `messages` holds
    // Treewright's texts.
    ReadResult read(const QString &folder, const MessageSlots &messages, QString *error,
                    Part *readUpTo = nullptr);

    // One grid column of the set in `folder` (`Grid0.multiconf` to `Grid3.multiconf`),
    // title first: after a load, step 4 takes the displayed names, layouts and ROM
    // folders from the folder again. False, with the reason, when it cannot be read.
    static bool readGridColumn(const QString &folder, LayoutGrid::Column column, QStringList *lines,
                               QString *error);

    // The lines of `conf.multiconf`: the wizard id, the base configuration, the
    // category file choice, the external category file and the source.
    QStringList choiceLines() const;

    // Every file of the set with its lines, in the order they are written: the
    // tree, the selected categories, the four grid columns, the choices.
    struct File
    {
        QString name;
        QStringList lines;
    };
    QList<File> files() const;

    // Writes the six files into `folder`, making it when needed: all of them, or
    // none with the message (a file there that cannot be read is not replaced).
    bool write(const QString &folder, QString *error) const;
};
