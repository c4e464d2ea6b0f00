/*
 * Drives WizardSession through Finish on a front-end folder that WizardFixture builds in a
 * temporary directory, and checks the files written into the multi-configuration folder (Arcade/
 * unless a test renames the set) and the start-up pointer config.zorbit. Each test builds a
 * session with makeSession, may change its tree, grid or name, then calls generate, which builds
 * the grid and runs the session's generation, optionally putting a folder in one file's place just
 * before it is written so that the write fails. The tests cover the order and content of written
 * files, names refused before any write, nodes that would share a file, partial failures, stamped
 * game-list copies, verdicts on the set folder and files that cannot be read.
 */
#include "common/messageslots.h"
#include "hostilefiles.h"
#include "hostilenames.h"
#include "wizard/generation.h"
#include "wizard/treewrightlanguage.h"
#include "wizard/wizardsession.h"
#include "wizardfixture.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;
using WizardFixture::crlf;
using WizardFixture::strings;

// Finish, on a small front-end folder: which files are written and what they hold.
class TestGeneration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt calls init before each test function, so every test gets its own front-end folder and
    // message table.
    void init();
    void selectorWithTwoCategories();
    void eachRowHasItsOwnFolders();
    void relativeFolders();
    void existingLeaves();
    void selectorNamedZorbitBelowAnother();
    void withoutZorbitTheStartUpStays();
    void eachNodeGivesOneConfiguration();
    void baseWithoutMetadataDir();
    void categoryGames_data();
    void categoryGames();
    void refusedBeforeAnyWrite_data();
    void refusedBeforeAnyWrite();
    void hostileNamesAreRefused_data();
    void hostileNamesAreRefused();
    void twoNodesOfOneFileAreRefused_data();
    void twoNodesOfOneFileAreRefused();
    void failedWriteNamesWhatWasWritten();
    void failedRegenerationKeepsTheEarlierMenus();
    void stampedCopiesOnlyWhenTheListChanged();
    void emptyNameTakesTheDefault();
    void neverIntoAFolderOfTheCabinet_data();
    void neverIntoAFolderOfTheCabinet();
    void unreadableFileIsNotReplaced_data();
    void unreadableFileIsNotReplaced();

private:
    // Paths are relative to the per-test temporary folder, which plays the front-end folder; out()
    // points into the Arcade set folder that makeSession names.
    QString path(const QString &name) const { return m_temp->filePath(name); }
    QString out(const QString &name) const { return path(QStringLiteral("Arcade/") + name); }
    // The session of a run that chose Genre.ini, selected Maze and Shooter and the
    // base configuration `base.cfg`, with the tree "Zorbit.sel" holding both.
    std::unique_ptr<WizardSession> makeSession();
    // `inTheWay`, when given: a folder takes that file's place (relative to the
    // multi-configuration folder) just before generation writes it.
    bool generate(WizardSession &session, QStringList *written = nullptr, QString *error = nullptr,
                  const QString &inTheWay = {});
    // The lines of a file, `@` standing for the multi-configuration folder.
    QByteArray expected(std::initializer_list<const char *> lines) const;
    QStringList filesOf(const QString &folder) const;
    // Every file below the front-end folder with its bytes (links as their target).
    QMap<QString, QByteArray> everything() const;

    // Made anew by init before each test; replacing the unique_ptr deletes the previous folder.
    std::unique_ptr<QTemporaryDir> m_temp;
    // The message table the session's error texts come from; init fills it, and the tests match
    // the French wording it yields.
    MessageSlots m_messages;
    // The Zorbit top selector of the latest makeSession, for tests to add nodes under; every
    // makeSession call sets it again.
    ConfigTree::NodeId m_zorbit = ConfigTree::none;
};

void TestGeneration::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    QVERIFY(WizardFixture::create(m_temp->path()));
    // The start-up pointer before any generation; tests that expect a refusal or a failure compare
    // config.zorbit byte for byte with this line.
    QVERIFY(writeBytes(path(QStringLiteral("config.zorbit")), "ConfigName=mame.cfg\r\n"));
    TreewrightLanguage::defineMessages(m_messages);
}

std::unique_ptr<WizardSession> TestGeneration::makeSession()
{
    // "1234" comes back as the first line of conf.multiconf and in the default set name
    // MultiConf_1234.
    auto session = std::make_unique<WizardSession>(m_temp->path(), QStringLiteral("1234"), &m_messages);
    session->listCategoryFiles();
    // The choice is an index into categoryFiles(), looked up by name so the order the fixture's
    // files are listed in does not matter.
    session->setCategoryChoice(int(session->categoryFiles().indexOf(QStringLiteral("Genre.ini"))));
    QString error;
    // qFatal aborts the whole run, not just this test: every later step needs the category file
    // and the base configuration.
    if (!session->readCategoryFile(&error))
        qFatal("category file: %s", qPrintable(error));
    session->add(0);
    session->add(0);
    session->setBasePath(QStringLiteral("base.cfg"));
    if (!session->readBaseConfiguration(&error))
        qFatal("base: %s", qPrintable(error));
    // The starting tree's top-level node; both selected categories go under it as generated
    // leaves.
    m_zorbit = session->tree().children(ConfigTree::none).first();
    session->tree().AddGenerated(m_zorbit, session->selected());
    session->setName(QStringLiteral("Arcade"));
    // A fixed clock: its value 500 is the suffix of the first game-list copy, as in
    // fighters.txt_500.
    session->setClock([] { return qint64(500); });
    return session;
}

bool TestGeneration::generate(WizardSession &session, QStringList *written, QString *error,
                              const QString &inTheWay)
{
    QString message;
    // A grid that cannot be built is a fault of the fixture, so it aborts rather than counting as
    // the generation's result.
    if (!session.buildGrid(&message))
        qFatal("grid: %s", qPrintable(message));
    QStringList files;
    bool startupPointer = false;
    const bool done =
        session.generate(&files, &startupPointer, &message, [&](qsizetype, qsizetype, const QString &file) {
            // When the name passed to the progress callback matches, the file is removed and a
            // non-empty folder made at its path, so the write that follows fails.
            if (!inTheWay.isEmpty() && file == inTheWay) {
                QFile::remove(out(file));
                // mkpath of a path inside it turns out(file) into a folder that is not empty.
                QDir().mkpath(out(file) + QStringLiteral("/in the way"));
            }
        });
    // Written files and the message are handed back even when generation fails, so tests can check
    // what a failure left behind.
    if (written)
        *written = files;
    if (error)
        *error = message;
    return done;
}

QByteArray TestGeneration::expected(std::initializer_list<const char *> lines) const
{
    // crlf ends every line with CRLF; '@' then becomes the absolute Arcade path, so
    // "GAMELIST=@/Main.cfg.CONFLIST" names that path followed by /Main.cfg.CONFLIST.
    QByteArray bytes = crlf(lines);
    bytes.replace('@', path(QStringLiteral("Arcade")).toUtf8());
    return bytes;
}

QStringList TestGeneration::filesOf(const QString &folder) const
{
    // Files only, not recursive; QDir::Name without IgnoreCase sorts capitals before lower case,
    // which is why conf.multiconf ends the expected lists.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QMap<QString, QByteArray> TestGeneration::everything() const
{
    QMap<QString, QByteArray> files;
    // Keys are paths relative to the temporary folder, so maps taken before and after a run
    // compare directly.
    for (const QString &file : TestSupport::filesBelow(m_temp->path())) {
        // A FIFO is never opened, a sparse file of 64 MB never read.
        const QFileInfo info(path(file));
        QFile read(path(file));
        // The checks short-circuit in this order: a dangling link is described by its target,
        // anything not a regular file or over 1 MiB only by its size, so open and readAll are
        // reached only for small regular files.
        if (info.isSymLink() && !info.exists())
            files.insert(file, "link to " + info.symLinkTarget().toUtf8());
        else if (!info.isFile() || info.size() > 1024 * 1024 || !read.open(QIODevice::ReadOnly))
            files.insert(file, "size " + QByteArray::number(info.size()));
        else
            files.insert(file, read.readAll());
    }
    return files;
}

void TestGeneration::selectorWithTwoCategories()
{
    auto session = makeSession();
    QStringList written;
    QString error;
    QVERIFY2(generate(*session, &written, &error), qPrintable(error));

    // The write order: each leaf's game list then its configuration, FullList.txt, the top
    // selector's menu and configuration, the set's own files, and config.zorbit last, after
    // everything it could point to.
    QStringList inOrder;
    for (const char *name :
         {"Maze.cfg.GAMELIST", "Maze.cfg", "Shooter.cfg.GAMELIST", "Shooter.cfg", "FullList.txt",
          "Main.cfg.CONFLIST", "Main.cfg", "Tree.multiconf", "Selected.multiconf", "Grid0.multiconf",
          "Grid1.multiconf", "Grid2.multiconf", "Grid3.multiconf", "conf.multiconf"})
        inOrder.append(out(QLatin1String(name)));
    inOrder.append(path(QStringLiteral("config.zorbit")));
    QCOMPARE(written, inOrder);

    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg.CONFLIST"))), crlf({"Maze.cfg", "Shooter.cfg"}));
    // The top selector named Zorbit is written as Main.cfg: its ROM and metadata folders are the
    // set folder, its ROM extension is CFG and its game list is the CONFLIST naming its children.
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg"))),
             expected({"CONFIGNAME=MAME", "ROMDIR=@", "TEMPLATEDIR=C:\\ZORBITFE\\TEMPLATE\\Arcade",
                       "GAMELIST=@/Main.cfg.CONFLIST", "METADATADIR=@", "ROMEXTENSION=CFG", "UseGameList=YES",
                       "pacman=C:\\tools\\run.exe -x", "IsSelectionScreen=YES"}));
    // Each game of the category is listed with .zip appended, one per CRLF line.
    QCOMPARE(readBytes(out(QStringLiteral("Maze.cfg.GAMELIST"))), crlf({"pacman.zip", "mspacman.zip"}));
    QCOMPARE(readBytes(out(QStringLiteral("Shooter.cfg.GAMELIST"))), crlf({"galaga.zip", "xevious.zip"}));
    // A generated leaf keeps the base's ROM and metadata folders; only its game list lives in the
    // set folder.
    QCOMPARE(
        readBytes(out(QStringLiteral("Maze.cfg"))),
        expected({"CONFIGNAME=MAME", "ROMDIR=C:\\MAME\\ROMS", "TEMPLATEDIR=C:\\ZORBITFE\\TEMPLATE\\Arcade",
                  "GAMELIST=@/Maze.cfg.GAMELIST", "METADATADIR=C:\\ZORBITFE\\METADATA", "ROMEXTENSION=ZIP",
                  "UseGameList=YES", "pacman=C:\\tools\\run.exe -x", "IsSelectionScreen=NO"}));
    // One line per node: its name, three blanks, then the displayed name in quotes; the grid's
    // default displayed names equal the node names here.
    QCOMPARE(readBytes(out(QStringLiteral("FullList.txt"))),
             crlf({"Zorbit   \"Zorbit\"", "Maze   \"Maze\"", "Shooter   \"Shooter\""}));
    QCOMPARE(readBytes(out(QStringLiteral("Tree.multiconf"))),
             crlf({"Zorbit.sel", "\tMaze.wiz", "\tShooter.wiz"}));
    QCOMPARE(readBytes(out(QStringLiteral("Selected.multiconf"))), crlf({"Maze", "Shooter"}));
    QCOMPARE(readBytes(out(QStringLiteral("Grid0.multiconf"))),
             crlf({"Config Name", "Zorbit", "Maze", "Shooter"}));
    QCOMPARE(readBytes(out(QStringLiteral("Grid2.multiconf"))),
             crlf({"Rom Folder", "C:\\MAME\\ROMS", "C:\\MAME\\ROMS", "C:\\MAME\\ROMS"}));
    // conf.multiconf begins with the session's id and names the base configuration as it was
    // chosen, relative.
    QCOMPARE(readBytes(out(QStringLiteral("conf.multiconf"))), crlf({"1234", "base.cfg", "1", "", "1"}));
    // The start-up pointer now names Main.cfg by its absolute path.
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), expected({"ConfigName=@/Main.cfg"}));
}

void TestGeneration::eachRowHasItsOwnFolders()
{
    auto session = makeSession();
    session->tree().AddExisting(m_zorbit, QStringLiteral("cfgs/Street.cfg"));
    QString error;
    QVERIFY(session->buildGrid(&error));
    LayoutGrid &grid = session->grid();
    // Grid row 0 holds no node: rows 1 to 4 follow the tree order Zorbit, Maze, Shooter, Street,
    // so row n's values show up in the file of the nth node.
    for (int row = 1; row < grid.rowCount(); ++row) {
        grid.SetLayout(row, QStringLiteral("L%1").arg(row));
        grid.SetRomFolder(row, QStringLiteral("R%1").arg(row));
        grid.SetDisplayedName(row, QStringLiteral("Name %1").arg(row));
    }
    QStringList written;
    bool startupPointer = false;
    QVERIFY2(session->generate(&written, &startupPointer, &error), qPrintable(error));
    // The tree still holds the top Zorbit selector, so generate reports that it rewrote the
    // start-up pointer.
    QVERIFY(startupPointer);

    QVERIFY(readBytes(out(QStringLiteral("Main.cfg"))).contains("\r\nTEMPLATEDIR=L1\r\n"));
    QVERIFY(readBytes(out(QStringLiteral("Maze.cfg"))).contains("\r\nTEMPLATEDIR=L2\r\n"));
    const QByteArray shooter = readBytes(out(QStringLiteral("Shooter.cfg")));
    QVERIFY(shooter.contains("\r\nTEMPLATEDIR=L3\r\n"));
    QVERIFY(shooter.contains("\r\nROMDIR=R3\r\n"));
    // The existing leaf, last row, keeps its own lines.
    QVERIFY(readBytes(out(QStringLiteral("Street.cfg"))).contains("\r\nROMDIR=D:\\ROMS\r\n"));
    // Displayed names come from the grid, the existing leaf's included, while the name before them
    // stays the node's.
    QCOMPARE(
        readBytes(out(QStringLiteral("FullList.txt"))),
        crlf({"Zorbit   \"Name 1\"", "Maze   \"Name 2\"", "Shooter   \"Name 3\"", "Street   \"Name 4\""}));
    // Grid1.multiconf records the layout of every row, even the existing leaf's, which its file
    // does not use.
    QCOMPARE(readBytes(out(QStringLiteral("Grid1.multiconf"))), crlf({"Layout", "L1", "L2", "L3", "L4"}));
}

void TestGeneration::relativeFolders()
{
    auto session = makeSession();
    const ConfigTree::NodeId retro = session->tree().AddSelector(m_zorbit, QStringLiteral("Retro"));
    session->tree().AddGenerated(retro, {QStringLiteral("Fighter")});
    // With relative folders, the paths the set writes for itself start from the set's name,
    // Arcade, instead of the absolute folder.
    session->setRelative(true);
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));

    // The nested selector gets its own .cfg and .cfg.CONFLIST like the top one, and its generated
    // child is written into the same flat set folder.
    QCOMPARE(
        filesOf(path(QStringLiteral("Arcade"))),
        strings({"Fighter.cfg", "Fighter.cfg.GAMELIST", "FullList.txt", "Grid0.multiconf", "Grid1.multiconf",
                 "Grid2.multiconf", "Grid3.multiconf", "Main.cfg", "Main.cfg.CONFLIST", "Maze.cfg",
                 "Maze.cfg.GAMELIST", "Retro.cfg", "Retro.cfg.CONFLIST", "Selected.multiconf", "Shooter.cfg",
                 "Shooter.cfg.GAMELIST", "Tree.multiconf", "conf.multiconf"}));
    const QByteArray retroConfig = readBytes(out(QStringLiteral("Retro.cfg")));
    QVERIFY(retroConfig.contains("\r\nROMDIR=Arcade\r\n"));
    QVERIFY(retroConfig.contains("\r\nMETADATADIR=Arcade\r\n"));
    QVERIFY(retroConfig.contains("\r\nGAMELIST=Arcade/Retro.cfg.CONFLIST\r\n"));
    // Retro is listed after the generated leaves, in tree order.
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg.CONFLIST"))),
             crlf({"Maze.cfg", "Shooter.cfg", "Retro.cfg"}));
    const QByteArray fighter = readBytes(out(QStringLiteral("Fighter.cfg")));
    QVERIFY(fighter.contains("\r\nGAMELIST=Arcade/Fighter.cfg.GAMELIST\r\n"));
    // A generated leaf's ROM folder is the grid's, never made relative.
    QVERIFY(fighter.contains("\r\nROMDIR=C:\\MAME\\ROMS\r\n"));
    // The start-up pointer always names the full path.
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), expected({"ConfigName=@/Main.cfg"}));
}

void TestGeneration::existingLeaves()
{
    auto session = makeSession();
    // Given here by its absolute path; plain.cfg below is given by a path relative to the
    // front-end folder.
    session->tree().AddExisting(m_zorbit, path(QStringLiteral("cfgs/Street.cfg")));
    // A second leaf whose game list has the same file name, and one without any.
    QVERIFY(
        writeBytes(path(QStringLiteral("other/Versus.CFG")), crlf({"GAMELIST=C:\\nowhere\\fighters.txt"})));
    // Written with no CR and no GAMELIST line, to show that the copy keeps its bytes.
    QVERIFY(writeBytes(path(QStringLiteral("other/plain.cfg")), "ROMDIR=x\nNO CR\n"));
    session->tree().AddExisting(m_zorbit, path(QStringLiteral("other/Versus.CFG")));
    session->tree().AddExisting(m_zorbit, QStringLiteral("other/plain.cfg"));
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));

    // Menu entries of existing leaves are the file name in lower case, whatever the case on disk
    // or in the tree, while the copies themselves keep their case, as Versus.CFG.
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg.CONFLIST"))),
             crlf({"Maze.cfg", "Shooter.cfg", "street.cfg", "versus.cfg", "plain.cfg"}));
    // The GAMELIST line is changed even though UseGameList follows it; the copy is
    // named after the list's file name alone.
    QCOMPARE(
        readBytes(out(QStringLiteral("Street.cfg"))),
        expected({"CONFIGNAME=Street", "GAMELIST=@/fighters.txt_500", "ROMDIR=D:\\ROMS", "UseGameList=YES"}));
    // The copy holds the fixture's game list unchanged.
    QCOMPARE(readBytes(out(QStringLiteral("fighters.txt_500"))), WizardFixture::existingGameList());
    // Same clock, same list name: the second copy gets a stamp of its own. Its list
    // cannot be found, so nothing is copied, but the line names the copy.
    QCOMPARE(readBytes(out(QStringLiteral("Versus.CFG"))), expected({"GAMELIST=@/fighters.txt_501"}));
    QVERIFY(!QFile::exists(out(QStringLiteral("fighters.txt_501"))));
    // Without a GAMELIST line the file is copied as it is.
    QCOMPARE(readBytes(out(QStringLiteral("plain.cfg"))), QByteArray("ROMDIR=x\nNO CR\n"));
    // Displayed names keep the path as chosen, folder included, without the extension.
    const QByteArray fullList = crlf({"Zorbit   \"Zorbit\"", "Maze   \"Maze\"", "Shooter   \"Shooter\""}) +
                                "Street   \"" + path(QStringLiteral("cfgs/Street")).toUtf8() + "\"\r\n" +
                                "Versus   \"" + path(QStringLiteral("other/Versus")).toUtf8() + "\"\r\n" +
                                "plain   \"other/plain\"\r\n";
    QCOMPARE(readBytes(out(QStringLiteral("FullList.txt"))), fullList);
}

// Generating a set again copies an existing leaf's game list only when the list
// changed since the last copy, and keeps a few copies of it at most; a failed
// generation removes none.
void TestGeneration::stampedCopiesOnlyWhenTheListChanged()
{
    // The clock value of each run; every generateAt call after the first two pre-increments it, so
    // copies are named by run.
    qint64 now = 500;
    // Each run is a new session over the same folder, with the Street leaf, whose list is
    // LISTS/fighters.txt, and a clock fixed at stamp.
    auto generateAt = [&](qint64 stamp, const QString &inTheWay = {}) {
        auto session = makeSession();
        session->tree().AddExisting(m_zorbit, path(QStringLiteral("cfgs/Street.cfg")));
        session->setClock([stamp] { return stamp; });
        QString error;
        const bool done = generate(*session, nullptr, &error, inTheWay);
        if (!done)
            qWarning("%s", qPrintable(error));
        return done;
    };
    // The stamped copies in the set folder, in name order.
    auto copies = [&] {
        QStringList names = filesOf(path(QStringLiteral("Arcade")));
        names = names.filter(QStringLiteral("fighters.txt_"));
        return names;
    };
    const QString list = path(QStringLiteral("LISTS/fighters.txt"));
    QVERIFY(generateAt(now));
    QVERIFY(generateAt(++now));
    // The second run, at 501, found the list unchanged: the copy from 500 serves and no
    // fighters.txt_501 is made.
    QCOMPARE(copies(), QStringList{QStringLiteral("fighters.txt_500")});

    // The list changes at every run from here on.
    for (int run = 0; run < 4; ++run) {
        QVERIFY(writeBytes(list, "sf2.zip\r\nrun" + QByteArray::number(run) + ".zip\r\n"));
        QVERIFY(generateAt(++now));
    }
    // Runs 502 to 505 each wrote a copy, but only the newest three remain: 500 and 502 are gone.
    QCOMPARE(copies(), (QStringList{QStringLiteral("fighters.txt_503"), QStringLiteral("fighters.txt_504"),
                                    QStringLiteral("fighters.txt_505")}));
    // Street.cfg names the newest copy exactly once.
    QCOMPARE(readBytes(out(QStringLiteral("Street.cfg")))
                 .count("GAMELIST=" + out(QStringLiteral("fighters.txt_505")).toUtf8()),
             1);
    // Back to a list copied before: that copy serves.
    QVERIFY(writeBytes(list, "sf2.zip\r\nrun1.zip\r\n"));
    // The content written at run 1 was stamped 503, so the run at 506 points to fighters.txt_503
    // and writes no new copy.
    QVERIFY(generateAt(++now));
    QCOMPARE(copies().size(), 3);
    QVERIFY(readBytes(out(QStringLiteral("Street.cfg"))).contains("fighters.txt_503"));

    // A generation that fails after its copy was written leaves the older copies.
    QVERIFY(writeBytes(list, "changed again\r\n"));
    // FullList.txt is written after the leaf's copy, so the copy stamped 507 exists when the run
    // fails, and since none was removed the count rises to four.
    QVERIFY(!generateAt(++now, QStringLiteral("FullList.txt")));
    QCOMPARE(copies().size(), 4);
}

void TestGeneration::selectorNamedZorbitBelowAnother()
{
    auto session = makeSession();
    // An empty tree, so the test places every node itself.
    session->tree() = ConfigTree();
    const ConfigTree::NodeId top = session->tree().AddSelector(ConfigTree::none, QStringLiteral("Top"));
    const ConfigTree::NodeId zorbit = session->tree().AddSelector(top, QStringLiteral("Zorbit"));
    session->tree().AddGenerated(zorbit, {QStringLiteral("Maze")});
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));

    // Its own file is the front end's Main.cfg; its parent lists it by its name.
    QCOMPARE(readBytes(out(QStringLiteral("Top.cfg.CONFLIST"))), crlf({"Zorbit.cfg"}));
    // Main.cfg.CONFLIST is the Zorbit selector's own menu, even though Zorbit is not at the top.
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg.CONFLIST"))), crlf({"Maze.cfg"}));
    QVERIFY(!QFile::exists(out(QStringLiteral("Zorbit.cfg"))));
    // The start-up pointer still goes to Main.cfg although Zorbit sits under Top.
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), expected({"ConfigName=@/Main.cfg"}));
}

void TestGeneration::withoutZorbitTheStartUpStays()
{
    auto session = makeSession();
    session->tree() = ConfigTree();
    const ConfigTree::NodeId games = session->tree().AddSelector(ConfigTree::none, QStringLiteral("Games"));
    session->tree().AddGenerated(games, {QStringLiteral("Maze")});
    QStringList written;
    // Starts true, so the check after generate sees it cleared rather than left alone.
    bool startupPointer = true;
    QString error;
    QVERIFY(session->buildGrid(&error));
    QVERIFY2(session->generate(&written, &startupPointer, &error), qPrintable(error));

    QVERIFY(!startupPointer);
    QVERIFY(!QFile::exists(out(QStringLiteral("Main.cfg"))));
    // config.zorbit is neither listed as written nor changed, no Main.cfg is made, and the top
    // selector is written as Games.cfg.
    QVERIFY(!written.contains(path(QStringLiteral("config.zorbit"))));
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), QByteArray("ConfigName=mame.cfg\r\n"));
    QVERIFY(QFile::exists(out(QStringLiteral("Games.cfg"))));
}

void TestGeneration::eachNodeGivesOneConfiguration()
{
    // A selector named like a generated leaf stays a selector: one configuration,
    // listed by its parent under the name of its file.
    auto session = makeSession();
    const ConfigTree::NodeId best = session->tree().AddSelector(m_zorbit, QStringLiteral("Best.wiz"));
    session->tree().AddGenerated(best, {QStringLiteral("Fighter")});
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg.CONFLIST"))),
             crlf({"Maze.cfg", "Shooter.cfg", "Best.wiz.cfg"}));
    // The selector's menu carries the whole name, .wiz included; no Best.cfg or game list is made
    // as for a category.
    QCOMPARE(readBytes(out(QStringLiteral("Best.wiz.cfg.CONFLIST"))), crlf({"Fighter.cfg"}));
    QVERIFY(!QFile::exists(out(QStringLiteral("Best.cfg"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("Best.cfg.GAMELIST"))));
    // The name before the quotes keeps .wiz while the displayed name drops it.
    QVERIFY(readBytes(out(QStringLiteral("FullList.txt"))).contains("\r\nBest.wiz   \"Best\"\r\n"));
}

void TestGeneration::baseWithoutMetadataDir()
{
    // Written before makeSession, which reads base.cfg; this base has neither ROMDIR nor
    // METADATADIR.
    QVERIFY(writeBytes(path(QStringLiteral("base.cfg")),
                       crlf({"TEMPLATEDIR=T", "GAMELIST=g", "ROMEXTENSION=ZIP", "CONFIGNAME=x"})));
    auto session = makeSession();
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));
    // Lines a selector added stay for the leaves after it; the metadata folder the
    // selector set is emptied for them, as the base configuration had none.
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg"))),
             expected({"TEMPLATEDIR=T", "GAMELIST=@/Main.cfg.CONFLIST", "ROMEXTENSION=CFG", "CONFIGNAME=x",
                       "ROMDIR=@", "METADATADIR=@", "UseGameList=YES", "IsSelectionScreen=YES"}));
    // For the leaf, ROMDIR stays with no value, and the METADATADIR line the selector added
    // becomes an empty line.
    QCOMPARE(readBytes(out(QStringLiteral("Maze.cfg"))),
             expected({"TEMPLATEDIR=T", "GAMELIST=@/Maze.cfg.GAMELIST", "ROMEXTENSION=ZIP", "CONFIGNAME=x",
                       "ROMDIR=", "", "UseGameList=YES", "IsSelectionScreen=NO"}));
}

void TestGeneration::categoryGames_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("games");
    // Two [Maze] sections, one of them holding a line with '='.
    const QStringList lines =
        strings({"[Maze]", "pacman", "[Shooter]", "galaga", "[Maze]", "digdug", "RootIcon=x"});
    // Every line of every matching section counts as a game, RootIcon=x included, each with .zip
    // appended, in file order.
    QTest::newRow("every section of the name")
        << lines << "Maze" << strings({"pacman.zip", "digdug.zip", "RootIcon=x.zip"});
    QTest::newRow("one section") << lines << "Shooter" << strings({"galaga.zip"});
    QTest::newRow("no such category") << lines << "Puzzle" << QStringList();
    QTest::newRow("no category lines") << QStringList() << "Maze" << QStringList();
}

void TestGeneration::categoryGames()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, category);
    QFETCH(QStringList, games);
    // The global scope operator reaches the free categoryGames, which this slot of the same name
    // would otherwise hide.
    QCOMPARE(::categoryGames(lines, category), games);
}

void TestGeneration::refusedBeforeAnyWrite_data()
{
    // Each row gives a selector name, a category name, a set name, an optional displayed name for
    // grid row 4, and a part of the expected message.
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("displayed");
    QTest::addColumn<QString>("message");
    QTest::newRow("selector with a separator")
        << "../Evil"
        << "Fighter"
        << "Arcade"
        << ""
        << "La configuration \"../Evil.sel\" de l'arbre donnerait le nom de fichier \"../Evil\"";
    QTest::newRow("category with a backslash") << "Games"
                                               << "a\\b"
                                               << "Arcade"
                                               << ""
                                               << "La configuration \"a\\b.wiz\"";
    QTest::newRow("category of dots") << "Games"
                                      << ".."
                                      << "Arcade"
                                      << ""
                                      << "\"...wiz\"";
    QTest::newRow("selector named like a device") << "con"
                                                  << "Fighter"
                                                  << "Arcade"
                                                  << ""
                                                  << "\"con.sel\"";
    QTest::newRow("empty selector name") << ""
                                         << "Fighter"
                                         << "Arcade"
                                         << ""
                                         << "\".sel\"";
    QTest::newRow("multi-configuration name") << "Games"
                                              << "Fighter"
                                              << "../Arcade"
                                              << ""
                                              << "Le nom de la multiconfiguration \"../Arcade\"";
    // U+2603 has no byte in Windows-1252.
    QTest::newRow("name the code page cannot hold") << QString::fromUtf8("Jeux \u2603") << "Fighter"
                                                    << "Arcade"
                                                    << ""
                                                    << "Windows-1252 cannot hold";
    // Short enough alone, too long once `.cfg.GAMELIST` (13 bytes) follows it.
    QTest::newRow("category too long with its game list's extension")
        << "Games" << QString(243, QLatin1Char('c')) << "Arcade"
        << ""
        << "more than 255 bytes";
    // Each é is two bytes in UTF-8, so 122 of them make 244; with .cfg.CONFLIST, 13 bytes, the
    // menu's file name reaches 257.
    QTest::newRow("selector too long with its menu's extension") << QString(122, QChar(0xE9)) << "Fighter"
                                                                 << "Arcade"
                                                                 << ""
                                                                 << "more than 255 bytes";
    // A displayed name goes into FullList.txt, so it is checked too, and the message names the
    // character by its code point.
    QTest::newRow("displayed name the code page cannot hold")
        << "Games"
        << "Fighter"
        << "Arcade" << QString::fromUtf8("Jeux \u2603") << "U+2603";
}

void TestGeneration::refusedBeforeAnyWrite()
{
    QFETCH(QString, selector);
    QFETCH(QString, category);
    QFETCH(QString, setName);
    QFETCH(QString, displayed);
    QFETCH(QString, message);
    auto session = makeSession();
    const ConfigTree::NodeId games = session->tree().AddSelector(m_zorbit, selector);
    session->tree().AddGenerated(games, {category});
    session->setName(setName);
    QString error;
    QVERIFY(session->buildGrid(&error));
    // Row 4 is the selector added under Zorbit, after Zorbit, Maze and Shooter in rows 1 to 3.
    if (!displayed.isEmpty())
        session->grid().SetDisplayedName(4, displayed);
    QStringList written;
    bool startupPointer = false;
    QVERIFY(!session->generate(&written, &startupPointer, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    // All checks come before any write: nothing is listed, no set folder exists, no Evil.cfg lands
    // in the front-end folder and the start-up pointer is unchanged.
    QVERIFY(written.isEmpty());
    QVERIFY(!QDir(path(QStringLiteral("Arcade"))).exists());
    QVERIFY(!QFile::exists(path(QStringLiteral("Evil.cfg"))));
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), QByteArray("ConfigName=mame.cfg\r\n"));
}

// Names from the category file, the tree and the set name become file names: every
// hostile one is refused with its reason before anything is written, anywhere.
void TestGeneration::hostileNamesAreRefused_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");
    // Each hostile name is tried in each of the three places a name can come from.
    for (const char *place : {"selector", "category", "set"}) {
        for (const TestSupport::HostileName &hostile : TestSupport::hostileNames())
            QTest::addRow("%s: %s", place, hostile.row) << QString::fromLatin1(place) << hostile.name;
    }
}

void TestGeneration::hostileNamesAreRefused()
{
    QFETCH(QString, place);
    QFETCH(QString, name);
    auto session = makeSession();
    const ConfigTree::NodeId games = session->tree().AddSelector(
        m_zorbit, place == QLatin1String("selector") ? name : QStringLiteral("Games"));
    session->tree().AddGenerated(games,
                                 {place == QLatin1String("category") ? name : QStringLiteral("Fighter")});
    session->setName(place == QLatin1String("set") ? name : QStringLiteral("Arcade"));
    QString error;
    QVERIFY(session->buildGrid(&error));
    // Taken after buildGrid, so only what generate does is compared.
    const QStringList inside = TestSupport::filesBelow(m_temp->path());
    QStringList written;
    bool startupPointer = false;
    if (place == QLatin1String("set") && name.isEmpty()) {
        // No name is the wizard's own default name, a folder of the front-end folder
        // (the start-up pointer goes to the front-end folder itself).
        QVERIFY2(session->generate(&written, &startupPointer, &error), qPrintable(error));
        for (const QString &file : std::as_const(written)) {
            QVERIFY2(file.startsWith(path(QStringLiteral("MultiConf_1234/"))) ||
                         file == path(QStringLiteral("config.zorbit")),
                     qPrintable(file));
        }
        return;
    }
    QVERIFY(!session->generate(&written, &startupPointer, &error));
    // The refusal gives the reason in the helper's words ("the name holds ...").
    QVERIFY2(error.contains(QStringLiteral("the name")), qPrintable(error));
    QVERIFY(written.isEmpty());
    // The list of files below the front-end folder is the same as before.
    QCOMPARE(TestSupport::filesBelow(m_temp->path()), inside);
}

void TestGeneration::twoNodesOfOneFileAreRefused_data()
{
    // The tree holds "Zorbit.sel" with "Maze.wiz" and "Shooter.wiz"; one more node
    // goes under "Zorbit.sel".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("selector and category")
        << "selector"
        << "Maze"
        << "Les configurations \"Maze.wiz\" et \"Maze.sel\" de l'arbre donneraient toutes deux le fichier "
           "\"Maze.cfg\". Rien n'a été généré.";
    // File names are compared without regard to case.
    QTest::newRow("names differing in case") << "selector"
                                             << "MAZE"
                                             << "\"Maze.wiz\" et \"MAZE.sel\"";
    // The top selector Zorbit is written as Main.cfg, so a category named Main would share its
    // file.
    QTest::newRow("category named like the top selector's file")
        << "category"
        << "Main"
        << "\"Zorbit.sel\" et \"Main.wiz\" de l'arbre donneraient toutes deux le fichier \"Main.cfg\"";
    QTest::newRow("one category twice") << "category"
                                        << "Shooter"
                                        << "\"Shooter.wiz\" et \"Shooter.wiz\"";
    QTest::newRow("existing configuration") << "existing"
                                            << "cfgs/maze.CFG"
                                            << "\"Maze.wiz\" et \"cfgs/maze.CFG\"";
    // An existing configuration is copied under its own file name, so one named Maze.cfg.GAMELIST
    // would share Maze's game list.
    QTest::newRow("existing configuration named like a game list")
        << "existing"
        << "cfgs/Maze.cfg.GAMELIST"
        << "\"Maze.wiz\" et \"cfgs/Maze.cfg.GAMELIST\" de l'arbre donneraient toutes deux le fichier "
           "\"Maze.cfg.GAMELIST\"";
}

void TestGeneration::twoNodesOfOneFileAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Both existing configurations are put on disk, so only the shared file name, not a missing
    // file, can refuse the run.
    for (const char *name : {"cfgs/maze.CFG", "cfgs/Maze.cfg.GAMELIST"})
        QVERIFY(writeBytes(path(QLatin1String(name)), WizardFixture::existingConfiguration()));
    auto session = makeSession();
    if (kind == QLatin1String("selector"))
        session->tree().AddSelector(m_zorbit, text);
    else if (kind == QLatin1String("category"))
        session->tree().AddGenerated(m_zorbit, {text});
    else
        session->tree().AddExisting(m_zorbit, text);
    const QStringList before = TestSupport::filesBelow(m_temp->path());
    QStringList written;
    QString error;
    QVERIFY(!generate(*session, &written, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(written.isEmpty());
    // The list of files below the front-end folder is the same as before.
    QCOMPARE(TestSupport::filesBelow(m_temp->path()), before);
}

void TestGeneration::failedWriteNamesWhatWasWritten()
{
    auto session = makeSession();
    // A folder where Shooter.cfg should go, made while the files before it are written.
    QStringList written;
    QString error;
    // Shooter.cfg follows Shooter.cfg.GAMELIST in the write order, so three files are already
    // written when its write fails.
    QVERIFY(!generate(*session, &written, &error, QStringLiteral("Shooter.cfg")));
    QCOMPARE(written, QStringList({out(QStringLiteral("Maze.cfg.GAMELIST")), out(QStringLiteral("Maze.cfg")),
                                   out(QStringLiteral("Shooter.cfg.GAMELIST"))}));
    QVERIFY2(error.contains(QStringLiteral("Fichiers écrits avant l'erreur :\n") +
                            written.join(QLatin1Char('\n'))),
             qPrintable(error));
    // No menu names the configuration that is missing, and the front end still
    // starts with the configuration it had.
    QVERIFY(!QFile::exists(out(QStringLiteral("Main.cfg.CONFLIST"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("Main.cfg"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("Tree.multiconf"))));
    QCOMPARE(readBytes(path(QStringLiteral("config.zorbit"))), QByteArray("ConfigName=mame.cfg\r\n"));
}

// Generated again over an earlier set, a generation that stops part-way leaves the
// earlier menus as they were: the front end still reads a set whose menus only name
// configurations that are there.
void TestGeneration::failedRegenerationKeepsTheEarlierMenus()
{
    auto session = makeSession();
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));
    const QByteArray menu = readBytes(out(QStringLiteral("Main.cfg.CONFLIST")));
    const QByteArray main = readBytes(out(QStringLiteral("Main.cfg")));

    // The next run adds Fighter below a new selector; its game list cannot be written.
    auto next = makeSession();
    const ConfigTree::NodeId versus = next->tree().AddSelector(m_zorbit, QStringLiteral("Versus"));
    next->tree().AddGenerated(versus, {QStringLiteral("Fighter")});
    // A folder at the game list's path makes its write fail, and that file comes before any menu.
    QVERIFY(QDir().mkpath(out(QStringLiteral("Fighter.cfg.GAMELIST"))));
    QStringList written;
    QVERIFY(!generate(*next, &written, &error));
    // The first run's menu and Main.cfg keep their bytes, so the menus name only configurations of
    // the first run.
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg.CONFLIST"))), menu);
    QCOMPARE(readBytes(out(QStringLiteral("Main.cfg"))), main);
    QVERIFY(!QFile::exists(out(QStringLiteral("Versus.cfg.CONFLIST"))));
    QVERIFY(!QFile::exists(out(QStringLiteral("Versus.cfg"))));
}

void TestGeneration::emptyNameTakesTheDefault()
{
    auto session = makeSession();
    session->setName(QStringLiteral("A"));
    // A one-character name is replaced by MultiConf_ followed by the session id; a two-character
    // name stays.
    session->fillDefaultName();
    QCOMPARE(session->name(), QStringLiteral("MultiConf_1234"));
    session->setName(QStringLiteral("AB"));
    session->fillDefaultName();
    QCOMPARE(session->name(), QStringLiteral("AB"));

    // On Finish only an empty name is replaced: the files would land in the
    // front-end folder itself.
    session->setName(QStringLiteral(" "));
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));
    QCOMPARE(session->name(), QStringLiteral("MultiConf_1234"));
    QVERIFY(QFile::exists(path(QStringLiteral("MultiConf_1234/Main.cfg"))));
}

// A multi-configuration named like a folder the cabinet uses is refused, whatever
// the case of the name, before anything is written; a folder that holds something
// else than this set is written into only once the user has chosen it.
void TestGeneration::neverIntoAFolderOfTheCabinet_data()
{
    QTest::addColumn<QString>("setName");
    // Files made first, "path|content"; a path ending with "/" is an empty folder.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("verdict");
    // Verdicts are compared as ints, as the data column holds them.
    const int cabinet = int(SetFolder::Verdict::Cabinet);
    const int other = int(SetFolder::Verdict::OtherFiles);
    QTest::newRow("METADATA, in another case") << "metadata" << QStringList() << cabinet;
    QTest::newRow("the plug'n play folder")
        << "PlugNPlay" << QStringList{QStringLiteral("plugnplay/global.cfg|MOUSETYPE=0")} << cabinet;
    // A folder counts as the cabinet's when a file names it, even though it does not exist yet.
    QTest::newRow("the LED-Wiz folder, not made yet")
        << "lights" << QStringList{QStringLiteral("lampwright.wizcfg|Lights")} << cabinet;
    // Set names match cabinet folders without regard to case: "roms" against ROMDIR=ROMS.
    QTest::newRow("ROM folder of the start-up configuration")
        << "roms" << QStringList{QStringLiteral("mame.cfg|ROMDIR=ROMS")} << cabinet;
    QTest::newRow("folder of a game list of a configuration beside it")
        << "Lists" << QStringList{QStringLiteral("neogeo.cfg|GAMELIST=LISTS\\neogeo.txt")} << cabinet;
    // The module's configuration is reached through the plug'n play file that names it, and its
    // SNAPDIR names the folder.
    QTest::newRow("folder of a module's configuration")
        << "snaps"
        << QStringList{QStringLiteral("plugnplay/Arcade.pnp|ConfigName=modules\\arcade.cfg"),
                       QStringLiteral("modules/arcade.cfg|SNAPDIR=Snaps")}
        << cabinet;
    QTest::newRow("folder that holds the base configuration's layouts")
        << "LAYOUTS"
        << QStringList{QStringLiteral(
               "base.cfg|TEMPLATEDIR=Layouts\\Arcade\r\nROMEXTENSION=ZIP\r\nGAMELIST=g.txt")}
        << cabinet;
    // The fixture's Street.cfg keeps its game list in LISTS, which this row reaches as "lists".
    QTest::newRow("folder of an existing leaf's game list")
        << "lists" << QStringList{QStringLiteral("existing:cfgs/Street.cfg")} << cabinet;
    QTest::newRow("another multi-configuration")
        << "Other"
        << QStringList{QStringLiteral("Other/conf.multiconf|999"), QStringLiteral("Other/Main.cfg|theirs")}
        << other;
    QTest::newRow("a folder of other files")
        << "Notes" << QStringList{QStringLiteral("Notes/todo.txt|coins")} << other;
    QTest::newRow("an empty folder") << "Empty" << QStringList{QStringLiteral("Empty/")}
                                     << int(SetFolder::Verdict::Usable);
}

void TestGeneration::neverIntoAFolderOfTheCabinet()
{
    QFETCH(QString, setName);
    QFETCH(QStringList, files);
    QFETCH(int, verdict);
    // Written for every row, before the row's own files.
    QVERIFY(
        writeBytes(path(QStringLiteral("METADATA/FullList.txt")), crlf({"pacman\"Pac-Man\"", "sf2\"SF2\""})));
    QString existing;
    for (const QString &file : std::as_const(files)) {
        // "existing:" is nine characters long, and what follows becomes an existing leaf; a path
        // ending in a slash becomes an empty folder, and anything else is written as path|content
        // with CRLF appended.
        if (file.startsWith(QLatin1String("existing:")))
            existing = file.mid(9);
        else if (file.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(path(file)));
        else
            QVERIFY(writeBytes(path(file.section(QLatin1Char('|'), 0, 0)),
                               file.section(QLatin1Char('|'), 1).toUtf8() + "\r\n"));
    }
    auto session = makeSession();
    if (!existing.isEmpty())
        session->tree().AddExisting(m_zorbit, existing);
    session->setName(setName);
    // Taken after makeSession and before generate, contents included.
    const QMap<QString, QByteArray> before = everything();
    QStringList written;
    QString error;
    const bool generated = generate(*session, &written, &error);
    // The verdict is read even when generation is refused.
    QCOMPARE(int(session->folderVerdict()), verdict);
    if (verdict == int(SetFolder::Verdict::Usable)) {
        QVERIFY2(generated, qPrintable(error));
        return;
    }
    QVERIFY(!generated);
    QVERIFY2(error.contains(verdict == int(SetFolder::Verdict::Cabinet)
                                ? QStringLiteral("sert au cabinet")
                                : QStringLiteral("ne contient pas cette multiconfiguration")),
             qPrintable(error));
    QVERIFY(written.isEmpty());
    QCOMPARE(everything(), before);
    // Saving the set without generating it is refused alike.
    QVERIFY(!session->saveSet(&error));
    QCOMPARE(everything(), before);
    if (verdict == int(SetFolder::Verdict::Cabinet))
        return;

    // Chosen by the user, the folder takes the set; its other files stay.
    session->allowFolder(session->folder());
    QVERIFY2(generate(*session, &written, &error), qPrintable(error));
    const QMap<QString, QByteArray> after = everything();
    // Every file of the folder that the set did not write keeps its earlier bytes.
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (!written.contains(path(file.key())))
            QCOMPARE(after.value(file.key()), file.value());
    }
}

// A file that generation would replace and that cannot be read (a link to a drive
// that is not mounted, a file too large, a FIFO) is left as it is, and nothing is
// written: by Finish, and by the save of the set alone.
void TestGeneration::unreadableFileIsNotReplaced_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saveSetOnly");
    // "../config.zorbit" is the start-up pointer, reached from the set folder; the Tree.multiconf
    // rows use saveSet alone, not generate.
    for (const char *kind : {"dangling link", "over 64 MB", "FIFO"}) {
        QTest::addRow("FullList.txt: %s", kind) << "FullList.txt" << kind << false;
        QTest::addRow("game list: %s", kind) << "Maze.cfg.GAMELIST" << kind << false;
        QTest::addRow("config.zorbit: %s", kind) << "../config.zorbit" << kind << false;
        QTest::addRow("saved set alone: %s", kind) << "Tree.multiconf" << kind << true;
    }
}

void TestGeneration::unreadableFileIsNotReplaced()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, saveSetOnly);
    auto session = makeSession();
    QString error;
    QVERIFY2(generate(*session, nullptr, &error), qPrintable(error));
    // cleanPath folds the "..", so for that row the target is the start-up pointer itself.
    const QString target = QDir::cleanPath(out(file));
    // The file from the first run is removed so a link, an oversize sparse file or a FIFO can take
    // its name.
    QVERIFY(QFile::remove(target));
    if (kind == QLatin1String("dangling link"))
        QVERIFY(QFile::link(path(QStringLiteral("unmounted/drive/list.txt")), target));
    else
        QVERIFY(TestSupport::makeHostileFile(kind == QLatin1String("FIFO")
                                                 ? TestSupport::HostileFile::Fifo
                                                 : TestSupport::HostileFile::OverSize,
                                             target, "x\r\n"));
    // everything() records the FIFO and the oversize file by size only, so taking the snapshot
    // reads neither.
    const QMap<QString, QByteArray> before = everything();
    const QFileInfo was(target);

    auto next = makeSession();
    // The added Fighter changes the tree, so this run has new content to write.
    next->tree().AddGenerated(m_zorbit, {QStringLiteral("Fighter")});
    QStringList written;
    if (saveSetOnly) {
        QVERIFY(next->buildGrid(&error));
        QVERIFY(!next->saveSet(&error));
    } else {
        QVERIFY(!generate(*next, &written, &error));
        QVERIFY2(error.contains(QStringLiteral("n'a pas pu être lu")), qPrintable(error));
    }
    // Both paths name the file that could not be read.
    QVERIFY2(error.contains(QFileInfo(target).fileName()), qPrintable(error));
    QVERIFY(written.isEmpty());
    QCOMPARE(everything(), before);
    const QFileInfo now(target);
    // The link stays a link, and the FIFO or oversize file keeps its size.
    QCOMPARE(now.isSymLink(), was.isSymLink());
    QCOMPARE(now.size(), was.size());
}

QTEST_GUILESS_MAIN(TestGeneration)
#include "tst_generation.moc"
