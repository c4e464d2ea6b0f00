/*
 * Runs the zorbitctl program's gamelist and metadata commands as a separate process, in a
 * temporary cabinet folder that init rebuilds before each test row. Each test checks the exit
 * status, what the program printed, and the files it left, byte for byte. A successful command
 * must print nothing on standard error. A refused one must exit with 1 for usage or 2 otherwise,
 * print nothing on standard output, and leave the files that snapshot reads unchanged. A list
 * found saved as UTF-16 must be refused in the same way.
 */
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

// zorbitctl gamelist and zorbitctl metadata, run as a cabinet builder runs them.
class TestListCommands : public QObject
{
    Q_OBJECT

private:
    // Every fixture path is relative to the current test's temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    TestSupport::ProgramRun zorbitctl(const QStringList &arguments) const
    {
        // The program runs inside the cabinet folder, so relative arguments such as "cab.cfg" and
        // "METADATA/Genre.ini" resolve there.
        return TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_dir->path());
    }
    static QStringList args(std::initializer_list<const char *> items)
    {
        QStringList result;
        for (const char *item : items)
            result.append(QString::fromUtf8(item));
        return result;
    }
    // Every file of the cabinet, to show that a failed command wrote nothing.
    QByteArray snapshot() const
    {
        QByteArray all;
        // A '|' follows each file, so content cannot shift from one file to the next unnoticed.
        // multi.cfg, Genre.ini and the ROMs are not part of the snapshot.
        for (const char *name : {"cab.cfg", "LISTS/cab.txt", "METADATA/FullList.txt"})
            all += readBytes(path(QLatin1String(name))) + '|';
        return all;
    }

    // Replaced in init before each test row; replacing it deletes the previous folder and
    // everything written into it.
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // GAMELIST uses a backslash and ROMEXTENSION is upper case, while the ROM files below use
        // both cases.
        QVERIFY(
            writeBytes(path(QStringLiteral("cab.cfg")),
                       "CONFIGNAME=Cab\r\nROMDIR=ROMS\r\nMETADATADIR=METADATA\r\nGAMELIST=LISTS\\cab.txt\r\n"
                       "ROMEXTENSION=ZIP\r\nUseGameList=YES\r\n"));
        // The configuration with USEENHANCELIST=YES, which the "multi-emulator" row must refuse.
        QVERIFY(writeBytes(path(QStringLiteral("multi.cfg")),
                           "GAMELIST=LISTS\\cab.txt\r\nUSEENHANCELIST=YES\r\n"));
        // pacman and PENGO.ZIP are the owned Maze games; galaga is the only Shooter.
        for (const char *rom : {"ROMS/pacman.zip", "ROMS/PENGO.ZIP", "ROMS/galaga.zip"})
            QVERIFY(writeBytes(path(QLatin1String(rom)), "x"));
        // Maze has pacman, mspacman and, in its second part, pengo, so its total is 3.
        QVERIFY(writeBytes(path(QStringLiteral("METADATA/Genre.ini")),
                           "[Maze]\r\npacman\r\nmspacman\r\n[Shooter]\r\ngalaga\r\n[Maze]\r\npengo\r\n"));
        QVERIFY(writeBytes(path(QStringLiteral("LISTS/cab.txt")), "galaga.zip\r\n"));
        // The titles start out of order (mm before aa), so the metadata test shows that a write
        // sorts them.
        QVERIFY(writeBytes(path(QStringLiteral("METADATA/FullList.txt")), "mm\"M\"\r\naa\"A\"\r\n"));
    }

    void categories_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("list");
        // Of Maze's 3 entries, pacman and pengo are owned, so found is 2. pengo is written in
        // lower case although its ROM is PENGO.ZIP. The é of "Trouvé" is printed as UTF-8.
        QTest::newRow("owned only, file of the metadata folder")
            << args({"gamelist", "add-category", "cab.cfg", "Genre.ini", "Maze", "--owned-only"})
            << QByteArray("Maze->Total:3 Trouv\xc3\xa9:2\n")
            << QByteArray("galaga.zip\r\npacman.zip\r\npengo.zip\r\n");
        // Without --owned-only, mspacman is added though no ROM exists for it, and nothing is
        // printed.
        QTest::newRow("every entry, file by its path")
            << args({"gamelist", "add-category", "cab.cfg", "METADATA/Genre.ini", "Maze"}) << QByteArray()
            << QByteArray("galaga.zip\r\npacman.zip\r\nmspacman.zip\r\npengo.zip\r\n");
        // Removing galaga leaves the list empty, which is written as the "<NO FILE>" line.
        QTest::newRow("remove, the list left empty")
            << args({"gamelist", "remove-category", "cab.cfg", "Genre.ini", "Shooter"})
            << QByteArray("Shooter Enlev\xc3\xa9"
                          "e ->Total:1 Trouv\xc3\xa9:1\n")
            << QByteArray("<NO FILE>\r\n");
        // None of Maze's three entries is in the list, so found is 0 and the file stays as it was.
        QTest::newRow("remove, nothing there")
            << args({"gamelist", "remove-category", "cab.cfg", "Genre.ini", "Maze"})
            << QByteArray("Maze Enlev\xc3\xa9"
                          "e ->Total:3 Trouv\xc3\xa9:0\n")
            << QByteArray("galaga.zip\r\n");
    }

    void categories()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, list);
        // Read before the run, so the compare at the end shows that the commands do not rewrite
        // the configuration.
        const QByteArray config = readBytes(path(QStringLiteral("cab.cfg")));
        const TestSupport::ProgramRun run = zorbitctl(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, out);
        QCOMPARE(readBytes(path(QStringLiteral("LISTS/cab.txt"))), list);
        QCOMPARE(readBytes(path(QStringLiteral("cab.cfg"))), config);
    }

    void metadata()
    {
        QCOMPARE(zorbitctl(args({"metadata", "set", "METADATA", "zz", "Zed"})).status, 0);
        // The list is written sorted, as the tab shows it; a new code is sorted in.
        QCOMPARE(readBytes(path(QStringLiteral("METADATA/FullList.txt"))),
                 QByteArray("aa\"A\"\r\nmm\"M\"\r\nzz\"Zed\"\r\n"));
        // Setting an existing code replaces its title in place.
        QCOMPARE(zorbitctl(args({"metadata", "set", "METADATA", "mm", "Mappy Land"})).status, 0);
        QCOMPARE(readBytes(path(QStringLiteral("METADATA/FullList.txt"))),
                 QByteArray("aa\"A\"\r\nmm\"Mappy Land\"\r\nzz\"Zed\"\r\n"));
        for (const char *code : {"aa", "mm", "zz"})
            QCOMPARE(zorbitctl(args({"metadata", "remove", "METADATA", code})).status, 0);
        // With every code removed, the file holds only the "Metadata" line.
        QCOMPARE(readBytes(path(QStringLiteral("METADATA/FullList.txt"))), QByteArray("Metadata\r\n"));
    }

    void errorsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown category")
            << args({"gamelist", "add-category", "cab.cfg", "Genre.ini", "Puzzle"}) << 2
            << QByteArray("no category \"Puzzle\"");
        QTest::newRow("no category file") << args({"gamelist", "add-category", "cab.cfg", "Nope.ini", "Maze"})
                                          << 2 << QByteArray("no category file \"Nope.ini\"");
        QTest::newRow("no configuration")
            << args({"gamelist", "remove-category", "gone.cfg", "Genre.ini", "Maze"}) << 2
            << QByteArray("no file");
        // Refused even though the category file is given by its path.
        QTest::newRow("a multi-emulator list")
            << args({"gamelist", "add-category", "multi.cfg", "METADATA/Genre.ini", "Maze"}) << 2
            << QByteArray("multi-emulator");
        // --owned-only belongs to add-category only, so remove-category refuses it as a usage
        // error with status 1.
        QTest::newRow("remove takes no --owned-only")
            << args({"gamelist", "remove-category", "cab.cfg", "Genre.ini", "Maze", "--owned-only"}) << 1
            << QByteArray("usage");
        // Each line of FullList.txt is a code followed by its title in quotes, which is why a
        // quote cannot appear in a code.
        QTest::newRow("a code with a quote")
            << args({"metadata", "set", "METADATA", "a\"b", "AB"}) << 2 << QByteArray("cannot be a code");
        QTest::newRow("no metadata folder")
            << args({"metadata", "set", "NOWHERE", "ab", "AB"}) << 2 << QByteArray("no metadata folder");
        // "aa" exists, but "AA" is not found, so remove matches codes in their exact case.
        QTest::newRow("a code that is not there") << args({"metadata", "remove", "METADATA", "AA"}) << 2
                                                  << QByteArray("no title for the code \"AA\"");
        QTest::newRow("metadata usage")
            << args({"metadata", "set", "METADATA", "ab"}) << 1 << QByteArray("usage");
    }

    void errorsWriteNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        const QByteArray before = snapshot();
        const TestSupport::ProgramRun run = zorbitctl(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // A list saved as UTF-16 by an editor is refused as it is read, and nothing is
    // written: rewritten as Windows-1252 it would become NUL bytes and letters.
    void wideTextIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("metadata set")
            << args({"metadata", "set", "METADATA", "zz", "Zed"}) << QStringLiteral("METADATA/FullList.txt");
        QTest::newRow("gamelist add-category")
            << args({"gamelist", "add-category", "cab.cfg", "Genre.ini", "Maze"})
            << QStringLiteral("LISTS/cab.txt");
        QTest::newRow("metadata list")
            << args({"metadata", "list", "METADATA"}) << QStringLiteral("METADATA/FullList.txt");
    }

    void wideTextIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // Latin-1 maps each byte to one character, so the fixture text round-trips here.
        const QString text = QString::fromLatin1(readBytes(path(file)));
        // FF FE is the UTF-16 little-endian byte order mark. Each character follows as its low
        // byte then a NUL, which is correct UTF-16 for these ASCII fixtures.
        QByteArray wide("\xff\xfe");
        for (const QChar c : text)
            wide += char(c.unicode()) + QByteArray(1, '\0');
        QVERIFY(writeBytes(path(file), wide));
        // Taken after the wide file is written, so the final compare shows that the command did
        // not rewrite it.
        const QByteArray before = snapshot();
        const TestSupport::ProgramRun run = zorbitctl(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("it is UTF-16 or UTF-32 text"), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }
};

QTEST_GUILESS_MAIN(TestListCommands)
#include "tst_listcommands.moc"
