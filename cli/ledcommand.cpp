#include "cli.h"
#include "common/frontendpath.h"
#include "common/lampwrightsettings.h"
#include "hardware/animationscript.h"
#include "hardware/hidapitransport.h"
#include "hardware/recordingledwiz.h"
#include "hardware/scriptplayer.h"
#include "hardware/usbledwiz.h"

#include <QThread>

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
        "    \"PAUSE <ms>\", without waiting. A bad number ends the playback with status 2.\n");
}

int runLed(Cli &cli, const QStringList &args)
{
    const QString sub = args.value(0);
    if (sub == QLatin1String("boards") && args.size() == 1)
        return listBoards(cli);
    if (sub == QLatin1String("play"))
        return play(cli, args.mid(1));
    cli.error(QStringLiteral("led: expected 'boards' or 'play FILE.seq'; see 'zorbitctl led --help'"));
    return Cli::Usage;
}
