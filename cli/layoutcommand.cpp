#include "cli.h"

QString layoutHelp()
{
    return QStringLiteral("zorbitctl layout: not built yet.\n");
}

int runLayout(Cli &cli, const QStringList &)
{
    cli.error(QStringLiteral("the layout command is not built yet"));
    return Cli::Failure;
}
