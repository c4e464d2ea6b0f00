/*
 * Tests the list helpers of MameLists without any window. The helpers turn selected machines into
 * game list lines, merge those lines into a game list, and merge machine titles into a FullList.
 * They also reduce a title to Windows-1252 and build a filter context from the configured ROM and
 * metadata folders. Machines come from a small XML document in memory, read through MameMachines.
 * all() selects every machine, and find() picks one. The merge functions change the list they are
 * given in place and return counts of what changed.
 */
#include "common/configsettings.h"
#include "hardware/mamemachines.h"
#include "manager/mamelists.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Splits on '|' and drops empty parts. So list("") is empty, and no expected line can contain a
// '|'.
QStringList list(const char *lines)
{
    return QString::fromUtf8(lines).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// Four machines whose titles sort otherwise than their names.
MameMachines machines()
{
    // Descriptions go into the XML unescaped, so the &amp; is decoded by the reader. The titles
    // test expects "Galaga & Co".
    QByteArray xml("<mame>\n");
    const char *rows[][2] = {
        {"pacman", "Pac-Man (Midway)"},
        {"galaga", "Galaga &amp; Co"},
        {"ddonpach", "DoDonPachi (Japan, 1997 2/ 5 Master Ver.)"},
        {"kaiun", "\xe9\x96\x8b\xe9\x81\x8b Quiz"}, // no Latin form
    };
    // Four machines come from the table and tokyo is appended separately, so the document holds
    // five machines.
    for (const auto &row : rows)
        xml += QByteArray("<machine name=\"") + row[0] + "\">\n<description>" + row[1] +
               "</description>\n</machine>\n";
    xml += "<machine name=\"tokyo\">\n<description>T\xc5\x8dky\xc5\x8d "
           "Wars</description>\n</machine>\n</mame>\n";
    // The reader takes any QIODevice. Anything but Outcome::Read aborts the run with the reader's
    // error.
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    MameMachines read;
    QString error;
    if (read.read(&buffer, &error) != MameMachines::Outcome::Read)
        qFatal("%s", qPrintable(error));
    return read;
}

// Indexes 0 to size()-1: every machine, in the order it was read.
QList<qsizetype> all(const MameMachines &m)
{
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < m.size(); ++i)
        indexes.append(i);
    return indexes;
}

} // namespace

class TestMameLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gameListLinesSorted();
    void putInGameList_data();
    void putInGameList();
    void titlesKeepTheUsersOwn();
    void titlesReplacedOnRequest();
    void windows1252_data();
    void windows1252();
    void contextFromConfiguration();
    void contextRefusesUnknownCategory();
};

// With "ZIP" given, the lines still end in ".zip". Sorted by name, kaiun falls between galaga and
// pacman.
void TestMameLists::gameListLinesSorted()
{
    const MameMachines m = machines();
    QCOMPARE(MameLists::gameListLines(m, all(m), QStringLiteral("ZIP"), MameLists::Sort::Name),
             list("ddonpach.zip|galaga.zip|kaiun.zip|pacman.zip|tokyo.zip"));
    // Sorted by title, kaiun, whose title has no Latin letters, comes after all the others.
    QCOMPARE(MameLists::gameListLines(m, all(m), QStringLiteral("zip"), MameLists::Sort::Title),
             list("ddonpach.zip|galaga.zip|pacman.zip|tokyo.zip|kaiun.zip"));
}

// before is the list being changed, lines are the new entries, replace chooses between appending
// and overwriting, after is the expected list, and added is the expected count.
void TestMameLists::putInGameList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("added");
    // GALAGA.ZIP already matches galaga.zip when case is ignored, so only pacman.zip is added and
    // the count is 1.
    QTest::newRow("add after, case ignored") << list("mine.zip|GALAGA.ZIP") << list("galaga.zip|pacman.zip")
                                             << false << list("mine.zip|GALAGA.ZIP|pacman.zip") << 1;
    // The "<NO FILE>" placeholder of an empty list is dropped once a real entry arrives.
    QTest::newRow("add to an empty list")
        << list("<NO FILE>") << list("pacman.zip") << false << list("pacman.zip") << 1;
    QTest::newRow("replace") << list("mine.zip") << list("pacman.zip|galaga.zip") << true
                             << list("pacman.zip|galaga.zip") << 2;
    // Replacing with nothing brings the placeholder back and counts 0 added.
    QTest::newRow("replace by nothing")
        << list("mine.zip") << QStringList() << true << list("<NO FILE>") << 0;
}

void TestMameLists::putInGameList()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, lines);
    QFETCH(bool, replace);
    QFETCH(QStringList, after);
    QFETCH(int, added);
    // before is changed in place. added counts only the lines that were actually put in.
    const MameLists::GameListChange change = MameLists::putInGameList(before, lines, replace);
    QCOMPARE(before, after);
    QCOMPARE(change.added, added);
}

void TestMameLists::titlesKeepTheUsersOwn()
{
    const MameMachines m = machines();
    // A user title, a line with no quote at all, and a code followed by spaces before its quote.
    QStringList fullList = list("pacman\"My Pac\"|zzz no quote here|galaga   \"Galaga & Co\"");
    // With replace false, existing titles are never overwritten.
    const MameLists::TitlesChange change = MameLists::putTitles(fullList, m, all(m), false);
    // Kept as the user wrote them, new ones sorted in, the line without a quote kept,
    // the Japanese title left out and named, "Tōkyō" without its accents.
    QCOMPARE(fullList, list("ddonpach\"DoDonPachi (Japan, 1997 2/ 5 Master Ver.)\"|galaga   \"Galaga & Co\"|"
                            "pacman\"My Pac\"|tokyo\"Tokyo Wars\"|zzz no quote here"));
    // ddonpach and tokyo are new. pacman and galaga are kept, since galaga's code is read up to
    // the spaces. The line without a quote is kept but not counted.
    QCOMPARE(change.added, 2);
    QCOMPARE(change.kept, 2);
    QCOMPARE(change.replaced, 0);
    QCOMPARE(change.leftOut, QStringList{QStringLiteral("kaiun: \u958b\u904b Quiz")});
    // The summary must name the machine that was left out.
    const QString summary = MameLists::titlesSummary(change);
    QVERIFY2(summary.contains(QStringLiteral("kaiun")), qPrintable(summary));
}

void TestMameLists::titlesReplacedOnRequest()
{
    const MameMachines m = machines();
    QStringList fullList = list("Metadata");
    QStringList one = {QStringLiteral("pacman\"My Pac\"")};
    // With replace true and only pacman selected, MAME's title overwrites the user's one, and
    // replaced is 1.
    const MameLists::TitlesChange change =
        MameLists::putTitles(one, m, {m.find(QStringLiteral("pacman"))}, true);
    QCOMPARE(one, QStringList{QStringLiteral("pacman\"Pac-Man (Midway)\"")});
    QCOMPARE(change.replaced, 1);
    // The line of an empty list goes once titles come, and comes back when none do.
    MameLists::putTitles(fullList, m, {m.find(QStringLiteral("galaga"))}, false);
    QCOMPARE(fullList, QStringList{QStringLiteral("galaga\"Galaga & Co\"")});
    QStringList empty = list("Metadata");
    // kaiun's title cannot be written, so nothing is added, and the "Metadata" marker of an empty
    // list stays.
    MameLists::putTitles(empty, m, {m.find(QStringLiteral("kaiun"))}, false);
    QCOMPARE(empty, list("Metadata"));
}

// text is the input, held says whether it can be written in Windows-1252, and plain is the
// expected output when it can.
void TestMameLists::windows1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("plain");
    QTest::newRow("plain") << QStringLiteral("Pac-Man") << true << QStringLiteral("Pac-Man");
    // Characters already in the code page pass through unchanged, including the euro sign and the
    // ligature.
    QTest::newRow("in the code page")
        << QStringLiteral("Pokémon™ – Œuvre €") << true << QStringLiteral("Pokémon™ – Œuvre €");
    // Letters with a macron lose the mark. Full-width letters become their plain ASCII forms.
    QTest::newRow("macron") << QStringLiteral("Ōkami Dōjō") << true << QStringLiteral("Okami Dojo");
    QTest::newRow("full-width letters") << QStringLiteral("\uff21BC") << true << QStringLiteral("ABC");
    // Ideographs and control characters such as a tab cannot be held, and the call returns false.
    QTest::newRow("kanji") << QStringLiteral("麻雀") << false << QString();
    QTest::newRow("control character") << QStringLiteral("A\tB") << false << QString();
}

void TestMameLists::windows1252()
{
    QFETCH(QString, text);
    QFETCH(bool, held);
    QFETCH(QString, plain);
    QString out;
    // out is compared only when the text is held.
    QCOMPARE(MameLists::toWindows1252(text, &out), held);
    if (held)
        QCOMPARE(out, plain);
}

void TestMameLists::contextFromConfiguration()
{
    QTemporaryDir dir;
    // A ROM folder and a metadata folder inside a fresh temporary directory.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ROMS")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("METADATA")));
    // Owned ROMs are matched on their extension with case ignored: PACMAN.ZIP counts as pacman,
    // and readme.txt is ignored.
    for (const char *name : {"PACMAN.ZIP", "galaga.zip", "readme.txt"})
        QVERIFY(
            QFile(dir.filePath(QStringLiteral("ROMS/") + QLatin1String(name))).open(QIODevice::WriteOnly));
    QFile categories(dir.filePath(QStringLiteral("METADATA/catver.ini")));
    QVERIFY(categories.open(QIODevice::WriteOnly));
    // A category file with CRLF line ends, where Mahjong holds kaiun.
    categories.write("[Maze]\r\npacman\r\n[Mahjong]\r\nkaiun\r\n");
    categories.close();

    ConfigSettings settings(dir.path());
    settings.setText(ConfigKey::ROMDIR, QStringLiteral("ROMS"));
    settings.setText(ConfigKey::ROMEXTENSION, QStringLiteral("zip"));
    settings.setText(ConfigKey::METADATADIR, QStringLiteral("METADATA"));
    MameFilter filter;
    filter.owned = true;
    // A category is named as "file:section". The owned filter uses the files in the ROM folder.
    filter.notCategories = {QStringLiteral("catver.ini:Mahjong")};
    MameFilterContext context;
    QString error;
    QVERIFY2(MameLists::context(settings, filter, &context, &error), qPrintable(error));
    // Owned names are the lower-case ROM names without their extension.
    QCOMPARE(context.owned, (QSet<QString>{QStringLiteral("pacman"), QStringLiteral("galaga")}));
    // Excluding catver.ini:Mahjong puts that section's games into outCategories.
    QCOMPARE(context.outCategories, QSet<QString>{QStringLiteral("kaiun")});

    const MameMachines m = machines();
    // Of the five machines, only pacman and galaga are owned, and kaiun is left out, so 2 remain.
    QCOMPARE(MameFiltering::apply(m, filter, context).size(), 2);
}

// A filter naming a section or a file that cannot be found makes context() return false with a
// message.
void TestMameLists::contextRefusesUnknownCategory()
{
    QTemporaryDir dir;
    QFile categories(dir.filePath(QStringLiteral("catver.ini")));
    QVERIFY(categories.open(QIODevice::WriteOnly));
    categories.write("[Maze]\r\npacman\r\n");
    categories.close();
    ConfigSettings settings(dir.path());
    MameFilter filter;
    filter.categories = {QStringLiteral("catver.ini:Casino")};
    MameFilterContext context;
    QString error;
    // The error must name the missing section.
    QVERIFY(!MameLists::context(settings, filter, &context, &error));
    QVERIFY2(error.contains(QStringLiteral("Casino")), qPrintable(error));
    // The same context and error variables are reused for the second call. Here the error must
    // name the missing file.
    filter.categories = {QStringLiteral("nowhere.ini:Maze")};
    QVERIFY(!MameLists::context(settings, filter, &context, &error));
    QVERIFY2(error.contains(QStringLiteral("nowhere.ini")), qPrintable(error));
}

// QTEST_GUILESS_MAIN starts only a core application, because nothing here is a widget.
QTEST_GUILESS_MAIN(TestMameLists)
#include "tst_mamelists.moc"
