/*
 * Builds the bash, zsh and fish completion scripts of zorbitctl from the command table in
 * cliCommands() and the option lists of cliOptionsOf(), and prints the one the user names. Each
 * generator walks every command and each of its actions. It sorts the action's options into those
 * whose value is a file, a folder or other text, and switches. It also notes whether the
 * positional arguments are files or folders. The generated shell code then completes a word after
 * a valued option by that option's kind, a word starting with a dash from the options, and any
 * other word by the argument kind. The helpers keep no state.
 */
#include "cli.h"

// The completion scripts are written from the command table, so that a new
// command, action or option completes without a change here.

namespace {

// `text` as one word of a shell, in single quotes.
QString quoted(const QString &text)
{
    // Inside single quotes only the quote itself is special, so each `'` becomes `'\''`: close the
    // quote, an escaped quote, reopen. For example, it's becomes 'it'\''s'.
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// The shells split these lists back into words at the spaces, so each name is one word.
QString joined(const QStringList &words)
{
    return words.join(QLatin1Char(' '));
}

// Only positional arguments count here. One In or Out argument makes every positional word
// complete as a file name, whatever the other arguments are.
bool takesFiles(const CliAction &action)
{
    for (const CliArgument &argument : action.arguments) {
        if (argument.value == CliValue::In || argument.value == CliValue::Out)
            return true;
    }
    return false;
}

bool takesFolders(const CliAction &action)
{
    for (const CliArgument &argument : action.arguments) {
        if (argument.value == CliValue::Folder)
            return true;
    }
    return false;
}

// What completion needs of one action's options.
struct Options
{
    QStringList all;     // "--xml", "--json"...
    QStringList files;   // options whose value is a file
    QStringList folders; // options whose value is a folder
    QStringList texts;   // options whose value is anything else
};

// Switches (no valueName) go only into `all`, so nothing is completed as their value. `--help` is
// added to every action's list although cliOptionsOf() does not give it.
Options optionsOf(const CliAction &action)
{
    const QList<CliOption> options = cliOptionsOf(action);
    Options found;
    for (const CliOption &option : std::as_const(options)) {
        const QString name = QStringLiteral("--") + QLatin1String(option.name);
        found.all.append(name);
        if (!option.valueName)
            continue;
        if (option.value == CliValue::In || option.value == CliValue::Out)
            found.files.append(name);
        else if (option.value == CliValue::Folder)
            found.folders.append(name);
        else
            found.texts.append(name);
    }
    found.all.append(QStringLiteral("--help"));
    return found;
}

QStringList commandNames()
{
    QStringList names;
    for (const CliCommand &command : cliCommands())
        names.append(QLatin1String(command.name));
    return names;
}

// A command whose only action has an empty name (`!*name` tests for the empty string) takes its
// arguments right after the command word, so the scripts skip the action word for it.
bool hasActions(const CliCommand &command)
{
    return !(command.actions.size() == 1 && !*command.actions.first().name);
}

QStringList actionNames(const CliCommand &command)
{
    QStringList names;
    for (const CliAction &action : command.actions)
        names.append(QLatin1String(action.name));
    return names;
}

// COMP_WORDS[0] is the program, so word 1 is the command and word 2 the action. At word 1 the
// commands are offered with help, --help and --version; after `help` only the command names are
// offered.
QString bash()
{
    QString text =
        QStringLiteral("# bash completion for zorbitctl                       -*- shell-script -*-\n"
                       "_zorbitctl()\n"
                       "{\n"
                       "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                       "    local command=\"${COMP_WORDS[1]}\" action=\"${COMP_WORDS[2]}\" first=3\n"
                       "    local options='' files='' folders='' texts='' arguments=''\n"
                       "    COMPREPLY=()\n"
                       "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
                       "        COMPREPLY=($(compgen -W %1 -- \"$cur\"))\n"
                       "        return\n"
                       "    fi\n"
                       "    case \"$command\" in\n"
                       "    help)\n"
                       "        [ \"$COMP_CWORD\" -eq 2 ] && COMPREPLY=($(compgen -W %2 -- \"$cur\"))\n"
                       "        return\n"
                       "        ;;\n")
            .arg(quoted(joined(commandNames() + QStringList{QStringLiteral("help"), QStringLiteral("--help"),
                                                            QStringLiteral("--version")})),
                 quoted(joined(commandNames())));
    for (const CliCommand &command : cliCommands()) {
        text += QStringLiteral("    %1)\n").arg(QLatin1String(command.name));
        if (hasActions(command))
            text += QStringLiteral("        if [ \"$COMP_CWORD\" -eq 2 ]; then\n"
                                   "            COMPREPLY=($(compgen -W %1 -- \"$cur\"))\n"
                                   "            return\n"
                                   "        fi\n")
                        .arg(quoted(joined(actionNames(command))));
        else
            text += QStringLiteral("        first=2 action=''\n");
        text += QStringLiteral("        case \"$action\" in\n");
        for (const CliAction &action : command.actions) {
            const Options options = optionsOf(action);
            // Files win over folders when an action has both kinds of argument; an action with
            // neither gets an empty kind and completes no positional words.
            const QString arguments = takesFiles(action)     ? QStringLiteral("files")
                                      : takesFolders(action) ? QStringLiteral("folders")
                                                             : QString();
            // An empty action name is written as the pattern `''`, which matches the `action=''`
            // set above for a command without actions.
            text += QStringLiteral("        %1) options=%2 files=%3 folders=%4 texts=%5 arguments=%6 ;;\n")
                        .arg(*action.name ? QLatin1String(action.name) : QLatin1String("''"),
                             quoted(joined(options.all)), quoted(joined(options.files)),
                             quoted(joined(options.folders)), quoted(joined(options.texts)), arguments);
        }
        // An action the table does not know completes nothing.
        text += QStringLiteral("        *) return ;;\n"
                               "        esac\n"
                               "        ;;\n");
    }
    // The previous word is looked up first, so the value of a valued option is completed by its
    // kind. A text option's value is left to the user. The lists are padded with spaces so that
    // `*" $prev "*` matches whole words only: `--out` does not match `--output`. `-o filenames`
    // lets bash treat the replies as file names.
    text += QStringLiteral(
        "    *) return ;;\n"
        "    esac\n"
        "    case \" $files \" in *\" $prev \"*) COMPREPLY=($(compgen -f -- \"$cur\")); return ;; esac\n"
        "    case \" $folders \" in *\" $prev \"*) COMPREPLY=($(compgen -d -- \"$cur\")); return ;; esac\n"
        "    case \" $texts \" in *\" $prev \"*) return ;; esac\n"
        "    if [[ \"$cur\" == -* ]]; then\n"
        "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    case \"$arguments\" in\n"
        "    files) COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
        "    folders) COMPREPLY=($(compgen -d -- \"$cur\")) ;;\n"
        "    esac\n"
        "}\n"
        "complete -o filenames -F _zorbitctl zorbitctl\n");
    return text;
}

// Each command is given to _describe as "name:summary", so zsh shows the summary beside the name;
// `help` is added by hand because it is not in the table.
QString zsh()
{
    QStringList described;
    for (const CliCommand &command : cliCommands())
        described.append(
            quoted(QLatin1String(command.name) + QLatin1Char(':') + QLatin1String(command.summary)));
    described.append(quoted(QStringLiteral("help:describe a command")));
    // In zsh `words[1]` is the program, so the command is `words[2]` and `CURRENT == 2` is the
    // command word itself.
    QString text =
        QStringLiteral("#compdef zorbitctl\n"
                       "# zsh completion for zorbitctl\n"
                       "_zorbitctl() {\n"
                       "    local command=${words[2]} action=${words[3]} prev=${words[CURRENT-1]}\n"
                       "    local -a commands actions options files folders texts\n"
                       "    local arguments=''\n"
                       "    if (( CURRENT == 2 )); then\n"
                       "        commands=(%1)\n"
                       "        _describe 'command' commands\n"
                       "        return\n"
                       "    fi\n"
                       "    case $command in\n"
                       "    help)\n"
                       "        (( CURRENT == 3 )) && compadd -- %2\n"
                       "        return\n"
                       "        ;;\n")
            .arg(joined(described), joined(commandNames()));
    for (const CliCommand &command : cliCommands()) {
        text += QStringLiteral("    %1)\n").arg(QLatin1String(command.name));
        if (hasActions(command))
            text += QStringLiteral("        if (( CURRENT == 3 )); then\n"
                                   "            compadd -- %1\n"
                                   "            return\n"
                                   "        fi\n")
                        .arg(joined(actionNames(command)));
        else
            text += QStringLiteral("        action=''\n");
        text += QStringLiteral("        case $action in\n");
        for (const CliAction &action : command.actions) {
            const Options options = optionsOf(action);
            const QString arguments = takesFiles(action)     ? QStringLiteral("files")
                                      : takesFolders(action) ? QStringLiteral("folders")
                                                             : QString();
            // zsh lists are arrays in parentheses, so the names go in unquoted and split at
            // spaces; an empty argument kind is written as `''`.
            text += QStringLiteral(
                        "        %1) options=(%2) files=(%3) folders=(%4) texts=(%5) arguments=%6 ;;\n")
                        .arg(*action.name ? QLatin1String(action.name) : QLatin1String("''"),
                             joined(options.all), joined(options.files), joined(options.folders),
                             joined(options.texts), arguments.isEmpty() ? QStringLiteral("''") : arguments);
        }
        text += QStringLiteral("        *) return ;;\n"
                               "        esac\n"
                               "        ;;\n");
    }
    // `${files[(Ie)$prev]}` is the index of an exact match of the previous word in the array, 0
    // when it is absent, so each test is true only for an option of that kind. `_files -/` offers
    // folders only, and `$PREFIX` is the part of the word already typed.
    text += QStringLiteral("    *) return ;;\n"
                           "    esac\n"
                           "    if (( ${files[(Ie)$prev]} )); then _files; return; fi\n"
                           "    if (( ${folders[(Ie)$prev]} )); then _files -/; return; fi\n"
                           "    if (( ${texts[(Ie)$prev]} )); then return; fi\n"
                           "    if [[ $PREFIX == -* ]]; then compadd -- $options; return; fi\n"
                           "    case $arguments in\n"
                           "    files) _files ;;\n"
                           "    folders) _files -/ ;;\n"
                           "    esac\n"
                           "}\n"
                           "_zorbitctl \"$@\"\n");
    return text;
}

QString fish()
{
    // `-f` turns off file names by default, so files are offered only where a later line adds
    // `-F`. `__fish_use_subcommand` holds while no command word has been typed yet.
    QString text = QStringLiteral("# fish completion for zorbitctl\n"
                                  "complete -c zorbitctl -f\n"
                                  "complete -c zorbitctl -n __fish_use_subcommand -s V -l version -d %1\n"
                                  "complete -c zorbitctl -n __fish_use_subcommand -a help -d %2\n"
                                  "complete -c zorbitctl -n '__fish_seen_subcommand_from help' -a %3\n")
                       .arg(quoted(QStringLiteral("show the version of the suite")),
                            quoted(QStringLiteral("describe a command")), quoted(joined(commandNames())));
    for (const CliCommand &command : cliCommands()) {
        const QString name = QLatin1String(command.name);
        text += QStringLiteral("complete -c zorbitctl -n __fish_use_subcommand -a %1 -d %2\n")
                    .arg(name, quoted(QLatin1String(command.summary)));
        const QString inCommand = QStringLiteral("__fish_seen_subcommand_from %1").arg(name);
        // Action names are offered inside the command until one of them has been seen.
        if (hasActions(command))
            text += QStringLiteral("complete -c zorbitctl -n %1 -a %2\n")
                        .arg(quoted(inCommand + QStringLiteral("; and not __fish_seen_subcommand_from ") +
                                    joined(actionNames(command))),
                             quoted(joined(actionNames(command))));
        for (const CliAction &action : command.actions) {
            // An action's lines apply once both its command and its name have been seen; for a
            // command without actions, the command alone is enough.
            const QString condition =
                quoted(*action.name ? inCommand + QStringLiteral("; and __fish_seen_subcommand_from ") +
                                          QLatin1String(action.name)
                                    : inCommand);
            // Unlike optionsOf(), this loop adds no `--help`. `-r` makes the option take a value;
            // a file value also gets `-F`, a folder value the directory list, and any other value
            // nothing to choose from.
            for (const CliOption &option : cliOptionsOf(action)) {
                QString line = QStringLiteral("complete -c zorbitctl -n %1 -l %2")
                                   .arg(condition, QLatin1String(option.name));
                if (option.valueName) {
                    if (option.value == CliValue::In || option.value == CliValue::Out)
                        line += QStringLiteral(" -r -F");
                    else if (option.value == CliValue::Folder)
                        line += QStringLiteral(" -r -a '(__fish_complete_directories)'");
                    else
                        line += QStringLiteral(" -r");
                }
                text += line + QLatin1Char('\n');
            }
            // As in the other scripts, file arguments win over folder arguments.
            if (takesFiles(action))
                text += QStringLiteral("complete -c zorbitctl -n %1 -F\n").arg(condition);
            else if (takesFolders(action))
                text += QStringLiteral("complete -c zorbitctl -n %1 -a '(__fish_complete_directories)'\n")
                            .arg(condition);
        }
    }
    return text;
}

// The table declares one SHELL argument, read from position 0. The script goes out as UTF-8
// through writeBytes, so a lost write is reported when the run finishes.
int printCompletion(Cli &cli, const CliCall &call)
{
    const QString shell = call.arguments.at(0);
    const struct
    {
        const char *name;
        QString (*script)();
    } shells[] = {{"bash", bash}, {"zsh", zsh}, {"fish", fish}};
    for (const auto &known : shells) {
        if (shell == QLatin1String(known.name)) {
            cli.writeBytes(known.script().toUtf8());
            return Cli::Success;
        }
    }
    // A shell with no script ends with Usage, and nothing is written to standard output.
    cli.error(
        QStringLiteral("completion: no script for the shell \"%1\"; zorbitctl completes in bash, zsh and "
                       "fish")
            .arg(shell));
    return Cli::Usage;
}

QString completionHelp()
{
    return QStringLiteral("zorbitctl completion SHELL\n"
                          "    Prints the completion script of zorbitctl for SHELL: bash, zsh or fish. The\n"
                          "    package installs them where each shell finds them; to try one by hand:\n"
                          "    source <(zorbitctl completion bash).\n");
}

} // namespace

// One action with an empty name, one Text argument SHELL, no options and no flags, so it takes
// neither --json nor --force.
CliCommand completionCommand()
{
    return {"completion",
            "print the shell completion script for bash, zsh or fish",
            completionHelp,
            {{"", {{"SHELL"}}, {}, printCompletion}}};
}
