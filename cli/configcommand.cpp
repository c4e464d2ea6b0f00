#include "cli.h"
#include "common/configfile.h"

namespace {

// Reads a configuration over the settings a freshly started manager holds.
bool readOverDefaults(Cli &cli, const QString &path, ConfigSettings *settings)
{
    QString error;
    const ConfigReadResult result = ReadConfigFile(path, *settings, &error);
    return cli.readSucceeded(result, path, error);
}

int show(Cli &cli, const QString &path)
{
    ConfigSettings settings(cli.frontEndFolder());
    if (!readOverDefaults(cli, path, &settings))
        return Cli::Failure;
    prepareForWrite(path, settings);
    return cli.printLines(configLines(settings), path) ? Cli::Success : Cli::Failure;
}

int rewrite(Cli &cli, const QString &in, const QString &out)
{
    ConfigSettings settings(cli.frontEndFolder());
    if (!readOverDefaults(cli, in, &settings))
        return Cli::Failure;
    QString error;
    QStringList written;
    const bool saved = WriteConfigFile(out, settings, &error, &written);
    // Also after a failure: the configuration may be written when its plug-in list is not.
    for (const QString &file : std::as_const(written))
        cli.printWritten(file);
    if (!saved) {
        cli.error(error);
        return Cli::Failure;
    }
    return Cli::Success;
}

} // namespace

QString configHelp()
{
    return QStringLiteral(
        "zorbitctl config show FILE\n"
        "    Prints the configuration FILE exactly as ZorbitManager would save it (Windows-1252,\n"
        "    CR LF): every key in the manager's order, read over the settings a freshly started\n"
        "    manager holds. Handy to normalise a hand-edited file before comparing it.\n"
        "zorbitctl config rewrite IN OUT\n"
        "    Reads IN the same way and saves it as OUT, as ZorbitManager's \"Sauver\" does (the\n"
        "    active plug-in list is written beside the plug-ins too, in the folder PLUGINDIR\n"
        "    names; the game and metadata lists are not touched). Prints the path of every file\n"
        "    written, one a line. OUT may be a Windows path (TEMPLATE\\Arcade\\x.cfg): folders\n"
        "    are found without regard to case.\n"
        "A missing file, or a value that is not a whole number where one is expected, is an\n"
        "error (status 2) and nothing is written.\n");
}

int runConfig(Cli &cli, const QStringList &args)
{
    return runShowOrRewrite(cli, args, {"config", show, rewrite});
}
