#include "cli.h"

QString modulesHelp()
{
    return QStringLiteral("zorbitctl modules: not built yet.\n");
}

int runModules(Cli &cli, const QStringList &)
{
    cli.error(QStringLiteral("the modules command is not built yet"));
    return Cli::Failure;
}
