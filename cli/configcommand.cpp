/*
 * Implements the `config` command's show and rewrite actions, each reading a front-end
 * configuration over the settings built from the front-end folder. show prepares those settings
 * for a save under the path read and prints their lines, as text or as a JSON array of key, value
 * and line number. rewrite sends the same prepared lines straight to a stream output. For a file
 * output it hands the settings to WriteConfigFile and reports every file that call names as
 * written. configCommand ties both actions, their arguments and the help text into one CliCommand.
 */
#include "cli.h"
#include "common/configfile.h"
#include "common/textfile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Reads a configuration over the settings a freshly started manager holds.
bool readOverDefaults(Cli &cli, const QString &path, ConfigSettings *settings)
{
    // ReadConfigFile fills the settings in place, so a key absent from the file keeps the value
    // the settings were constructed with; readSucceeded turns the result and error into the
    // boolean returned.
    QString error;
    const ConfigReadResult result = ReadConfigFile(path, *settings, &error);
    return cli.readSucceeded(result, path, error);
}

// The lines as a JSON object: each line's key, value and number, in file order.
QJsonObject linesObject(const QStringList &lines)
{
    QJsonArray settings;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // A line with no '=' gives -1, so left(-1) and mid(0) both yield the whole line, as key
        // and as value; "ROMDIR=roms" gives 6, key "ROMDIR", value "roms".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        settings.append(QJsonObject{{QStringLiteral("key"), line.left(equals)},
                                    {QStringLiteral("value"), line.mid(equals + 1)},
                                    {QStringLiteral("line"), int(i + 1)}});
    }
    return {{QStringLiteral("settings"), settings}};
}

// The configuration `given` as ZorbitManager would save it under the name `path`.
bool readLines(Cli &cli, const QString &given, QString *path, QStringList *lines)
{
    // cli.input turns the argument into the path read; its failure ends the read before any
    // settings are built.
    if (!cli.input(given, path))
        return false;
    ConfigSettings settings(cli.frontEndFolder());
    if (!readOverDefaults(cli, *path, &settings))
        return false;
    // prepareForWrite runs before configLines and takes the input path, so the lines are those of
    // a save under the name read.
    prepareForWrite(*path, settings);
    *lines = configLines(settings);
    return true;
}

int show(Cli &cli, const CliCall &call)
{
    QString path;
    QStringList lines;
    // The show action declares exactly one argument, FILE, so index 0 is always present.
    if (!readLines(cli, call.arguments.at(0), &path, &lines))
        return Cli::Failure;
    if (cli.json()) {
        cli.printJson(linesObject(lines));
        return Cli::Success;
    }
    // printLines also gets the path; its boolean becomes the exit status.
    return cli.printLines(lines, path) ? Cli::Success : Cli::Failure;
}

int rewrite(Cli &cli, const CliCall &call)
{
    // The second argument is OUT; the first, IN, is read by both branches.
    const QString &out = call.arguments.at(1);
    // Sent out as a stream (standard output, a device), the configuration has no
    // folder beside it for a plug-in list.
    if (cli.isStream(out)) {
        QString path;
        QStringList lines;
        QString error;
        // In the stream branch the lines come from readLines, prepared under the input path, since
        // the stream has no name of its own to save under.
        if (!readLines(cli, call.arguments.at(0), &path, &lines))
            return Cli::Failure;
        // The prepared lines go to the name cli.output gives for the stream, and TextFile::write's
        // error is reported unchanged.
        if (!TextFile::write(cli.output(out), lines, &error)) {
            cli.error(error);
            return Cli::Failure;
        }
        return Cli::Success;
    }
    QString in;
    if (!cli.input(call.arguments.at(0), &in))
        return Cli::Failure;
    // The file branch skips prepareForWrite and configLines: WriteConfigFile gets the settings and
    // the target from cli.outputName and does the save itself.
    ConfigSettings settings(cli.frontEndFolder());
    if (!readOverDefaults(cli, in, &settings))
        return Cli::Failure;
    QString error;
    QStringList written;
    const bool saved = WriteConfigFile(cli.outputName(out), settings, &error, &written);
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

namespace {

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
        "FILE or IN \"-\" reads standard input; OUT \"-\" prints the configuration, and OUT a\n"
        "device or a FIFO takes it the same way: no plug-in list is written then. With --json, show prints "
        "{\"settings\": [{\"key\", \"value\", \"line\"}...]}\n"
        "and rewrite {\"written\": [...]}.\n"
        "A missing file, or a value that is not a whole number where one is expected, is an\n"
        "error (status 2) and nothing is written.\n");
}

} // namespace

CliCommand configCommand()
{
    // Both actions are marked Json, and their arguments are positional in the listed order, which
    // the call.arguments indices above rely on.
    return {"config",
            "show or rewrite a front-end configuration file",
            configHelp,
            {{"show", {{"FILE", CliValue::In}}, {}, show, CliAction::Json},
             {"rewrite", {{"IN", CliValue::In}, {"OUT", CliValue::Out}}, {}, rewrite, CliAction::Json}}};
}
