#include "cli.h"
#include "common/frontendpath.h"
#include "common/messageslots.h"
#include "common/textfile.h"
#include "wizard/configtree.h"
#include "wizard/layoutgrid.h"
#include "wizard/multiconffiles.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The saved multi-configuration FOLDER, as given on the command line.
QString savedFolder(Cli &cli, const QString &folder)
{
    return FrontEndPath::resolve(folder, cli.frontEndFolder());
}

bool hasTree(Cli &cli, const QString &folder)
{
    const QString tree =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, MultiConfFiles::tree()));
    if (QFileInfo(tree).isFile())
        return true;
    cli.error(QStringLiteral("\"%1\" holds no saved multi-configuration (there is no %2)")
                  .arg(native(folder), MultiConfFiles::tree()));
    return false;
}

bool readFile(Cli &cli, const QString &folder, const QString &name, QStringList *lines)
{
    QString error;
    if (TextFile::read(FrontEndPath::join(folder, name), lines, &error))
        return true;
    cli.error(error);
    return false;
}

QString sourceText(Cli &cli, const QStringList &choices)
{
    const QString source = choices.value(4).trimmed();
    if (source == QLatin1String("1")) {
        // The choice is a position in the list Treewright offers: the METADATA folder's files.
        const QStringList files = FrontEndPath::listFiles(
            FrontEndPath::resolve(QStringLiteral("METADATA"), cli.frontEndFolder()), QStringLiteral("*.ini"));
        bool number = false;
        const int index = choices.value(2).trimmed().toInt(&number);
        const QString file = number && index >= 0 && index < files.size()
                                 ? files.at(index)
                                 : QStringLiteral("not in METADATA here");
        return QStringLiteral("METADATA category file %1 (%2)").arg(choices.value(2), file);
    }
    if (source == QLatin1String("2"))
        return QStringLiteral("category file %1").arg(choices.value(3));
    if (source == QLatin1String("3"))
        return QStringLiteral("existing configurations only");
    return QStringLiteral("\"%1\"").arg(source);
}

int show(Cli &cli, const QString &argument)
{
    const QString folder = savedFolder(cli, argument);
    if (!hasTree(cli, folder))
        return Cli::Failure;
    QStringList treeLines, selected, choices;
    QStringList columns[LayoutGrid::ColumnCount];
    if (!readFile(cli, folder, MultiConfFiles::tree(), &treeLines) ||
        !readFile(cli, folder, MultiConfFiles::selected(), &selected) ||
        !readFile(cli, folder, MultiConfFiles::choices(), &choices))
        return Cli::Failure;
    for (int column = 0; column < LayoutGrid::ColumnCount; ++column) {
        if (!readFile(cli, folder, MultiConfFiles::grid(column), &columns[column]))
            return Cli::Failure;
    }
    ConfigTree tree;
    qsizetype badLine = -1;
    if (!ConfigTree::fromLines(treeLines, &tree, &badLine)) {
        MessageSlots messages;
        TreewrightLanguage::defineMessages(messages, TreewrightLanguage::Texts::English);
        cli.error(messages.text(TreewrightLanguage::treeLevel)
                      .arg(QString::number(badLine + 1),
                           native(FrontEndPath::join(folder, MultiConfFiles::tree())),
                           treeLines.at(badLine)));
        return Cli::Failure;
    }

    QStringList out;
    out << QStringLiteral("Multi-configuration: %1").arg(FrontEndPath::fileNamePart(folder))
        << QStringLiteral("Base configuration: %1").arg(choices.value(1))
        << QStringLiteral("Categories from: %1").arg(sourceText(cli, choices)) << QStringLiteral("Tree:");
    for (ConfigTree::NodeId node : tree.nodes())
        out << QString(2 * (tree.depth(node) + 1), QLatin1Char(' ')) + tree.text(node);
    out << QStringLiteral("Selected categories:");
    for (const QString &category : std::as_const(selected))
        out << QStringLiteral("  ") + category;
    // Row by row as the grid files hold them, the title row left out.
    out << QStringLiteral("Configurations:");
    for (qsizetype row = 1; row < columns[LayoutGrid::ConfigName].size(); ++row) {
        out << QStringLiteral("  ") + columns[LayoutGrid::ConfigName].at(row)
            << QStringLiteral("    Layout: ") + columns[LayoutGrid::Layout].value(row)
            << QStringLiteral("    ROM folder: ") + columns[LayoutGrid::RomFolder].value(row)
            << QStringLiteral("    Displayed name: ") + columns[LayoutGrid::DisplayedName].value(row);
    }
    for (const QString &line : std::as_const(out))
        cli.print(line);
    return Cli::Success;
}

// Loads FOLDER and walks the wizard's steps again without changing anything, then
// generates as Finish does.
int generate(Cli &cli, const QString &argument, bool relative)
{
    MessageSlots messages;
    TreewrightLanguage::defineMessages(messages, TreewrightLanguage::Texts::English);
    WizardSession session(cli.frontEndFolder(), QString::number(QDateTime::currentMSecsSinceEpoch()),
                          &messages);
    session.listCategoryFiles();

    const QString folder = savedFolder(cli, argument);
    if (!hasTree(cli, folder))
        return Cli::Failure;
    QString error;
    if (session.LoadSet(folder, &error) != WizardSession::LoadResult::Loaded) {
        cli.error(error);
        return Cli::Failure;
    }
    if (session.source() != WizardSession::Source::ExistingOnly) {
        const QString categories = session.categoryFilePath();
        if (!QFileInfo(categories).isFile()) {
            cli.error(
                session.source() == WizardSession::Source::Supplied && session.categoryChoice() < 0
                    ? QStringLiteral("the category file chosen in %1 is not in the METADATA folder")
                          .arg(MultiConfFiles::choices())
                    : QStringLiteral("the category file \"%1\" does not exist").arg(native(categories)));
            return Cli::Failure;
        }
        session.readCategoryFile(&error);
    }
    if (!QFileInfo(FrontEndPath::resolve(session.basePath(), cli.frontEndFolder())).isFile() ||
        session.basePath().isEmpty()) {
        cli.error(
            QStringLiteral("the base configuration \"%1\" does not exist").arg(native(session.basePath())));
        return Cli::Failure;
    }
    if (!session.readBaseConfiguration(&error) || !session.buildGrid(&error)) {
        cli.error(error);
        return Cli::Failure;
    }
    session.fillDefaultName();
    session.setRelative(relative);

    QStringList written;
    bool startupPointer = false;
    if (!session.generate(&written, &startupPointer, &error)) {
        cli.error(error);
        return Cli::Failure;
    }
    const QDir frontEnd(cli.frontEndFolder());
    for (const QString &path : std::as_const(written))
        cli.print(native(frontEnd.relativeFilePath(path)));
    if (!startupPointer)
        cli.error(messages.text(TreewrightLanguage::noMainSelector));
    return Cli::Success;
}

} // namespace

QString multiconfHelp()
{
    return QStringLiteral(
        "zorbitctl multiconf show FOLDER\n"
        "    Prints the multi-configuration saved in FOLDER (its .multiconf files): the base\n"
        "    configuration, where the categories come from, the tree (indented), the selected\n"
        "    categories and each configuration's layout, ROM folder and displayed name.\n"
        "zorbitctl multiconf generate [--relative] FOLDER\n"
        "    Generates the multi-configuration saved in FOLDER again, as Treewright's \"Finish\"\n"
        "    does after loading FOLDER and walking the steps without a change: from its saved\n"
        "    files, its base configuration and its category file, into the sub-folder of the\n"
        "    current folder named like FOLDER's last component, and writes config.zorbit.\n"
        "    --relative ticks \"Rendre les repertoires relatifs (si possible)\". Prints the files\n"
        "    written. A name that cannot be a file name, a missing base configuration or\n"
        "    category file, or a base configuration without TEMPLATEDIR, ROMEXTENSION or\n"
        "    GAMELIST is an error (status 2) and nothing is written.\n");
}

int runMulticonf(Cli &cli, const QStringList &args)
{
    if (args.size() == 2 && args.at(0) == QLatin1String("show"))
        return show(cli, args.at(1));
    if (!args.isEmpty() && args.at(0) == QLatin1String("generate")) {
        QStringList folders = args.mid(1);
        const bool relative = folders.removeAll(QStringLiteral("--relative")) > 0;
        if (folders.size() == 1 && !folders.first().startsWith(QLatin1String("--")))
            return generate(cli, folders.first(), relative);
    }
    cli.error(
        QStringLiteral("usage: zorbitctl multiconf show FOLDER | zorbitctl multiconf generate [--relative] "
                       "FOLDER"));
    return Cli::Usage;
}
