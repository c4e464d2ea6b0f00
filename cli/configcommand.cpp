#include "cli.h"

QString configHelp()
{
    return QStringLiteral("zorbitctl config: not built yet.\n");
}

int runConfig(Cli &cli, const QStringList &)
{
    cli.error(QStringLiteral("the config command is not built yet"));
    return Cli::Failure;
}
