#include "cli.h"
#include "layout/trajectory.h"

#include <cmath>
#include <QHash>
#include <QLocale>

namespace {

int usageError(Cli &cli, const QString &text)
{
    cli.error(text + QStringLiteral("; see 'zorbitctl traj --help'"));
    return Cli::Usage;
}

// "A,B" or "A,B,C,D" as whole numbers.
bool integers(const QString &text, int count, int *values)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

using Options = CliOptions;

bool readOptions(Cli &cli, const QStringList &args, const QStringList &valued, const QStringList &switches,
                 Options *options, int *status)
{
    return readCliOptions(cli, QStringLiteral("traj"), args, valued, switches, options, status);
}

// The values of a `--name A,B[,C,D]` option.
bool optionIntegers(Cli &cli, const Options &options, const QString &name, int count, int *values,
                    int *status)
{
    if (integers(options.values.value(name), count, values))
        return true;
    *status =
        usageError(cli, QStringLiteral("traj: %1 takes %2 whole numbers separated by commas, not \"%3\"")
                            .arg(name)
                            .arg(count)
                            .arg(options.values.value(name)));
    return false;
}

// Prints what was made, then says why it stopped when it did.
int finish(Cli &cli, bool done, const QStringList &lines, const QString &error)
{
    if (!cli.printLines(lines, QStringLiteral("trajectory")))
        return Cli::Failure;
    if (done)
        return Cli::Success;
    cli.error(error);
    return Cli::Failure;
}

int line(Cli &cli, const QStringList &args)
{
    const QStringList names{QStringLiteral("--start"), QStringLiteral("--end"), QStringLiteral("--step"),
                            QStringLiteral("--size")};
    Options options;
    int status = Cli::Success;
    if (!readOptions(cli, args, names, {}, &options, &status))
        return status;
    if (!options.files.isEmpty())
        return usageError(cli, QStringLiteral("traj line takes no file"));
    int start[2];
    int end[2];
    int step[2] = {1, 1};
    int size[2] = {0, 0};
    if (!options.values.contains(names[0]) || !options.values.contains(names[1]))
        return usageError(cli, QStringLiteral("traj line needs --start X,Y and --end X,Y"));
    if (!optionIntegers(cli, options, names[0], 2, start, &status) ||
        !optionIntegers(cli, options, names[1], 2, end, &status) ||
        (options.values.contains(names[2]) && !optionIntegers(cli, options, names[2], 2, step, &status)) ||
        (options.values.contains(names[3]) && !optionIntegers(cli, options, names[3], 2, size, &status)))
        return status;
    QStringList lines;
    QString error;
    if (!Trajectory::generateLine({start[0], start[1], end[0], end[1], step[0], step[1], size[0], size[1]},
                                  &lines, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    return finish(cli, true, lines, QString());
}

bool readTrajectory(Cli &cli, const Options &options, const char *action, QStringList *lines, int *status)
{
    if (options.files.size() != 1) {
        *status =
            usageError(cli, QStringLiteral("traj %1 takes one trajectory file").arg(QLatin1String(action)));
        return false;
    }
    QString error;
    if (!Trajectory::read(options.files.first(), lines, &error)) {
        cli.error(error);
        *status = Cli::Failure;
        return false;
    }
    return true;
}

int offset(Cli &cli, const QStringList &args)
{
    const QString add = QStringLiteral("--add");
    Options options;
    int status = Cli::Success;
    QStringList lines;
    if (!readOptions(cli, args, {add},
                     {QStringLiteral("--add-w-to-x"), QStringLiteral("--add-h-to-y"),
                      QStringLiteral("--y-plus-h"), QStringLiteral("--clamp")},
                     &options, &status) ||
        !readTrajectory(cli, options, "offset", &lines, &status))
        return status;
    int values[4] = {0, 0, 0, 0};
    if (options.values.contains(add) && !optionIntegers(cli, options, add, 4, values, &status))
        return status;
    const Trajectory::OffsetOptions transform{values[0],
                                              values[1],
                                              values[2],
                                              values[3],
                                              options.switches.contains(QStringLiteral("--add-w-to-x")),
                                              options.switches.contains(QStringLiteral("--add-h-to-y")),
                                              options.switches.contains(QStringLiteral("--y-plus-h")),
                                              options.switches.contains(QStringLiteral("--clamp"))};
    QStringList out;
    QString error;
    const bool done = Trajectory::offset(lines, transform, &out, &error);
    return finish(cli, done, out, error);
}

int scale(Cli &cli, const QStringList &args)
{
    const QString factor = QStringLiteral("--factor");
    Options options;
    int status = Cli::Success;
    QStringList lines;
    if (!readOptions(cli, args, {factor}, {QStringLiteral("--clamp")}, &options, &status) ||
        !readTrajectory(cli, options, "scale", &lines, &status))
        return status;
    // On the command line the two factors are separated by a comma, so they are
    // written with a decimal point whatever the user's number format.
    const QStringList parts = options.values.value(factor).split(QLatin1Char(','));
    double factors[2] = {0, 0};
    bool ok = parts.size() == 2;
    for (int i = 0; ok && i < 2; ++i) {
        factors[i] = QLocale::c().toDouble(parts.at(i).trimmed(), &ok);
        ok = ok && std::isfinite(factors[i]);
    }
    if (!ok)
        return usageError(cli,
                          QStringLiteral("traj scale needs --factor FX,FY, two numbers with a decimal point, "
                                         "not \"%1\"")
                              .arg(options.values.value(factor)));
    QStringList out;
    QString error;
    const bool done = Trajectory::scale(
        lines, {factors[0], factors[1], options.switches.contains(QStringLiteral("--clamp"))}, &out, &error);
    return finish(cli, done, out, error);
}

} // namespace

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
        "work with status 2 and a message naming its line; the lines before it are printed.\n");
}

int runTraj(Cli &cli, const QStringList &args)
{
    const struct
    {
        const char *name;
        int (*run)(Cli &, const QStringList &);
    } actions[] = {{"line", line}, {"offset", offset}, {"scale", scale}};
    if (args.isEmpty())
        return usageError(cli, QStringLiteral("traj: no action given"));
    for (const auto &action : actions) {
        if (args.first() == QLatin1String(action.name))
            return action.run(cli, args.mid(1));
    }
    return usageError(cli, QStringLiteral("traj: unknown action \"%1\"").arg(args.first()));
}
