/*
 * Implements the "metadata" command for FullList.txt in a METADATADIR folder: list, set and
 * remove, plus the from-mame action from the MAME commands. set and remove go through readList and
 * writeList. They keep one FileEdit from reading to writing, sort the lines as the Meta Data tab
 * shows them when reading, and mark an emptied list when writing. list reads the file directly
 * with TextFile, treats a missing file as empty, and prints code/title pairs as text or as one
 * JSON object.
 */
#include "cli.h"
#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/metadatalines.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "fileedit.h"
#include "manager/metadatalist.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// FullList.txt of METADATADIR, in whatever case its name has; false after saying
// why when there is no such folder.
bool listPath(Cli &cli, const QString &metadataDir, QString *path)
{
    // The folder must exist, but FullList.txt inside it need not.
    const QString folder = FrontEndPath::resolve(metadataDir, cli.frontEndFolder());
    if (!Cli::isFolder(folder)) {
        cli.error(QStringLiteral("no metadata folder \"%1\"").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    *path = metadataListPath(metadataDir, cli.frontEndFolder());
    return true;
}

// Reads the list for a change, in the order the Meta Data tab shows it; an empty
// list when the folder has none yet.
bool readList(Cli &cli, FileEdit &edit, const QString &metadataDir, QStringList *lines)
{
    QString path;
    // The folder is checked first, so a missing folder is reported before FileEdit reads anything.
    if (!listPath(cli, metadataDir, &path) || !edit.read(path, lines))
        return false;
    // The lines are sorted before any change, so insertSorted in set places a new line within this
    // order and the file is saved sorted.
    MetadataList::sort(*lines);
    return true;
}

bool writeList(FileEdit &edit, QStringList &lines)
{
    // An emptied list gets the marker line described in the help before it is written.
    MetadataList::markEmpty(lines);
    return edit.write(lines);
}

int set(Cli &cli, const QString &metadataDir, const QString &code, const QString &title)
{
    // A code made only of spaces is rejected, just like an empty one or one that isValidCode
    // refuses.
    if (code.trimmed().isEmpty() || !MetadataList::isValidCode(code)) {
        cli.error(QStringLiteral("\"%1\" cannot be a code: a code is not empty and holds no double quote")
                      .arg(ShownText::cut(code)));
        return Cli::Failure;
    }
    FileEdit edit(cli);
    QStringList lines;
    if (!readList(cli, edit, metadataDir, &lines))
        return Cli::Failure;
    // Code and title are both trimmed, so " ab " sets the code "ab".
    const QString line = MetadataList::make(code.trimmed(), title.trimmed());
    // find gives the index of the code's line, or a negative value when the code is absent.
    const qsizetype at = MetadataList::find(lines, code.trimmed());
    // A code listed already keeps its place, as "Modifier" does; a new one is sorted in.
    if (at >= 0)
        lines[at] = line;
    else
        MetadataList::insertSorted(lines, line);
    return writeList(edit, lines) ? Cli::Success : Cli::Failure;
}

int remove(Cli &cli, const QString &metadataDir, const QString &code)
{
    FileEdit edit(cli);
    QStringList lines;
    if (!readList(cli, edit, metadataDir, &lines))
        return Cli::Failure;
    // The size before removeIf shows whether anything matched. Every line with that code goes,
    // duplicates included; when none matched, nothing is written and the status is Failure.
    const qsizetype before = lines.size();
    lines.removeIf(
        [&](const QString &line) { return MetadataLines::editorEntry(line).code == code.trimmed(); });
    if (lines.size() == before) {
        cli.error(QStringLiteral("no title for the code \"%1\" in \"%2\"")
                      .arg(ShownText::cut(code), QDir::toNativeSeparators(edit.path())));
        return Cli::Failure;
    }
    return writeList(edit, lines) ? Cli::Success : Cli::Failure;
}

// The titles of the list, in the order the tab shows them.
int list(Cli &cli, const QString &metadataDir)
{
    QString path;
    QStringList lines;
    QString error;
    FileRecord record;
    if (!listPath(cli, metadataDir, &path))
        return Cli::Failure;
    // A read error is ignored only when the file is missing: lines stays empty, so text mode
    // prints nothing and JSON prints an empty titles array.
    if (!TextFile::read(path, &lines, &error, nullptr, &record) && !record.missing()) {
        cli.error(error);
        return Cli::Failure;
    }
    // The same sort as readList, so list shows the order that set and remove save.
    MetadataList::sort(lines);
    QJsonArray titles;
    for (const QString &line : std::as_const(lines)) {
        const MetadataLines::Translation entry = MetadataLines::editorEntry(line);
        if (cli.json())
            titles.append(
                QJsonObject{{QStringLiteral("code"), entry.code}, {QStringLiteral("title"), entry.title}});
        else
            cli.print(Cli::escaped(entry.code) + QLatin1Char('\t') + Cli::escaped(entry.title));
    }
    if (cli.json())
        cli.printJson({{QStringLiteral("titles"), titles}});
    return Cli::Success;
}

QString metadataHelp()
{
    const QString text = QStringLiteral(
        "zorbitctl metadata set METADATADIR CODE TITLE\n"
        "    Gives the ROM code CODE the title TITLE in FullList.txt of the metadata folder\n"
        "    METADATADIR, as ZorbitManager's \"Meta Data\" tab does: the line of that code is\n"
        "    replaced in its place, or a new line CODE\"TITLE\" is sorted in.\n"
        "zorbitctl metadata list [--json] METADATADIR\n"
        "    Prints the titles of FullList.txt as the tab lists them: the code, a TAB, the title,\n"
        "    one a line; --json prints {\"titles\": [{\"code\", \"title\"}...]}.\n"
        "zorbitctl metadata remove METADATADIR CODE\n"
        "    Deletes the lines of CODE. A list left empty is saved as the one line \"Metadata\".\n"
        "Codes are compared exactly, case included, as the front end's titles are looked up.\n"
        "set and remove hold the folder's lock from reading the list to saving it; a list\n"
        "another program changed meanwhile is left as it is (status 2), and a read-only one\n"
        "is written only with --force.\n"
        "The file is written sorted, as the tab shows it. A missing folder, a code that is\n"
        "empty or holds a double quote, or a code to remove that is not there, is an error\n"
        "(status 2) and nothing is written.\n");
    // The from-mame help follows, since the command also carries that action.
    return text + metadataFromMameHelp();
}

} // namespace

CliCommand metadataCommand()
{
    // list only reads and may print JSON; set and remove are marked as writing.
    return {"metadata",
            "list, set or remove the game titles of a metadata list (FullList.txt), or take them from MAME's "
            "list",
            metadataHelp,
            {{"list",
              {{"METADATADIR", CliValue::Folder}},
              {},
              [](Cli &cli, const CliCall &call) { return list(cli, call.arguments.at(0)); },
              CliAction::Json},
             {"set",
              {{"METADATADIR", CliValue::Folder}, {"CODE"}, {"TITLE"}},
              {},
              [](Cli &cli, const CliCall &call) {
                  // The arguments arrive in declared order: METADATADIR, CODE, TITLE.
                  return set(cli, call.arguments.at(0), call.arguments.at(1), call.arguments.at(2));
              },
              CliAction::Writes},
             {"remove",
              {{"METADATADIR", CliValue::Folder}, {"CODE"}},
              {},
              [](Cli &cli, const CliCall &call) {
                  // METADATADIR, then the CODE whose lines are deleted.
                  return remove(cli, call.arguments.at(0), call.arguments.at(1));
              },
              CliAction::Writes},
             metadataFromMameAction()}};
}
