#pragma once

#include "common/configfile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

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
    // otherwise.
    void printWritten(const QString &path);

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
    void outputFailed(int error);

    QString m_frontEndFolder;
    int m_outputError = 0; // errno of the first failed write to stdout
};

// One command of zorbitctl: `zorbitctl <name> ...`.
struct CliCommand
{
    const char *name;
    const char *summary;
    QString (*help)();
    int (*run)(Cli &cli, const QStringList &args);
    // True when these arguments (after the command's name) draw pictures: such a
    // run gets QtGui, on the offscreen platform, so that it needs no display.
    bool (*drawsPictures)(const QStringList &args) = nullptr;
};

// The commands, each defined in its own file.
QString configHelp();
int runConfig(Cli &cli, const QStringList &args);
QString layoutHelp();
int runLayout(Cli &cli, const QStringList &args);
bool layoutDrawsPictures(const QStringList &args);
QString ledHelp();
int runLed(Cli &cli, const QStringList &args);
QString gpwizHelp();
int runGpwiz(Cli &cli, const QStringList &args);
QString modulesHelp();
int runModules(Cli &cli, const QStringList &args);
QString globalHelp();
int runGlobal(Cli &cli, const QStringList &args);
QString trajHelp();
int runTraj(Cli &cli, const QStringList &args);
QString multiconfHelp();
int runMulticonf(Cli &cli, const QStringList &args);
QString gamelistHelp();
int runGamelist(Cli &cli, const QStringList &args);
QString metadataHelp();
int runMetadata(Cli &cli, const QStringList &args);

QString checkHelp();
int runCheck(Cli &cli, const QStringList &args);

// True when the arguments ask for the command's help.
bool wantsHelp(const QStringList &args);

// The options of one action: `--name VALUE` (or `--name=VALUE`), switches, and
// the other arguments in order.
struct CliOptions
{
    QStringList files;
    QHash<QString, QString> values;
    QStringList switches;
};

// Reads `args` for `command` ("traj", "led autogen"): an option it does not take,
// or one without its value, is a usage error that says so (*status set).
bool readCliOptions(Cli &cli, const QString &command, const QStringList &args, const QStringList &valued,
                    const QStringList &switches, CliOptions *options, int *status);

// The "show FILE" and "rewrite IN OUT" pair of a settings-file command.
struct ShowOrRewrite
{
    const char *command; // for the usage line
    int (*show)(Cli &cli, const QString &path);
    int (*rewrite)(Cli &cli, const QString &in, const QString &out);
};
int runShowOrRewrite(Cli &cli, const QStringList &args, const ShowOrRewrite &actions);
