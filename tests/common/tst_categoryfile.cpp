/*
 * Checks CategoryFile, the reader of category .ini files: each test writes bytes into a temporary
 * folder, calls read with a name order, and compares the names and lines fields that read fills.
 * The rows pin down which lines count as headers, which lines are kept, trimmed or dropped, how
 * lines with control characters go to leftOut and are reported by leftOutMessage, what a missing
 * file leaves behind, and how managerPath finds a file under a folder whatever the case of either
 * name.
 */
#include "common/categoryfile.h"
#include "common/safename.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

class TestCategoryFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void controlCharactersAreLeftOut();
    void missingFile();
    void managerPath();
};

void TestCategoryFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("lines");

    const QByteArray example =
        "[FOLDER_SETTINGS]\r\n[ROOT_FOLDER]\r\n[Shooter]\r\ngalaga\r\n[Maze]\r\npacman\r\nmspacman\r\n";
    // Sorted changes only the order of names: lines keep the file's order, and the
    // [FOLDER_SETTINGS] and [ROOT_FOLDER] headers appear in neither list.
    QTest::newRow("manager sorts names")
        << example << true << QStringList{QStringLiteral("Maze"), QStringLiteral("Shooter")}
        << QStringList{QStringLiteral("[Shooter]"), QStringLiteral("galaga"), QStringLiteral("[Maze]"),
                       QStringLiteral("pacman"), QStringLiteral("mspacman")};
    QTest::newRow("wizard keeps file order")
        << example << false << QStringList{QStringLiteral("Shooter"), QStringLiteral("Maze")}
        << QStringList{QStringLiteral("[Shooter]"), QStringLiteral("galaga"), QStringLiteral("[Maze]"),
                       QStringLiteral("pacman"), QStringLiteral("mspacman")};
    // The closing bracket is taken to be the last character; the line itself is trimmed.
    QTest::newRow("trailing blanks") << QByteArray("[Maze]  \r\npacman\r\n") << true
                                     << QStringList{QStringLiteral("Maze] ")}
                                     << QStringList{QStringLiteral("[Maze]"), QStringLiteral("pacman")};
    // A header is only seen on the line as read: with leading blanks, [Maze] names no category,
    // yet it goes into lines trimmed; the empty line is dropped.
    QTest::newRow("leading blanks") << QByteArray("  [Maze]\r\n  pacman \r\n\r\n") << true << QStringList{}
                                    << QStringList{QStringLiteral("[Maze]"), QStringLiteral("pacman")};
    // A line before any header is kept, games after [ROOT_FOLDER] stay in lines, and a category
    // named twice is listed twice even when names are sorted.
    QTest::newRow("ignored headers end nothing")
        << QByteArray("stray\r\n[Maze]\r\n[ROOT_FOLDER]\r\npacman\r\n[Maze]\r\ndigdug\r\n") << true
        << QStringList{QStringLiteral("Maze"), QStringLiteral("Maze")}
        << QStringList{QStringLiteral("stray"), QStringLiteral("[Maze]"), QStringLiteral("pacman"),
                       QStringLiteral("[Maze]"), QStringLiteral("digdug")};
}

void TestCategoryFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, sorted);
    QFETCH(QStringList, names);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("Genre.ini")), content));
    CategoryFile categories;
    // The file is written as Genre.ini and asked for as genre.INI, so read must find it whatever
    // the case of its name.
    QVERIFY(categories.read(dir.filePath(QStringLiteral("genre.INI")),
                            sorted ? CategoryFile::NameOrder::Sorted : CategoryFile::NameOrder::FileOrder));
    QCOMPARE(categories.names, names);
    QCOMPARE(categories.lines, lines);
}

// A game or category name with a control character (a NUL, an escape sequence, a
// byte Windows-1252 leaves undefined) would become a game list entry, a tree node
// or a file name: it is left out, and the games of a category left out join no
// other category.
void TestCategoryFile::controlCharactersAreLeftOut()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Genre.ini"));
    // QByteArrayLiteral keeps the embedded NUL, so the second line reaches read whole.
    QVERIFY(TestSupport::writeBytes(
        path, QByteArrayLiteral("[Maze]\r\ndef\0ender\r\npacman\r\n  [\x1b]0;title\x07]\r\n"
                                "galaga\r\n[Shooter]\r\nxe\x81vious\r\n1942\r\n")));
    CategoryFile categories;
    QVERIFY(categories.read(path, CategoryFile::NameOrder::FileOrder));
    QCOMPARE(categories.names, (QStringList{QStringLiteral("Maze"), QStringLiteral("Shooter")}));
    // The line with the escape begins with blanks, so it is no header and stays in lines trimmed;
    // the NUL line and the 0x81 line are gone.
    QCOMPARE(categories.lines, (QStringList{QStringLiteral("[Maze]"), QStringLiteral("pacman"),
                                            QStringLiteral("[\x1b]0;title\x07]"), QStringLiteral("galaga"),
                                            QStringLiteral("[Shooter]"), QStringLiteral("1942")}));
    QCOMPARE(categories.leftOut.size(), 3);

    const QString message = categories.leftOutMessage(path);
    // The message counts the lines left out, names the file, and shows the NUL escaped as \x00, so
    // the message itself carries no control character.
    QVERIFY2(message.contains(QStringLiteral("3 line(s)")) && message.contains(path) &&
                 message.contains(QStringLiteral("def\\x00ender")),
             qPrintable(message));
    QVERIFY2(!SafeName::holdsControlCharacter(message), qPrintable(message));
    // A CategoryFile with nothing left out gives an empty message.
    QVERIFY(CategoryFile().leftOutMessage(path).isEmpty());
}

void TestCategoryFile::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("none.ini"));
    CategoryFile categories;
    // A name set beforehand lets the check below show that a failed read clears names rather than
    // leaving them.
    categories.names = {QStringLiteral("old")};
    QString error;
    QVERIFY(!categories.read(path, CategoryFile::NameOrder::Sorted, &error));
    // The message is compared word for word, so any change to its wording must change this test
    // too.
    QCOMPARE(error,
             QStringLiteral("Le fichier :") + path +
                 QStringLiteral(" est introuvable, le tri automatique par categorie ne sera pas possible!"));
    QVERIFY(categories.names.isEmpty());
    QVERIFY(categories.lines.isEmpty());
}

void TestCategoryFile::managerPath()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("METADATA/Genre.ini")), "x"));
    // A relative folder is taken under the base folder and found as METADATA though given as
    // metadata.
    QCOMPARE(CategoryFile::managerPath(QStringLiteral("metadata"), QStringLiteral("Genre.ini"), dir.path()),
             dir.filePath(QStringLiteral("METADATA/Genre.ini")));
    // An absolute folder ignores the base, here a path that does not exist, and genre.ini comes
    // back in the file's own spelling Genre.ini.
    QCOMPARE(CategoryFile::managerPath(dir.filePath(QStringLiteral("METADATA")), QStringLiteral("genre.ini"),
                                       QStringLiteral("/x")),
             dir.filePath(QStringLiteral("METADATA/Genre.ini")));
}

QTEST_GUILESS_MAIN(TestCategoryFile)
#include "tst_categoryfile.moc"
