#include "cli.h"
#include "common/frontendpath.h"
#include "common/textfile.h"
#include "modules/globalfile.h"

#include <QDir>

namespace {

// Reads FILE over the values the "Parametres Globaux" tab shows at start.
bool load(Cli &cli, const QString &path, GlobalSettings *settings)
{
    QString error;
    switch (LoadConfig(FrontEndPath::resolve(path, cli.frontEndFolder()), *settings, &error)) {
    case ConfigReadResult::Read:
        return true;
    case ConfigReadResult::Missing:
        cli.error(QStringLiteral("no file \"%1\"").arg(QDir::toNativeSeparators(path)));
        return false;
    case ConfigReadResult::Failed:
        cli.error(error);
        return false;
    }
    return false;
}

int show(Cli &cli, const QString &path)
{
    GlobalSettings settings;
    if (!load(cli, path, &settings))
        return Cli::Failure;
    QByteArray bytes;
    QString error;
    if (!TextFile::encodeLines(globalLines(settings), &bytes, &error, path)) {
        cli.error(error);
        return Cli::Failure;
    }
    cli.writeBytes(bytes);
    return Cli::Success;
}

int rewrite(Cli &cli, const QString &in, const QString &out)
{
    GlobalSettings settings;
    if (!load(cli, in, &settings))
        return Cli::Failure;
    QString error;
    if (!SaveConfig(out, settings, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    return Cli::Success;
}

} // namespace

QString globalHelp()
{
    return QStringLiteral(
        "zorbitctl global show FILE\n"
        "    Prints what Slotwright's \"Sauvegarder\" would write for the global parameters file\n"
        "    FILE (usually plugnplay/global.cfg): its 11 to 15 keys in Slotwright's order,\n"
        "    Windows-1252, CR LF. Keys Slotwright does not show are left out, values are read\n"
        "    with Slotwright's rules (a MOUSESENSITIVITY of 500 becomes 100, AVGAIDX sets the\n"
        "    resolution).\n"
        "zorbitctl global rewrite IN OUT\n"
        "    Reads IN the same way and saves the result as OUT.\n"
        "A missing file, or a value that is not a whole number where one is expected, is an\n"
        "error (status 2) and nothing is written.\n");
}

int runGlobal(Cli &cli, const QStringList &args)
{
    if (args.size() == 2 && args.at(0) == QLatin1String("show"))
        return show(cli, args.at(1));
    if (args.size() == 3 && args.at(0) == QLatin1String("rewrite"))
        return rewrite(cli, args.at(1), args.at(2));
    cli.error(QStringLiteral("usage: zorbitctl global show FILE | zorbitctl global rewrite IN OUT"));
    return Cli::Usage;
}
