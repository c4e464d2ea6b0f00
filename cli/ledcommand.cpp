/*
 * Implements the led command. It lists the boards found on USB, plays an animation script on them
 * or only prints the calls it would make, reads the XML game list to print game names or to write
 * a file for each game, and prints the controls that one game's file lights. readMameList sits
 * outside the anonymous namespace so other commands can call it, and it reports its own errors, so
 * its callers only return Failure. Progress callbacks feed cli.progress, and each long step is
 * closed with cli.endProgress before any further message is written. ledCommand binds the actions
 * to their declared arguments, options and flags.
 */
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
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <utility>

namespace {

int listBoards(Cli &cli, const CliCall &call)
{
    // The transport enumerates the boards, and canOpen then tests each one, filling problem when
    // the board cannot be opened.
    HidApiTransport transport;
    const QList<LedWizTransport::Board> boards = transport.boards();
    if (call.json()) {
        QJsonArray list;
        for (const LedWizTransport::Board &board : boards) {
            QString problem;
            const bool ready = transport.canOpen(board.unit, &problem);
            list.append(QJsonObject{{QStringLiteral("unit"), board.unit},
                                    {QStringLiteral("productId"), board.productId},
                                    {QStringLiteral("path"), board.path},
                                    {QStringLiteral("ready"), ready},
                                    {QStringLiteral("problem"), problem}});
        }
        // JSON mode prints a list even when it is empty, while text mode says that no board was
        // found; both return Success.
        cli.printJson({{QStringLiteral("boards"), list}});
        return Cli::Success;
    }
    if (boards.isEmpty()) {
        cli.print(QStringLiteral("No LED-Wiz board found."));
        return Cli::Success;
    }
    for (const LedWizTransport::Board &board : boards) {
        QString problem;
        const QString state = transport.canOpen(board.unit, &problem)
                                  ? QStringLiteral("ready")
                                  : QStringLiteral("cannot open: ") + problem;
        // The unit is padded to width 2 and the product id is shown as four zero-padded hex
        // digits, so a productId of 240 prints as "0x00f0".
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
    // Init is tried on every number from FirstDevice to LastDevice. Because the call comes before
    // "|| any", it runs for every number and does not stop at the first board that opens.
    bool any = false;
    for (int number = LedWiz::FirstDevice; number <= LedWiz::LastDevice; ++number)
        any = device.Init(quint8(number)) != 0 || any;
    // All boards are released again, so the check leaves none held when the player starts.
    device.FreeAll();
    return any;
}

int play(Cli &cli, const CliCall &call)
{
    const bool dryRun = call.isSet("dry-run");
    QString file;
    if (!cli.input(call.arguments.at(0), &file))
        return Cli::Failure;

    AnimationScript script;
    QString error;
    // A relative script path is taken from the front-end folder.
    if (!script.read(FrontEndPath::resolve(file, cli.frontEndFolder()), &error)) {
        cli.error(error);
        return Cli::Failure;
    }

    ScriptPlayer player;
    if (dryRun) {
        // On a dry run the recorder receives the board calls and the pauses, and nothing waits.
        // Every recorded call is printed even when the playback stopped with an error, so the
        // output shows how far it got.
        RecordingLedWiz recorder;
        const bool ok = player.play(script, recorder, recorder.pauseRecorder(), &error);
        for (const QString &made : recorder.calls())
            cli.print(made);
        if (!ok) {
            cli.error(error);
            return Cli::Failure;
        }
        return Cli::Success;
    }

    LampwrightSettings settings;
    QString settingsError;
    // The settings provide reportSpacingMs, which is passed to the boards below. A settings load
    // error is not reported here.
    settings.load(cli.frontEndFolder(), &settingsError);
    HidApiTransport transport;
    UsbLedWiz boards(&transport, settings.reportSpacingMs);
    // Playback is refused when no board at all opens, since it would light nothing.
    if (!anyBoardOpens(boards)) {
        cli.error(QStringLiteral("no LED-Wiz board could be opened; 'zorbitctl led boards' tells why"));
        return Cli::Failure;
    }
    // In a real playback each pause blocks this thread for the given number of milliseconds.
    const PauseFunction sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    if (!player.play(script, boards, sleep, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    return Cli::Success;
}

} // namespace

// Reads MAME's list named `given` (from the front-end folder, or `-` for standard
// input, read as it comes) for a command; false after saying why. A list cut short
// is used only with `allowTruncated`, and that is said.
bool readMameList(Cli &cli, const QString &given, bool allowTruncated, MameList *list)
{
    // Progress is shown in units of 2^20 bytes, so 5,242,880 bytes read shows as 5. Returning true
    // keeps the read going.
    const MameXml::Progress progress = [&cli](qint64 done, qint64 size, const QString &game) {
        cli.progress(done >> 20, size >> 20, game);
        return true;
    };
    QString error;
    MameXml::Outcome outcome;
    if (Cli::isStandard(given)) {
        // The input is refused when standard input was closed at start, since main then reopened
        // it on /dev/null.
        if (cli.standardInputClosed()) {
            cli.error(QStringLiteral("standard input is closed: there is no MAME list to read"));
            return false;
        }
        QFile input;
        // A QFile opened on the stdin handle lets the list be read as it arrives.
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            cli.error(QStringLiteral("cannot read standard input: %1").arg(input.errorString()));
            return false;
        }
        outcome = MameXml::read(input, QStringLiteral("standard input"), list, &error, progress);
    } else {
        outcome = MameXml::read(FrontEndPath::resolve(given, cli.frontEndFolder()), list, &error, progress);
    }
    // The progress line is ended before any message, so an error does not land on it.
    cli.endProgress();
    // A truncated list is accepted only with allowTruncated, and that is said. Without the option,
    // the error names the option; any other outcome except Read fails with its error alone.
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

int gameList(Cli &cli, const CliCall &call)
{
    MameList list;
    if (!readMameList(cli, call.value("xml"), call.isSet("allow-truncated"), &list))
        return Cli::Failure;
    // GameList::arrange puts the names in the order the help describes, with "_Default" first.
    const QStringList names = GameList::arrange(list.games).names;
    if (call.json())
        cli.printJson({{QStringLiteral("games"), QJsonArray::fromStringList(names)}});
    // In JSON mode the loop runs over an empty list, so names are printed as lines only in text
    // mode.
    for (const QString &name : call.json() ? QStringList() : names)
        cli.print(name);
    // The note about games left out goes to standard error in both modes, so standard output keeps
    // a single JSON object.
    const QString leftOut = MameXml::leftOut(list);
    if (!leftOut.isEmpty())
        cli.error(leftOut);
    return Cli::Success;
}

int autogen(Cli &cli, const CliCall &call)
{
    // The folder is checked before the list is read, so a bad folder fails before the long read.
    const QString folder = FrontEndPath::resolve(call.value("folder"), cli.frontEndFolder());
    if (!Cli::isFolder(folder)) {
        cli.error(QStringLiteral("no LED-Wiz folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
        return Cli::Failure;
    }
    const QString given = call.value("xml");
    MameList list;
    if (!readMameList(cli, given, call.isSet("allow-truncated"), &list))
        return Cli::Failure;
    // The name passed to the run for the list is "standard input" for "-", and the resolved path
    // otherwise.
    const QString path = Cli::isStandard(given) ? QStringLiteral("standard input")
                                                : FrontEndPath::resolve(given, cli.frontEndFolder());

    WiringMap wiring;
    QStringList problems;
    // Problems with the wiring files are reported but do not stop the run, and neither does a
    // folder with no board file.
    wiring.load(folder, &problems);
    for (const QString &problem : std::as_const(problems))
        cli.error(problem);
    if (wiring.fileCount() == 0)
        cli.error(LedAutogen::noBoardFileMessage());

    LedAutogen::Result result;
    // Runs with the new-only switch, the list's name, a progress callback that counts done against
    // total, and the save rules from the Cli.
    const bool ok = LedAutogen::run(
        list, wiring, folder, call.isSet("new-only"), path, &result,
        [&cli](int done, int total) {
            cli.progress(done, total, QString());
            return true;
        },
        cli.saveRules());
    cli.endProgress();
    if (!ok) {
        cli.error(LedAutogen::summary(result));
        return Cli::Failure;
    }
    // The games left out are refusals: they go to stderr, beside the other warnings,
    // each name on one line whatever it holds.
    const QStringList skipped = std::exchange(result.skipped, {});
    cli.print(LedAutogen::summary(result));
    if (!skipped.isEmpty()) {
        cli.error(GameList::skippedNote(skipped));
        // At most 100 names are listed: with 130 skipped, 100 "left out:" lines are followed by
        // "and 30 more".
        constexpr qsizetype named = 100;
        for (const QString &name : skipped.mid(0, named))
            cli.error(QStringLiteral("left out: ") + name);
        if (skipped.size() > named)
            cli.error(QStringLiteral("and %1 more").arg(skipped.size() - named));
    }
    cli.print(QStringLiteral("%1 game file(s) written, %2 kept.").arg(result.written).arg(result.kept));
    return Cli::Success;
}

// The controls a game's file lights, one a line, as the Game Settings tab ticks them.
int show(Cli &cli, const CliCall &call)
{
    const QString folder = FrontEndPath::resolve(call.value("folder"), cli.frontEndFolder());
    const QString game = call.arguments.first();
    // An empty path means the folder holds no file for this game.
    const QString path = GameFolder::fileOf(folder, game);
    if (path.isEmpty()) {
        // The game name is shortened by ShownText::cut before it is quoted in the message.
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
        "    have a file alone, --force writes over read-only ones. A game whose name, with\n"
        "    \".led\", cannot be a file name (too long, a character Windows refuses) is left\n"
        "    out and named on stderr, and the others are written. Prints the final message\n"
        "    and the number of files written.\n"
        "zorbitctl led gamelist --xml FILE [--allow-truncated]\n"
        "    Prints the game names of MAME's XML list FILE, one a line, \"_Default\" first,\n"
        "    as \"Game List from MAME\" lists them.\n"
        "    A FILE that is not MAME's list (its first 64 KB tell), holds no game with an\n"
        "    input line or has a line over 16 MB is refused with status 2, and so is a list\n"
        "    cut short (its last element not closed) unless --allow-truncated is given.\n"
        "zorbitctl led show --folder LEDWIZFOLDER GAME\n"
        "    Prints the controls that GAME's file <game>.led in LEDWIZFOLDER lights, one\n"
        "    a line, as the Game Settings tab ticks them.\n"
        "FILE \"-\" reads standard input: \"mame -listxml | zorbitctl led autogen --xml - --folder\n"
        "LEDWIZ\" reads the list as MAME writes it, without keeping it whole; so does a FIFO\n"
        "(<(mame -listxml)). boards and gamelist take --json: {\"boards\": [{\"unit\",\n"
        "\"productId\", \"path\", \"ready\", \"problem\"}...]} and {\"games\": [...]}.\n");
}

} // namespace

CliCommand ledCommand()
{
    // Both options are required and are shared by the actions that take them; folder is declared
    // as a Folder value.
    const CliOption xml{"xml", "FILE", CliValue::In, true};
    const CliOption folder{"folder", "LEDWIZFOLDER", CliValue::Folder, true};
    // The Json flag gives boards and gamelist the --json option, and the Progress flag gives
    // autogen and gamelist --quiet. The Writes flag gives autogen --force. play takes the
    // --dry-run switch and one script argument with its own missing message, while show takes GAME
    // and --folder.
    return {"led",
            "LED-Wiz boards, animation scripts and game files",
            ledHelp,
            {{"boards", {}, {}, listBoards, CliAction::Json},
             {"play", {{"FILE.seq", CliValue::In, "no script given"}}, {{"dry-run"}}, play},
             {"autogen",
              {},
              {xml, folder, {"new-only"}, {"allow-truncated"}},
              autogen,
              CliAction::Progress | CliAction::Writes},
             {"gamelist", {}, {xml, {"allow-truncated"}}, gameList, CliAction::Json | CliAction::Progress},
             {"show", {{"GAME"}}, {folder}, show}}};
}
