/*
 * Turns command-line words into a MameFilter and runs that filter over MAME's machine list.
 * parse() looks each word up in the options table, whose setters check a value and store it in the
 * filter's fields; words that are no filter option pass through in order. apply() picks from the
 * steps table the steps the filter uses, runs each machine through them in table order, and stops
 * at the first step that drops it, counting the machines left after each step. The steps for
 * categories and owned games read sets the caller puts in MameFilterContext, which ownedNames()
 * and categoryGames() build from file names and category-file lines.
 */
#include "hardware/mamefilter.h"

#include "common/showntext.h"
#include "hardware/mamemachines.h"

#include <array>
#include <QLocale>

namespace {

// Accepts only non-negative whole numbers without a leading plus sign: "3" gives 3 and true, while
// "+3", "-1" and "x" give false. *value is written even when the text is refused.
bool wholeNumber(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value >= 0 && !text.startsWith(QLatin1Char('+'));
}

// One filter option: its word, whether it takes a value, and what it sets.
struct Option
{
    const char *word;
    bool valued;
    // Stores the value in the filter, or returns false with *error set when the value is refused;
    // options without a value get an empty string.
    bool (*set)(MameFilter *filter, const QString &value, QString *error);
};

// Always returns false, so a setter can end with `return badValue(...)` or `ok || badValue(...)`;
// the quoted value is shortened by ShownText::cut first.
bool badValue(const char *option, const QString &value, const QString &expected, QString *error)
{
    *error =
        QStringLiteral("--%1: \"%2\" is not %3").arg(QLatin1String(option), ShownText::cut(value), expected);
    return false;
}

// optionNames() reports the options in this order, while parse() finds them by word. Each flag
// setter returns its assignment, which is true.
const std::array<Option, 14> options{{
    {"parents-only", false, [](MameFilter *f, const QString &, QString *) { return f->parentsOnly = true; }},
    {"with-bios", false, [](MameFilter *f, const QString &, QString *) { return f->withBios = true; }},
    {"with-devices", false, [](MameFilter *f, const QString &, QString *) { return f->withDevices = true; }},
    {"with-mechanical", false,
     [](MameFilter *f, const QString &, QString *) { return f->withMechanical = true; }},
    {"owned", false, [](MameFilter *f, const QString &, QString *) { return f->owned = true; }},
    {"status", true,
     [](MameFilter *f, const QString &v, QString *error) {
         // The comparison is case-sensitive, so "Good" is refused.
         static const std::array<std::pair<const char *, MameFilter::Status>, 3> words{{
             {"any", MameFilter::Status::Any},
             {"imperfect", MameFilter::Status::Imperfect},
             {"good", MameFilter::Status::Good},
         }};
         for (const auto &[word, status] : words) {
             if (v == QLatin1String(word)) {
                 f->status = status;
                 return true;
             }
         }
         return badValue("status", v, QStringLiteral("good, imperfect or any"), error);
     }},
    {"orientation", true,
     [](MameFilter *f, const QString &v, QString *error) {
         if (v == QLatin1String("vertical"))
             f->orientation = MameFilter::Orientation::Vertical;
         else if (v == QLatin1String("horizontal"))
             f->orientation = MameFilter::Orientation::Horizontal;
         else
             return badValue("orientation", v, QStringLiteral("vertical or horizontal"), error);
         return true;
     }},
    {"players", true,
     [](MameFilter *f, const QString &v, QString *error) {
         // A leading '=' asks for exactly that count: "=2" sets players to 2 with playersExactly,
         // "2" means at least 2. Even "=0" turns on the players step, because that step is used
         // whenever playersExactly is set.
         f->playersExactly = v.startsWith(QLatin1Char('='));
         if (!wholeNumber(f->playersExactly ? v.mid(1) : v, &f->players))
             return badValue("players", v, QStringLiteral("a number of players (N, or =N for exactly N)"),
                             error);
         return true;
     }},
    {"max-buttons", true,
     [](MameFilter *f, const QString &v, QString *error) {
         // A valid number is stored and short-circuits to true; otherwise badValue sets the error
         // and returns false.
         return wholeNumber(v, &f->maxButtons) ||
                badValue("max-buttons", v, QStringLiteral("a number of buttons"), error);
     }},
    {"control", true,
     [](MameFilter *f, const QString &v, QString *error) {
         // Each --control adds one bit, so repeating the option widens the match. An unknown or
         // differently cased word gives 0, which is refused here.
         const std::uint16_t kind = MameControl::fromWord(v);
         if (kind == 0)
             return badValue("control", v,
                             QStringLiteral("one of ") + MameControl::words().join(QStringLiteral(", ")),
                             error);
         f->controls |= kind;
         return true;
     }},
    {"years", true,
     [](MameFilter *f, const QString &v, QString *error) {
         // "1980-1989" sets 1980 and 1989, "1990-" sets 1990 and 0, "-1985" sets 0 and 1985;
         // "1980" (one part), "1980-1985-1990" (three parts), "-", "0-0" and "1989-1980" are
         // refused.
         const QStringList parts = v.split(QLatin1Char('-'));
         int from = 0;
         int to = 0;
         // An open end is left empty: "1990-", "-1985".
         const auto end = [](const QString &text, int *year) {
             return text.isEmpty() || wholeNumber(text, year);
         };
         // A to of 0 means the range is open, so from > to is an error only when both ends are
         // given. Both ends empty or zero would filter nothing and is refused.
         if (parts.size() != 2 || !end(parts.at(0), &from) || !end(parts.at(1), &to) ||
             (from > to && to != 0) || (from == 0 && to == 0))
             return badValue("years", v, QStringLiteral("FROM-TO (1980-1989, 1990-, -1985)"), error);
         f->yearFrom = from;
         f->yearTo = to;
         return true;
     }},
    {"manufacturer", true,
     [](MameFilter *f, const QString &v, QString *) {
         f->manufacturer = v;
         return true;
     }},
    {"category", true,
     [](MameFilter *f, const QString &v, QString *error) {
         // Refused when there is no colon or the last one is the first character; only the last
         // colon's position is checked, so "C:cats.ini:Shooter" passes. The value is stored whole.
         if (v.lastIndexOf(QLatin1Char(':')) <= 0)
             return badValue("category", v, QStringLiteral("FILE:NAME"), error);
         f->categories.append(v);
         return true;
     }},
    {"not-category", true,
     [](MameFilter *f, const QString &v, QString *error) {
         if (v.lastIndexOf(QLatin1Char(':')) <= 0)
             return badValue("not-category", v, QStringLiteral("FILE:NAME"), error);
         f->notCategories.append(v);
         return true;
     }},
}};

// One step of a filtering: whether the filter uses it, and what it keeps.
struct Step
{
    const char *label;
    bool (*used)(const MameFilter &filter);
    // used() decides whether the step runs at all, so an unused step costs nothing per machine.
    // keeps() gets the maker matches that apply() computed, indexed by manufacturer number.
    bool (*keeps)(const MameMachines &machines, qsizetype index, const MameFilter &filter,
                  const MameFilterContext &context, const std::vector<bool> &makers);
};

// Imperfect keeps everything except Preliminary, that is Good and Imperfect; Good keeps only Good.
bool statusKept(MameStatus status, MameFilter::Status wanted)
{
    switch (wanted) {
    case MameFilter::Status::Any:
        return true;
    case MameFilter::Status::Imperfect:
        return status != MameStatus::Preliminary;
    case MameFilter::Status::Good:
        return status == MameStatus::Good;
    }
    // Reached only for a value outside the enum's three cases.
    return true;
}

// The first step has no option and is always used. apply() counts survivors step by step in this
// table's order, so the reported counts follow it.
const std::array<Step, 12> steps{{
    {"BIOS sets, devices, mechanical machines and machines that do not run left out",
     [](const MameFilter &) { return true; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) {
         const std::uint8_t flags = m.record(i).flags;
         // A machine marked NotRunnable is dropped whatever the filter asks; a BIOS set, device or
         // mechanical machine stays only when its with-option is set.
         return !(flags & MameMachines::NotRunnable) && (f.withBios || !(flags & MameMachines::Bios)) &&
                (f.withDevices || !(flags & MameMachines::Device)) &&
                (f.withMechanical || !(flags & MameMachines::Mechanical));
     }},
    {"parents only", [](const MameFilter &f) { return f.parentsOnly; },
     [](const MameMachines &m, qsizetype i, const MameFilter &, const MameFilterContext &,
        const std::vector<bool> &) { return m.record(i).cloneOfSize == 0; }},
    {"status", [](const MameFilter &f) { return f.status != MameFilter::Status::Any; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) {
         // Both the driver's overall status and its emulation status must reach the wanted level.
         return statusKept(m.record(i).status, f.status) && statusKept(m.record(i).emulation, f.status);
     }},
    {"orientation", [](const MameFilter &f) { return f.orientation != MameFilter::Orientation::Any; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) {
         // A machine without the Vertical flag counts as horizontal.
         return bool(m.record(i).flags & MameMachines::Vertical) ==
                (f.orientation == MameFilter::Orientation::Vertical);
     }},
    {"players", [](const MameFilter &f) { return f.players > 0 || f.playersExactly; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) {
         const int players = m.record(i).players;
         // "--players 2" keeps machines for 2, 3 or more players; "--players =2" keeps only those
         // for exactly 2.
         return f.playersExactly ? players == f.players : players >= f.players;
     }},
    {"buttons", [](const MameFilter &f) { return f.maxButtons >= 0; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) { return m.record(i).buttons <= f.maxButtons; }},
    {"controls", [](const MameFilter &f) { return f.controls != 0; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) { return (m.record(i).controls & f.controls) != 0; }},
    {"years", [](const MameFilter &f) { return f.yearFrom > 0 || f.yearTo > 0; },
     [](const MameMachines &m, qsizetype i, const MameFilter &f, const MameFilterContext &,
        const std::vector<bool> &) {
         // A year MAME does not know ("198?") is in no range.
         const int year = m.yearNumber(i);
         // A yearFrom of 0 lets any known year through and a yearTo of 0 leaves the top open: with
         // "-1985", 1984 passes and 1986 fails.
         return year > 0 && year >= f.yearFrom && (f.yearTo == 0 || year <= f.yearTo);
     }},
    {"manufacturer", [](const MameFilter &f) { return !f.manufacturer.isEmpty(); },
     [](const MameMachines &m, qsizetype i, const MameFilter &, const MameFilterContext &,
        const std::vector<bool> &makers) { return bool(makers[m.record(i).manufacturer]); }},
    {"categories", [](const MameFilter &f) { return !f.categories.isEmpty(); },
     [](const MameMachines &m, qsizetype i, const MameFilter &, const MameFilterContext &c,
        const std::vector<bool> &) { return c.inCategories.contains(m.name(i)); }},
    {"categories left out", [](const MameFilter &f) { return !f.notCategories.isEmpty(); },
     [](const MameMachines &m, qsizetype i, const MameFilter &, const MameFilterContext &c,
        const std::vector<bool> &) { return !c.outCategories.contains(m.name(i)); }},
    {"owned", [](const MameFilter &f) { return f.owned; },
     [](const MameMachines &m, qsizetype i, const MameFilter &, const MameFilterContext &c,
        const std::vector<bool> &) { return c.owned.contains(m.name(i)); }},
}};

} // namespace

bool MameFilter::parse(const QStringList &words, MameFilter *filter, QStringList *rest, QString *error)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        // "--players=2" splits at the first '=' into key and value; a word without '=' is its own
        // key.
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? word : word.left(equals);
        const Option *found = nullptr;
        // The key must equal "--" plus the option word exactly, so "-players" or "--Players" goes
        // to *rest.
        for (const Option &option : options) {
            if (key == QLatin1String("--") + QLatin1String(option.word))
                found = &option;
        }
        // Words that are not filter options, such as file names or other commands' options, keep
        // their order in *rest for the caller.
        if (!found) {
            rest->append(word);
            continue;
        }
        QString value;
        if (found->valued) {
            if (equals >= 0) {
                value = word.mid(equals + 1);
            } else if (i + 1 < words.size()) {
                // The next word is taken as the value whatever it looks like, even "--owned", and
                // is not read as an option.
                value = words.at(++i);
            } else {
                *error = QStringLiteral("%1 needs a value").arg(key);
                return false;
            }
        } else if (equals >= 0) {
            *error = QStringLiteral("%1 takes no value").arg(key);
            // A flag written as "--owned=yes" is an error rather than being ignored.
            return false;
        }
        // On failure the filter keeps what earlier options set, and what this setter set before it
        // refused the value.
        if (!found->set(filter, value, error))
            return false;
    }
    return true;
}

// The option words in table order, without the dashes.
QList<MameFilter::OptionName> MameFilter::optionNames()
{
    QList<OptionName> names;
    for (const Option &option : options)
        names.append({option.word, option.valued});
    return names;
}

// The text is written by hand, apart from the control words, which are filled into %1 from
// MameControl's table.
QString MameFilter::help()
{
    return QStringLiteral("  --parents-only            no clones\n"
                          "  --with-bios, --with-devices, --with-mechanical\n"
                          "                            keep what is left out by default (as are machines\n"
                          "                            that do not run)\n"
                          "  --status good|imperfect|any  how well MAME runs it (imperfect keeps good too)\n"
                          "  --orientation vertical|horizontal\n"
                          "  --players N               at least N players (=N: exactly N)\n"
                          "  --max-buttons N           at most N buttons a player\n"
                          "  --control KIND            repeatable, any matches:\n"
                          "                            %1\n"
                          "  --years FROM-TO           1980-1989, 1990- or -1985\n"
                          "  --manufacturer TEXT       part of the maker's name, case ignored\n"
                          "  --owned                   the game's file is in the ROM folder\n"
                          "  --category FILE:NAME      repeatable: games of a category of a category file\n"
                          "  --not-category FILE:NAME  repeatable: leaves a category out\n")
        .arg(MameControl::words().join(QStringLiteral(", ")));
}

namespace MameFiltering {

QList<qsizetype> apply(const MameMachines &machines, const MameFilter &filter,
                       const MameFilterContext &context, QList<MameFilterStep> *stepCounts)
{
    // The makers are a few thousand for tens of thousands of machines: each is
    // matched once.
    std::vector<bool> makers(size_t(machines.manufacturers().size()));
    // Without a manufacturer option the vector stays all false, and the manufacturer step is not
    // used.
    if (!filter.manufacturer.isEmpty()) {
        for (qsizetype i = 0; i < machines.manufacturers().size(); ++i)
            makers[size_t(i)] =
                machines.manufacturers().at(i).contains(filter.manufacturer, Qt::CaseInsensitive);
    }
    // Pointers to the used steps in table order; there are never more than steps.size(), so fixed
    // arrays suffice.
    std::array<const Step *, steps.size()> used{};
    size_t usedCount = 0;
    for (const Step &step : steps) {
        if (step.used(filter))
            used[usedCount++] = &step;
    }
    // kept[s] counts the machines that passed step s and every used step before it.
    std::array<qsizetype, steps.size()> kept{};
    QList<qsizetype> result;
    for (qsizetype i = 0; i < machines.size(); ++i) {
        size_t passed = 0;
        // Stops at the first step that drops the machine, so later steps are not asked. With the
        // base, players and years steps used, a machine that passes the first two but fails years
        // adds one to kept[0] and kept[1] and is not kept.
        while (passed < usedCount && used[passed]->keeps(machines, i, filter, context, makers))
            ++kept[passed++];
        // passed reaches usedCount only when every used step kept the machine; the base step is
        // always used, so usedCount is at least 1.
        if (passed == usedCount)
            result.append(i);
    }
    // Replaces the contents of *stepCounts: the whole list first, then each used step's label and
    // count, each count no larger than the one before it.
    if (stepCounts) {
        stepCounts->clear();
        stepCounts->append({QStringLiteral("machines in the list"), machines.size()});
        for (size_t s = 0; s < usedCount; ++s)
            stepCounts->append({QLatin1String(used[s]->label), kept[s]});
    }
    return result;
}

QString countText(qsizetype kept, qsizetype total)
{
    // The English locale gives the same digit grouping whatever the system's locale: 2104 of 45294
    // becomes "2,104 of 45,294 machines".
    const QLocale english(QLocale::English);
    return QStringLiteral("%1 of %2 machines").arg(english.toString(kept), english.toString(total));
}

QSet<QString> ownedNames(const QStringList &files, const QString &extension)
{
    QSet<QString> names;
    names.reserve(files.size());
    // Cuts the extension and its dot from the end of each name: "PacMan.zip" with "zip" cuts 4
    // characters and gives "pacman"; an empty extension cuts nothing.
    const qsizetype cut = extension.isEmpty() ? 0 : extension.size() + 1;
    for (const QString &file : files)
        names.insert(file.left(file.size() - cut).toCaseFolded());
    return names;
}

QSet<QString> categoryGames(const QStringList &lines, const QString &name)
{
    const QString header = QLatin1Char('[') + name + QLatin1Char(']');
    QSet<QString> games;
    bool inside = false;
    for (const QString &line : lines) {
        // Every header line changes the state: only a line equal to "[name]" opens a section, and
        // any other header closes it, so several sections of that name all count.
        if (line.startsWith(QLatin1Char('['))) {
            inside = line == header;
            continue;
        }
        // Each other line inside a section is added case-folded as it stands, without trimming.
        if (inside)
            games.insert(line.toCaseFolded());
    }
    return games;
}

} // namespace MameFiltering
