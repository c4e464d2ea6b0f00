#pragma once

#include "common/configfile.h"
#include "common/diskfile.h"

#include <memory>
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QJsonObject;

// What a zorbitctl command works with: its arguments, the front-end folder (the
// current folder, as for the windows) and the two output streams. Cabinet text goes
// out as Windows-1252 bytes; messages go to stderr as UTF-8.
class Cli
{
public:
    explicit Cli(QString frontEndFolder);

    QString frontEndFolder() const { return m_frontEndFolder; }

    // Every write to stdout goes through here and is checked: once one fails (a full
    // disk, /dev/full, a reader that went away) the rest is dropped, and finish()
    // turns the run into a failure.
    void writeBytes(const QByteArray &bytes);
    void print(const QString &text); // one line of UTF-8 text on stdout
    void error(const QString &text); // one line on stderr, prefixed "zorbitctl: "

    // Prints cabinet lines as the file `fileName` would hold them (Windows-1252,
    // CR LF). False, after saying why, when a line cannot be stored.
    bool printLines(const QStringList &lines, const QString &fileName);

    // True for a settings file read to its end; otherwise says why.
    bool readSucceeded(ConfigReadResult result, const QString &path, const QString &error);

    // Prints the path of a file the command wrote, one a line, so that a script sees
    // where files went: relative to the front-end folder when it lies in it, full
    // otherwise. Under --json the paths are kept and finish() prints them as
    // {"written": [...]}.
    void printWritten(const QString &path);

    // Prints the one JSON object of a run given --json (UTF-8, indented, keys sorted).
    void printJson(const QJsonObject &object);

    // The path an action reads for the argument `given`: `given` itself, or for `-`
    // a private copy of standard input (at most TextFile::maxFileBytes, as for any
    // file), which messages name "standard input"; a pipe named as a file (a FIFO,
    // the `/dev/fd/63` of a `<(...)`) is read the same way. False after saying why.
    bool input(const QString &given, QString *path);

    // Outputs the user names
    // ----------------------
    // The path an action writes for the output `given` (a value the command table
    // declares CliValue::Out; the parser passes each through here before the action
    // runs, and an action passes `-` itself). Most names come back as they are, for
    // the file layer to replace the file. Some are written into a private file first,
    // which deliver() sends on once the run has succeeded, so that a failed run
    // writes nothing of a half-made file:
    // - `-`, and a name that is standard output itself (`/dev/stdout`): standard output;
    // - a device or a FIFO (`/dev/null`, a pipe to another program): written through
    //   as a stream, never replaced by a file nor removed;
    // - with --force, a file that is there: replaced whatever its mode (a read-only
    //   one stays read-only), for writers that take no rules of their own.
    QString output(const QString &given);
    // Whether `given` stands for standard input or output.
    static bool isStandard(const QString &given) { return given == QLatin1String("-"); }
    // Whether the output `path` (as output() gave it, or `-`) goes out as a stream,
    // standard output or a device: not a file of the cabinet, so that a writer that
    // makes more than one file (a configuration and its plug-in list) writes the one.
    bool isStream(const QString &path) const;
    // The file the output `path` (as output() gave it) stands for, for a writer that
    // names other files after it; `path` itself when it was not written privately.
    QString outputName(const QString &path) const;
    // Sends what the outputs written into private files hold to where they go: the
    // devices and FIFOs first, then the files all together or not at all, then
    // standard output. A command that
    // says what it wrote says it after this, so that nothing is called written that
    // a full disk or a closed reader refused. False after saying why; finish()
    // delivers what is left when the run succeeded.
    bool deliver();

    // How a save of this run may replace a file: with --force, a read-only one too.
    DiskFile::SaveRules saveRules() const;
    void setForce(bool force) { m_force = force; }
    // A standard stream was closed when the program started (`<&-`, `>&-`): reading
    // standard input fails with "standard input is closed", and whatever is written
    // to standard output with "standard output is closed".
    void setClosedStreams(bool input, bool output)
    {
        m_stdinClosed = input;
        m_stdoutClosed = output;
    }
    bool standardInputClosed() const { return m_stdinClosed; }

    // Whether `path` is a folder, whatever bytes its name holds.
    static bool isFolder(const QString &path);
    // Whether something other than a folder is at `path`: a file, or what a reader
    // then names (a FIFO, a link to nothing).
    static bool isThere(const QString &path);

    // One line of progress on stderr, on a terminal only and unless --quiet:
    // "done/total (percent%) current". endProgress() clears it.
    void progress(qint64 done, qint64 total, const QString &current);
    void endProgress();

    // Set by the parser from the options of the run.
    void setJson(bool json) { m_json = json; }
    bool json() const { return m_json; }
    void setQuiet(bool quiet) { m_quiet = quiet; }

    // A name from the cabinet's folders as one line of output: control characters
    // (a TAB, a line break in a file name) are shown escaped, `\t`, `\n`, `\x7f`,
    // so that one name never prints as two rows or two columns.
    static QString escaped(const QString &name);

    // Ends the run: flushes and closes stdout. A command that succeeded but whose
    // output was lost or cut fails: the reason goes to stderr and the status
    // becomes Failure. Any other status is kept.
    int finish(int status);

    // Exit statuses shared by every command.
    static constexpr int Success = 0;
    static constexpr int Usage = 1;
    static constexpr int Failure = 2;

private:
    // An output written into a private file first, and where it goes.
    struct Spooled
    {
        QString copy;   // the private file
        QString given;  // the name the user gave; empty for standard output
        QString target; // the file or device it names, found from the front-end folder
        DiskFile::SaveRules rules;
        bool sent = false;
    };

    void outputFailed(int error);
    bool makeSpool();
    bool copyInput(int fd, const QString &name, const QString &copyName, QString *copy);
    QString spool(const QString &given, const QString &target, const DiskFile::SaveRules &rules);
    QString shown(QString text) const;
    QString relativePath(const QString &path) const;

    QString m_frontEndFolder;
    int m_outputError = 0; // errno of the first failed write to stdout
    bool m_stdinClosed = false;
    bool m_stdoutClosed = false;
    bool m_force = false;
    bool m_json = false;
    bool m_quiet = false;
    bool m_progressShown = false;
    qint64 m_progressAt = 0; // when the progress line was last drawn, ms
    QStringList m_written;
    std::unique_ptr<QTemporaryDir> m_spool; // copies of standard input and output
    QString m_stdinCopy;
    QString m_stdoutCopy;
    QList<std::pair<QString, QString>> m_inputCopies; // pipes named as files: copy, name
    QList<Spooled> m_spooled;                         // waiting for deliver(), in the order made
};

// How a command is declared
// -------------------------
// Every command is one entry of the table in main.cpp, filled by a function of its
// own file (`CliCommand configCommand();` in configcommand.cpp). An entry names the
// command and lists its actions ("show", "rewrite"); a command without actions has
// one action with an empty name. Each action declares, in order, its arguments and
// its options, and the function that runs it. From these declarations alone the
// parser in main.cpp reads the command line (`--name value`, `--name=value`, `--`
// ending the options, `-` an argument like any other), refuses an unknown action or
// option with the closest name it knows, and checks the count of arguments; the
// completion scripts for bash, zsh and fish (`zorbitctl completion SHELL`) are
// written from the same table. The action's function then only does the work.
//
// What a value is decides how completion offers it and what `-` means there:
// a file read (`In`) is standard input for `-`, read through Cli::input(); a file
// written (`Out`) is standard output for `-`, written through Cli::output(). An
// action that reports or lists declares `CliAction::Json`: it then takes `--json`
// and prints one UTF-8 object for the run (Cli::printJson) instead of its text. A
// writer that prints the files it wrote takes `--json` too and gives
// `{"written": [...]}` (Cli::printWritten collects them). An action that works long
// declares `CliAction::Progress`: it takes `--quiet`, and reports through
// Cli::progress(), which shows a line on stderr only on a terminal. An action that
// writes files takes `--force`, which replaces a read-only file (Cli::saveRules):
// every action with an `Out` value, and those that declare `CliAction::Writes`.

// What a value of the command line names.
enum class CliValue
{
    Text,   // a name, a number, a list of numbers
    In,     // a file that is read; `-` is standard input
    Out,    // a file that is written; `-` is standard output
    Folder, // a folder
};

struct CliOption
{
    const char *name;                // without its dashes: "xml" for --xml
    const char *valueName = nullptr; // "FILE"; null for a switch
    CliValue value = CliValue::Text; // what the value names
    bool required = false;           // the action cannot run without it
};

struct CliArgument
{
    const char *name;                // "LAYOUT", as the usage line shows it
    CliValue value = CliValue::Text; // what it names
    // What the error says when it is missing; by default "missing NAME".
    const char *missing = nullptr;
};

// What the parser found on the command line of an action.
struct CliCall
{
    QStringList arguments;
    QHash<QString, QString> values; // valued options given, by name without dashes
    // Every value of each valued option, for those given more than once
    // (`--control joy4 --control joy8`); `values` holds the last.
    QHash<QString, QStringList> allValues;
    QStringList switches; // switches given, by name without dashes

    bool isSet(const char *name) const;
    QString value(const char *name) const;
    bool json() const { return isSet("json"); }
};

struct CliAction
{
    enum Flag
    {
        Json = 1,     // takes --json
        Progress = 2, // takes --quiet
        Draws = 4,    // draws pictures: the run gets QtGui, on the offscreen platform
        Writes = 8,   // writes files other than its `Out` values: takes --force
    };
    const char *name; // "" for a command without actions
    QList<CliArgument> arguments;
    QList<CliOption> options;
    int (*run)(Cli &cli, const CliCall &call);
    int flags = 0;
    // Arguments that may be left out from the end.
    int optional = 0;
};

// One command of zorbitctl: `zorbitctl <name> <action> ...`.
struct CliCommand
{
    const char *name;
    const char *summary;
    QString (*help)();
    QList<CliAction> actions;
};

// The commands, each defined in its own file.
CliCommand configCommand();
CliCommand gamelistCommand();
CliCommand metadataCommand();
CliCommand layoutCommand();
CliCommand trajCommand();
CliCommand ledCommand();
CliCommand gpwizCommand();
CliCommand modulesCommand();
CliCommand globalCommand();
CliCommand multiconfCommand();
CliCommand checkCommand();
CliCommand completionCommand();

// The actions `gamelist from-mame` and `metadata from-mame` and their help, which
// share MAME's list and its filters (mamecommands.cpp).
CliAction gamelistFromMameAction();
CliAction metadataFromMameAction();
QString gamelistFromMameHelp();
QString metadataFromMameHelp();

// The whole table, in the order `zorbitctl --help` lists it.
const QList<CliCommand> &cliCommands();

// The options an action takes: its own, then --json, --quiet and --force as its
// flags and values make it take them. The parser and the completion scripts read it.
QList<CliOption> cliOptionsOf(const CliAction &action);

// The usage line of one action: "zorbitctl layout render LAYOUT --out FILE.png".
QString cliUsage(const CliCommand &command, const CliAction &action);

// The known name closest to `given`, when it is close enough to be a typo.
QString closestName(const QString &given, const QStringList &known);
