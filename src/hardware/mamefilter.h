#pragma once

#include <cstdint>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class MameMachines;

// What a cabinet builder keeps of MAME's list: one description, read from the
// command line's words and set by the window's controls alike.
//
// BIOS sets, devices, mechanical machines and machines that do not run are left
// out unless asked for. Each other option narrows the list; the options left at
// their default keep everything.
struct MameFilter
{
    enum class Status
    {
        Any,
        Imperfect, // good or imperfect: what runs, with flaws or without
        Good,
    };
    enum class Orientation
    {
        Any,
        Vertical,
        Horizontal,
    };

    bool parentsOnly = false;
    bool withBios = false;
    bool withDevices = false;
    bool withMechanical = false;
    Status status = Status::Any;
    Orientation orientation = Orientation::Any;
    int players = 0; // at least this many, or exactly with playersExactly
    bool playersExactly = false;
    int maxButtons = -1;        // -1: any number
    std::uint16_t controls = 0; // MameControl bits; any of them matches
    int yearFrom = 0;           // 0: open
    int yearTo = 0;
    QString manufacturer; // part of the name, case ignored
    bool owned = false;
    QStringList categories; // "FILE:NAME", any of them matches
    QStringList notCategories;

    // Reads the filter options among `words` (`--players 2`, `--control=joy8`) into
    // *filter and leaves the other words, in order, in *rest. False, with the
    // reason in *error, for a filter option whose value is missing or wrong.
    static bool parse(const QStringList &words, MameFilter *filter, QStringList *rest, QString *error);
    // The help text of the options, one per line.
    static QString help();
    // The options parse() reads, by name without dashes, and whether each takes a
    // value; the command line declares them from here.
    struct OptionName
    {
        const char *word;
        bool valued;
    };
    static QList<OptionName> optionNames();
};

// What a filter needs beyond MAME's list: the games of the ROM folder and the
// games of the categories named, every name case-folded as the front end compares
// file names.
struct MameFilterContext
{
    QSet<QString> owned;
    QSet<QString> inCategories;
    QSet<QString> outCategories;
};

// One step of a filtering: what it keeps, and how many machines were left after it.
struct MameFilterStep
{
    QString label;
    qsizetype kept = 0;
};

namespace MameFiltering {

// The machines `filter` keeps, by index, in the list's order. *steps (when given)
// gets the count after each step the filter uses, the whole list first.
QList<qsizetype> apply(const MameMachines &machines, const MameFilter &filter,
                       const MameFilterContext &context, QList<MameFilterStep> *steps = nullptr);

// "2,104 of 45,294 machines": the count a window and a command show.
QString countText(qsizetype kept, qsizetype total);

// The names of the ROM files among `files` (`*.<extension>`), case-folded: the
// front end matches names without regard to case.
QSet<QString> ownedNames(const QStringList &files, const QString &extension);

// The games of category `name` in category-file lines, case-folded: the lines
// after the header `[name]` up to the next header, every section of that name.
QSet<QString> categoryGames(const QStringList &lines, const QString &name);

} // namespace MameFiltering
