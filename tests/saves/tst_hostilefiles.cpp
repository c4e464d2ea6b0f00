/*
 * Runs every writer of the suite against each hostile target, and every file reader against each
 * hostile file kind, as data-driven Qt tests. Each data function crosses a table index with the
 * kinds TestSupport enumerates, and the test function looks its row up again by that index. A
 * reader row first writes a good CR LF file, plus whatever else the read needs, into one folder
 * and reads it to get a reference result. It then makes the same file hostile in a second folder
 * and reads it under a ReadGuard. Kinds that must be refused go to TestSupport::expectRefused; the
 * rest must read and give the reference result once folder paths are masked.
 */
#include "common/categoryfile.h"
#include "common/languagefile.h"
#include "hardware/gametitles.h"
#include "hostilefiles.h"
#include "wizard/multiconfset.h"
#include "writers.h"

#include <QtTest>

using TestSupport::HostileFile;

// Files a cabinet cannot be trusted with, through every reader and writer: a writer
// keeps links, hard links and owners, refuses read-only files and FIFOs, and leaves
// the user's files that look like temporary ones; a reader
// refuses at once what is not a cabinet file (a FIFO, a device, a file too large)
// with a message naming it, and reads lines ended by a lone CR, or a file opened by
// a UTF-8 byte-order mark, as it reads the good file.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each `_data` slot fills the rows, and Qt Test runs the slot of the same name without the
    // suffix once per row.
    void writerAmongHostileTargets_data();
    void writerAmongHostileTargets();
    void readerRefusesOrReadsAsGood_data();
    void readerRefusesOrReadsAsGood();
};

namespace {

// What one reader call gives back, so that the good read and the hostile read can be compared
// field by field.
struct Outcome
{
    // True only when the reader reported success; for a ZorbitManager open it also needs every
    // list to have been read.
    bool read = false;
    // Filled by the reader on failure; the refused check looks for the file's name in it.
    QString error;
    QString result; // what was read, to compare with what the good file gives
};

// One row per file format the suite reads; rows are addressed by their index in readers().
struct Reader
{
    // First half of the data row tag, as "name: kind".
    const char *name;
    QString file;                                      // made hostile, in the front-end folder
    QByteArray good;                                   // a good file of the format, CR LF
    std::function<void(const QString &folder)> others; // what else the read needs
    // Called twice per test row, once on the good folder and once on the hostile folder, so it
    // must depend only on the folder it is given.
    std::function<Outcome(const QString &folder)> read;
};

// Turns a list into one string, so that a whole read can be checked with a single QCOMPARE.
QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

// Reads the configuration `mame.cfg` of the folder; the result is what a save
// would write, with its list files.
Outcome readConfiguration(const QString &folder)
{
    // A row whose file is a list is read through this same function, because the configuration's
    // result also holds the game, metadata and plug-in lists, and a damaged list changes it.
    Outcome outcome;
    ConfigSettings settings(folder);
    // Only ConfigReadResult::Read counts as read; any other result leaves `read` false with the
    // reader's message in `error`.
    outcome.read = ReadConfigFile(folder + QStringLiteral("/mame.cfg"), settings, &outcome.error) ==
                   ConfigReadResult::Read;
    outcome.result =
        joined(configLines(settings) + settings.gameList + settings.metadataList + settings.activePlugins);
    return outcome;
}

// Opens `mame.cfg` of the folder in ZorbitManager: a list that cannot be read does
// not stop the read there, it is named and kept as it is, and counts as refused.
Outcome openInManager(const QString &folder)
{
    Outcome outcome;
    ManagerSession session(folder);
    QStringList notRead;
    // The open may report Read and still leave lists unread, so both conditions are needed: a
    // hostile GameList.txt gives Read from the open but a non-empty `notRead`, and therefore
    // `read` false.
    outcome.read = session.open(folder + QStringLiteral("/mame.cfg"), &outcome.error, &notRead) ==
                       ConfigReadResult::Read &&
                   notRead.isEmpty();
    // Replaces what the open wrote in `error` with the names of the lists not read, so the refused
    // check finds the hostile list's name there.
    if (!notRead.isEmpty())
        outcome.error = notRead.join(QLatin1Char('\n'));
    const ConfigSettings &settings = session.settings();
    outcome.result =
        joined(configLines(settings) + settings.gameList + settings.metadataList + settings.activePlugins);
    return outcome;
}

// Rows whose hostile file is a list use this to write the configuration that points at the list,
// since the list is only reached through it.
void configuration(const QString &folder, const QByteArray &bytes)
{
    TestSupport::writeBytes(folder + QStringLiteral("/mame.cfg"), bytes);
}

// Built once, on the first call, as a function-local static; the data function and the test both
// index the same table, so the row order must stay stable while rows exist.
const QList<Reader> &readers()
{
    static const QList<Reader> table{
        {"configuration", QStringLiteral("mame.cfg"),
         "CONFIGNAME=Arcade\r\nROMDIR=C:\\MAME\\ROMS\r\nSCREENSAVER=YES\r\npacman=C:\\run.exe -x\r\n",
         nullptr, readConfiguration},
        {"game list of a configuration", QStringLiteral("GameList.txt"), "pacman.zip\r\nmspacman.zip\r\n",
         [](const QString &folder) { configuration(folder, "GAMELIST=GameList.txt\r\nUseGameList=YES\r\n"); },
         readConfiguration},
        {"metadata list of a configuration", QStringLiteral("METADATA/FullList.txt"),
         "pacman=Pac-Man\r\nsf2=Street Fighter II\r\n",
         [](const QString &folder) { configuration(folder, "METADATADIR=METADATA\r\n"); }, readConfiguration},
        {"active plug-in list of a configuration", QStringLiteral("PLUGINS/mame.cfg.plugin.load"),
         "Lights.zorplug\r\nCoins.zorplug\r\n",
         [](const QString &folder) { configuration(folder, "PLUGINDIR=PLUGINS\r\n"); }, readConfiguration},
        {"game list opened in ZorbitManager", QStringLiteral("GameList.txt"),
         "pacman.zip\r\nmspacman.zip\r\n",
         [](const QString &folder) { configuration(folder, "GAMELIST=GameList.txt\r\nUseGameList=YES\r\n"); },
         openInManager},
        {"active plug-in list opened in ZorbitManager", QStringLiteral("PLUGINS/mame.cfg.plugin.load"),
         "Lights.zorplug\r\nCoins.zorplug\r\n",
         [](const QString &folder) { configuration(folder, "PLUGINDIR=PLUGINS\r\n"); }, openInManager},
        {"start-up pointer", QStringLiteral("config.zorbit"), "ConfigName=mame.cfg\r\n", nullptr,
         [](const QString &folder) {
             Outcome outcome;
             // ReadStartupPointer fills `result` itself, so no formatting step is needed here.
             outcome.read = ReadStartupPointer(folder, &outcome.result, &outcome.error);
             return outcome;
         }},
        {"global.cfg", QStringLiteral("plugnplay/global.cfg"),
         "MOUSETYPE=2\r\nPASSWORD=ABCD\r\nRESOLUTIONX=1024\r\n", nullptr,
         [](const QString &folder) {
             Outcome outcome;
             GlobalSettings settings;
             outcome.read = LoadConfig(folder + QStringLiteral("/plugnplay/global.cfg"), settings,
                                       &outcome.error) == ConfigReadResult::Read;
             outcome.result = joined(globalLines(settings));
             return outcome;
         }},
        {"plugnplay.cfg", QStringLiteral("plugnplay/plugnplay.cfg"),
         "TEMPLATEDIR=TEMPLATE\\Modules\r\nROMDIR=plugnplay\r\n", nullptr,
         [](const QString &folder) {
             Outcome outcome;
             PlugnplayConfig config;
             outcome.read =
                 config.ReadLayoutFolder(folder + QStringLiteral("/plugnplay/plugnplay.cfg"), &outcome.error);
             // The layout folder goes first, on its own line, so a change in either the folder or
             // the lines shows in the comparison.
             outcome.result = config.layoutFolder() + QLatin1Char('\n') + joined(config.lines());
             return outcome;
         }},
        {"language file", QStringLiteral("ZORBITMANAGER_ENGLISH.LANG"),
         "TForm1=Configuration manager\r\nbtSave=Save\r\n", nullptr,
         [](const QString &folder) {
             Outcome outcome;
             QList<LanguageEntry> entries;
             outcome.read = LanguageFile::read(folder + QStringLiteral("/ZORBITMANAGER_ENGLISH.LANG"),
                                               &entries, &outcome.error);
             // Each entry adds "key=text" and a newline, so the order and the count of entries
             // both count in the comparison.
             for (const LanguageEntry &entry : std::as_const(entries))
                 outcome.result += entry.key + QLatin1Char('=') + entry.text + QLatin1Char('\n');
             return outcome;
         }},
        {"category file", QStringLiteral("METADATA/Genre.ini"), "[Maze]\r\npacman\r\n[Shooter]\r\ngalaga\r\n",
         nullptr,
         [](const QString &folder) {
             Outcome outcome;
             CategoryFile categories;
             outcome.read = categories.read(folder + QStringLiteral("/METADATA/Genre.ini"),
                                            CategoryFile::NameOrder::FileOrder, &outcome.error);
             outcome.result = joined(categories.names + categories.lines);
             return outcome;
         }},
        {"lampwright.wizcfg", QStringLiteral("lampwright.wizcfg"), "LEDWIZ\r\nC:\\MAME\\mame.exe\r\n20\r\n",
         nullptr,
         [](const QString &folder) {
             Outcome outcome;
             LampwrightSettings settings;
             outcome.read = settings.load(folder, &outcome.error);
             outcome.result = joined(
                 {settings.ledWizFolder, settings.mamePath, QString::number(settings.reportSpacingMs)});
             return outcome;
         }},
        {"credit file", QStringLiteral("CREDITS/pacman.$$$"), "STARTDELAY=20000\r\nCOINS1=3\r\n", nullptr,
         [](const QString &folder) {
             Outcome outcome;
             CreditSettings credits;
             outcome.read = credits.load(folder + QStringLiteral("/CREDITS/pacman.$$$"), &outcome.error);
             outcome.result = joined(credits.lines());
             return outcome;
         }},
        {"plug-in parameters", QStringLiteral("PLUGINS/Lights.plugcfg"), "LIGHTKEYCODE=65\r\nSPEED=2\r\n",
         nullptr,
         [](const QString &folder) {
             Outcome outcome;
             QList<Plugins::Parameter> parameters;
             outcome.read = Plugins::readParameters(folder + QStringLiteral("/PLUGINS/Lights.plugcfg"),
                                                    &parameters, &outcome.error);
             outcome.result = joined(Plugins::parameterLines(parameters));
             return outcome;
         }},
        {"multi-configuration", QStringLiteral("Arcade/Tree.multiconf"),
         "Zorbit.sel\r\n\tMaze.wiz\r\n\tShooter.wiz\r\n",
         [](const QString &folder) {
             // The other files of the set go beside Tree.multiconf in Arcade; only Tree.multiconf
             // is made hostile, and these stay good in both folders.
             const std::pair<const char *, QByteArray> files[] = {
                 {"Selected.multiconf", "Maze\r\nShooter\r\n"},
                 {"Grid0.multiconf", "Title\r\n"},
                 {"Grid1.multiconf", "Title\r\n"},
                 {"Grid2.multiconf", "Title\r\n"},
                 {"Grid3.multiconf", "Title\r\n"},
                 {"conf.multiconf", "1234\r\nbase.cfg\r\n0\r\n\r\n1\r\n"},
             };
             for (const auto &[name, bytes] : files)
                 TestSupport::writeBytes(folder + QStringLiteral("/Arcade/") + QLatin1String(name), bytes);
         },
         [](const QString &folder) {
             Outcome outcome;
             MessageSlots messages;
             // The set's read takes the message slots, so they are defined before the read.
             TreewrightLanguage::defineMessages(messages);
             MultiConfSet set;
             outcome.read = set.read(folder + QStringLiteral("/Arcade"), messages, &outcome.error) ==
                            MultiConfSet::ReadResult::Read;
             for (const MultiConfSet::File &file : set.files())
                 outcome.result += file.name + QLatin1Char('\n') + joined(file.lines) + QLatin1Char('\n');
             return outcome;
         }},
        {"animation script", QStringLiteral("LEDWIZ/attract.seq"), "ON:1,2\r\nWAIT:100\r\nOFF:1,2\r\n",
         nullptr,
         [](const QString &folder) {
             Outcome outcome;
             AnimationScript script;
             outcome.read = script.read(folder + QStringLiteral("/LEDWIZ/attract.seq"), &outcome.error);
             outcome.result = joined(script.lines());
             return outcome;
         }},
        {"game titles", QStringLiteral("METADATA/FullList.txt"), "Titles\r\npacman\"Pac-Man\"\r\n", nullptr,
         [](const QString &folder) {
             Outcome outcome;
             GameTitles titles;
             outcome.read = titles.load(folder + QStringLiteral("/METADATA/FullList.txt"), &outcome.error);
             // Only the title for "pacman" is compared, so this row checks that one lookup rather
             // than the whole list.
             outcome.result = titles.title(QStringLiteral("pacman"));
             return outcome;
         }},
    };
    return table;
}

} // namespace

// Crosses each writer with each hostile target; the row keeps the writer's index, an int column,
// and the test looks the Writer up again.
void TestHostileFiles::writerAmongHostileTargets_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<TestSupport::HostileTarget>("target");
    for (int i = 0; i < Writers::writers().size(); ++i) {
        TestSupport::forEachHostileTarget([&](const char *name, TestSupport::HostileTarget target) {
            QTest::addRow("%s: %s", Writers::writers().at(i).name, name) << i << target;
        });
    }
}

// Every file a writer finds in the front-end folder is made hostile after the
// writer has read what it needs; the save then keeps what the user set up.
void TestHostileFiles::writerAmongHostileTargets()
{
    QFETCH(int, writer);
    QFETCH(TestSupport::HostileTarget, target);
    // The temporary directory and everything staged in it are removed when `base` goes out of
    // scope at the end of the test.
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("cabinet"));
    QVERIFY(QDir().mkpath(folder));
    // Preparation comes before staging, with the small size, so the writer reads its previous
    // files while they are still plain; only afterwards does the folder turn hostile.
    const Writers::Save save = Writers::writers().at(writer).prepare(folder, false);
    TestSupport::HostileTargets targets;
    QString why;
    // The target is staged in the front-end folder with "outside" as a place beside it; when the
    // system cannot make the target, `why` says so and the row is skipped rather than failed.
    if (!targets.stage(target, folder, base.filePath(QStringLiteral("outside")), &why))
        QSKIP(qPrintable(why));
    QString error;
    const bool saved = save(&error);
    // The staged targets check the save's result and message against what they expect of that
    // target.
    targets.expect(saved, error);
}

// Crosses each reader row with each hostile file kind, tagging rows as "reader: kind".
void TestHostileFiles::readerRefusesOrReadsAsGood_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<HostileFile>("kind");
    for (int i = 0; i < readers().size(); ++i) {
        TestSupport::forEachHostileFile([&](const char *name, HostileFile kind) {
            QTest::addRow("%s: %s", readers().at(i).name, name) << i << kind;
        });
    }
}

void TestHostileFiles::readerRefusesOrReadsAsGood()
{
    QFETCH(int, reader);
    QFETCH(HostileFile, kind);
    const Reader &row = readers().at(reader);
    QTemporaryDir base;
    // Makes the folder, lets the row add what else the read needs, and returns the full path of
    // the file under test; the good and the hostile folders are staged the same way.
    auto stage = [&](const QString &folder) {
        QDir().mkpath(folder);
        if (row.others)
            row.others(folder);
        return folder + QLatin1Char('/') + row.file;
    };
    const QString goodFolder = base.filePath(QStringLiteral("good"));
    QVERIFY(TestSupport::writeBytes(stage(goodFolder), row.good));
    Outcome good = row.read(goodFolder);
    // A good file that fails to read makes the row fail with the reader's message, since there
    // would be no reference to compare with.
    QVERIFY2(good.read, qPrintable(good.error));
    // Results may hold absolute paths; masking the folder as "<folder>" lets a result read under
    // "good" equal one read under "hostile".
    good.result.replace(goodFolder, QStringLiteral("<folder>"));

    const QString folder = base.filePath(QStringLiteral("hostile"));
    const QString path = stage(folder);
    // The hostile file is built from the good bytes, so a kind that must read as good carries the
    // same content.
    QVERIFY(TestSupport::makeHostileFile(kind, path, row.good));
    Outcome outcome;
    bool blocked = false;
    {
        // The guard lives only in this block: `blocked` is taken from it before it is destroyed,
        // and the checks below run after.
        TestSupport::ReadGuard guard(kind, path);
        outcome = row.read(folder);
        blocked = guard.blocked();
    }
    // Refused kinds are checked on `read`, `blocked` and the message, which must name the file by
    // its bare name, for example FullList.txt for METADATA/FullList.txt; the early return skips
    // the comparison.
    if (TestSupport::isRefused(kind)) {
        TestSupport::expectRefused(kind, outcome.read, blocked, outcome.error,
                                   QFileInfo(row.file).fileName());
        return;
    }
    QVERIFY2(outcome.read, qPrintable(outcome.error));
    // The hostile folder's path is masked the same way as the good one's before the comparison.
    QCOMPARE(outcome.result.replace(folder, QStringLiteral("<folder>")), good.result);
}

// Gives the test a main that runs without a GUI application; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
