/*
 * Implements the `gamelist` add-category and remove-category actions, both through moveCategory.
 * It reads the configuration and refuses one that keeps a multi-emulator list or names no GAMELIST
 * file. It then reads that list through a FileEdit, holding the folder lock until the save, and
 * only afterwards reads the category file and checks that the category is in it. GameListBuilder
 * adds or removes the category's entries against the ROM files of ROMDIR with ROMEXTENSION; the
 * list is marked when empty and saved through the same FileEdit. The help and the command also
 * carry the text and the action that gamelistFromMameHelp and gamelistFromMameAction supply.
 */
#include "cli.h"
#include "common/categoryfile.h"
#include "common/frontendpath.h"
#include "fileedit.h"
#include "manager/gamelistbuilder.h"

#include <QDir>

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// CATEGORYFILE as given, or the file of that name in the configuration's metadata
// folder, where the manager's Game List tab offers them.
bool readCategories(Cli &cli, const ConfigSettings &settings, const QString &given, CategoryFile *categories)
{
    // The name is first resolved against the front-end folder; when Cli::isStandard accepts it,
    // the path cli.input gives replaces that resolution.
    QString asGiven = FrontEndPath::resolve(given, cli.frontEndFolder());
    if (Cli::isStandard(given) && !cli.input(given, &asGiven))
        return false;
    const QString inMetadata =
        CategoryFile::managerPath(settings.text(ConfigKey::METADATADIR), given, cli.frontEndFolder());
    // The path as given wins when it exists; otherwise the metadata-folder candidate is tried, and
    // a failure names both paths that were looked for.
    const QString path = Cli::isThere(asGiven) ? asGiven : inMetadata;
    if (!Cli::isThere(path)) {
        cli.error(QStringLiteral("no category file \"%1\" (looked for \"%2\" and \"%3\")")
                      .arg(given, native(asGiven), native(inMetadata)));
        return false;
    }
    QString error;
    if (!categories->read(path, CategoryFile::NameOrder::FileOrder, &error)) {
        cli.error(error);
        return false;
    }
    // Entries left out of the category file do not fail the read; they are only reported as a
    // note.
    if (!categories->leftOut.isEmpty())
        cli.error(categories->leftOutMessage(path));
    return true;
}

// args holds CONFIG, CATEGORYFILE and CATEGORY in that order; adding chooses addCategory over
// removeCategory, and ownedOnly is passed only to addCategory.
int moveCategory(Cli &cli, const QStringList &args, bool adding, bool ownedOnly)
{
    QString config;
    if (!cli.input(args.at(0), &config))
        return Cli::Failure;
    const QString &category = args.at(2);

    ConfigSettings settings(cli.frontEndFolder());
    QString error;
    if (!cli.readSucceeded(ReadConfigFile(config, settings, &error), config, error))
        return Cli::Failure;
    if (settings.flag(ConfigKey::USEENHANCELIST)) {
        cli.error(
            QStringLiteral("\"%1\" keeps a multi-emulator list (USEENHANCELIST=YES): its entries are not "
                           "ROM files of one folder")
                .arg(native(config)));
        return Cli::Failure;
    }
    const QString listFile = settings.text(ConfigKey::GAMELIST);
    // A GAMELIST of spaces only also counts as naming no file.
    if (listFile.trimmed().isEmpty()) {
        cli.error(QStringLiteral("\"%1\" names no game list file (GAMELIST)").arg(native(config)));
        return Cli::Failure;
    }
    // The list is read again under the lock, with what a save needs to know of it;
    // the categories come after, and may take their time (standard input).
    FileEdit edit(cli);
    // gameList is a reference into settings, so edit.read clears and refills settings.gameList
    // itself, and the builder edits that same list before it is saved.
    QStringList &gameList = settings.gameList;
    if (!edit.read(settings.resolve(listFile), &gameList))
        return Cli::Failure;
    CategoryFile categories;
    if (!readCategories(cli, settings, args.at(1), &categories))
        return Cli::Failure;
    // The error lists every category the file holds, joined with commas.
    if (!categories.names.contains(category)) {
        cli.error(QStringLiteral("no category \"%1\" in \"%2\"; its categories: %3")
                      .arg(category, args.at(1), categories.names.join(QStringLiteral(", "))));
        return Cli::Failure;
    }

    const QString extension = settings.text(ConfigKey::ROMEXTENSION);
    GameListBuilder builder;
    // The ROM files are listed from ROMDIR resolved through the settings, filtered by the same
    // extension the builder uses for the entries.
    builder.setRomFiles(
        GameListBuilder::listRomFiles(settings.resolve(settings.text(ConfigKey::ROMDIR)), extension));
    GameListBuilder::CategoryCount count;
    if (adding)
        count = builder.addCategory(gameList, categories.lines, category, extension, ownedOnly);
    else
        count = builder.removeCategory(gameList, categories.lines, category, extension);

    // markEmpty runs right before the save, so an empty result is written with its marker rather
    // than as an empty file.
    GameListBuilder::markEmpty(gameList);
    // Only the game list file is written; the configuration read at the start is never saved back.
    if (!edit.write(gameList))
        return Cli::Failure;
    // What the tab says after the same move.
    if (!adding)
        cli.print(GameListBuilder::removedMessage(category, count));
    else if (ownedOnly)
        cli.print(GameListBuilder::addedMessage(category, count));
    return Cli::Success;
}

QString gamelistHelp()
{
    const QString text = QStringLiteral(
        "zorbitctl gamelist add-category CONFIG CATEGORYFILE CATEGORY [--owned-only]\n"
        "    Adds every game of CATEGORY to the game list of the configuration CONFIG, as\n"
        "    ZorbitManager's \"Transfert categorie >>\" does: each entry becomes <code>.<ROM\n"
        "    extension in lower case> at the end of the list (again when it is there already).\n"
        "    With --owned-only, only the games whose file is in the ROM folder are added, each\n"
        "    once, and the count is printed (\"Maze->Total:12 Trouvé:7\").\n"
        "zorbitctl gamelist remove-category CONFIG CATEGORYFILE CATEGORY\n"
        "    Takes the games of CATEGORY out of the game list, as \"<< Enlever categorie\" does,\n"
        "    and prints the count (\"Maze Enlevée ->Total:12 Trouvé:3\").\n"
        "CATEGORYFILE is a category file (*.ini), or the name of one in the configuration's\n"
        "metadata folder. The game list file (GAMELIST) is written whole, \"<NO FILE>\" when it\n"
        "ends up empty, under the lock of its folder (see 'metadata'), a read-only one only\n"
        "with --force; the configuration itself is not changed. A configuration with a\n"
        "multi-emulator list, a missing file or an unknown category is an error (status 2) and\n"
        "nothing is written.\n");
    return text + gamelistFromMameHelp();
}

} // namespace

CliCommand gamelistCommand()
{
    // Both actions share the three positional arguments; the lambdas only fix adding and
    // ownedOnly.
    const QList<CliArgument> arguments{
        {"CONFIG", CliValue::In}, {"CATEGORYFILE", CliValue::In}, {"CATEGORY"}};
    return {"gamelist",
            "make a configuration's game list from categories or from MAME's list",
            gamelistHelp,
            {{"add-category",
              arguments,
              {{"owned-only"}},
              [](Cli &cli, const CliCall &call) {
                  return moveCategory(cli, call.arguments, true, call.isSet("owned-only"));
              },
              CliAction::Writes},
             {"remove-category",
              arguments,
              {},
              [](Cli &cli, const CliCall &call) { return moveCategory(cli, call.arguments, false, false); },
              CliAction::Writes},
             gamelistFromMameAction()}};
}
