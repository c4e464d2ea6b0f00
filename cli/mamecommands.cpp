/*
 * Builds the "from-mame" actions of the gamelist and metadata commands. Both first call prepare,
 * which turns the parsed filter options back into words, reads the CONFIG settings, builds the
 * filter context, reads MAME's XML list with progress, and keeps the positions of the machines the
 * filter lets through in a FromMame. The game-list action then merges ROM file lines into
 * GAMELIST, and the metadata action merges titles into FullList.txt; each does this through a
 * FileEdit read followed by a write. printSteps reports each filter step's count, either on stderr
 * or inside the one JSON object the action prints.
 */
#include "cli.h"
#include "common/configfile.h"
#include "common/frontendpath.h"
#include "fileedit.h"
#include "hardware/mamefilter.h"
#include "hardware/mamemachines.h"
#include "hardware/mamexml.h"
#include "manager/mamelists.h"
#include "manager/metadatalist.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// What both commands read before they change anything: the configuration, the
// filter and its context, MAME's list, and the machines the filter keeps.
struct FromMame
{
    // Filled from CONFIG by ReadConfigFile in prepare; the actions read GAMELIST, ROMEXTENSION and
    // METADATADIR from it.
    ConfigSettings settings;
    // The CONFIG argument as the user wrote it, used only in messages.
    QString config;
    // Set from --json; it decides whether printSteps writes lines to stderr or one object to
    // stdout.
    bool json = false;
    MameFilter filter;
    MameMachines machines;
    // Returned by MameFiltering::apply and handed back to MameLists with machines; its size is the
    // total printed as "kept".
    QList<qsizetype> kept;
    // Filled by apply, one entry per filter step, each with a label and the count it kept.
    QList<MameFilterStep> steps;
};

// The filter options the parser found, given back as the words MameFilter reads.
QStringList filterWords(const CliCall &call)
{
    // Only options that MameFilter::optionNames lists are rebuilt, so the action's own options
    // (add, dry-run, sort, replace) never reach the filter parser.
    QStringList words;
    for (const MameFilter::OptionName &option : MameFilter::optionNames()) {
        const QString name = QLatin1String(option.word);
        // A switch becomes "--name" when it was given. A valued option becomes one "--name=value"
        // word per occurrence, so "--x a --x b" yields two words.
        if (!option.valued) {
            if (call.switches.contains(name))
                words.append(QStringLiteral("--") + name);
            continue;
        }
        for (const QString &value : call.allValues.value(name))
            words.append(QStringLiteral("--%1=%2").arg(name, value));
    }
    return words;
}

// The order matters. Filter errors are usage errors (Cli::Usage) and are found before any file is
// read. The configuration is read before the context and the list, because both depend on it. On
// Cli::Success, run holds settings, machines, kept and steps.
int prepare(Cli &cli, const QString &command, const CliCall &call, FromMame *run)
{
    QStringList rest;
    QString error;
    // Any word the parser does not take goes into rest.
    if (!MameFilter::parse(filterWords(call), &run->filter, &rest, &error)) {
        cli.error(QStringLiteral("%1: %2").arg(command, error));
        return Cli::Usage;
    }
    run->json = call.json();
    // CONFIG is the single positional argument that both actions declare.
    run->config = call.arguments.at(0);
    QString config;
    if (!cli.input(run->config, &config))
        return Cli::Failure;
    // The settings are built on the front-end folder before ReadConfigFile fills them.
    run->settings = ConfigSettings(cli.frontEndFolder());
    if (!cli.readSucceeded(ReadConfigFile(config, run->settings, &error), run->config, error))
        return Cli::Failure;
    MameFilterContext context;
    QStringList notes;
    const bool ready = MameLists::context(run->settings, run->filter, &context, &error, &notes);
    // Notes are printed even when building the context fails, and they come before its error.
    for (const QString &note : std::as_const(notes))
        cli.error(note);
    if (!ready) {
        cli.error(error);
        return Cli::Failure;
    }
    const QString xml = call.value("xml");
    // "-" stays as written so it means standard input; any other path is resolved against the
    // front-end folder.
    const QString path = Cli::isStandard(xml) ? xml : FrontEndPath::resolve(xml, cli.frontEndFolder());
    // A closed standard input is reported here with its own message, rather than as an error from
    // reading an empty list.
    if (Cli::isStandard(xml) && cli.standardInputClosed()) {
        cli.error(QStringLiteral("standard input is closed: there is no MAME list to read"));
        return Cli::Failure;
    }
    const MameMachines::Outcome outcome =
        run->machines.readFile(path, &error, [&cli](qint64 done, qint64 size) {
            cli.progress(done >> 20, size >> 20, QString());
            return true;
        });
    // The progress display is ended whatever the outcome, so it is finished before any error is
    // printed.
    cli.endProgress();
    if (outcome != MameMachines::Outcome::Read) {
        cli.error(error);
        return Cli::Failure;
    }
    // Filtering runs only after a complete read (Outcome::Read), so apply never sees a partial
    // list.
    run->kept = MameFiltering::apply(run->machines, run->filter, context, &run->steps);
    return Cli::Success;
}

// The count each filter step kept: lines on stderr, or one JSON object on stdout.
void printSteps(Cli &cli, const FromMame &run, QJsonObject extra)
{
    // extra arrives by value, so the action's own counts, the steps and the kept total go out as a
    // single JSON object. In JSON mode nothing goes to stderr here.
    if (run.json) {
        QJsonArray steps;
        for (const MameFilterStep &step : run.steps)
            steps.append(
                QJsonObject{{QStringLiteral("step"), step.label}, {QStringLiteral("kept"), step.kept}});
        extra.insert(QStringLiteral("steps"), steps);
        extra.insert(QStringLiteral("kept"), run.kept.size());
        cli.printJson(extra);
        return;
    }
    // In text mode each step prints as "label: count", e.g. "year: 120".
    for (const MameFilterStep &step : run.steps)
        cli.error(QStringLiteral("%1: %2").arg(step.label).arg(step.kept));
}

int gamelistFromMame(Cli &cli, const CliCall &call)
{
    const QString command = QStringLiteral("gamelist from-mame");
    // The sort defaults to name. Any value other than name or title is rejected before prepare
    // reads any file.
    const QString sort = call.isSet("sort") ? call.value("sort") : QStringLiteral("name");
    if (sort != QLatin1String("name") && sort != QLatin1String("title")) {
        cli.error(
            QStringLiteral("%1: --sort takes name or title, not \"%2\"").arg(command, Cli::escaped(sort)));
        return Cli::Usage;
    }
    const bool dryRun = call.isSet("dry-run");
    // --dry-run prints the game list on stdout, so JSON output there would mix the two outputs.
    if (dryRun && call.json()) {
        cli.error(QStringLiteral("%1: --dry-run prints the game list; --json cannot share its output")
                      .arg(command));
        return Cli::Usage;
    }
    FromMame run;
    const int status = prepare(cli, command, call, &run);
    if (status != Cli::Success)
        return status;
    const ConfigSettings &settings = run.settings;
    const QString config = run.config;
    // An enhanced list holds entries that are not plain ROM files of one folder, so lines of the
    // form code.extension would not fit in it.
    if (settings.flag(ConfigKey::USEENHANCELIST)) {
        cli.error(
            QStringLiteral("\"%1\" keeps a multi-emulator list (USEENHANCELIST=YES): its entries are not "
                           "ROM files of one folder")
                .arg(QDir::toNativeSeparators(config)));
        return Cli::Failure;
    }
    const QString listFile = settings.text(ConfigKey::GAMELIST);
    // A GAMELIST made only of spaces counts as missing.
    if (listFile.trimmed().isEmpty()) {
        cli.error(QStringLiteral("\"%1\" names no game list file (GAMELIST)")
                      .arg(QDir::toNativeSeparators(config)));
        return Cli::Failure;
    }
    const QStringList lines = MameLists::gameListLines(
        run.machines, run.kept, settings.text(ConfigKey::ROMEXTENSION),
        sort == QLatin1String("title") ? MameLists::Sort::Title : MameLists::Sort::Name);
    // MAME's list is read: the game list is read again for the change, under the lock.
    FileEdit edit(cli);
    QStringList gameList;
    if (!edit.read(settings.resolve(listFile), &gameList))
        return Cli::Failure;
    // Without --add the kept lines replace the list. With --add, only lines not already there are
    // appended, and alreadyThere counts the others.
    const MameLists::GameListChange change = MameLists::putInGameList(gameList, lines, !call.isSet("add"));
    // The counts are printed before the write, so --dry-run reports them too.
    printSteps(
        cli, run,
        {{QStringLiteral("added"), change.added}, {QStringLiteral("alreadyThere"), change.alreadyThere}});
    // A dry run prints the merged list in place of writing it, labelled with the list's file name,
    // and never calls edit.write.
    if (dryRun)
        return cli.printLines(gameList, FrontEndPath::fileNamePart(listFile)) ? Cli::Success : Cli::Failure;
    if (!edit.write(gameList))
        return Cli::Failure;
    // JSON mode already carries added and alreadyThere, so this summary line is printed only in
    // text mode.
    if (!run.json)
        cli.error(
            QStringLiteral("%1 games added, %2 there already").arg(change.added).arg(change.alreadyThere));
    return Cli::Success;
}

int metadataFromMame(Cli &cli, const CliCall &call)
{
    FromMame run;
    const int status = prepare(cli, QStringLiteral("metadata from-mame"), call, &run);
    if (status != Cli::Success)
        return status;
    const QString metadataDir = run.settings.text(ConfigKey::METADATADIR);
    const QString folder = run.settings.resolve(metadataDir);
    // An empty METADATADIR, or one that is not a folder, fails before FileEdit opens anything; the
    // message shows the resolved path.
    if (metadataDir.trimmed().isEmpty() || !Cli::isFolder(folder)) {
        cli.error(QStringLiteral("no metadata folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
        return Cli::Failure;
    }
    FileEdit edit(cli);
    QStringList lines;
    if (!edit.read(metadataListPath(metadataDir, cli.frontEndFolder()), &lines))
        return Cli::Failure;
    const MameLists::TitlesChange change =
        MameLists::putTitles(lines, run.machines, run.kept, call.isSet("replace"));
    printSteps(cli, run,
               {{QStringLiteral("added"), change.added},
                {QStringLiteral("kept"), change.kept},
                {QStringLiteral("replaced"), change.replaced},
                {QStringLiteral("leftOut"), QJsonArray::fromStringList(change.leftOut)}});
    if (!edit.write(lines))
        return Cli::Failure;
    if (!run.json) {
        // titlesSummary may hold several lines, and each is written to stderr on its own.
        for (const QString &line : MameLists::titlesSummary(change).split(QLatin1Char('\n')))
            cli.error(line);
    }
    return Cli::Success;
}

// The options of both actions: MAME's list and the filters.
QList<CliOption> fromMameOptions(QList<CliOption> own)
{
    // --xml comes first, and its LIST value is an input (CliValue::In).
    QList<CliOption> options{{"xml", "LIST", CliValue::In, true}};
    // Each filter option is offered: valued ones show a VALUE placeholder, and switches have no
    // value name (nullptr).
    for (const MameFilter::OptionName &option : MameFilter::optionNames())
        options.append(CliOption{option.word, option.valued ? "VALUE" : nullptr});
    // The action's own options come after the shared ones.
    return options + own;
}

} // namespace

CliAction gamelistFromMameAction()
{
    // Both actions are called "from-mame" but belong to different commands. CONFIG is their only
    // argument, read by prepare as arguments.at(0).
    return {"from-mame",
            {{"CONFIG", CliValue::In}},
            fromMameOptions({{"add"}, {"dry-run"}, {"sort", "name|title"}}),
            gamelistFromMame,
            CliAction::Json | CliAction::Progress | CliAction::Writes};
}

CliAction metadataFromMameAction()
{
    return {"from-mame",
            {{"CONFIG", CliValue::In}},
            fromMameOptions({{"replace"}}),
            metadataFromMame,
            CliAction::Json | CliAction::Progress | CliAction::Writes};
}

QString gamelistFromMameHelp()
{
    // MameFilter::help is appended, so the filter list in this help follows whatever options the
    // filter defines.
    return QStringLiteral(
               "zorbitctl gamelist from-mame CONFIG --xml LIST [filters] [--add] [--dry-run]\n"
               "        [--sort name|title] [--json]\n"
               "    Writes the game list of CONFIG from MAME's XML list LIST (\"-\": standard input):\n"
               "    <code>.<ROM extension> for each machine the filters keep, sorted by name or by\n"
               "    title, in place of the list (--add: after it, each game not there yet). --dry-run\n"
               "    prints the list instead of writing it. How many machines each filter step kept\n"
               "    goes to stderr (--json: one JSON object on stdout). Filters:\n") +
           MameFilter::help();
}

QString metadataFromMameHelp()
{
    return QStringLiteral(
        "zorbitctl metadata from-mame CONFIG --xml LIST [filters] [--replace] [--json]\n"
        "    Gives every machine of MAME's XML list LIST (\"-\": standard input) that the\n"
        "    filters of 'zorbitctl gamelist from-mame' keep its MAME description as title in\n"
        "    FullList.txt of CONFIG's metadata folder. Titles there already are kept unless\n"
        "    --replace; a description Windows-1252 cannot hold loses its accents, or is left\n"
        "    out and named.\n");
}
