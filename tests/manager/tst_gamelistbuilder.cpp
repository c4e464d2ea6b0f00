/*
 * Tests the logic behind the "Game List" tab with no window. GameListBuilder keeps the
 * non-selected side and the ROM file names it was given, and works on a game list that the caller
 * owns and passes in by reference. Its category calls take the lines of a category file, a
 * category name and a ROM extension, and return a total and found count that removedMessage and
 * addedMessage turn into the tab's text. ROM files and non-selected entries are set directly, so
 * only listRomFiles touches a real folder. categoryLines rereads the fixture on every call, so a
 * loop of addCategory calls gets the same lines each time.
 */
#include "common/categoryfile.h"
#include "common/textfile.h"
#include "manager/gamelistbuilder.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using Count = GameListBuilder::CategoryCount;

// The "Game List" tab without its window: the non-selected ROMs, the moves and the
// category walks.
class TestGameListBuilder : public QObject
{
    Q_OBJECT

private:
    // A category file as the tab reads it: Maze appears three times (the last header
    // with blanks after it, which the trimmed lines no longer show), pacman in two parts.
    static QStringList categoryLines()
    {
        // The temporary folder and its file are deleted when this function returns; only the
        // copied lines outlive it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Genre.ini"));
        // mspacman is padded and followed by an empty line, yet the Maze total below is 6: pacman,
        // mspacman, digdug, pengo, pacman and rallyx, with no entry for the blank.
        TextFile::write(path,
                        {QStringLiteral("[FOLDER_SETTINGS]"), QStringLiteral("Icon=x"),
                         QStringLiteral("[ROOT_FOLDER]"), QStringLiteral("[Maze]"), QStringLiteral("pacman"),
                         QStringLiteral("  mspacman  "), QString(), QStringLiteral("digdug"),
                         QStringLiteral("[Shooter]"), QStringLiteral("galaga"), QStringLiteral("[Maze]"),
                         QStringLiteral("pengo"), QStringLiteral("pacman"), QStringLiteral("[Maze]  "),
                         QStringLiteral("rallyx")});
        CategoryFile file;
        // A failed read is reported through TestSupport::fail because QVERIFY returns with no
        // value and cannot be used in a function that returns a QStringList.
        if (!file.read(path, CategoryFile::NameOrder::Sorted))
            TestSupport::fail(QStringLiteral("cannot read the category fixture"));
        // The builder calls below use only the parsed lines.
        return file.lines;
    }

private Q_SLOTS:
    void romFilesMatchTheExtensionInAnyCase()
    {
        QTemporaryDir dir;
        // "zip" has no extension at all and "c.7z" has another one, so only the two zip files
        // should be listed.
        for (const char *name : {"b.zip", "A.ZIP", "c.7z", "zip"})
            QVERIFY(TestSupport::writeBytes(dir.filePath(QLatin1String(name)), "x"));
        // The upper-case "A.ZIP" is matched and comes first.
        QCOMPARE(GameListBuilder::listRomFiles(dir.path(), QStringLiteral("zip")),
                 (QStringList{QStringLiteral("A.ZIP"), QStringLiteral("b.zip")}));
    }

    // refreshNonSelected rebuilds the non-selected side from the ROM files, the game list and the
    // entries already on that side.
    void refreshNonSelected()
    {
        GameListBuilder builder;
        builder.setNonSelected(
            {QStringLiteral("readme.txt"), QStringLiteral("DKONG.ZIP"), QStringLiteral("sf2.zip")});
        const QStringList gameList{QStringLiteral("Galaga.zip"), QStringLiteral("sf2.zip")};

        // No ROM: nothing changes.
        QVERIFY(!builder.refreshNonSelected(gameList));
        // With no ROM files the old entries stay, including sf2.zip, although the game list holds
        // it.
        QCOMPARE(builder.nonSelected().size(), 3);

        builder.setRomFiles({QStringLiteral("dkong.zip"), QStringLiteral("galaga.zip"),
                             QStringLiteral("pacman.zip"), QStringLiteral("SF2.ZIP")});
        // Worked case: galaga.zip and SF2.ZIP are in the game list in another case, so they are
        // not added, and the old sf2.zip is dropped. dkong.zip matches DKONG.ZIP, which keeps its
        // spelling. pacman.zip is added. readme.txt stays although no ROM has that name.
        QVERIFY(builder.refreshNonSelected(gameList));
        // In the game list (any case): gone; there already (any case): once; other
        // entries stay; always in alphabetical order.
        QCOMPARE(builder.nonSelected(),
                 (QStringList{QStringLiteral("DKONG.ZIP"), QStringLiteral("pacman.zip"),
                              QStringLiteral("readme.txt")}));
    }

    void moves()
    {
        GameListBuilder builder;
        builder.setNonSelected({QStringLiteral("c.zip"), QStringLiteral("a.zip"), QStringLiteral("b.zip")});
        QStringList gameList{QStringLiteral("z.zip"), QStringLiteral("b.zip")};

        // Selected rows go to the end in list order; nothing checks for duplicates.
        builder.moveToGameList(gameList, {2, 0, 2, 7});
        QCOMPARE(gameList, (QStringList{QStringLiteral("z.zip"), QStringLiteral("b.zip"),
                                        QStringLiteral("a.zip"), QStringLiteral("c.zip")}));
        QCOMPARE(builder.nonSelected(), QStringList{QStringLiteral("b.zip")});

        // Back to the non-selected side, which stays sorted.
        builder.moveToNonSelected(gameList, {0, 2});
        QCOMPARE(builder.nonSelected(),
                 (QStringList{QStringLiteral("a.zip"), QStringLiteral("b.zip"), QStringLiteral("z.zip")}));
        QCOMPARE(gameList, (QStringList{QStringLiteral("b.zip"), QStringLiteral("c.zip")}));

        // Appends all three non-selected entries, so b.zip is now in the list twice.
        builder.moveAllToGameList(gameList);
        QVERIFY(builder.nonSelected().isEmpty());
        QCOMPARE(gameList.size(), 5);
        // Turning sorting on reorders the passed list at once; the duplicate b.zip is kept.
        builder.setSortsGameList(true, gameList);
        QCOMPARE(gameList,
                 (QStringList{QStringLiteral("a.zip"), QStringLiteral("b.zip"), QStringLiteral("b.zip"),
                              QStringLiteral("c.zip"), QStringLiteral("z.zip")}));
        builder.moveAllToNonSelected(gameList);
        QVERIFY(gameList.isEmpty());
        QCOMPARE(builder.nonSelected().size(), 5);
    }

    void addCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("ownedOnly");
        QTest::addColumn<int>("times");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("found");
        // The six Maze entries in file order across its three parts, with pacman twice and ".zip"
        // added to each.
        const QStringList maze{QStringLiteral("pacman.zip"), QStringLiteral("mspacman.zip"),
                               QStringLiteral("digdug.zip"), QStringLiteral("pengo.zip"),
                               QStringLiteral("pacman.zip"), QStringLiteral("rallyx.zip")};
        // Every part of a category whose header occurs again counts.
        QTest::newRow("every entry") << "Maze" << false << 1 << QStringList() << maze << 6 << 0;
        // Adding every entry does not check what the list already holds, so a second call doubles
        // the list while the count stays 6.
        QTest::newRow("every entry, twice") << "Maze" << false << 2 << QStringList() << maze + maze << 6 << 0;
        // The ROM folder holds PACMAN.ZIP, digdug.zip and galaga.zip.
        QTest::newRow("owned only") << "Maze" << true << 1 << QStringList()
                                    << QStringList{QStringLiteral("pacman.zip"), QStringLiteral("digdug.zip")}
                                    << 6 << 3;
        // With ownedOnly, the second call adds nothing new. The counts stay 6 and 3 because they
        // count category entries, not additions: pacman twice and digdug once are owned.
        QTest::newRow("owned only, twice: the same count, nothing more")
            << "Maze" << true << 2 << QStringList()
            << QStringList{QStringLiteral("pacman.zip"), QStringLiteral("digdug.zip")} << 6 << 3;
        // The entry already there in another case is not added again and keeps its spelling;
        // pacman.zip is appended after it.
        QTest::newRow("owned only, one already listed in another case")
            << "Maze" << true << 1 << QStringList{QStringLiteral("DigDug.Zip")}
            << QStringList{QStringLiteral("DigDug.Zip"), QStringLiteral("pacman.zip")} << 6 << 3;
        // The name such a header gives in the category choice finds nothing.
        QTest::newRow("a header with blanks after it names no category")
            << "Maze] " << false << 1 << QStringList() << QStringList() << 0 << 0;
    }

    void addCategory()
    {
        QFETCH(QString, category);
        QFETCH(bool, ownedOnly);
        QFETCH(int, times);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, total);
        QFETCH(int, found);
        GameListBuilder builder;
        // The owned ROMs: pacman in upper case, digdug, and galaga, which is not a Maze game.
        builder.setRomFiles(
            {QStringLiteral("PACMAN.ZIP"), QStringLiteral("digdug.zip"), QStringLiteral("galaga.zip")});
        QStringList gameList = before;
        Count count;
        // Only the count of the last call is checked.
        for (int i = 0; i < times; ++i)
            count =
                builder.addCategory(gameList, categoryLines(), category, QStringLiteral("ZIP"), ownedOnly);
        // The extension is passed as "ZIP", yet the added names end in ".zip", and owned pacman is
        // written "pacman.zip" rather than as its ROM file is spelled.
        QCOMPARE(gameList, after);
        QCOMPARE(count.total, total);
        QCOMPARE(count.found, found);
        // The non-selected side is refreshed by the tab afterwards, not here.
        QVERIFY(builder.nonSelected().isEmpty());
    }

    void removeCategory()
    {
        GameListBuilder builder;
        builder.setNonSelected({QStringLiteral("xevious.zip")});
        QStringList gameList{QStringLiteral("PACMAN.ZIP"), QStringLiteral("galaga.zip"),
                             QStringLiteral("pengo.zip"), QStringLiteral("pacman.zip"),
                             QStringLiteral("pacman.zip")};
        // pacman is listed twice in the category: two of its three entries go.
        const Count count =
            builder.removeCategory(gameList, categoryLines(), QStringLiteral("Maze"), QStringLiteral("ZIP"));
        QCOMPARE(count.total, 6);
        QCOMPARE(count.found, 3);
        QCOMPARE(gameList, (QStringList{QStringLiteral("galaga.zip"), QStringLiteral("pacman.zip")}));
        // The removed entries join xevious.zip in sorted order, and both spellings of pacman are
        // kept.
        QCOMPARE(builder.nonSelected(),
                 (QStringList{QStringLiteral("PACMAN.ZIP"), QStringLiteral("pacman.zip"),
                              QStringLiteral("pengo.zip"), QStringLiteral("xevious.zip")}));
        QCOMPARE(GameListBuilder::removedMessage(QStringLiteral("Maze"), count),
                 QString::fromUtf8("Maze Enlevée ->Total:6 Trouvé:3"));

        // Nothing left to remove: still counted, and the message says so.
        const Count none = builder.removeCategory(gameList, categoryLines(), QStringLiteral("Shooter"),
                                                  QStringLiteral("zip"));
        QCOMPARE(none.total, 1);
        QCOMPARE(none.found, 1);
        // galaga.zip is already gone: the total still counts the category's one entry, but found
        // is 0.
        const Count again = builder.removeCategory(gameList, categoryLines(), QStringLiteral("Shooter"),
                                                   QStringLiteral("zip"));
        QCOMPARE(GameListBuilder::removedMessage(QStringLiteral("Shooter"), again),
                 QString::fromUtf8("Shooter Enlevée ->Total:1 Trouvé:0"));
        QCOMPARE(GameListBuilder::addedMessage(QStringLiteral("Maze"), {12, 7}),
                 QString::fromUtf8("Maze->Total:12 Trouvé:7"));
    }

    void anEmptyListIsWrittenAsNoFile()
    {
        QStringList list;
        // An empty list gets the single "<NO FILE>" line.
        GameListBuilder::markEmpty(list);
        QCOMPARE(list, QStringList{QStringLiteral("<NO FILE>")});
        // The list is no longer empty, so a second call adds nothing.
        GameListBuilder::markEmpty(list);
        QCOMPARE(list.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestGameListBuilder)
#include "tst_gamelistbuilder.moc"
