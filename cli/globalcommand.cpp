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

int show(Cli &cli, const QString &path)
{
    GlobalSettings settings;
    if (!load(cli, path, &settings))
        return Cli::Failure;
    return cli.printLines(globalLines(settings), path) ? Cli::Success : Cli::Failure;
}

int rewrite(Cli &cli, const QString &in, const QString &out)
{
    GlobalSettings settings;
    if (!load(cli, in, &settings))
        return Cli::Failure;
    QString error;
    const QString file = FrontEndPath::resolve(out, cli.frontEndFolder());
    if (!SaveConfig(file, settings, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    cli.printWritten(file);
    return Cli::Success;
}

} // namespace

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
        "A missing file, or a value that is not a whole number where one is expected, is an\n"
        "error (status 2) and nothing is written.\n");
}

int runGlobal(Cli &cli, const QStringList &args)
{
    return runShowOrRewrite(cli, args, {"global", show, rewrite});
}
