/*
 * Checks MameMachines, which reads MAME's XML machine list, from a file or from any QIODevice,
 * into indexed machine records. Also checks MameFilter and MameFiltering: parse turns command-line
 * words into a filter, and apply selects the indexes of the machines kept. The flow is: read the
 * list, use find to turn a name into an index, machine to fetch that record, and apply to get the
 * indexes kept, which kept() turns back into names in apply's order. The ten machines of
 * machines.xml feed both the reading checks and the filter rows. Owned files and categories come
 * from outside the list and are passed in through MameFilterContext.
 */
#include "hardware/mamefilter.h"
#include "hardware/mamemachines.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Fixture files live under ZORBIT_TEST_DATA/mame/.
QString fixture(const char *name)
{
    return QStringLiteral(ZORBIT_TEST_DATA "/mame/") + QLatin1String(name);
}

// Both fixtures in one index would need two reads; the filters run on today's list.
MameMachines read(const char *name)
{
    MameMachines machines;
    QString error;
    // qFatal ends the whole test program on a failed read. This helper returns a value, so it
    // cannot use QVERIFY, which expands to a plain return.
    if (machines.readFile(fixture(name), &error) != MameMachines::Outcome::Read)
        qFatal("%s", qPrintable(error));
    return machines;
}

// Words of a table row, given as one text.
QStringList list(const char *words)
{
    // SkipEmptyParts means extra spaces produce no empty words. A word such as "=4" stays a
    // separate word after "--players".
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Names are listed in the order the indexes come, so a row's expected names must match apply's
// order.
QStringList kept(const MameMachines &machines, const QList<qsizetype> &indexes)
{
    QStringList names;
    for (qsizetype i : indexes)
        names.append(machines.name(i));
    return names;
}

} // namespace

class TestMameMachines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTodaysList();
    void readsOldList();
    void keepsEveryMakerApart();
    void refusesBrokenLists_data();
    void refusesBrokenLists();
    void filters_data();
    void filters();
    void countsEachStep();
    void parseRefusesBadValues_data();
    void parseRefusesBadValues();
};

void TestMameMachines::readsTodaysList()
{
    // The count of 10 includes the BIOS, device and mechanical entries that the default filters
    // leave out.
    const MameMachines machines = read("machines.xml");
    QCOMPARE(machines.size(), 10);

    const MameMachine pacman = machines.machine(machines.find(QStringLiteral("pacman")));
    QCOMPARE(pacman.description, QStringLiteral("Pac-Man (Midway)"));
    QCOMPARE(pacman.year, QStringLiteral("1980"));
    QCOMPARE(pacman.manufacturer, QStringLiteral("Namco (Midway license)"));
    // Because pacman is a clone of puckman, --parents-only keeps puckman and drops pacman (see the
    // "parents only" row).
    QCOMPARE(pacman.cloneOf, QStringLiteral("puckman"));
    QVERIFY(pacman.vertical);
    QCOMPARE(pacman.players, 2);
    // controls is a bit set of MameControl values held in a std::uint16_t, so expected values are
    // cast to match.
    QCOMPARE(pacman.controls, std::uint16_t(MameControl::Joy4));
    QVERIFY(pacman.hasInputs);

    // "3 (half4)" is a 4-way stick, as the LED generation reads it.
    QCOMPARE(machines.machine(machines.find(QStringLiteral("puckman"))).controls,
             std::uint16_t(MameControl::Joy4));
    // A port tagged 49WAY makes the 49-way stick.
    const MameMachine sinistar = machines.machine(machines.find(QStringLiteral("sinistar")));
    QCOMPARE(sinistar.controls, std::uint16_t(MameControl::Joy49));
    QVERIFY(sinistar.vertical);
    // reqbuttons is not buttons; each player's largest count counts.
    QCOMPARE(machines.machine(machines.find(QStringLiteral("sf2"))).buttons, 6);

    const MameMachine tron = machines.machine(machines.find(QStringLiteral("tron")));
    QCOMPARE(tron.description, QStringLiteral("Tron (8/9) & \"more\" \u00e9"));
    // Both control kinds are set in the same field.
    QCOMPARE(tron.controls, std::uint16_t(MameControl::Joy8 | MameControl::Dial));
    // status and emulation are separate fields. tron's Imperfect status is what keeps it out of
    // the "status good" row.
    QCOMPARE(tron.status, MameStatus::Imperfect);
    QCOMPARE(tron.emulation, MameStatus::Good);
    QVERIFY(!tron.vertical);

    const MameMachine quiz = machines.machine(machines.find(QStringLiteral("qmahjong")));
    QCOMPARE(quiz.controls, std::uint16_t(MameControl::ButtonsOnly));
    QCOMPARE(quiz.description, QStringLiteral("\u9ebb\u96c0 Quiz"));

    QVERIFY(machines.machine(machines.find(QStringLiteral("neogeo"))).bios);
    const MameMachine z80 = machines.machine(machines.find(QStringLiteral("z80")));
    // A device is neither runnable nor has inputs, and the default filters leave it out.
    QVERIFY(z80.device && !z80.runnable && !z80.hasInputs);
    QVERIFY(machines.machine(machines.find(QStringLiteral("pinball"))).mechanical);
    QCOMPARE(machines.machine(machines.find(QStringLiteral("opwolf"))).controls,
             std::uint16_t(MameControl::Lightgun | MameControl::Pedal));
}

void TestMameMachines::readsOldList()
{
    // Standard input gives a sequential device: read the same way.
    QFile file(fixture("games.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Feeds the fixture's bytes through read(QIODevice*) instead of readFile, which is the path
    // used for a device rather than a named file.
    QBuffer buffer;
    buffer.setData(file.readAll());
    buffer.open(QIODevice::ReadOnly);
    MameMachines machines;
    QString error;
    QCOMPARE(machines.read(&buffer, &error), MameMachines::Outcome::Read);
    // A machine with nothing inside closes on its own line.
    QCOMPARE(machines.size(), 5);
    const MameMachine robotron = machines.machine(machines.find(QStringLiteral("robotron")));
    QCOMPARE(robotron.controls, std::uint16_t(MameControl::Joy8));
    QVERIFY(!robotron.vertical);
    const MameMachine galaga = machines.machine(machines.find(QStringLiteral("galaga")));
    QVERIFY(galaga.vertical);
    QCOMPARE(galaga.controls, std::uint16_t(MameControl::Joy2));
    QCOMPARE(galaga.buttons, 1);
    // The oldest form names the control on the input line.
    QCOMPARE(machines.machine(machines.find(QStringLiteral("arkanoid"))).controls,
             std::uint16_t(MameControl::Paddle));
    const MameMachine neogeo = machines.machine(machines.find(QStringLiteral("neogeo")));
    // A BIOS set is marked as not runnable.
    QVERIFY(neogeo.bios && !neogeo.runnable);
}

// A list whose makers and years outnumber what 16 bits count still gives each
// machine its own.
void TestMameMachines::keepsEveryMakerApart()
{
    // 70000 is more than 65535. Each machine gets its own maker and year, and the indexes checked
    // below (65535, 65536 and the last) sit on both sides of the 16-bit limit.
    constexpr int count = 70000;
    QByteArray text("<?xml version=\"1.0\"?>\n<mame build=\"0.251\">\n");
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "\t<machine name=\"m" + n + "\">\n\t\t<year>" + n + "</year>\n\t\t<manufacturer>Maker " + n +
                "</manufacturer>\n\t</machine>\n";
    }
    text += "</mame>\n";
    // QBuffer works directly on text, so the buffer is valid only while text lives.
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    MameMachines machines;
    QString error;
    QCOMPARE(machines.read(&buffer, &error), MameMachines::Outcome::Read);
    QCOMPARE(machines.size(), count);
    for (int i : {0, 65535, 65536, count - 1}) {
        const MameMachine machine = machines.machine(machines.find(QStringLiteral("m%1").arg(i)));
        QCOMPARE(machine.manufacturer, QStringLiteral("Maker %1").arg(i));
        QCOMPARE(machine.year, QString::number(i));
    }
}

void TestMameMachines::refusesBrokenLists_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("holds no <machine>");
    QTest::newRow("no machine") << QByteArray("<html>\n<body/>\n</html>\n")
                                << QStringLiteral("holds no <machine>");
    QTest::newRow("cut inside a machine")
        << QByteArray("<mame>\n<machine name=\"a\">\n</machine>\n<machine name=\"b\">\n<description>B")
        << QStringLiteral("\"b\" that starts on line 4 is not closed");
}

void TestMameMachines::refusesBrokenLists()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, said);
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    MameMachines machines;
    QString error;
    QCOMPARE(machines.read(&buffer, &error), MameMachines::Outcome::Failed);
    QVERIFY2(error.contains(said), qPrintable(error));
    // A failed read keeps no machines, not even the complete machine "a" that came before the
    // break.
    QCOMPARE(machines.size(), 0);
}

// Each row gives filter words and the names expected, in list order. Since machines.xml has 10
// entries, the defaults keep 7 by leaving out neogeo, z80 and pinball.
void TestMameMachines::filters_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("names");
    const QStringList playable = list("pacman puckman sinistar sf2 tron qmahjong opwolf");
    QTest::newRow("defaults leave out BIOS, devices, mechanical") << QStringList() << playable;
    QTest::newRow("with everything")
        << list("--with-bios --with-devices --with-mechanical")
        << list("neogeo pacman puckman sinistar sf2 tron qmahjong pinball opwolf");
    QTest::newRow("parents only") << list("--parents-only")
                                  << list("puckman sinistar sf2 tron qmahjong opwolf");
    QTest::newRow("status good") << list("--status good") << list("pacman puckman sinistar sf2 opwolf");
    // --status imperfect sets a threshold: it keeps both good and imperfect machines, and so adds
    // tron to the good set.
    QTest::newRow("status imperfect keeps good")
        << list("--status=imperfect") << list("pacman puckman sinistar sf2 tron opwolf");
    QTest::newRow("vertical") << list("--orientation vertical") << list("pacman puckman sinistar");
    QTest::newRow("horizontal") << list("--orientation horizontal") << list("sf2 tron qmahjong opwolf");
    // A bare number means at least that many players, while "=4" means exactly four.
    QTest::newRow("at least 2 players")
        << list("--players 2") << list("pacman puckman sinistar sf2 tron qmahjong");
    QTest::newRow("exactly 4 players") << list("--players =4") << list("qmahjong");
    QTest::newRow("at most 2 buttons")
        << list("--max-buttons 2") << list("pacman puckman sinistar tron opwolf");
    // Repeated --control options are combined as any-of.
    QTest::newRow("any of two controls")
        << list("--control joy4 --control joy49") << list("pacman puckman sinistar");
    QTest::newRow("dial") << list("--control dial") << list("tron");
    QTest::newRow("buttons only") << list("--control buttons") << list("qmahjong");
    QTest::newRow("lightgun") << list("--control lightgun") << list("opwolf");
    // A year MAME does not know is in no range.
    QTest::newRow("years") << list("--years 1980-1987") << list("pacman puckman sinistar opwolf");
    QTest::newRow("years from") << list("--years 1990-") << list("sf2 qmahjong");
    // "namco" matches "Namco (Midway license)", so the match ignores case and only needs to find
    // the text inside the field.
    QTest::newRow("manufacturer, case ignored") << list("--manufacturer namco") << list("pacman puckman");
    QTest::newRow("several at once") << list("--parents-only --orientation vertical --control joy4")
                                     << list("puckman");
}

void TestMameMachines::filters()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, names);
    MameFilter filter;
    QStringList rest;
    QString error;
    QVERIFY2(MameFilter::parse(words, &filter, &rest, &error), qPrintable(error));
    // Every word in these rows is a filter word, so nothing is left over.
    QVERIFY(rest.isEmpty());
    const MameMachines machines = read("machines.xml");
    QCOMPARE(kept(machines, MameFiltering::apply(machines, filter, MameFilterContext())), names);
}

void TestMameMachines::countsEachStep()
{
    // Owned and categories come from the cabinet: the context carries them.
    MameFilter filter;
    QStringList rest;
    QString error;
    // CONFIG and --add are not filter words, so they pass through to rest in their original order.
    QVERIFY(MameFilter::parse(list("CONFIG --parents-only --owned --not-category cat.ini:Mahjong --add"),
                              &filter, &rest, &error));
    QCOMPARE(rest, list("CONFIG --add"));
    MameFilterContext context;
    // The zip extension is removed and case is folded, so "PUCKMAN.zip" counts as puckman.
    context.owned =
        MameFiltering::ownedNames(list("PUCKMAN.zip qmahjong.zip sf2.zip pacman.zip"), QStringLiteral("zip"));
    // Names under every [Mahjong] section are collected, from two sections here, and lower-cased,
    // so QMahjong becomes qmahjong.
    context.outCategories = MameFiltering::categoryGames(
        list("[Maze] puckman [Mahjong] QMahjong [Fighter] sf2 [Mahjong] tron"), QStringLiteral("Mahjong"));
    QCOMPARE(context.outCategories, (QSet<QString>{QStringLiteral("qmahjong"), QStringLiteral("tron")}));
    const MameMachines machines = read("machines.xml");
    QList<MameFilterStep> steps;
    QCOMPARE(kept(machines, MameFiltering::apply(machines, filter, context, &steps)), list("puckman sf2"));
    QList<qsizetype> counts;
    for (const MameFilterStep &step : steps)
        counts.append(step.kept);
    // The steps run in this order: 10 at the start, 7 after the defaults, 6 after parents-only
    // drops pacman, 4 after the category step drops tron and qmahjong, and 2 after owned keeps
    // puckman and sf2. The category step runs before owned, even though --owned comes first in the
    // words.
    QCOMPARE(counts, (QList<qsizetype>{10, 7, 6, 4, 2}));
    // Thousands are grouped with commas.
    QCOMPARE(MameFiltering::countText(2104, 45294), QStringLiteral("2,104 of 45,294 machines"));
}

void TestMameMachines::parseRefusesBadValues_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("said");
    // Each bad value is refused with a message that names the forms that are accepted.
    QTest::newRow("status") << list("--status broken") << QStringLiteral("good, imperfect or any");
    QTest::newRow("players") << list("--players two") << QStringLiteral("number of players");
    QTest::newRow("control") << list("--control wheel2") << QStringLiteral("joy2, vjoy2");
    QTest::newRow("years backwards") << list("--years 1990-1980") << QStringLiteral("FROM-TO");
    QTest::newRow("missing value") << list("--max-buttons") << QStringLiteral("needs a value");
    QTest::newRow("category without name") << list("--category Mahjong") << QStringLiteral("FILE:NAME");
    // A switch that takes no value is refused when it is given as "--owned=yes".
    QTest::newRow("switch with value") << list("--owned=yes") << QStringLiteral("takes no value");
}

void TestMameMachines::parseRefusesBadValues()
{
    QFETCH(QStringList, words);
    QFETCH(QString, said);
    MameFilter filter;
    QStringList rest;
    QString error;
    QVERIFY(!MameFilter::parse(words, &filter, &rest, &error));
    QVERIFY2(error.contains(said), qPrintable(error));
}

// Provides main() with a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestMameMachines)
#include "tst_mamemachines.moc"
