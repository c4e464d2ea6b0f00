#include "cli.h"

QString globalHelp()
{
    return QStringLiteral("zorbitctl global: not built yet.\n");
}

int runGlobal(Cli &cli, const QStringList &)
{
    cli.error(QStringLiteral("the global command is not built yet"));
    return Cli::Failure;
}
