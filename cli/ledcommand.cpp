#include "cli.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "common/showntext.h"
#include "hardware/animationscript.h"
#include "hardware/gamefolder.h"
#include "hardware/gamelines.h"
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

} // namespace

// Reads MAME's list at `path` for a command; false after saying why. A list cut
// short is used only with `allowTruncated`, and that is said.
bool readMameList(Cli &cli, const QString &path, bool allowTruncated, MameList *list)
{
    if (!QFileInfo(path).isFile()) {
        cli.error(MameXml::notFound(path));
        return false;
    }
    QString error;
    const MameXml::Outcome outcome = MameXml::read(path, list, &error);
    if (outcome == MameXml::Outcome::Truncated && allowTruncated) {
        cli.error(error + QStringLiteral(" It is used as it is (--allow-truncated)."));
        return true;
    }
    if (outcome != MameXml::Outcome::Read) {
        cli.error(outcome == MameXml::Outcome::Truncated
                      ? error + QStringLiteral(" --allow-truncated uses it anyway.")
                      : error);
        return false;
    }
    return true;
}

namespace {

const QString allowTruncated = QStringLiteral("--allow-truncated");

// Reads MAME's list named by --xml; false after saying why.
bool readList(Cli &cli, const CliOptions &options, const QString &action, QString *path, MameList *list)
{
    if (!options.files.isEmpty() || !options.values.contains(QStringLiteral("--xml"))) {
        cli.error(QStringLiteral("led %1 needs --xml FILE; see 'zorbitctl led --help'").arg(action));
        return false;
    }
    *path = FrontEndPath::resolve(options.values.value(QStringLiteral("--xml")), cli.frontEndFolder());
    return readMameList(cli, *path, options.switches.contains(allowTruncated), list);
}

int gameList(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(cli, QStringLiteral("led gamelist"), args, {QStringLiteral("--xml")},
                        {allowTruncated}, &options, &status))
        return status;
    QString path;
    MameList list;
    if (!readList(cli, options, QStringLiteral("gamelist"), &path, &list))
        return options.values.contains(QStringLiteral("--xml")) ? Cli::Failure : Cli::Usage;
    for (const QString &name : GameList::arrange(list.games).names)
        cli.print(name);
    const QString leftOut = MameXml::leftOut(list);
    if (!leftOut.isEmpty())
        cli.error(leftOut);
    return Cli::Success;
}

int autogen(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(cli, QStringLiteral("led autogen"), args,
                        {QStringLiteral("--xml"), QStringLiteral("--folder")},
                        {QStringLiteral("--new-only"), allowTruncated}, &options, &status))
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
    const bool ok = LedAutogen::run(list, wiring, folder,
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
        cli.error(GameList::skippedNote(skipped));
    cli.print(QStringLiteral("%1 game file(s) written, %2 kept.").arg(result.written).arg(result.kept));
    return Cli::Success;
}

// The controls a game's file lights, one a line, as the Game Settings tab ticks them.
int show(Cli &cli, const QStringList &args)
{
    CliOptions options;
    int status = Cli::Success;
    if (!readCliOptions(cli, QStringLiteral("led show"), args, {QStringLiteral("--folder")}, {}, &options,
                        &status))
        return status;
    if (!options.values.contains(QStringLiteral("--folder")) || options.files.size() != 1) {
        cli.error(
            QStringLiteral("led show needs --folder LEDWIZFOLDER and one GAME; see 'zorbitctl led --help'"));
        return Cli::Usage;
    }
    const QString folder =
        FrontEndPath::resolve(options.values.value(QStringLiteral("--folder")), cli.frontEndFolder());
    const QString game = options.files.first();
    const QString path = GameFolder::fileOf(folder, game);
    if (path.isEmpty()) {
        cli.error(QStringLiteral("no game file for \"%1\" in \"%2\"")
                      .arg(ShownText::cut(game), QDir::toNativeSeparators(folder)));
        return Cli::Failure;
    }
    QStringList controls;
    QString error;
    if (!GameLines::readControls(path, &controls, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    for (const QString &control : std::as_const(controls))
        cli.print(Cli::escaped(control));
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
        "zorbitctl led autogen --xml FILE --folder LEDWIZFOLDER [--new-only] [--allow-truncated]\n"
        "    Writes the game file <game>.led of every game of MAME's XML list FILE into\n"
        "    LEDWIZFOLDER, lit through the board files LedWiz<N>.conf of that folder, as\n"
        "    Lampwright's \"Autogenerate from MAME\" does; --new-only leaves the games that\n"
        "    have a file alone. Prints the final message and the number of files written.\n"
        "zorbitctl led gamelist --xml FILE [--allow-truncated]\n"
        "    Prints the game names of MAME's XML list FILE, one a line, \"_Default\" first,\n"
        "    as \"Game List from MAME\" lists them.\n"
        "    A FILE that is not MAME's list, holds no game with an input line or has a\n"
        "    line over 16 MB is refused with status 2, and so is a list cut short (its\n"
        "    last element not closed) unless --allow-truncated is given.\n"
        "zorbitctl led show --folder LEDWIZFOLDER GAME\n"
        "    Prints the controls that GAME's file <game>.led in LEDWIZFOLDER lights, one\n"
        "    a line, as the Game Settings tab ticks them.\n");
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
    if (sub == QLatin1String("show"))
        return show(cli, args.mid(1));
    cli.error(QStringLiteral("led: expected 'boards', 'play FILE.seq', 'autogen', 'gamelist' or 'show'; see "
                             "'zorbitctl led --help'"));
    return Cli::Usage;
}
