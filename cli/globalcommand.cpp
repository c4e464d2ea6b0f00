/*
 * Implements the `global` show and rewrite actions over a global parameters file. Both get the
 * input path from cli.input and load it with LoadConfig into a fresh GlobalSettings, resolving the
 * path against the front-end folder. show prints the lines globalLines gives; rewrite saves the
 * settings with SaveConfig and reports the file written.
 */
#include "cli.h"
#include "common/frontendpath.h"
#include "modules/globalfile.h"

namespace {

// Reads FILE over the values the "Parametres Globaux" tab shows at start.
bool load(Cli &cli, const QString &path, GlobalSettings *settings)
{
    QString error;
    const ConfigReadResult result =
        LoadConfig(FrontEndPath::resolve(path, cli.frontEndFolder()), *settings, &error);
    return cli.readSucceeded(result, path, error);
}

int show(Cli &cli, const CliCall &call)
{
    QString path;
    GlobalSettings settings;
    if (!cli.input(call.arguments.at(0), &path) || !load(cli, path, &settings))
        return Cli::Failure;
    return cli.printLines(globalLines(settings), path) ? Cli::Success : Cli::Failure;
}

int rewrite(Cli &cli, const CliCall &call)
{
    QString in;
    GlobalSettings settings;
    if (!cli.input(call.arguments.at(0), &in) || !load(cli, in, &settings))
        return Cli::Failure;
    QString error;
    const QString &out = call.arguments.at(1);
    // A file the layer replaces itself is found from the front-end folder.
    const QString spooled = cli.output(out);
    // When cli.output hands back the name unchanged, OUT is a plain path and is resolved from the
    // front-end folder; a different name is the one cli.output supplies, used as it is.
    const QString file = spooled == out ? FrontEndPath::resolve(out, cli.frontEndFolder()) : spooled;
    if (!SaveConfig(file, settings, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    // A stream target has nothing to deliver or report; for a file, deliver must succeed before
    // the path is printed as written.
    if (!cli.isStream(file)) {
        if (!cli.deliver())
            return Cli::Failure;
        cli.printWritten(file);
    }
    return Cli::Success;
}

QString globalHelp()
{
    return QStringLiteral(
        "zorbitctl global show FILE\n"
        "    Prints what Slotwright's \"Sauvegarder\" would write for the global parameters file\n"
        "    FILE (usually plugnplay/global.cfg): its 11 to 15 keys in Slotwright's order,\n"
        "    Windows-1252, CR LF. Keys Slotwright does not show are left out, values are read\n"
        "    with Slotwright's rules (a MOUSESENSITIVITY of 500 becomes 100, AVGAIDX sets the\n"
        "    resolution).\n"
        "zorbitctl global rewrite IN OUT\n"
        "    Reads IN the same way and saves the result as OUT, and prints OUT's path.\n"
        "FILE or IN \"-\" reads standard input, OUT \"-\" writes to standard output; rewrite\n"
        "--json prints {\"written\": [...]}.\n"
        "A missing file, or a value that is not a whole number where one is expected, is an\n"
        "error (status 2) and nothing is written.\n");
}

} // namespace

CliCommand globalCommand()
{
    return {"global",
            "show or rewrite the global front-end parameters",
            globalHelp,
            {{"show", {{"FILE", CliValue::In}}, {}, show},
             {"rewrite", {{"IN", CliValue::In}, {"OUT", CliValue::Out}}, {}, rewrite, CliAction::Json}}};
}
