/*
 * Implements the `traj` command. line makes a trajectory from its options, while offset and scale
 * read a trajectory file and have Trajectory change every point. Option values are comma-separated
 * numbers parsed by integers and optionIntegers, which turn a bad value into a usage error and
 * store the status the action returns. Every action ends in finish, which prints the lines made
 * and then reports the error that stopped the work, if any.
 */
#include "cli.h"
#include "layout/trajectory.h"

#include <cmath>
#include <QHash>
#include <QLocale>

namespace {

int usageError(Cli &cli, const QString &text)
{
    // Usage errors point to the help and return Cli::Usage, kept apart from Cli::Failure, which
    // means the work itself failed.
    cli.error(text + QStringLiteral("; see 'zorbitctl traj --help'"));
    return Cli::Usage;
}

// "A,B" or "A,B,C,D" as whole numbers.
bool integers(const QString &text, int count, int *values)
{
    // Empty parts are kept, so "3,,4" has three parts and fails a count of 2; toInt fails on an
    // empty part or on "1.5".
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        // trimmed lets spaces around a number pass: " 3, 4" gives 3 and 4. On failure, values may
        // already be partly overwritten.
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// The values of a `--name A,B[,C,D]` option.
bool optionIntegers(Cli &cli, const CliCall &call, const char *name, int count, int *values, int *status)
{
    if (integers(call.value(name), count, values))
        return true;
    *status =
        usageError(cli, QStringLiteral("traj: --%1 takes %2 whole numbers separated by commas, not \"%3\"")
                            .arg(QLatin1String(name))
                            .arg(count)
                            .arg(call.value(name)));
    return false;
}

// Prints what was made, then says why it stopped when it did.
int finish(Cli &cli, bool done, const QStringList &lines, const QString &error)
{
    // If printing fails, the result is Failure whatever stopped the work; otherwise the lines made
    // before a stop are printed first.
    if (!cli.printLines(lines, QStringLiteral("trajectory")))
        return Cli::Failure;
    if (done)
        return Cli::Success;
    cli.error(error);
    return Cli::Failure;
}

int line(Cli &cli, const CliCall &call)
{
    int status = Cli::Success;
    int start[2];
    int end[2];
    // These defaults match the help: step 1,1 and size 0,0 when the options are absent.
    int step[2] = {1, 1};
    int size[2] = {0, 0};
    if (!call.isSet("start") || !call.isSet("end"))
        return usageError(cli, QStringLiteral("traj line needs --start X,Y and --end X,Y"));
    // The || chain stops at the first bad option, so only that option is reported.
    if (!optionIntegers(cli, call, "start", 2, start, &status) ||
        !optionIntegers(cli, call, "end", 2, end, &status) ||
        (call.isSet("step") && !optionIntegers(cli, call, "step", 2, step, &status)) ||
        (call.isSet("size") && !optionIntegers(cli, call, "size", 2, size, &status)))
        return status;
    QStringList lines;
    QString error;
    if (!Trajectory::generateLine({start[0], start[1], end[0], end[1], step[0], step[1], size[0], size[1]},
                                  &lines, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    // done is true here, so only printing can still fail.
    return finish(cli, true, lines, QString());
}

bool readTrajectory(Cli &cli, const CliCall &call, QStringList *lines, int *status)
{
    QString path;
    QString error;
    // A FILE that cli.input cannot open gives Failure with no message here.
    if (!cli.input(call.arguments.first(), &path)) {
        *status = Cli::Failure;
        return false;
    }
    if (!Trajectory::read(path, lines, &error)) {
        cli.error(error);
        *status = Cli::Failure;
        return false;
    }
    return true;
}

int offset(Cli &cli, const CliCall &call)
{
    int status = Cli::Success;
    QStringList lines;
    // Without --add all four values stay 0, leaving only the flags to change the points.
    int values[4] = {0, 0, 0, 0};
    // Options are checked before the file is read, so a bad --add never reads any input.
    if (call.isSet("add") && !optionIntegers(cli, call, "add", 4, values, &status))
        return status;
    if (!readTrajectory(cli, call, &lines, &status))
        return status;
    const Trajectory::OffsetOptions transform{values[0],
                                              values[1],
                                              values[2],
                                              values[3],
                                              call.isSet("add-w-to-x"),
                                              call.isSet("add-h-to-y"),
                                              call.isSet("y-plus-h"),
                                              call.isSet("clamp")};
    QStringList out;
    QString error;
    const bool done = Trajectory::offset(lines, transform, &out, &error);
    return finish(cli, done, out, error);
}

int scale(Cli &cli, const CliCall &call)
{
    // On the command line the two factors are separated by a comma, so they are
    // written with a decimal point whatever the user's number format.
    const QStringList parts = call.value("factor").split(QLatin1Char(','));
    double factors[2] = {0, 0};
    bool ok = parts.size() == 2;
    for (int i = 0; ok && i < 2; ++i) {
        // QLocale::c() always reads a decimal point, whatever the user's number format.
        factors[i] = QLocale::c().toDouble(parts.at(i).trimmed(), &ok);
        // isfinite refuses any infinite or NaN value the conversion accepts; the loop stops at the
        // first bad part.
        ok = ok && std::isfinite(factors[i]);
    }
    if (!ok)
        return usageError(cli,
                          QStringLiteral("traj scale needs --factor FX,FY, two numbers with a decimal point, "
                                         "not \"%1\"")
                              .arg(call.value("factor")));
    int status = Cli::Success;
    QStringList lines;
    if (!readTrajectory(cli, call, &lines, &status))
        return status;
    QStringList out;
    QString error;
    const bool done = Trajectory::scale(lines, {factors[0], factors[1], call.isSet("clamp")}, &out, &error);
    return finish(cli, done, out, error);
}

QString trajHelp()
{
    return QStringLiteral(
        "Usage: zorbitctl traj line --start X,Y --end X,Y [--step SX,SY] [--size W,H]\n"
        "       zorbitctl traj offset FILE [--add X,Y,W,H] [--add-w-to-x] [--add-h-to-y]\n"
        "                             [--y-plus-h] [--clamp]\n"
        "       zorbitctl traj scale FILE --factor FX,FY [--clamp]\n"
        "\n"
        "Make and change trajectory files (.traj) as Scenewright's trajectory tools do; the\n"
        "result is printed as the file's text (CR LF).\n"
        "  line    a straight line of points from the start to the end, each coordinate\n"
        "          moving by its step (default 1,1) until it reaches its end; every point\n"
        "          has the size W,H (default 0,0); the end point is written twice\n"
        "  offset  every point of FILE plus X,Y,W,H (\"Apply ->\"); --add-w-to-x and\n"
        "          --add-h-to-y add the point's own width to x and height to y;\n"
        "          --y-plus-h makes the parallax copy below a horizon at 200 instead\n"
        "  scale   every point of FILE times the factors, x and width by FX, y and height\n"
        "          by FY, rounded (\"Apply Factor >\"); factors with a decimal point\n"
        "  --clamp negative results become 0 (\"Value <0  => 0\")\n"
        "Comment lines (holding \"//\") are copied. A point that does not convert stops the\n"
        "work with status 2 and a message naming its line; the lines before it are printed.\n"
        "FILE \"-\" reads standard input.\n");
}

} // namespace

CliCommand trajCommand()
{
    // One clamp option object is shared by offset and scale.
    const CliOption clamp{"clamp"};
    return {"traj",
            "make or change a trajectory file of a layout",
            trajHelp,
            {{"line", {}, {{"start", "X,Y"}, {"end", "X,Y"}, {"step", "SX,SY"}, {"size", "W,H"}}, line},
             {"offset",
              {{"FILE", CliValue::In}},
              {{"add", "X,Y,W,H"}, {"add-w-to-x"}, {"add-h-to-y"}, {"y-plus-h"}, clamp},
              offset},
             {"scale", {{"FILE", CliValue::In}}, {{"factor", "FX,FY", CliValue::Text, true}, clamp}, scale}}};
}
