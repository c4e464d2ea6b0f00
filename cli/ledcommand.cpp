#include "cli.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "hardware/animationscript.h"
#include "hardware/gamelist.h"
#include "hardware/hidapitransport.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/recordingledwiz.h"
#include "hardware/scriptplayer.h"
#include "hardware/usbledwiz.h"
#include "hardware/wiringmap.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <utility>

namespace {

int listBoards(Cli &cli)
{
    HidApiTransport transport;
    const QList<LedWizTransport::Board> boards = transport.boards();
    if (boards.isEmpty()) {
        cli.print(QStringLiteral("No LED-Wiz board found."));
        return Cli::Success;
    }
    for (const LedWizTransport::Board &board : boards) {
        QString problem;
        const QString state = transport.canOpen(board.unit, &problem)
                                  ? QStringLiteral("ready")
                                  : QStringLiteral("cannot open: ") + problem;
        cli.print(QStringLiteral("LED-Wiz %1  product id 0x%2  %3  %4")
                      .arg(board.unit, 2)
                      .arg(board.productId, 4, 16, QLatin1Char('0'))
                      .arg(board.path, state));
    }
    return Cli::Success;
}

// True when at least one board opened: a playback on no board at all lit nothing.
bool anyBoardOpens(LedWizDevice &device)
{
    bool any = false;
    for (int number = LedWiz::FirstDevice; number <= LedWiz::LastDevice; ++number)
        any = device.Init(quint8(number)) != 0 || any;
    device.FreeAll();
    return any;
}

int play(Cli &cli, const QStringList &args)
{
    bool dryRun = false;
    QString file;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--dry-run")) {
            dryRun = true;
        } else if (arg.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            cli.error(
                QStringLiteral("led play: unexpected argument \"%1\"; see 'zorbitctl led --help'").arg(arg));
            return Cli::Usage;
        } else {
            file = arg;
        }
    }
    if (file.isEmpty()) {
        cli.error(QStringLiteral("led play: no script given; see 'zorbitctl led --help'"));
        return Cli::Usage;
    }

    AnimationScript script;
    QString error;
    if (!script.read(FrontEndPath::resolve(file, cli.frontEndFolder()), &error)) {
        cli.error(error);
        return Cli::Failure;
    }

    ScriptPlayer player;
    if (dryRun) {
        RecordingLedWiz recorder;
        const bool ok = player.play(script, recorder, recorder.pauseRecorder(), &error);
        for (const QString &call : recorder.calls())
            cli.print(call);
        if (!ok) {
            cli.error(error);
            return Cli::Failure;
        }
        return Cli::Success;
    }

    LampwrightSettings settings;
    QString settingsError;
    settings.load(cli.frontEndFolder(), &settingsError);
    HidApiTransport transport;
    UsbLedWiz boards(&transport, settings.reportSpacingMs);
    if (!anyBoardOpens(boards)) {
        cli.error(QStringLiteral("no LED-Wiz board could be opened; 'zorbitctl led boards' tells why"));
        return Cli::Failure;
    }
    const PauseFunction sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    if (!player.play(script, boards, sleep, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    return Cli::Success;
}

// Reads MAME's list named by --xml; false after saying why.
bool readList(Cli &cli, const CliOptions &options, const QString &action, QString *path, MameList *list)
{
    if (!options.files.isEmpty() || !options.values.contains(QStringLiteral("--xml"))) {
        cli.error(QStringLiteral("led %1 needs --xml FILE; see 'zorbitctl led --help'").arg(action));
        return false;
    }
    *path = FrontEndPath::resolve(options.values.value(QStringLiteral("--xml")), cli.frontEndFolder());
    if (!QFileInfo(*path).isFile()) {
        cli.error(MameXml::notFound(*path));
        return false;
    }
    QString error;
    if (MameXml::read(*path, list, &error) != MameXml::Outcome::Read) {
        cli.error(error);
        return false;
    }
    return true;
}

int gameList(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(cli, QStringLiteral("led gamelist"), args, {QStringLiteral("--xml")}, {}, &options,
                        &status))
        return status;
    QString path;
    MameList list;
    if (!readList(cli, options, QStringLiteral("gamelist"), &path, &list))
        return options.values.contains(QStringLiteral("--xml")) ? Cli::Failure : Cli::Usage;
    const GameList::Names names = GameList::arrange(list.games);
    for (const QString &name : names.names)
        cli.print(name);
    if (!names.skipped.isEmpty())
        cli.error(Cli::escaped(GameList::skippedNote(names.skipped)));
    return Cli::Success;
}

int autogen(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(cli, QStringLiteral("led autogen"), args,
                        {QStringLiteral("--xml"), QStringLiteral("--folder")}, {QStringLiteral("--new-only")},
                        &options, &status))
        return status;
    if (!options.values.contains(QStringLiteral("--folder"))) {
        cli.error(QStringLiteral("led autogen needs --folder LEDWIZFOLDER; see 'zorbitctl led --help'"));
        return Cli::Usage;
    }
    const QString folder =
        FrontEndPath::resolve(options.values.value(QStringLiteral("--folder")), cli.frontEndFolder());
    if (!QFileInfo(folder).isDir()) {
        cli.error(QStringLiteral("no LED-Wiz folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
        return Cli::Failure;
    }
    QString path;
    MameList list;
    if (!readList(cli, options, QStringLiteral("autogen"), &path, &list))
        return options.values.contains(QStringLiteral("--xml")) ? Cli::Failure : Cli::Usage;

    WiringMap wiring;
    QStringList problems;
    wiring.load(folder, &problems);
    for (const QString &problem : std::as_const(problems))
        cli.error(problem);
    if (wiring.fileCount() == 0)
        cli.error(LedAutogen::noBoardFileMessage());

    LedAutogen::Result result;
    const bool ok = LedAutogen::run(list.inputs, wiring, folder,
                                    options.switches.contains(QStringLiteral("--new-only")), path, &result);
    if (!ok) {
        cli.error(LedAutogen::summary(result));
        return Cli::Failure;
    }
    // The games left out are refusals: they go to stderr, beside the other warnings,
    // each name on one line whatever it holds.
    const QStringList skipped = std::exchange(result.skipped, {});
    cli.print(LedAutogen::summary(result));
    if (!skipped.isEmpty())
        cli.error(Cli::escaped(GameList::skippedNote(skipped)));
    cli.print(QStringLiteral("%1 game file(s) written, %2 kept.").arg(result.written).arg(result.kept));
    return Cli::Success;
}

} // namespace

QString ledHelp()
{
    return QStringLiteral(
        "zorbitctl led boards\n"
        "    Lists the LED-Wiz boards connected over USB: unit, product id, device and\n"
        "    whether it can be opened (and why not).\n"
        "zorbitctl led play [--dry-run] FILE.seq\n"
        "    Plays an animation script on the boards, as Lampwright's \"Test Anim\" does.\n"
        "    --dry-run plays it on no board and prints every board call, one a line\n"
        "    (\"SBA 240 5 0 0 128 2\", \"PBA 240 48 ...\", \"FreeAll\"), and every pause as\n"
        "    \"PAUSE <ms>\", without waiting. A bad number, a board outside 1-16 or a\n"
        "    profile no board knows ends the playback with status 2.\n"
        "zorbitctl led autogen --xml FILE --folder LEDWIZFOLDER [--new-only]\n"
        "    Writes the game file <game>.led of every game of MAME's XML list FILE into\n"
        "    LEDWIZFOLDER, lit through the board files LedWiz<N>.conf of that folder, as\n"
        "    Lampwright's \"Autogenerate from MAME\" does; --new-only leaves the games that\n"
        "    have a file alone. Prints the final message and the number of files written.\n"
        "zorbitctl led gamelist --xml FILE\n"
        "    Prints the game names of MAME's XML list FILE, one a line, \"_Default\" first,\n"
        "    as \"Game List from MAME\" lists them.\n");
}

int runLed(Cli &cli, const QStringList &args)
{
    const QString sub = args.value(0);
    if (sub == QLatin1String("boards") && args.size() == 1)
        return listBoards(cli);
    if (sub == QLatin1String("play"))
        return play(cli, args.mid(1));
    if (sub == QLatin1String("autogen"))
        return autogen(cli, args.mid(1));
    if (sub == QLatin1String("gamelist"))
        return gameList(cli, args.mid(1));
    cli.error(QStringLiteral(
        "led: expected 'boards', 'play FILE.seq', 'autogen' or 'gamelist'; see 'zorbitctl led --help'"));
    return Cli::Usage;
}
