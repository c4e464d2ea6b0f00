#include "cli.h"
#include "common/configfile.h"
#include "common/textfile.h"
#include "hardware/mamefilter.h"
#include "hardware/mamemachines.h"
#include "manager/mamelists.h"
#include "manager/metadatalist.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// What both commands read before they change anything: the configuration, the
// filter and its context, MAME's list, and the machines the filter keeps.
struct FromMame
{
    ConfigSettings settings;
    CliOptions options;
    MameFilter filter;
    MameMachines machines;
    QList<qsizetype> kept;
    QList<MameFilterStep> steps;
};

int prepare(Cli &cli, const QString &command, const QStringList &args, const QStringList &valued,
            const QStringList &switches, FromMame *run)
{
    QStringList rest;
    QString error;
    if (!MameFilter::parse(args, &run->filter, &rest, &error)) {
        cli.error(QStringLiteral("%1: %2").arg(command, error));
        return Cli::Usage;
    }
    int status = Cli::Success;
    if (!readCliOptions(cli, command, rest, valued + QStringList{QStringLiteral("--xml")},
                        switches + QStringList{QStringLiteral("--json")}, &run->options, &status))
        return status;
    if (run->options.files.size() != 1 || !run->options.values.contains(QStringLiteral("--xml"))) {
        cli.error(QStringLiteral("usage: zorbitctl %1 CONFIG --xml LIST [filters]; see 'zorbitctl %2 --help'")
                      .arg(command, command.section(QLatin1Char(' '), 0, 0)));
        return Cli::Usage;
    }
    const QString config = run->options.files.first();
    run->settings = ConfigSettings(cli.frontEndFolder());
    if (!cli.readSucceeded(ReadConfigFile(config, run->settings, &error), config, error))
        return Cli::Failure;
    MameFilterContext context;
    QStringList notes;
    const bool ready = MameLists::context(run->settings, run->filter, &context, &error, &notes);
    for (const QString &note : std::as_const(notes))
        cli.error(note);
    if (!ready) {
        cli.error(error);
        return Cli::Failure;
    }
    if (run->machines.readFile(run->options.values.value(QStringLiteral("--xml")), &error) !=
        MameMachines::Outcome::Read) {
        cli.error(error);
        return Cli::Failure;
    }
    run->kept = MameFiltering::apply(run->machines, run->filter, context, &run->steps);
    return Cli::Success;
}

// The count each filter step kept: lines on stderr, or one JSON object on stdout.
void printSteps(Cli &cli, const FromMame &run, QJsonObject extra)
{
    if (run.options.switches.contains(QStringLiteral("--json"))) {
        QJsonArray steps;
        for (const MameFilterStep &step : run.steps)
            steps.append(
                QJsonObject{{QStringLiteral("step"), step.label}, {QStringLiteral("kept"), step.kept}});
        extra.insert(QStringLiteral("steps"), steps);
        extra.insert(QStringLiteral("kept"), run.kept.size());
        cli.print(QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)));
        return;
    }
    for (const MameFilterStep &step : run.steps)
        cli.error(QStringLiteral("%1: %2").arg(step.label).arg(step.kept));
}

} // namespace

int runGamelistFromMame(Cli &cli, const QStringList &args)
{
    const QString command = QStringLiteral("gamelist from-mame");
    FromMame run;
    const int status = prepare(cli, command, args, {QStringLiteral("--sort")},
                               {QStringLiteral("--add"), QStringLiteral("--dry-run")}, &run);
    if (status != Cli::Success)
        return status;
    const QString sort = run.options.values.value(QStringLiteral("--sort"), QStringLiteral("name"));
    if (sort != QLatin1String("name") && sort != QLatin1String("title")) {
        cli.error(
            QStringLiteral("%1: --sort takes name or title, not \"%2\"").arg(command, Cli::escaped(sort)));
        return Cli::Usage;
    }
    const bool dryRun = run.options.switches.contains(QStringLiteral("--dry-run"));
    if (dryRun && run.options.switches.contains(QStringLiteral("--json"))) {
        cli.error(QStringLiteral("%1: --dry-run prints the game list; --json cannot share its output")
                      .arg(command));
        return Cli::Usage;
    }
    const ConfigSettings &settings = run.settings;
    const QString config = run.options.files.first();
    if (settings.flag(ConfigKey::USEENHANCELIST)) {
        cli.error(
            QStringLiteral("\"%1\" keeps a multi-emulator list (USEENHANCELIST=YES): its entries are not "
                           "ROM files of one folder")
                .arg(QDir::toNativeSeparators(config)));
        return Cli::Failure;
    }
    const QString listFile = settings.text(ConfigKey::GAMELIST);
    if (listFile.trimmed().isEmpty()) {
        cli.error(QStringLiteral("\"%1\" names no game list file (GAMELIST)")
                      .arg(QDir::toNativeSeparators(config)));
        return Cli::Failure;
    }
    const QStringList lines = MameLists::gameListLines(
        run.machines, run.kept, settings.text(ConfigKey::ROMEXTENSION),
        sort == QLatin1String("title") ? MameLists::Sort::Title : MameLists::Sort::Name);
    QStringList gameList = settings.gameList;
    const MameLists::GameListChange change =
        MameLists::putInGameList(gameList, lines, !run.options.switches.contains(QStringLiteral("--add")));
    printSteps(
        cli, run,
        {{QStringLiteral("added"), change.added}, {QStringLiteral("alreadyThere"), change.alreadyThere}});
    if (dryRun)
        return cli.printLines(gameList, QFileInfo(listFile).fileName()) ? Cli::Success : Cli::Failure;
    QString error;
    const QString path = settings.resolve(listFile);
    if (!TextFile::write(path, gameList, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    if (!run.options.switches.contains(QStringLiteral("--json")))
        cli.error(
            QStringLiteral("%1 games added, %2 there already").arg(change.added).arg(change.alreadyThere));
    return Cli::Success;
}

int runMetadataFromMame(Cli &cli, const QStringList &args)
{
    FromMame run;
    const int status =
        prepare(cli, QStringLiteral("metadata from-mame"), args, {}, {QStringLiteral("--replace")}, &run);
    if (status != Cli::Success)
        return status;
    const QString metadataDir = run.settings.text(ConfigKey::METADATADIR);
    const QString folder = run.settings.resolve(metadataDir);
    if (metadataDir.trimmed().isEmpty() || !QFileInfo(folder).isDir()) {
        cli.error(QStringLiteral("no metadata folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
        return Cli::Failure;
    }
    const QString path = metadataListPath(metadataDir, cli.frontEndFolder());
    QStringList lines;
    QString error;
    if (QFileInfo(path).isFile() && !TextFile::read(path, &lines, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    const MameLists::TitlesChange change = MameLists::putTitles(
        lines, run.machines, run.kept, run.options.switches.contains(QStringLiteral("--replace")));
    printSteps(cli, run,
               {{QStringLiteral("added"), change.added},
                {QStringLiteral("kept"), change.kept},
                {QStringLiteral("replaced"), change.replaced},
                {QStringLiteral("leftOut"), QJsonArray::fromStringList(change.leftOut)}});
    if (!TextFile::write(path, lines, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    if (!run.options.switches.contains(QStringLiteral("--json"))) {
        for (const QString &line : MameLists::titlesSummary(change).split(QLatin1Char('\n')))
            cli.error(line);
    }
    return Cli::Success;
}

QString gamelistFromMameHelp()
{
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
