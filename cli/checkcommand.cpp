/*
 * Declares and runs zorbitctl's `check` command. The one action reads --level, runs a CabinetCheck
 * over the front-end folder, and prints the findings through CheckReport, as text lines or as one
 * JSON object. Its exit status comes from CheckReport.
 */
#include "check/cabinetcheck.h"
#include "check/checkreport.h"
#include "cli.h"

namespace {

QString checkHelp()
{
    return QStringLiteral(
        "zorbitctl check [--json] [--level error|warning|note]\n"
        "    Checks the whole cabinet of the current folder without writing anything: from\n"
        "    config.zorbit, every configuration it reaches with its folders, lists, layout\n"
        "    and plug-ins, then the LED-Wiz and GP49-Wiz files, credits, modules and language\n"
        "    pointers. Prints the findings grouped by file (level, line, what is wrong, what\n"
        "    to do), then a summary line. --level shows only findings of that level or worse\n"
        "    (note shows all, the default). --json prints one JSON object instead:\n"
        "    {\"filesRead\": N, \"errors\": N, \"warnings\": N, \"notes\": N, \"findings\": [{\"level\":\n"
        "    \"error\"|\"warning\"|\"note\", \"file\": path from the front-end folder, \"line\": N (0 for\n"
        "    the whole file), \"message\": text, \"advice\": text}, ...]}, findings sorted by file and "
        "line.\n"
        "    Status: 0 no error, 3 errors found, 2 the cabinet could not be checked.\n");
}

int check(Cli &cli, const CliCall &call)
{
    // Note is the lowest level, so with no --level every finding is shown; a name that
    // levelFromName refuses ends the run with Usage before anything is read.
    CheckFinding::Level shown = CheckFinding::Level::Note;
    if (call.isSet("level") && !CheckFinding::levelFromName(call.value("level"), &shown)) {
        cli.error(QStringLiteral("check: --level takes error, warning or note, not \"%1\"")
                      .arg(Cli::escaped(call.value("level"))));
        return Cli::Usage;
    }
    CabinetCheck check(cli.frontEndFolder());
    QString error;
    // A false run means the cabinet could not be checked at all, which the help gives as status 2
    // (Cli::Failure); findings alone never take this path.
    if (!check.run(&error)) {
        cli.error(error);
        return Cli::Failure;
    }
    if (call.json())
        cli.writeBytes(CheckReport::json(check, shown));
    else
        for (const QString &line : CheckReport::textLines(check, shown))
            cli.print(line);
    // The status is computed from the whole check, not from `shown`, so errors hidden by --level
    // still decide the exit status.
    return CheckReport::status(check);
}

} // namespace

CliCommand checkCommand()
{
    // A single action with an empty name takes its options right after `check`; the Json flag
    // gives it --json beside --level.
    return {"check",
            "check the whole cabinet: configurations, lists, layouts, LED files",
            checkHelp,
            {{"", {}, {{"level", "error|warning|note"}}, check, CliAction::Json}}};
}
