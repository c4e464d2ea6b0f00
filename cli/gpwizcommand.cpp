#include "cli.h"
#include "common/frontendpath.h"
#include "common/textfile.h"
#include "hardware/gpwiz.h"
#include "hardware/mamexml.h"

#include <QDir>
#include <QFileInfo>

namespace {

int generate(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(cli, QStringLiteral("gpwiz generate"), args,
                        {QStringLiteral("--xml"), QStringLiteral("--out")}, {QStringLiteral("--williams")},
                        &options, &status))
        return status;
    if (!options.files.isEmpty() || !options.values.contains(QStringLiteral("--xml"))) {
        cli.error(QStringLiteral("gpwiz generate needs --xml FILE; see 'zorbitctl gpwiz --help'"));
        return Cli::Usage;
    }
    const QString xml =
        FrontEndPath::resolve(options.values.value(QStringLiteral("--xml")), cli.frontEndFolder());
    if (!QFileInfo(xml).isFile()) {
        cli.error(MameXml::notFound(xml));
        return Cli::Failure;
    }
    MameList list;
    QString error;
    if (MameXml::read(xml, &list, &error) != MameXml::Outcome::Read) {
        cli.error(error);
        return Cli::Failure;
    }
    const QString out =
        options.values.contains(QStringLiteral("--out"))
            ? FrontEndPath::resolve(options.values.value(QStringLiteral("--out")), cli.frontEndFolder())
            : QDir(cli.frontEndFolder()).filePath(GpWiz::fileName());
    const QStringList lines =
        GpWiz::lines(list.inputs, options.switches.contains(QStringLiteral("--williams")));
    if (!TextFile::write(out, lines, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    cli.print(
        QStringLiteral("%1 game(s) written to %2").arg(lines.size()).arg(QDir::toNativeSeparators(out)));
    return Cli::Success;
}

} // namespace

QString gpwizHelp()
{
    return QStringLiteral(
        "zorbitctl gpwiz generate --xml FILE [--williams] [--out FILE]\n"
        "    Writes control.gpwiz (into the current folder, or --out) from MAME's XML list\n"
        "    FILE, as Lampwright's \"Generate GP49 settings\" does: one <game>=<mode> line\n"
        "    per game, the mode of its joystick (3 8 way, 4 4 way, 6 2 way horizontal,\n"
        "    7 2 way vertical, 1 raw 49 for anything else); --williams numbers the modes\n"
        "    of WILLIAMS sticks, 10 higher.\n");
}

int runGpwiz(Cli &cli, const QStringList &args)
{
    if (args.value(0) == QLatin1String("generate"))
        return generate(cli, args.mid(1));
    cli.error(QStringLiteral("gpwiz: expected 'generate'; see 'zorbitctl gpwiz --help'"));
    return Cli::Usage;
}
