/*
 * Runs the zorbitctl command-line program end to end, each case inside a fresh temporary folder,
 * and checks its exit status, standard output and standard error. init fills a PlugNPlay folder
 * with module files whose extensions come in both letter cases, a picture that shares a module's
 * base name, and a global.cfg. zorbitctl starts the program against that folder. The modules
 * helper reads back which module files exist, so a test can tell whether a switch renamed exactly
 * the expected file, or nothing at all when the command fails. The global cases check that "show"
 * prints the same bytes that "rewrite" writes.
 */
#include "testsupport.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

using Run = TestSupport::ProgramRun;

// Each private slot is one Qt Test case, and a slot ending in _data supplies the rows for the slot
// of the same name. init runs before every case, so no case sees files left behind by another.
class TestModulesCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listShowsNameAndState();
    void listSkipsNamesWithControlCharacters();
    void switchesModules_data();
    void switchesModules();
    void switchErrorsRenameNothing_data();
    void switchErrorsRenameNothing();
    void withoutModuleFolder();
    void namesThatAreNoUtf8_data();
    void namesThatAreNoUtf8();
    void globalShowPrintsWhatSaveWrites();
    void globalRewrite();
    void globalErrorsWriteNothing_data();
    void globalErrorsWriteNothing();

private:
    Run zorbitctl(const QStringList &arguments);
    QString path(const QString &name) const { return m_temp->filePath(name); }
    QStringList modules() const;

    // Replaced by init for every case. Dropping the previous QTemporaryDir removes its folder and
    // everything inside it.
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestModulesCommand::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // Three module files, two enabled .pnp and one disabled .PNX with an upper-case extension.
    // Menu.png shares Menu's base name and must never count as a module or be renamed along with
    // it. global.cfg is not a module. Every file holds the same CRLF line.
    for (const char *name : {"PlugNPlay/Street Fighter.PNX", "PlugNPlay/arcade.pnp", "PlugNPlay/Menu.pnp",
                             "PlugNPlay/Menu.png", "PlugNPlay/global.cfg"})
        QVERIFY(writeBytes(path(QLatin1String(name)), "ConfigName=x.cfg\r\n"));
}

Run TestModulesCommand::zorbitctl(const QStringList &arguments)
{
    // The tests pass relative paths such as PlugNPlay/global.cfg and expect them to resolve inside
    // this folder.
    return TestSupport::runProgram(QStringLiteral(ZORBITCTL), arguments, m_temp->path());
}

QStringList TestModulesCommand::modules() const
{
    // Both letter cases of both extensions are named so that upper-case files are listed whatever
    // case handling the filter uses. The sort ignores case, and callers sort their expected lists
    // the same way before comparing. Menu.png and global.cfg never appear here.
    return QDir(path(QStringLiteral("PlugNPlay")))
        .entryList({QStringLiteral("*.pnp"), QStringLiteral("*.pnx"), QStringLiteral("*.PNP"),
                    QStringLiteral("*.PNX")},
                   QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void TestModulesCommand::listShowsNameAndState()
{
    const Run run = zorbitctl({QStringLiteral("modules"), QStringLiteral("list")});
    QCOMPARE(run.status, 0);
    // One row per module: the name without its extension, a TAB, then the state. .pnp counts as
    // enabled and .PNX as disabled. Rows are ordered without regard to case, so arcade comes
    // before Menu and Menu before Street Fighter.
    QCOMPARE(run.out, QByteArray("arcade\tenabled\nMenu\tenabled\nStreet Fighter\tdisabled\n"));
    QVERIFY(run.err.isEmpty());
}

// A file named with a TAB and a line feed is no module: it never prints as a row of
// its own (or two), and the note names it escaped.
void TestModulesCommand::listSkipsNamesWithControlCharacters()
{
    QVERIFY(
        writeBytes(path(QStringLiteral("PlugNPlay/Bad\tName\nfake\tenabled.pnp")), "ConfigName=x.cfg\r\n"));
    const Run run = zorbitctl({QStringLiteral("modules"), QStringLiteral("list")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("arcade\tenabled\nMenu\tenabled\nStreet Fighter\tdisabled\n"));
    // The note shows the control characters as backslash escapes, so it stays on one line.
    // Counting line feeds proves that exactly one note was printed.
    QVERIFY2(run.err.contains("\"Bad\\tName\\nfake\\tenabled.pnp\" is not listed"), run.err.constData());
    QCOMPARE(run.err.count('\n'), 1);
}

void TestModulesCommand::switchesModules_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("after");
    const QString fighter = QStringLiteral("Street Fighter.PNX");
    // Disabling Menu turns Menu.pnp into Menu.pnx. Street Fighter and arcade stay as they are.
    QTest::newRow("disable") << "disable"
                             << "Menu"
                             << QStringList{fighter, QStringLiteral("arcade.pnp"),
                                            QStringLiteral("Menu.pnx")};
    // "street fighter" still finds Street Fighter.PNX because names match without regard to case.
    // The file keeps its own base name and gets a lower-case .pnp.
    QTest::newRow("enable, name in another case")
        << "enable"
        << "street fighter"
        << QStringList{QStringLiteral("Street Fighter.pnp"), QStringLiteral("arcade.pnp"),
                       QStringLiteral("Menu.pnp")};
    // Enabling a module that is already enabled succeeds with exit status 0 and renames nothing.
    QTest::newRow("already enabled") << "enable"
                                     << "arcade"
                                     << QStringList{fighter, QStringLiteral("arcade.pnp"),
                                                    QStringLiteral("Menu.pnp")};
}

void TestModulesCommand::switchesModules()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QStringList, after);
    const Run run = zorbitctl({QStringLiteral("modules"), command, name});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QStringList expected = after;
    // Sorted the same way modules() sorts, so the comparison checks the set of files and not their
    // order.
    expected.sort(Qt::CaseInsensitive);
    QCOMPARE(modules(), expected);
    // Menu.png shares the switched module's base name but must not be renamed with it.
    QVERIFY(QFile::exists(path(QStringLiteral("PlugNPlay/Menu.png"))));
}

void TestModulesCommand::switchErrorsRenameNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Runtime refusals exit with 2 and a wrong argument count exits with 1, as the usage row
    // shows.
    QTest::newRow("no such module") << QStringList{QStringLiteral("enable"), QStringLiteral("Pacman")} << 2
                                    << "no module \"Pacman\"";
    QTest::newRow("both files, enable")
        << QStringList{QStringLiteral("enable"), QStringLiteral("Arcade")} << 2 << "exists already";
    QTest::newRow("both files, disable")
        << QStringList{QStringLiteral("disable"), QStringLiteral("arcade")} << 2 << "exists already";
    QTest::newRow("usage") << QStringList{QStringLiteral("enable")} << 1 << "usage";
}

void TestModulesCommand::switchErrorsRenameNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    // ARCADE.pnx next to arcade.pnp puts the same module in both states. Enabling it would rename
    // onto a .pnp that already exists once case is ignored, and disabling it would rename onto the
    // .pnx. Both are refused with "exists already".
    QVERIFY(writeBytes(path(QStringLiteral("PlugNPlay/ARCADE.pnx")), "ConfigName=y.cfg\r\n"));
    // Snapshot taken after the extra file is written, so the comparison at the end proves that the
    // failed command renamed nothing.
    const QStringList before = modules();
    const Run run = zorbitctl(QStringList{QStringLiteral("modules")} + arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(modules(), before);
}

void TestModulesCommand::withoutModuleFolder()
{
    // With the module folder gone, even "list" is an error: exit status 2 with a message, not an
    // empty list.
    QVERIFY(QDir(path(QStringLiteral("PlugNPlay"))).removeRecursively());
    const Run run = zorbitctl({QStringLiteral("modules"), QStringLiteral("list")});
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("no plugnplay folder"));
}

// Modules copied from a Windows disk, their names in Windows-1252 bytes: listed
// escaped, and switched by the name as listed.
void TestModulesCommand::namesThatAreNoUtf8_data()
{
    QTest::addColumn<QString>("command");
    // The names hold a literal backslash escape for the byte that is not valid UTF-8, exactly as
    // "list" prints it.
    QTest::addColumn<QString>("name"); // as the list shows it
    QTest::addColumn<QByteArray>("after");
    // Caf with .pnp starts enabled, so disabling it must produce the .pnx file with the same raw
    // bytes.
    QTest::newRow("disable") << "disable"
                             << "Caf\\xe9" << QByteArray("Caf\xe9.pnx");
    // Jeux r...tro starts as .pnx, so enabling it must produce the .pnp file.
    QTest::newRow("enable") << "enable"
                            << "Jeux r\\xe9tro" << QByteArray("Jeux r\xe9tro.pnp");
}

void TestModulesCommand::namesThatAreNoUtf8()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QByteArray, after);
    // Kept as raw bytes: the byte that is not valid UTF-8 cannot pass through a QString path
    // unchanged, so writeNative, readNative and unlink all work on byte paths.
    const QByteArray folder = QFile::encodeName(path(QStringLiteral("PlugNPlay"))) + '/';
    // QTemporaryDir cannot remove such names.
    const auto removed = qScopeGuard([&] {
        // Unlinks all four possible names, because the test may stop before or after the rename.
        for (const char *name : {"Caf\xe9.pnp", "Caf\xe9.pnx", "Jeux r\xe9tro.pnp", "Jeux r\xe9tro.pnx"})
            ::unlink((folder + name).constData());
    });
    QVERIFY(TestSupport::writeNative(folder + "Caf\xe9.pnp", "ConfigName=cafe.cfg\r\n"));
    QVERIFY(TestSupport::writeNative(folder + "Jeux r\xe9tro.pnx", "ConfigName=retro.cfg\r\n"));
    const Run list = zorbitctl({QStringLiteral("modules"), QStringLiteral("list")});
    QCOMPARE(list.status, 0);
    // The escaped names sort in among the others without regard to case, between arcade and Menu.
    QCOMPARE(list.out,
             QByteArray("arcade\tenabled\nCaf\\xe9\tenabled\nJeux r\\xe9tro\tdisabled\nMenu\tenabled\n"
                        "Street Fighter\tdisabled\n"));
    const Run json = zorbitctl({QStringLiteral("modules"), QStringLiteral("list"), QStringLiteral("--json")});
    // JSON escapes the backslash once more, so the listed name holds two backslashes in the output
    // and four in this C++ literal.
    QVERIFY2(json.out.contains("\"Caf\\\\xe9\""), json.out.constData());

    const Run run = zorbitctl({QStringLiteral("modules"), command, name});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // Reading through the raw byte name proves the rename kept those bytes and the content.
    QVERIFY(TestSupport::readNative(folder + after).startsWith("ConfigName="));
}

void TestModulesCommand::globalShowPrintsWhatSaveWrites()
{
    // The input uses LF line ends, includes ROMDIR (a key absent from the expected output), writes
    // screensaver in lower case and sets an out-of-range-looking MOUSESENSITIVITY, so the
    // comparison below shows how show normalises each of them.
    QVERIFY(writeBytes(path(QStringLiteral("PlugNPlay/global.cfg")),
                       "ROMDIR=x\nscreensaver=yes\nSHUTDOWN=yes\nAVGAIDX=26\nMOUSESENSITIVITY=500\n"));
    // The argument uses a backslash and a different letter case from the file on disk. The test
    // expects it to be found all the same.
    const Run run = zorbitctl(
        {QStringLiteral("global"), QStringLiteral("show"), QStringLiteral("plugnplay\\GLOBAL.CFG")});
    QCOMPARE(run.status, 0);
    // The output uses CRLF line ends and a fixed key order, and fills in keys the file lacks.
    // ROMDIR and screensaver give no line, and MOUSESENSITIVITY=500 is printed as 100.
    QCOMPARE(run.out,
             QByteArray("MOUSETYPE=0\r\nMOUSESENSITIVITY=100\r\nPASSWORDENABLED=NO\r\nMIRRORSCREEN=NO\r\n"
                        "MUSICENABLED=YES\r\nSHUTDOWN=YES\r\nSOUNDENABLED=NO\r\nRESOLUTIONX=640\r\n"
                        "RESOLUTIONY=480\r\nAVGAIDX=26\r\nLAYOUTORIENTATION=2\r\n"));
}

void TestModulesCommand::globalRewrite()
{
    const Run show =
        zorbitctl({QStringLiteral("global"), QStringLiteral("show"), QStringLiteral("PlugNPlay/global.cfg")});
    QCOMPARE(show.status, 0);
    const Run run = zorbitctl({QStringLiteral("global"), QStringLiteral("rewrite"),
                               QStringLiteral("PlugNPlay/global.cfg"), QStringLiteral("new.cfg")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray("new.cfg\n"));
    // rewrite writes exactly what show printed for the same input, and prints only the path it
    // wrote.
    QCOMPARE(readBytes(path(QStringLiteral("new.cfg"))), show.out);
}

void TestModulesCommand::globalErrorsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("message");
    // An empty content column means no file is written, so the named file does not exist.
    QTest::newRow("missing file") << QByteArray() << "nothere.cfg"
                                  << "no file \"nothere.cfg\"";
    QTest::newRow("not a number") << QByteArray("SHUTDOWN=YES\r\nSCREENSAVERDELAY=soon\r\n") << "bad.cfg"
                                  << "Line 2";
    QTest::newRow("bad ArcadeVGA index") << QByteArray("AVGAIDX=abc\r\n") << "bad.cfg"
                                         << "AVGAIDX";
}

void TestModulesCommand::globalErrorsWriteNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, in);
    QFETCH(QString, message);
    if (!content.isEmpty())
        QVERIFY(writeBytes(path(in), content));
    // show and rewrite must fail alike: same status, same message, no output, and no out.cfg left
    // behind by either one.
    for (const QString &command : {QStringLiteral("show"), QStringLiteral("rewrite")}) {
        QStringList arguments{QStringLiteral("global"), command, in};
        if (command == QLatin1String("rewrite"))
            arguments.append(QStringLiteral("out.cfg"));
        const Run run = zorbitctl(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("out.cfg"))));
    }
}

QTEST_GUILESS_MAIN(TestModulesCommand)
#include "tst_modulescommand.moc"
