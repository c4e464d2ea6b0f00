#include "cli.h"
#include "common/showntext.h"
#include "common/suitetools.h"
#include "common/textfile.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const CliCommand commands[] = {
    {"config", "show or rewrite a front-end configuration file", configHelp, runConfig},
    {"gamelist", "move whole categories into or out of a configuration's game list", gamelistHelp,
     runGamelist},
    {"metadata", "set or remove a game title of a metadata list (FullList.txt)", metadataHelp, runMetadata},
    {"layout", "decode, encode, rewrite, check or render a layout file", layoutHelp, runLayout,
     layoutDrawsPictures},
    {"traj", "make or change a trajectory file of a layout", trajHelp, runTraj},
    {"led", "LED-Wiz boards, animation scripts and game files", ledHelp, runLed},
    {"gpwiz", "generate the GP49-Wiz joystick modes from MAME's list", gpwizHelp, runGpwiz},
    {"modules", "list, enable and disable plug'n play modules", modulesHelp, runModules},
    {"global", "show or rewrite the global front-end parameters", globalHelp, runGlobal},
    {"multiconf", "show or generate again a saved multi-configuration", multiconfHelp, runMulticonf},
    {"check", "check the whole cabinet: configurations, lists, layouts, LED files", checkHelp, runCheck},
};

QString usage()
{
    QString text = QStringLiteral("Usage: zorbitctl <command> [arguments]\n\n"
                                  "Batch work on the files of a Zorbit cabinet. The current folder is the\n"
                                  "front-end folder: relative paths in cabinet files are taken from it.\n\n"
                                  "Commands:\n");
    for (const CliCommand &command : commands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(command.name), -10)
                    .arg(QLatin1String(command.summary));
    text +=
        QStringLiteral("\n'zorbitctl <command> --help' describes a command; 'zorbitctl --version' shows\n"
                       "the version of the suite. Exit status: 0 on success,\n"
                       "1 for a usage error, 2 when the work could not be done (nothing is written then)\n"
                       "or when the output could not be written whole (a full disk, a closed pipe).\n");
    for (const CliCommand &command : commands)
        text += QLatin1Char('\n') + command.help();
    return text;
}

} // namespace

Cli::Cli(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder)) {}

void Cli::writeBytes(const QByteArray &bytes)
{
    // Past a lost part, the rest would only make the output look whole.
    if (m_outputError != 0)
        return;
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        outputFailed(errno);
}

void Cli::outputFailed(int error)
{
    m_outputError = error != 0 ? error : EIO;
}

int Cli::finish(int status)
{
    // Some file systems report a failed write only when the file is closed.
    errno = 0;
    if (std::fflush(stdout) != 0 && m_outputError == 0)
        outputFailed(errno);
    errno = 0;
    if (std::fclose(stdout) != 0 && m_outputError == 0)
        outputFailed(errno);
    if (m_outputError == 0)
        return status;
    error(QStringLiteral("cannot write to standard output (%1); the output is incomplete")
              .arg(qt_error_string(m_outputError)));
    return status == Success ? Failure : status;
}

void Cli::print(const QString &text)
{
    writeBytes(text.toUtf8() + '\n');
}

void Cli::error(const QString &text)
{
    // A name from a file that a message did not escape still never drives the
    // terminal (an escape sequence that clears it or sets its title): every control
    // character but the message's own line breaks is written out.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = ShownText::escaped(line);
    const QByteArray line = "zorbitctl: " + lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

bool Cli::printLines(const QStringList &lines, const QString &fileName)
{
    QByteArray bytes;
    QString message;
    if (!TextFile::encodeLines(lines, &bytes, &message, fileName)) {
        error(message);
        return false;
    }
    writeBytes(bytes);
    return true;
}

bool Cli::readSucceeded(ConfigReadResult result, const QString &path, const QString &message)
{
    switch (result) {
    case ConfigReadResult::Read:
        return true;
    case ConfigReadResult::Missing:
        error(QStringLiteral("no file \"%1\"").arg(QDir::toNativeSeparators(path)));
        return false;
    case ConfigReadResult::Failed:
        error(message);
        return false;
    }
    return false;
}

void Cli::printWritten(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString relative = QDir(m_frontEndFolder).relativeFilePath(absolute);
    const bool inside = !relative.startsWith(QLatin1String("../")) && relative != QLatin1String("..") &&
                        !QDir::isAbsolutePath(relative);
    print(escaped(QDir::toNativeSeparators(inside ? relative : absolute)));
}

QString Cli::escaped(const QString &name)
{
    return ShownText::escaped(name);
}

int runShowOrRewrite(Cli &cli, const QStringList &args, const ShowOrRewrite &actions)
{
    if (args.size() == 2 && args.at(0) == QLatin1String("show"))
        return actions.show(cli, args.at(1));
    if (args.size() == 3 && args.at(0) == QLatin1String("rewrite"))
        return actions.rewrite(cli, args.at(1), args.at(2));
    cli.error(QStringLiteral("usage: zorbitctl %1 show FILE | zorbitctl %1 rewrite IN OUT")
                  .arg(QLatin1String(actions.command)));
    return Cli::Usage;
}

bool wantsHelp(const QStringList &args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

bool readCliOptions(Cli &cli, const QString &command, const QStringList &args, const QStringList &valued,
                    const QStringList &switches, CliOptions *options, int *status)
{
    const QString help =
        QStringLiteral("; see 'zorbitctl %1 --help'").arg(command.section(QLatin1Char(' '), 0, 0));
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg = args.at(i);
        QString value;
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        if (arg.startsWith(QLatin1String("--")) && equals > 0) {
            value = arg.mid(equals + 1);
            arg = arg.left(equals);
        }
        if (valued.contains(arg)) {
            if (equals < 0) {
                if (i + 1 >= args.size()) {
                    cli.error(QStringLiteral("%1: %2 needs a value").arg(command, arg) + help);
                    *status = Cli::Usage;
                    return false;
                }
                value = args.at(++i);
            }
            options->values.insert(arg, value);
        } else if (switches.contains(arg) && equals < 0) {
            options->switches.append(arg);
        } else if (arg.startsWith(QLatin1Char('-'))) {
            cli.error(QStringLiteral("%1: unexpected \"%2\"").arg(command, args.at(i)) + help);
            *status = Cli::Usage;
            return false;
        } else {
            options->files.append(arg);
        }
    }
    return true;
}

// The command a run names, or null.
const CliCommand *commandNamed(const QString &name)
{
    for (const CliCommand &command : commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

namespace {

// What the command line asks for, once the application is set up.
int runCommandLine(Cli &cli, QStringList args)
{
    if (args.isEmpty()) {
        cli.error(QStringLiteral("no command given; see 'zorbitctl --help'"));
        return Cli::Usage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        cli.writeBytes(usage().toUtf8());
        return Cli::Success;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-V")) {
        cli.print(QStringLiteral("zorbitctl ") + SuiteTools::version());
        return Cli::Success;
    }
    if (const CliCommand *command = commandNamed(name)) {
        if (wantsHelp(args)) {
            cli.writeBytes(command->help().toUtf8());
            return Cli::Success;
        }
        return command->run(cli, args);
    }
    cli.error(QStringLiteral("unknown command \"%1\"; see 'zorbitctl --help'").arg(name));
    return Cli::Usage;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGPIPE
    // A reader that goes away (`| head`) makes the next write fail with EPIPE, which
    // is reported like any lost output, instead of ending the run without a word.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Drawing text needs QtGui; every other command runs on QtCore alone.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    const CliCommand *named = commandNamed(given.value(0));
    const bool draws =
        named && named->drawsPictures && !wantsHelp(given.mid(1)) && named->drawsPictures(given.mid(1));
    if (draws)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app = draws ? std::make_unique<QGuiApplication>(argc, argv)
                                                        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorbitctl"));
    QCoreApplication::setApplicationVersion(SuiteTools::version());
    Cli cli(QDir::currentPath());
    return cli.finish(runCommandLine(cli, QCoreApplication::arguments().mid(1)));
}
