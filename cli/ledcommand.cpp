#include "cli.h"

QString ledHelp()
{
    return QStringLiteral("zorbitctl led: not built yet.\n");
}

int runLed(Cli &cli, const QStringList &)
{
    cli.error(QStringLiteral("the led command is not built yet"));
    return Cli::Failure;
}
