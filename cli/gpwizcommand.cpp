#include "cli.h"
#include "common/frontendpath.h"
#include "hardware/gamelist.h"
#include "hardware/gpwiz.h"
#include "hardware/mamexml.h"

#include <QDir>

// Reads MAME's list for a command, as `zorbitctl led` does (ledcommand.cpp).
bool readMameList(Cli &cli, const QString &path, bool allowTruncated, MameList *list);

namespace {

int generate(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(
            cli, QStringLiteral("gpwiz generate"), args, {QStringLiteral("--xml"), QStringLiteral("--out")},
            {QStringLiteral("--williams"), QStringLiteral("--allow-truncated")}, &options, &status))
        return status;
    if (!options.files.isEmpty() || !options.values.contains(QStringLiteral("--xml"))) {
        cli.error(QStringLiteral("gpwiz generate needs --xml FILE; see 'zorbitctl gpwiz --help'"));
        return Cli::Usage;
    }
    const QString xml =
        FrontEndPath::resolve(options.values.value(QStringLiteral("--xml")), cli.frontEndFolder());
    MameList list;
    if (!readMameList(cli, xml, options.switches.contains(QStringLiteral("--allow-truncated")), &list))
        return Cli::Failure;
    const QString out =
        options.values.contains(QStringLiteral("--out"))
            ? FrontEndPath::resolve(options.values.value(QStringLiteral("--out")), cli.frontEndFolder())
            : GpWiz::pathIn(cli.frontEndFolder());
    const QStringList lines =
        GpWiz::lines(list.inputs, options.switches.contains(QStringLiteral("--williams")));
    QString error;
    if (!GpWiz::write(out, lines, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    cli.print(
        QStringLiteral("%1 game(s) written to %2").arg(lines.size()).arg(QDir::toNativeSeparators(out)));
    // The games left out are refusals: on stderr, beside the other warnings.
    if (!list.skippedNames.isEmpty())
        cli.error(GameList::skippedNote(list.skippedNames));
    const QString notGames = MameXml::notGamesNote(list.notGames);
    if (!notGames.isEmpty())
        cli.print(notGames);
    return Cli::Success;
}

} // namespace

QString gpwizHelp()
{
    return QStringLiteral(
        "zorbitctl gpwiz generate --xml FILE [--williams] [--out FILE] [--allow-truncated]\n"
        "    Writes control.gpwiz (into the current folder, or --out) from MAME's XML list\n"
        "    FILE, as Lampwright's \"Generate GP49 settings\" does: one <game>=<mode> line\n"
        "    per game, the mode of its joystick (3 8 way, 4 4 way, 6 2 way horizontal,\n"
        "    7 2 way vertical, 1 raw 49 for anything else; on today's <machine> lists also\n"
        "    2 progressive 49 for a 49-way stick and 8 for a 16-way one); --williams\n"
        "    numbers the modes of WILLIAMS sticks, 10 higher. A FILE that is not MAME's\n"
        "    list, holds no game with an input line or was cut short is refused with\n"
        "    status 2 and control.gpwiz is left as it was; --allow-truncated uses a list\n"
        "    cut short all the same.\n");
}

int runGpwiz(Cli &cli, const QStringList &args)
{
    if (args.value(0) == QLatin1String("generate"))
        return generate(cli, args.mid(1));
    cli.error(QStringLiteral("gpwiz: expected 'generate'; see 'zorbitctl gpwiz --help'"));
    return Cli::Usage;
}
