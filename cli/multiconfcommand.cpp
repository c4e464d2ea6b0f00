/*
 * Implements the `multiconf` command, whose show and generate actions work on a saved
 * multi-configuration folder. Both actions build a WizardSession with English messages and the
 * current time in milliseconds as text, then call replay, which lists the category files and has
 * the session load FOLDER and walk its steps. Only when that succeeds does show plan a Generation
 * and print text or JSON, or generate write the files while reporting progress. sourceText and
 * native are formatting helpers; multiconfCommand ties both actions, their FOLDER argument and the
 * relative flag into one CliCommand.
 */
#include "cli.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/showntext.h"
#include "wizard/configtree.h"
#include "wizard/generation.h"
#include "wizard/layoutgrid.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

QString native(const QString &path)
{
    // Used only for the paths generate prints in text mode, so they show with the platform's
    // separators, e.g. backslashes on Windows.
    return QDir::toNativeSeparators(path);
}

QString sourceText(const WizardSession &session)
{
    // Gives one line naming where the categories come from, shared by the text and JSON output of
    // show.
    switch (session.source()) {
    case WizardSession::Source::Supplied: {
        // The choice is a position in the list Treewright offers: the METADATA folder's files.
        const int choice = session.categoryChoice();
        return QStringLiteral("METADATA category file %1 (%2)")
            .arg(QString::number(choice), ShownText::escaped(session.categoryFiles().value(choice)));
    }
    case WizardSession::Source::External:
        return QStringLiteral("category file %1").arg(ShownText::escaped(session.externalCategoryFile()));
    case WizardSession::Source::ExistingOnly:
        // The break sends ExistingOnly, and any value no case matches, to the shared text after
        // the switch.
        break;
    }
    return QStringLiteral("existing configurations only");
}

// Loads FOLDER (given from the current folder) and walks the wizard's steps again
// without changing anything, as Finish would find them: `show` and `generate`
// accept and refuse the same saved multi-configurations.
bool replay(Cli &cli, WizardSession &session, const QString &folder)
{
    // The category file list is filled before the replay; sourceText later looks the Supplied
    // choice up in this same list.
    session.listCategoryFiles();
    QString error;
    // FOLDER is resolved by FrontEndPath::resolve, which is also given the front-end folder; a
    // refusal comes back as text in error.
    if (session.replay(FrontEndPath::resolve(folder, cli.frontEndFolder()), &error))
        return true;
    // The session's reason is printed as it stands; both callers then return Cli::Failure.
    cli.error(error);
    return false;
}

// The same as one JSON object: the tree as nested nodes.
QJsonObject showJson(const WizardSession &session)
{
    // The nodes arrive in tree order, each with its depth; open is a stack of unfinished nodes,
    // one per level.
    const ConfigTree &tree = session.tree();
    const LayoutGrid &grid = session.grid();
    // Each node under the last node one level up.
    QJsonArray roots;
    QList<QJsonObject> open; // the nodes being filled, one a level
    // Pops nodes until only `level` are left, adding each one to its parent's children, or to
    // roots when no parent remains. Example with A(0), B(1), C(1), D(0): B is pushed over A; C
    // pops B into A; D pops C into A and A into roots; close(0) then moves D. The result is
    // A{B,C}, D.
    auto close = [&](qsizetype level) {
        while (open.size() > level) {
            const QJsonObject node = open.takeLast();
            if (open.isEmpty()) {
                roots.append(node);
            } else {
                // QJsonObject::value returns a copy, so the children array is taken out, extended
                // and put back into the parent.
                QJsonArray children = open.last().value(QStringLiteral("children")).toArray();
                children.append(node);
                open.last().insert(QStringLiteral("children"), children);
            }
        }
    };
    for (ConfigTree::NodeId node : tree.nodes()) {
        close(tree.depth(node));
        open.append({{QStringLiteral("text"), tree.text(node)}, {QStringLiteral("children"), QJsonArray()}});
    }
    // Without this last close, the nodes still open, including the last root, would never reach
    // roots.
    close(0);
    QJsonArray configurations;
    // Row 0 is the title row and is skipped, as in the text output; each later row becomes one
    // configuration object.
    for (int row = 1; row < grid.rowCount(); ++row)
        configurations.append(QJsonObject{
            {QStringLiteral("name"), ConfigTree::configName(grid.cell(row, LayoutGrid::ConfigName))},
            {QStringLiteral("layout"), grid.cell(row, LayoutGrid::Layout)},
            {QStringLiteral("romFolder"), grid.cell(row, LayoutGrid::RomFolder)},
            {QStringLiteral("displayedName"), grid.cell(row, LayoutGrid::DisplayedName)}});
    // These keys are the ones listed for show --json in the help text.
    return {{QStringLiteral("name"), session.name()},
            {QStringLiteral("baseConfiguration"), session.basePath()},
            {QStringLiteral("categoriesFrom"), sourceText(session)},
            {QStringLiteral("tree"), roots},
            {QStringLiteral("selected"), QJsonArray::fromStringList(session.selected())},
            {QStringLiteral("configurations"), configurations}};
}

// Prints the replayed set as plain text, or as JSON through showJson.
int show(Cli &cli, const QString &argument)
{
    MessageSlots messages;
    TreewrightLanguage::defineMessages(messages, TreewrightLanguage::Texts::English);
    WizardSession session(cli.frontEndFolder(), QString::number(QDateTime::currentMSecsSinceEpoch()),
                          &messages);
    if (!replay(cli, session, argument))
        return Cli::Failure;
    Generation generation;
    QString error;
    // Planning is run for its checks, so show refuses what generation would refuse; the filled
    // Generation is not used afterwards.
    if (!session.plan(&generation, &error)) {
        cli.error(error);
        return Cli::Failure;
    }

    // In JSON mode the text lines are never built.
    if (cli.json()) {
        cli.printJson(showJson(session));
        return Cli::Success;
    }
    const ConfigTree &tree = session.tree();
    const LayoutGrid &grid = session.grid();
    QStringList out;
    out << QStringLiteral("Multi-configuration: %1").arg(ShownText::escaped(session.name()))
        << QStringLiteral("Base configuration: %1").arg(ShownText::escaped(session.basePath()))
        << QStringLiteral("Categories from: %1").arg(sourceText(session)) << QStringLiteral("Tree:");
    for (ConfigTree::NodeId node : tree.nodes())
        out << QString(2 * (tree.depth(node) + 1), QLatin1Char(' ')) + ShownText::escaped(tree.text(node));
    out << QStringLiteral("Selected categories:");
    for (const QString &category : session.selected())
        out << QStringLiteral("  ") + ShownText::escaped(category);
    // Row by row as generation will take them, the title row left out.
    out << QStringLiteral("Configurations:");
    for (int row = 1; row < grid.rowCount(); ++row) {
        // Each cell is escaped for display; the name is first passed through
        // ConfigTree::configName.
        auto cell = [&](LayoutGrid::Column column) { return ShownText::escaped(grid.cell(row, column)); };
        out << QStringLiteral("  ") +
                   ShownText::escaped(ConfigTree::configName(grid.cell(row, LayoutGrid::ConfigName)))
            << QStringLiteral("    Layout: ") + cell(LayoutGrid::Layout)
            << QStringLiteral("    ROM folder: ") + cell(LayoutGrid::RomFolder)
            << QStringLiteral("    Displayed name: ") + cell(LayoutGrid::DisplayedName);
    }
    for (const QString &line : std::as_const(out))
        cli.print(line);
    return Cli::Success;
}

// Generates FOLDER again as Finish does after loading it and walking the steps.
int generate(Cli &cli, const QString &argument, bool relative)
{
    MessageSlots messages;
    TreewrightLanguage::defineMessages(messages, TreewrightLanguage::Texts::English);
    WizardSession session(cli.frontEndFolder(), QString::number(QDateTime::currentMSecsSinceEpoch()),
                          &messages);
    if (!replay(cli, session, argument))
        return Cli::Failure;
    // The --relative choice is set on the replayed session before anything is written.
    session.setRelative(relative);

    QStringList written;
    bool startupPointer = false;
    QString error;
    const bool generated = session.generate(
        &written, &startupPointer, &error,
        [&cli](qsizetype done, qsizetype total, const QString &file) { cli.progress(done, total, file); });
    // Called whether or not generation succeeded, so the progress line is ended before any error
    // is printed.
    cli.endProgress();
    if (!generated) {
        cli.error(error);
        return Cli::Failure;
    }
    const QDir frontEnd(cli.frontEndFolder());
    // In JSON mode each full path goes to printWritten; in text mode each is printed relative to
    // the front-end folder.
    for (const QString &path : std::as_const(written)) {
        if (cli.json())
            cli.printWritten(path);
        else
            cli.print(native(frontEnd.relativeFilePath(path)));
    }
    // A missing startup pointer only prints a message; the status stays Success.
    if (!startupPointer)
        cli.error(messages.text(TreewrightLanguage::noMainSelector));
    return Cli::Success;
}

QString multiconfHelp()
{
    return QStringLiteral(
        "zorbitctl multiconf show FOLDER\n"
        "    Prints the multi-configuration saved in FOLDER (its .multiconf files) as generate\n"
        "    would generate it: the base configuration, where the categories come from, the\n"
        "    tree (indented), the selected categories and each configuration's layout, ROM\n"
        "    folder and displayed name. It reads FOLDER through the same checks as generate\n"
        "    and refuses, with the same message and status 2, what generate refuses.\n"
        "zorbitctl multiconf generate [--relative] [--quiet] FOLDER\n"
        "    Generates the multi-configuration saved in FOLDER again, as Treewright's \"Finish\"\n"
        "    does after loading FOLDER and walking the steps without a change: from its saved\n"
        "    files, its base configuration and its category file, into the sub-folder of the\n"
        "    current folder named like FOLDER's last component, and writes config.zorbit.\n"
        "    --relative ticks \"Rendre les repertoires relatifs (si possible)\". Prints the files\n"
        "    written. On a terminal a line on stderr follows the writing (files written,\n"
        "    percent, the file being written); --quiet leaves it out. A saved file that\n"
        "    cannot be read (a tree line more than one level below the one before it, a\n"
        "    category file choice that is no whole number, a source that\n"
        "    is not 1, 2 or 3), a name that cannot be a file name, two configurations that\n"
        "    would give the same file, a missing base configuration or category file, or a\n"
        "    base configuration without TEMPLATEDIR, ROMEXTENSION or GAMELIST, a target\n"
        "    folder the cabinet uses (METADATA, plugnplay, the LED-Wiz folder, a folder its\n"
        "    configurations or the set's grid name, in any case) or an existing one that\n"
        "    holds other files than this multi-configuration, or a file to be replaced that\n"
        "    cannot be read is an error (status 2) and nothing is written.\n"
        "show --json prints {\"name\", \"baseConfiguration\", \"categoriesFrom\", \"tree\": [{\"text\",\n"
        "\"children\"}...], \"selected\", \"configurations\": [{\"name\", \"layout\", \"romFolder\",\n"
        "\"displayedName\"}...]}; generate --json prints {\"written\": [...]}.\n");
}

} // namespace

CliCommand multiconfCommand()
{
    // FOLDER is each action's only argument, hence arguments.at(0); generate alone takes the
    // relative flag and shows progress.
    return {"multiconf",
            "show or generate again a saved multi-configuration",
            multiconfHelp,
            {{"show",
              {{"FOLDER", CliValue::Folder}},
              {},
              [](Cli &cli, const CliCall &call) { return show(cli, call.arguments.at(0)); },
              CliAction::Json},
             {"generate",
              {{"FOLDER", CliValue::Folder}},
              {{"relative"}},
              [](Cli &cli, const CliCall &call) {
                  return generate(cli, call.arguments.at(0), call.isSet("relative"));
              },
              CliAction::Json | CliAction::Progress}}};
}
