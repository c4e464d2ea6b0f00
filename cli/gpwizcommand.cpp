/*
 * Implements `gpwiz generate`: MAME's list is read through readMameList, its inputs become lines
 * through GpWiz::lines, and GpWiz::write saves them under the run's save rules. Without --out the
 * target is GpWiz::pathIn of the front-end folder. A name from cli.output that differs from the
 * value given is used as it is, and otherwise the value is resolved against the front-end folder.
 * After delivery the game count is printed, then notes on skipped names and on entries that are
 * not games.
 */
#include "cli.h"
#include "common/frontendpath.h"
#include "hardware/gamelist.h"
#include "hardware/gpwiz.h"
#include "hardware/mamexml.h"

#include <QDir>

// Reads MAME's list for a command, as `zorbitctl led` does (ledcommand.cpp).
bool readMameList(Cli &cli, const QString &given, bool allowTruncated, MameList *list);

namespace {

int generate(Cli &cli, const CliCall &call)
{
    MameList list;
    if (!readMameList(cli, call.value("xml"), call.isSet("allow-truncated"), &list))
        return Cli::Failure;
    const QString given = call.value("out");
    const QString spooled = cli.output(given);
    // call.value("out") is read even when the option is absent, but only isSet decides whether it
    // counts.
    const QString out = !call.isSet("out") ? GpWiz::pathIn(cli.frontEndFolder())
                        : spooled != given ? spooled
                                           : FrontEndPath::resolve(given, cli.frontEndFolder());
    // The williams flag is handed to GpWiz::lines, which numbers the modes from it.
    const QStringList lines = GpWiz::lines(list.inputs, call.isSet("williams"));
    QString error;
    if (!GpWiz::write(out, lines, &error, cli.saveRules())) {
        cli.error(error);
        return Cli::Failure;
    }
    // Only what reached its place is called written.
    if (!cli.deliver())
        return Cli::Failure;
    // Sent out as a stream, the file is the whole output; the count then goes with the notes.
    const bool stream = cli.isStream(out);
    // With the file on standard output, the count goes to the error stream so that the output
    // holds only the file's lines.
    if (stream)
        cli.error(QStringLiteral("%1 game(s) written").arg(lines.size()));
    else if (cli.json())
        cli.printWritten(out);
    else
        cli.print(QStringLiteral("%1 game(s) written to %2")
                      .arg(lines.size())
                      .arg(Cli::escaped(QDir::toNativeSeparators(cli.outputName(out)))));
    // The games left out are refusals: on stderr, beside the other warnings.
    if (!list.skippedNames.isEmpty())
        cli.error(GameList::skippedNote(list.skippedNames));
    const QString notGames = MameXml::notGamesNote(list.notGames);
    if (!notGames.isEmpty()) {
        // The note on entries that are not games goes to the error stream when standard output
        // carries the file or the JSON, and to standard output otherwise.
        if (stream || cli.json())
            cli.error(notGames);
        else
            cli.print(notGames);
    }
    return Cli::Success;
}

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
        "    cut short all the same. --xml - reads the list from standard input (a pipe from\n"
        "    \"mame -listxml\"), --out - writes control.gpwiz to standard output, and --out a\n"
        "    device or a FIFO writes it there; --force replaces a read-only control.gpwiz;\n"
        "    --json prints {\"written\": [...]}. The count of games is printed once the\n"
        "    file is written.\n");
}

} // namespace

CliCommand gpwizCommand()
{
    // generate takes no positional arguments: the list, the flags and the target all come as
    // options, and the action is marked both Json and Progress.
    return {"gpwiz",
            "generate the GP49-Wiz joystick modes from MAME's list",
            gpwizHelp,
            {{"generate",
              {},
              {{"xml", "FILE", CliValue::In, true},
               {"williams"},
               {"out", "FILE", CliValue::Out},
               {"allow-truncated"}},
              generate,
              CliAction::Json | CliAction::Progress}}};
}
