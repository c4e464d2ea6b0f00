/*
 * Runs "zorbitctl multiconf" as a separate process in a new temporary front-end folder and checks
 * its exit status, standard output, standard error and the files left on disk. init builds that
 * folder for each test. It holds the fixture files, a config.zorbit naming mame.cfg and a saved
 * multi-configuration under elsewhere/Arcade: the tree, the selected categories, four grid columns
 * and conf.multiconf. Failure cases first break one saved or referenced file. They then take a
 * snapshot of every file and require the snapshot to be unchanged after both "show" and
 * "generate". The expected exit status is 0 on success, 2 when the input is refused and 1 for a
 * usage error.
 */
#include "wizardfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;
using WizardFixture::crlf;
using Run = TestSupport::ProgramRun;

// zorbitctl multiconf, run as a cabinet builder runs it in the front-end folder.
class TestMulticonfCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init before every test function. Replacing m_temp deletes the previous
    // QTemporaryDir, which by default removes its folder, so no test sees another's files.
    void init();
    void showPrintsTheSavedRun();
    void generateWalksTheStepsAgain();
    void generateAgainGivesTheSameFiles();
    void relativeOption();
    void refusedWithNothingWritten_data();
    void refusedWithNothingWritten();
    void neverIntoAFolderOfTheCabinet_data();
    void neverIntoAFolderOfTheCabinet();
    void usage_data();
    void usage();

private:
    // Returns the run's exit status and its captured out and err bytes.
    Run zorbitctl(const QStringList &arguments);
    QString path(const QString &name) const { return m_temp->filePath(name); }
    // Every file below the front-end folder with its bytes.
    QMap<QString, QByteArray> snapshot() const;

    // Recreated by init before each test.
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestMulticonfCommand::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    QVERIFY(WizardFixture::create(m_temp->path()));
    // generate later rewrites this line to point at the generated Main.cfg, which
    // generateWalksTheStepsAgain checks.
    QVERIFY(writeBytes(path(QStringLiteral("config.zorbit")), "ConfigName=mame.cfg\r\n"));
    const QString saved = path(QStringLiteral("elsewhere/Arcade/"));
    // A tab per level gives the depth: ".sel" lines are selectors, ".wiz" lines generated leaves,
    // and "cfgs/Street.cfg" an existing configuration.
    QVERIFY(writeBytes(
        saved + QStringLiteral("Tree.multiconf"),
        crlf({"Zorbit.sel", "\tMaze.wiz", "\tRetro.sel", "\t\tShooter.wiz", "\tcfgs/Street.cfg"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Selected.multiconf"), crlf({"Maze", "Shooter"})));
    // Each grid file is one column with its header first and then one line per tree node in tree
    // order: Zorbit, Maze, Retro, Shooter, Street.
    QVERIFY(writeBytes(saved + QStringLiteral("Grid0.multiconf"),
                       crlf({"Config Name", "Zorbit", "Maze", "Retro", "Shooter", "Street"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid1.multiconf"),
                       crlf({"Layout", "TEMPLATE\\Menu", "TEMPLATE\\Maze", "TEMPLATE\\Menu",
                             "TEMPLATE\\Space", "TEMPLATE\\Street"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid2.multiconf"),
                       crlf({"Rom Folder", "R", "ROMS\\Maze", "R", "ROMS\\Space", "R"})));
    QVERIFY(writeBytes(saved + QStringLiteral("Grid3.multiconf"),
                       crlf({"Displayed Name", "Menu", "Labyrinthes", "Retro", "Tirs", "Rue"})));
    // Category file 1 of METADATA (Alpha.INI, Genre.ini): Genre.ini.
    QVERIFY(writeBytes(saved + QStringLiteral("conf.multiconf"), crlf({"42", "base.cfg", "1", "", "1"})));
}

Run TestMulticonfCommand::zorbitctl(const QStringList &arguments)
{
    // The front-end folder is the working directory, so relative folder arguments such as
    // "elsewhere/Arcade" resolve against it.
    return TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_temp->path());
}

QMap<QString, QByteArray> TestMulticonfCommand::snapshot() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(m_temp->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(m_temp->path()).relativeFilePath(file), readBytes(file));
    }
    return files;
}

void TestMulticonfCommand::showPrintsTheSavedRun()
{
    // The folder is named in lower case, yet the output names it "Arcade", the case it has on
    // disk.
    const Run run =
        zorbitctl({QStringLiteral("multiconf"), QStringLiteral("show"), QStringLiteral("elsewhere/arcade")});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    // The tree is indented two spaces per level, and each configuration takes its name and values
    // from the same row of the four grid files.
    QCOMPARE(run.out, QByteArray("Multi-configuration: Arcade\n"
                                 "Base configuration: base.cfg\n"
                                 "Categories from: METADATA category file 1 (Genre.ini)\n"
                                 "Tree:\n"
                                 "  Zorbit.sel\n"
                                 "    Maze.wiz\n"
                                 "    Retro.sel\n"
                                 "      Shooter.wiz\n"
                                 "    cfgs/Street.cfg\n"
                                 "Selected categories:\n"
                                 "  Maze\n"
                                 "  Shooter\n"
                                 "Configurations:\n"
                                 "  Zorbit\n"
                                 "    Layout: TEMPLATE\\Menu\n"
                                 "    ROM folder: R\n"
                                 "    Displayed name: Menu\n"
                                 "  Maze\n"
                                 "    Layout: TEMPLATE\\Maze\n"
                                 "    ROM folder: ROMS\\Maze\n"
                                 "    Displayed name: Labyrinthes\n"
                                 "  Retro\n"
                                 "    Layout: TEMPLATE\\Menu\n"
                                 "    ROM folder: R\n"
                                 "    Displayed name: Retro\n"
                                 "  Shooter\n"
                                 "    Layout: TEMPLATE\\Space\n"
                                 "    ROM folder: ROMS\\Space\n"
                                 "    Displayed name: Tirs\n"
                                 "  Street\n"
                                 "    Layout: TEMPLATE\\Street\n"
                                 "    ROM folder: R\n"
                                 "    Displayed name: Rue\n"));
}

void TestMulticonfCommand::generateWalksTheStepsAgain()
{
    // The output lists every written file relative to the front-end folder, in writing order. Each
    // leaf's game list comes before its configuration, Retro is written before the root's
    // Main.cfg, the saved files are copied into Arcade, and config.zorbit comes last. The existing
    // leaf's game list is copied under a numbered name that is captured.
    const Run run = zorbitctl(
        {QStringLiteral("multiconf"), QStringLiteral("generate"), QStringLiteral("elsewhere/Arcade")});
    QCOMPARE(run.status, 0);
    QVERIFY(run.err.isEmpty());
    // With ^, $ and the newlines, the whole output must match, not just a part of it.
    const QRegularExpression printed(QStringLiteral(
        "^Arcade/Maze.cfg.GAMELIST\nArcade/Maze.cfg\nArcade/Shooter.cfg.GAMELIST\nArcade/Shooter.cfg\n"
        "Arcade/fighters.txt_(\\d+)\nArcade/Street.cfg\nArcade/FullList.txt\nArcade/Retro.cfg.CONFLIST\n"
        "Arcade/Retro.cfg\nArcade/Main.cfg.CONFLIST\nArcade/Main.cfg\nArcade/Tree.multiconf\n"
        "Arcade/Selected.multiconf\nArcade/Grid0.multiconf\nArcade/Grid1.multiconf\nArcade/Grid2.multiconf\n"
        "Arcade/Grid3.multiconf\nArcade/conf.multiconf\nconfig.zorbit\n$"));
    const QRegularExpressionMatch match = printed.match(QString::fromUtf8(run.out));
    QVERIFY2(match.hasMatch(), run.out.constData());

    const QString out = path(QStringLiteral("Arcade/"));
    // The root's list names its direct children; the existing leaf appears in lower case as
    // "street.cfg".
    QCOMPARE(readBytes(out + QStringLiteral("Main.cfg.CONFLIST")),
             crlf({"Maze.cfg", "Retro.cfg", "street.cfg"}));
    QCOMPARE(readBytes(out + QStringLiteral("Retro.cfg.CONFLIST")), crlf({"Shooter.cfg"}));
    // Layouts and ROM folders come back with their configuration.
    const QByteArray maze = readBytes(out + QStringLiteral("Maze.cfg"));
    // Maze's row is 2 in Grid1 and Grid2, so its own saved layout and ROM folder are written, not
    // the base values.
    QVERIFY(maze.contains("\r\nTEMPLATEDIR=TEMPLATE\\Maze\r\n"));
    QVERIFY(maze.contains("\r\nROMDIR=ROMS\\Maze\r\n"));
    QVERIFY(readBytes(out + QStringLiteral("Shooter.cfg")).contains("\r\nTEMPLATEDIR=TEMPLATE\\Space\r\n"));
    QCOMPARE(readBytes(out + QStringLiteral("Shooter.cfg.GAMELIST")), crlf({"galaga.zip", "xevious.zip"}));
    // The numbered copy holds exactly the fixture's existing game list.
    QCOMPARE(readBytes(out + QStringLiteral("fighters.txt_") + match.captured(1)),
             WizardFixture::existingGameList());
    // Each line is the configuration name, three spaces and the displayed name from Grid3 in
    // quotes, in grid order.
    QCOMPARE(readBytes(out + QStringLiteral("FullList.txt")),
             crlf({"Zorbit   \"Menu\"", "Maze   \"Labyrinthes\"", "Retro   \"Retro\"", "Shooter   \"Tirs\"",
                   "Street   \"Rue\""}));
    QCOMPARE(readBytes(out + QStringLiteral("conf.multiconf")), crlf({"42", "base.cfg", "1", "", "1"}));
    // out is absolute, so config.zorbit names Main.cfg by its full path.
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), "ConfigName=" + out.toUtf8() + "Main.cfg\r\n");
}

void TestMulticonfCommand::generateAgainGivesTheSameFiles()
{
    QVERIFY(zorbitctl(
                {QStringLiteral("multiconf"), QStringLiteral("generate"), QStringLiteral("elsewhere/Arcade")})
                .status == 0);
    // The second run uses the generated Arcade folder itself as the saved set, since the saved
    // files were copied there.
    QMap<QString, QByteArray> first = snapshot();
    // Regenerating the folder it wrote, in place.
    const Run run =
        zorbitctl({QStringLiteral("multiconf"), QStringLiteral("generate"), QStringLiteral("Arcade")});
    QCOMPARE(run.status, 0);
    QMap<QString, QByteArray> second = snapshot();
    // Only the stamped game-list copy of the existing leaf is new.
    for (auto *files : {&first, &second}) {
        for (const QString &name : files->keys()) {
            if (name.startsWith(QLatin1String("Arcade/fighters.txt_")) ||
                name == QLatin1String("Arcade/Street.cfg"))
                files->remove(name);
        }
    }
    QCOMPARE(second, first);
}

void TestMulticonfCommand::relativeOption()
{
    const Run run = zorbitctl({QStringLiteral("multiconf"), QStringLiteral("generate"),
                               QStringLiteral("--relative"), QStringLiteral("elsewhere/Arcade")});
    QCOMPARE(run.status, 0);
    const QByteArray main = readBytes(path(QStringLiteral("Arcade/Main.cfg")));
    // With --relative, ROMDIR and GAMELIST are written relative to the front-end folder and use
    // forward slashes.
    QVERIFY(main.contains("\r\nROMDIR=Arcade\r\n"));
    QVERIFY(main.contains("\r\nGAMELIST=Arcade/Main.cfg.CONFLIST\r\n"));
}

void TestMulticonfCommand::refusedWithNothingWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
    QTest::addColumn<QString>("message");
    const QString saved = QStringLiteral("elsewhere/Arcade/");
    // Each message is matched as a substring of the standard error output, so some rows check only
    // a distinctive part.
    QTest::newRow("category name with a separator")
        << saved + QStringLiteral("Tree.multiconf") << crlf({"Zorbit.sel", "\t../../Maze.wiz"})
        << "The configuration \"../../Maze.wiz\" of the tree would give the file name \"../../Maze\": the "
           "name "
           "holds a folder separator. Nothing was generated.";
    // A backslash is refused like a slash.
    QTest::newRow("selector name with a backslash")
        << saved + QStringLiteral("Tree.multiconf") << crlf({"Zorbit.sel", "\tC:\\Games.sel"})
        << "would give the file name \"C:\\Games\"";
    // Paths without "elsewhere/" are relative to the front-end folder.
    QTest::newRow("existing leaf gone") << QStringLiteral("cfgs/Street.cfg") << QByteArray()
                                        << "The existing configuration \"cfgs/Street.cfg\" cannot be found.";
    QTest::newRow("base configuration gone")
        << QStringLiteral("base.cfg") << QByteArray() << "the base configuration \"base.cfg\" does not exist";
    QTest::newRow("base configuration without GAMELIST")
        << QStringLiteral("base.cfg") << crlf({"TEMPLATEDIR=T", "ROMEXTENSION=ZIP"})
        << "The base configuration \"base.cfg\" has no GAMELIST line.";
    QTest::newRow("category file gone")
        << QStringLiteral("METADATA/Genre.ini") << QByteArray()
        << "the category file chosen in conf.multiconf is not in the METADATA folder";
    // Source 2 takes the category file from the fourth line, and the named file does not exist.
    QTest::newRow("external category file gone")
        << saved + QStringLiteral("conf.multiconf") << crlf({"42", "base.cfg", "-1", "cats/genre.ini", "2"})
        << "the category file \"";
    QTest::newRow("no saved tree") << saved + QStringLiteral("Tree.multiconf") << QByteArray()
                                   << "holds no saved multi-configuration (there is no Tree.multiconf)";
    QTest::newRow("grid file gone") << saved + QStringLiteral("Grid3.multiconf") << QByteArray()
                                    << "Grid3.multiconf";
    // Going from depth 0 to two tabs skips a level.
    QTest::newRow("tree jumps two levels")
        << saved + QStringLiteral("Tree.multiconf") << crlf({"Zorbit.sel", "\t\tMaze.wiz"})
        << "is more than one level below the line before it";
    QTest::newRow("choice that is no number")
        << saved + QStringLiteral("conf.multiconf") << crlf({"42", "base.cfg", "first", "", "1"})
        << "\"first\" is not a valid whole number";
    QTest::newRow("source that is not 1, 2 or 3")
        << saved + QStringLiteral("conf.multiconf") << crlf({"42", "base.cfg", "1", "", "9"})
        << "\": \"9\" is not a source of categories (1, 2 or 3).";
    // "Maze.wiz" and "maze.sel" differ only in case and ending, yet both map to one file, named in
    // lower case in the message.
    QTest::newRow("two nodes of one file")
        << saved + QStringLiteral("Tree.multiconf") << crlf({"Zorbit.sel", "\tMaze.wiz", "\tmaze.sel"})
        << "The configurations \"Maze.wiz\" and \"maze.sel\" of the tree would both give the file "
           "\"maze.cfg\". Nothing was generated.";
}

void TestMulticonfCommand::refusedWithNothingWritten()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // QFile::remove fails on a file that does not exist, so these rows also prove the setup made
    // it.
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(path(file)));
    else
        QVERIFY(writeBytes(path(file), bytes));
    // Taken after the breakage so that the comparison covers only what the program writes.
    const QMap<QString, QByteArray> before = snapshot();

    // `show` reads through the same checks and says the same.
    for (const char *action : {"show", "generate"}) {
        const Run run = zorbitctl(
            {QStringLiteral("multiconf"), QLatin1String(action), QStringLiteral("elsewhere/Arcade")});
        // Refused input exits with 2 and prints nothing on standard output.
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QCOMPARE(snapshot(), before);
        // The output folder is not even created.
        QVERIFY(!QDir(path(QStringLiteral("Arcade"))).exists());
    }
}

// The saved set is generated into the folder of its own name: one the cabinet uses,
// in whatever case, or one that holds other files, is refused with nothing written.
void TestMulticonfCommand::neverIntoAFolderOfTheCabinet_data()
{
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("otherFile"); // made in the folder of that name first
    QTest::addColumn<QString>("message");
    // "metadata" clashes with the METADATA folder despite the different case.
    QTest::newRow("METADATA") << "metadata"
                              << ""
                              << "is used by the cabinet (the front end's category files";
    // Grid1 holds "TEMPLATE\\..." paths, and the message names the first row and column that use
    // the folder.
    QTest::newRow("a folder of the grid's layouts") << "Template"
                                                    << ""
                                                    << "is used by the cabinet (Zorbit, Layout)";
    // "ROMS\\Maze" in Maze's row is the first ROM folder inside "roms".
    QTest::newRow("the ROM folders of the grid") << "roms"
                                                 << ""
                                                 << "is used by the cabinet (Maze, Rom Folder)";
    // The existing Arcade folder holds only notes.txt and no saved set.
    QTest::newRow("a folder of other files") << "Arcade"
                                             << "Arcade/notes.txt"
                                             << "exists already and does not hold this multi-configuration";
}

void TestMulticonfCommand::neverIntoAFolderOfTheCabinet()
{
    QFETCH(QString, setName);
    QFETCH(QString, otherFile);
    QFETCH(QString, message);
    QVERIFY(writeBytes(path(QStringLiteral("METADATA/FullList.txt")), crlf({"pacman\"Pac-Man\""})));
    if (!otherFile.isEmpty())
        QVERIFY(writeBytes(path(otherFile), "mine\r\n"));
    const QString saved = QStringLiteral("elsewhere/") + setName;
    // The last row keeps the name Arcade, so the saved set's name matches the folder holding
    // notes.txt.
    if (saved != QLatin1String("elsewhere/Arcade"))
        QVERIFY(QDir(path(QStringLiteral("elsewhere"))).rename(QStringLiteral("Arcade"), setName));
    const QMap<QString, QByteArray> before = snapshot();
    for (const char *action : {"show", "generate"}) {
        const Run run = zorbitctl({QStringLiteral("multiconf"), QLatin1String(action), saved});
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        // Every one of these refusals ends with this sentence.
        QVERIFY2(run.err.contains("Nothing was written."), run.err.constData());
        QCOMPARE(snapshot(), before);
    }
}

void TestMulticonfCommand::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{QStringLiteral("multiconf")};
    QTest::newRow("unknown action") << QStringList{QStringLiteral("multiconf"), QStringLiteral("list")};
    // "--relative" alone leaves generate without a folder argument.
    QTest::newRow("generate without folder")
        << QStringList{QStringLiteral("multiconf"), QStringLiteral("generate"), QStringLiteral("--relative")};
}

void TestMulticonfCommand::usage()
{
    QFETCH(QStringList, arguments);
    const Run run = zorbitctl(arguments);
    // A usage error exits with 1, unlike the 2 of refused input.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("\nusage: zorbitctl multiconf"), run.err.constData());
}

QTEST_GUILESS_MAIN(TestMulticonfCommand)
#include "tst_multiconfcommand.moc"
