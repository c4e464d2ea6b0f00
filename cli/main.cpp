/*
 * The program's entry point and command dispatcher. main repairs closed standard streams and
 * decides whether the run draws pictures, which needs a GUI application on the offscreen platform,
 * before it hands the arguments to runCommandLine. runCommandLine handles help and version, finds
 * the command by name and, through actionOf, the action. runAction parses that action's options
 * with QCommandLineParser, checks the positional arguments and required options, sets the Cli's
 * json, quiet and force state, resolves output names through Cli::output and calls the action. The
 * table from cliCommands is built once and shared by lookup, help and usage text.
 */
#include "cli.h"
#include "common/nativename.h"
#include "common/suitetools.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <unistd.h>

const QList<CliCommand> &cliCommands()
{
    // Static, so the table is built on the first call and lives for the whole run; commandNamed
    // hands out pointers into it.
    static const QList<CliCommand> commands{
        configCommand(), gamelistCommand(),  metadataCommand(), layoutCommand(),
        trajCommand(),   ledCommand(),       gpwizCommand(),    modulesCommand(),
        globalCommand(), multiconfCommand(), checkCommand(),    completionCommand(),
    };
    return commands;
}

namespace {

const QString dashDash = QStringLiteral("--");

QString optionUsage(const CliOption &option)
{
    // An option out with value name FILE.png that is required gives "--out FILE.png", while an
    // optional switch such as dry-run gives "[--dry-run]".
    QString text = QStringLiteral("--") + QLatin1String(option.name);
    if (option.valueName)
        text += QLatin1Char(' ') + QLatin1String(option.valueName);
    return option.required ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

QStringList actionNames(const CliCommand &command)
{
    QStringList names;
    for (const CliAction &action : command.actions)
        names.append(QLatin1String(action.name));
    return names;
}

QStringList commandNames()
{
    QStringList names;
    for (const CliCommand &command : cliCommands())
        names.append(QLatin1String(command.name));
    return names;
}

// Any Out argument or option makes cliOptionsOf add --force to the action.
bool takesOutput(const CliAction &action)
{
    return std::any_of(action.arguments.cbegin(), action.arguments.cend(),
                       [](const CliArgument &argument) { return argument.value == CliValue::Out; }) ||
           std::any_of(action.options.cbegin(), action.options.cend(),
                       [](const CliOption &option) { return option.value == CliValue::Out; });
}

const CliCommand *commandNamed(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// The action `args` names, and the arguments after its name; null when it names none.
const CliAction *actionOf(const CliCommand &command, QStringList *args)
{
    // A command whose single action has an empty name takes its arguments directly, and the first
    // argument is not consumed. Otherwise the first argument must name an action, and it is
    // removed from args.
    if (command.actions.size() == 1 && !*command.actions.first().name)
        return &command.actions.first();
    for (const CliAction &action : command.actions) {
        if (args->value(0) == QLatin1String(action.name)) {
            args->removeFirst();
            return &action;
        }
    }
    return nullptr;
}

// True when the arguments ask for the command's help (before any `--`).
bool wantsHelp(const QStringList &args)
{
    // Scanning stops at "--", so a "--help" after it counts as an ordinary argument.
    for (const QString &arg : args) {
        if (arg == dashDash)
            return false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return true;
    }
    return false;
}

QString didYouMean(const QString &given, const QStringList &known)
{
    const QString closest = closestName(given, known);
    // The result is an empty string when no known name is close enough.
    return closest.isEmpty() ? QString() : QStringLiteral("; did you mean \"%1\"?").arg(closest);
}

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(QLatin1Char('\'') + name + QLatin1Char('\''));
    // ["a", "b", "c"] gives "'a', 'b' or 'c'"; one name gives "'a'" and none gives an empty
    // string.
    if (quoted.size() < 2)
        return quoted.join(QString());
    return quoted.mid(0, quoted.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") +
           quoted.last();
}

// A usage error: the problem, how the command is used, and where its help is.
int usageError(Cli &cli, const CliCommand &command, const QList<const CliAction *> &actions,
               const QString &problem)
{
    QString text = problem;
    // The first usage line is prefixed with "usage: ", and the ones after it are indented to line
    // up under it.
    QString prefix = QStringLiteral("\nusage: ");
    for (const CliAction *action : actions) {
        text += prefix + cliUsage(command, *action);
        prefix = QStringLiteral("\n       ");
    }
    cli.error(text + QStringLiteral("\nsee 'zorbitctl %1 --help'").arg(QLatin1String(command.name)));
    return Cli::Usage;
}

int usageError(Cli &cli, const CliCommand &command, const QString &problem)
{
    QList<const CliAction *> actions;
    for (const CliAction &action : command.actions)
        actions.append(&action);
    return usageError(cli, command, actions, problem);
}

// Reads the arguments of one action with the options it declares, then runs it.
int runAction(Cli &cli, const CliCommand &command, const CliAction &action, const QStringList &args)
{
    QString name = QLatin1String(command.name);
    if (*action.name)
        name += QLatin1Char(' ') + QLatin1String(action.name);
    const QList<CliOption> options = cliOptionsOf(action);
    // Every message is prefixed with "command action", and only this action's usage line is shown.
    auto usage = [&](const QString &problem) { return usageError(cli, command, {&action}, name + problem); };

    QCommandLineParser parser;
    // Single-dash words are read as long options, so "-json" is taken as "--json".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CliOption &option : options) {
        if (option.valueName)
            parser.addOption({QLatin1String(option.name), QString(), QLatin1String(option.valueName)});
        else
            parser.addOption({QLatin1String(option.name), QString()});
    }
    // An option at the end that waits for its value is named as such.
    if (!args.isEmpty() && !args.contains(dashDash)) {
        for (const CliOption &option : options) {
            if (option.valueName && args.last() == QStringLiteral("--") + QLatin1String(option.name))
                return usage(QStringLiteral(": %1 needs a value").arg(args.last()));
        }
    }
    if (!parser.parse(QStringList{QStringLiteral("zorbitctl")} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return usage(QStringLiteral(": ") + parser.errorText());
        QStringList known;
        for (const CliOption &option : options)
            known.append(QStringLiteral("--") + QLatin1String(option.name));
        // The option as it was typed, one dash or two, without its value.
        QString given = QStringLiteral("--") + unknown.first();
        for (const QString &arg : args) {
            if (arg == dashDash)
                break;
            const QString typed = arg.section(QLatin1Char('='), 0, 0);
            if (typed.startsWith(QLatin1Char('-')) &&
                typed.mid(typed.startsWith(dashDash) ? 2 : 1) == unknown.first()) {
                given = typed;
                break;
            }
        }
        return usage(QStringLiteral(": unexpected \"%1\", an option it does not take%2")
                         .arg(given, didYouMean(QStringLiteral("--") + unknown.first(), known)));
    }

    CliCall call;
    call.arguments = parser.positionalArguments();
    // Trailing arguments counted by optional may be absent: with 2 arguments and 1 optional, one
    // is needed. A missing argument uses its own message when it has one, or else its name.
    const qsizetype needed = action.arguments.size() - action.optional;
    if (call.arguments.size() < needed) {
        const CliArgument &missing = action.arguments.at(call.arguments.size());
        return usage(missing.missing ? QStringLiteral(": ") + QLatin1String(missing.missing)
                                     : QStringLiteral(": missing %1").arg(QLatin1String(missing.name)));
    }
    // Extra positional arguments are refused by naming the first one beyond those declared.
    if (call.arguments.size() > action.arguments.size())
        return usage(
            QStringLiteral(": unexpected argument \"%1\"").arg(call.arguments.at(action.arguments.size())));
    for (const CliOption &option : options) {
        const QString key = QLatin1String(option.name);
        if (!parser.isSet(key)) {
            if (option.required)
                return usage(QStringLiteral(" needs --%1 %2").arg(key, QLatin1String(option.valueName)));
            continue;
        }
        // Value options store the last value in values and every value in allValues; switches are
        // only listed.
        if (option.valueName) {
            call.values.insert(key, parser.value(key));
            call.allValues.insert(key, parser.values(key));
        } else
            call.switches.append(key);
    }
    // The Cli's json, quiet and force state is set before the outputs are resolved below and
    // before the action runs.
    cli.setJson(call.json());
    cli.setQuiet(call.isSet("quiet"));
    cli.setForce(call.isSet("force"));
    // Where each output the user named goes is decided here, once for every command
    // (Cli::output): a device or a FIFO takes the bytes as a stream, never replaced.
    for (qsizetype i = 0; i < call.arguments.size(); ++i) {
        QString &value = call.arguments[i];
        if (action.arguments.at(i).value == CliValue::Out && !Cli::isStandard(value))
            value = cli.output(value);
    }
    for (const CliOption &option : options) {
        const QString key = QLatin1String(option.name);
        if (option.value != CliValue::Out || !call.values.contains(key))
            continue;
        for (QString &value : call.allValues[key]) {
            if (!Cli::isStandard(value))
                value = cli.output(value);
        }
        // values keeps the last of the resolved values, matching what parser.value returns for a
        // repeated option.
        call.values[key] = call.allValues[key].last();
    }
    return action.run(cli, call);
}

QString shortHelp()
{
    QString text = QStringLiteral("Usage: zorbitctl <command> [arguments]\n\n"
                                  "Batch work on the files of a Zorbit cabinet. The current folder is the\n"
                                  "front-end folder: relative paths in cabinet files are taken from it.\n\n"
                                  "Commands:\n");
    // The field width of -12 left-aligns each command name in a column 12 characters wide.
    for (const CliCommand &command : cliCommands())
        text += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(command.name), -12)
                    .arg(QLatin1String(command.summary));
    text += QStringLiteral(
        "\n'zorbitctl help COMMAND' or 'zorbitctl COMMAND --help' describes a command;\n"
        "'zorbitctl --version' shows the version of the suite. A file name \"-\" is standard\n"
        "input where a file is read and standard output where one is written; \"--\" ends the\n"
        "options. Exit status: 0 on success, 1 for a usage error, 2 when the work could not\n"
        "be done (nothing is written then) or when the output could not be written whole.\n"
        "\n"
        "An output named as a device or a FIFO (/dev/null, the >(...) of a shell) is written\n"
        "through as standard output is, never replaced by a file; a pipe named as an input\n"
        "(<(...)) is read as standard input is. A read-only file is not written over unless\n"
        "the command is given --force, and it stays read-only. A command that changes a file\n"
        "it reads (metadata set, gamelist add-category...) holds its folder's lock from the\n"
        "read to the save, so that two at once both keep their change, and leaves a file that\n"
        "another program changed meanwhile as it is (status 2). File names are taken as the\n"
        "bytes they are; a byte that is no UTF-8 is shown \\xe9 in messages.\n");
    return text;
}

// The short page, then every command's help: the manual page is made from it.
QString fullHelp()
{
    // The full page is the short page, then the note on --json and progress, then each command's
    // help in table order.
    QString text = shortHelp();
    text +=
        QStringLiteral("\nReporting and listing commands take --json: they then print one UTF-8 JSON object\n"
                       "for the run on standard output instead of their text; writers that list the files\n"
                       "they wrote print {\"written\": [...]}. Long work (led autogen, led gamelist,\n"
                       "gpwiz generate) shows a one-line progress on standard error when it is a\n"
                       "terminal; --quiet silences it.\n");
    for (const CliCommand &command : cliCommands())
        text += QLatin1Char('\n') + command.help();
    return text;
}

int printHelpOf(Cli &cli, const QString &name)
{
    // "help --all" prints the full page.
    if (name == QLatin1String("--all")) {
        cli.writeBytes(fullHelp().toUtf8());
        return Cli::Success;
    }
    const CliCommand *command = commandNamed(name);
    if (!command) {
        cli.error(QStringLiteral("unknown command \"%1\"%2\nsee 'zorbitctl --help'")
                      .arg(name, didYouMean(name, commandNames())));
        return Cli::Usage;
    }
    cli.writeBytes(command->help().toUtf8());
    return Cli::Success;
}

// What the command line asks for, once the application is set up.
int runCommandLine(Cli &cli, QStringList args)
{
    if (args.isEmpty()) {
        cli.error(QStringLiteral("no command given; see 'zorbitctl --help'"));
        return Cli::Usage;
    }
    // The first word is either the command or one of the global words help, --help, -h, --version
    // and -V.
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        (name == QLatin1String("help") && args.isEmpty())) {
        cli.writeBytes(shortHelp().toUtf8());
        return Cli::Success;
    }
    // args is not empty here, because "help" with nothing after it was handled above.
    if (name == QLatin1String("help"))
        return printHelpOf(cli, args.first());
    if (name == QLatin1String("--version") || name == QLatin1String("-V")) {
        cli.print(QStringLiteral("zorbitctl ") + SuiteTools::version());
        return Cli::Success;
    }
    const CliCommand *command = commandNamed(name);
    if (!command) {
        cli.error(QStringLiteral("unknown command \"%1\"%2\nsee 'zorbitctl --help'")
                      .arg(name, didYouMean(name, commandNames() + QStringList{QStringLiteral("help")})));
        return Cli::Usage;
    }
    // Help is checked before the action lookup, so both "cmd --help" and "cmd action --help" print
    // the command's whole help.
    if (wantsHelp(args)) {
        cli.writeBytes(command->help().toUtf8());
        return Cli::Success;
    }
    // The first word is saved before actionOf removes it, so it can be quoted as the unknown
    // action.
    const QString given = args.value(0);
    const CliAction *action = actionOf(*command, &args);
    if (!action) {
        if (given.isEmpty())
            return usageError(cli, *command,
                              QStringLiteral("%1: no action given; expected %2")
                                  .arg(QLatin1String(command->name), quotedList(actionNames(*command))));
        return usageError(cli, *command,
                          QStringLiteral("%1: unknown action \"%2\"; expected %3%4")
                              .arg(QLatin1String(command->name), given, quotedList(actionNames(*command)),
                                   didYouMean(given, actionNames(*command))));
    }
    return runAction(cli, *command, *action, args);
}

// True when the run draws pictures, which needs QtGui.
bool drawsPictures(QStringList args)
{
    // Repeats the lookup of runCommandLine before any application exists. args is a copy, so
    // removing the first word here does not affect the caller.
    const CliCommand *command = commandNamed(args.value(0));
    if (!command || wantsHelp(args))
        return false;
    args.removeFirst();
    const CliAction *action = actionOf(*command, &args);
    return action && (action->flags & CliAction::Draws);
}

} // namespace

QList<CliOption> cliOptionsOf(const CliAction &action)
{
    QList<CliOption> options = action.options;
    // The flags add json, quiet and force, so they reach both parsing and the usage text.
    if (action.flags & CliAction::Json)
        options.append({"json"});
    if (action.flags & CliAction::Progress)
        options.append({"quiet"});
    if ((action.flags & CliAction::Writes) || takesOutput(action))
        options.append({"force"});
    return options;
}

QString cliUsage(const CliCommand &command, const CliAction &action)
{
    QStringList words{QStringLiteral("zorbitctl"), QLatin1String(command.name)};
    if (*action.name)
        words.append(QLatin1String(action.name));
    for (qsizetype i = 0; i < action.arguments.size(); ++i) {
        const QString argument = QLatin1String(action.arguments.at(i).name);
        // The last optional arguments are bracketed: 2 arguments with 1 optional give "IN [OUT]".
        words.append(i >= action.arguments.size() - action.optional
                         ? QLatin1Char('[') + argument + QLatin1Char(']')
                         : argument);
    }
    for (const CliOption &option : cliOptionsOf(action))
        words.append(optionUsage(option));
    return words.join(QLatin1Char(' '));
}

QString closestName(const QString &given, const QStringList &known)
{
    // The edit distance: letters added, removed or changed.
    auto distance = [](const QString &a, const QString &b) {
        // A single-row edit distance: row[j] holds the distance between the first i letters of a
        // and the first j letters of b, and diagonal keeps the previous row's value at j-1.
        QList<qsizetype> row(b.size() + 1);
        for (qsizetype j = 0; j <= b.size(); ++j)
            row[j] = j;
        for (qsizetype i = 1; i <= a.size(); ++i) {
            qsizetype diagonal = row[0];
            row[0] = i;
            for (qsizetype j = 1; j <= b.size(); ++j) {
                const qsizetype above = row[j];
                // For example, "gamlist" against "gamelist" needs one letter added, so the
                // distance is 1.
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    QString best;
    // The threshold is max(2, length/3) + 1, and only a strictly smaller distance is accepted. For
    // a 7-letter word that is 3, so distances up to 2 count; for 12 letters it is 5. Comparison
    // ignores case, and on a tie the first name is kept.
    qsizetype bestDistance = std::max<qsizetype>(2, given.size() / 3) + 1;
    for (const QString &name : known) {
        const qsizetype d = distance(given.toLower(), name.toLower());
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

// A standard stream the caller closed (`>&-`) would give its number to the next
// file the program opens, and what is printed would go into that file: it is
// opened on /dev/null instead, and the run told. True when `fd` was closed.
bool reopenWhenClosed(int fd)
{
    // Only a failure with EBADF means the descriptor is closed; any other result is treated as
    // open.
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
        return false;
    // open returns the lowest free descriptor, which is fd itself when fd is closed and the lower
    // ones are open. When it gets another number, dup2 moves it onto fd and the spare is closed.
    // The function still returns true when the open fails.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The streams are reopened in ascending order, so each open takes its own number first. The
    // two results tell the Cli which streams the caller had closed.
    const bool inputClosed = reopenWhenClosed(STDIN_FILENO);
    const bool outputClosed = reopenWhenClosed(STDOUT_FILENO);
    reopenWhenClosed(STDERR_FILENO);
#ifdef SIGPIPE
    // A reader that goes away (`| head`) makes the next write fail with EPIPE, which
    // is reported like any lost output, instead of ending the run without a word.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Drawing text needs QtGui; every other command runs on QtCore alone.
    // File names are bytes: one that is no UTF-8 keeps them (NativeName).
    const QStringList given = NativeName::arguments(argc, argv);
    // This has to be decided before the application object exists, since it chooses the
    // application's kind. The offscreen platform lets drawing work with no display.
    const bool draws = drawsPictures(given);
    if (draws)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = draws ? std::make_unique<QGuiApplication>(argc, argv)
                                                        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorbitctl"));
    QCoreApplication::setApplicationVersion(SuiteTools::version());
    // The current folder is the front-end folder from which relative paths are taken.
    Cli cli(QDir::currentPath());
    cli.setClosedStreams(inputClosed, outputClosed);
    // cli.finish receives the command's status and its result becomes the process exit status.
    return cli.finish(runCommandLine(cli, given));
}
