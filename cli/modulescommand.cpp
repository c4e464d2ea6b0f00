#include "cli.h"
#include "modules/modulefolder.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The module's name as the list shows it.
QString shownName(const QString &entry)
{
    return Cli::escaped(ModuleFolder::moduleName(entry));
}

bool haveFolder(Cli &cli, const ModuleFolder &modules)
{
    if (QFileInfo(modules.path()).isDir())
        return true;
    cli.error(QStringLiteral("there is no plugnplay folder in \"%1\"")
                  .arg(QDir::toNativeSeparators(cli.frontEndFolder())));
    return false;
}

int list(Cli &cli, const CliCall &call)
{
    const ModuleFolder modules(cli.frontEndFolder());
    if (!haveFolder(cli, modules))
        return Cli::Failure;
    if (call.json()) {
        QJsonArray list;
        // A name of bytes that are no UTF-8 (copied from a Windows disk) as the text
        // lists it, `Caf\xe9`, which enable and disable take back.
        for (const QString &entry : modules.ListModules())
            list.append(QJsonObject{{QStringLiteral("name"), shownName(entry)},
                                    {QStringLiteral("enabled"), ModuleFolder::isEnabled(entry)}});
        cli.printJson({{QStringLiteral("modules"), list}});
    }
    for (const QString &entry : call.json() ? QStringList() : modules.ListModules()) {
        cli.print(shownName(entry) + QLatin1Char('\t') +
                  (ModuleFolder::isEnabled(entry) ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    }
    // Slotwright does not list them either; the note says why they are missing.
    for (const QString &entry : modules.unusableFiles())
        cli.error(QStringLiteral("note: \"%1\" is not listed: its name holds a control character")
                      .arg(Cli::escaped(entry)));
    return Cli::Success;
}

// Switches the module NAME to the state `enable`, as Slotwright's switch button does.
// The name is matched as written first, then without regard to case, then as
// `modules list` shows it (`Caf\xe9` for a name of bytes that are no UTF-8).
int setState(Cli &cli, const QString &name, bool enable)
{
    const ModuleFolder modules(cli.frontEndFolder());
    if (!haveFolder(cli, modules))
        return Cli::Failure;
    const QStringList entries = modules.ListModules();
    const std::function<bool(const QString &)> matchers[] = {
        [&name](const QString &entry) { return ModuleFolder::moduleName(entry) == name; },
        [&name](const QString &entry) {
            return ModuleFolder::moduleName(entry).compare(name, Qt::CaseInsensitive) == 0;
        },
        [&name](const QString &entry) { return shownName(entry) == name; },
    };
    QStringList matches;
    for (const auto &matcher : matchers) {
        std::copy_if(entries.cbegin(), entries.cend(), std::back_inserter(matches), matcher);
        if (!matches.isEmpty())
            break;
    }
    if (matches.isEmpty()) {
        cli.error(QStringLiteral("there is no module \"%1\"; 'zorbitctl modules list' shows them")
                      .arg(Cli::escaped(name)));
        return Cli::Failure;
    }
    for (const QString &entry : std::as_const(matches)) {
        if (ModuleFolder::isEnabled(entry) == enable)
            continue;
        QString error;
        if (!modules.ToggleModule(entry, nullptr, &error)) {
            cli.error(error);
            return Cli::Failure;
        }
        return Cli::Success;
    }
    // Every file of that name is in the wanted state already.
    return Cli::Success;
}

QString modulesHelp()
{
    return QStringLiteral(
        "zorbitctl modules list\n"
        "    Lists the plug'n play modules of the plugnplay folder, one a line: the module's\n"
        "    name, a TAB, then \"enabled\" (a .pnp file) or \"disabled\" (a .pnx file), sorted\n"
        "    as Slotwright shows them. A name holding bytes that are no UTF-8 (copied from a\n"
        "    Windows disk) shows them as \\xe9. --json prints {\"modules\": [{\"name\",\n"
        "    \"enabled\"}...]}.\n"
        "zorbitctl modules enable NAME\n"
        "zorbitctl modules disable NAME\n"
        "    Switches the module NAME on or off by renaming its file, as Slotwright's switch\n"
        "    button does; a module already in that state is left alone. NAME is matched as\n"
        "    written, then in any case, then as the list shows it (Caf\\xe9). It is an error\n"
        "    (status 2, nothing renamed) when there is no such module, or when both NAME.pnp\n"
        "    and NAME.pnx exist.\n");
}

} // namespace

CliCommand modulesCommand()
{
    return {"modules",
            "list, enable and disable plug'n play modules",
            modulesHelp,
            {{"list", {}, {}, list, CliAction::Json},
             {"enable",
              {{"NAME"}},
              {},
              [](Cli &cli, const CliCall &call) { return setState(cli, call.arguments.at(0), true); }},
             {"disable", {{"NAME"}}, {}, [](Cli &cli, const CliCall &call) {
                  return setState(cli, call.arguments.at(0), false);
              }}}};
}
