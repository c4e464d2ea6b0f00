#include "cli.h"

#include "common/configfile.h"
#include "common/textfile.h"

namespace {

// Reads a configuration over the settings a freshly started manager holds.
bool readOverDefaults(Cli &cli, const QString &path, ConfigSettings *settings)
{
    QString error;
    switch (ReadConfigFile(path, *settings, &error)) {
    case ConfigReadResult::Read:
        return true;
    case ConfigReadResult::Missing:
        cli.error(QStringLiteral("no configuration file \"%1\"").arg(path));
        return false;
    case ConfigReadResult::Failed:
        cli.error(error);
        return false;
    }
    return false;
}

int show(Cli &cli, const QString &path)
{
    ConfigSettings settings(cli.frontEndFolder());
    if (!readOverDefaults(cli, path, &settings))
        return Cli::Failure;
    prepareForWrite(path, settings);
    QByteArray bytes;
    QString error;
    if (!TextFile::encodeLines(configLines(settings), &bytes, &error, path)) {
        cli.error(error);
        return Cli::Failure;
    }
    cli.writeBytes(bytes);
    return Cli::Success;
}

int rewrite(Cli &cli, const QString &in, const QString &out)
{
    ConfigSettings settings(cli.frontEndFolder());
    if (!readOverDefaults(cli, in, &settings))
        return Cli::Failure;
    QString error;
    if (!WriteConfigFile(out, settings, &error)) {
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
        "    active plug-in list is written beside the plug-ins too; the game and metadata lists\n"
        "    are not touched).\n"
        "A missing file, or a value that is not a whole number where one is expected, is an\n"
        "error (status 2) and nothing is written.\n");
}

int runConfig(Cli &cli, const QStringList &args)
{
    if (args.size() == 2 && args.at(0) == QLatin1String("show"))
        return show(cli, args.at(1));
    if (args.size() == 3 && args.at(0) == QLatin1String("rewrite"))
        return rewrite(cli, args.at(1), args.at(2));
    cli.error(QStringLiteral("usage: zorbitctl config show FILE | zorbitctl config rewrite IN OUT"));
    return Cli::Usage;
}
