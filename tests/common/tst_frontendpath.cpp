/*
 * Data-driven Qt tests of the FrontEndPath helpers, which handle cabinet paths written with
 * Windows drives and backslashes as well as native paths. Each *_data slot builds a table of rows,
 * and QTest runs the slot of the same name once per row, reading the columns with QFETCH. The
 * cases cover when a path counts as absolute, how a folder prefix is cut off, and how a file name
 * is taken out. Two further tests run against a temporary folder: one maps stored paths onto the
 * files there whatever their case, and one lists files by a mask.
 */
#include "common/frontendpath.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

class TestFrontEndPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isAbsolute_data();
    void isAbsolute();
    void makeRelative_data();
    void makeRelative();
    void fileNamePart_data();
    void fileNamePart();
    void resolvesStoredPaths();
    void listsFilesByMask();
};

void TestFrontEndPath::isAbsolute_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("absolute");
    // A letter and a colon at the start make a path absolute, with or without a separator after
    // them, as the lower-case row below shows.
    QTest::newRow("drive") << QStringLiteral("C:\\MAME\\ROMS") << true;
    QTest::newRow("drive lower") << QStringLiteral("d:roms") << true;
    QTest::newRow("unc") << QStringLiteral("\\\\cab\\share") << true;
    QTest::newRow("native") << QStringLiteral("/home/cab/zorbit") << true;
    QTest::newRow("relative") << QStringLiteral("MARQUEE\\small") << false;
    QTest::newRow("bare name") << QStringLiteral("GameList.Txt") << false;
    // A colon that is not the second character does not make the path absolute.
    QTest::newRow("colon later") << QStringLiteral("ab:c") << false;
    // A null path is simply not absolute.
    QTest::newRow("empty") << QString() << false;
}

void TestFrontEndPath::isAbsolute()
{
    QFETCH(QString, path);
    QFETCH(bool, absolute);
    QCOMPARE(FrontEndPath::isAbsolute(path), absolute);
}

void TestFrontEndPath::makeRelative_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relative");
    const QString win = QStringLiteral("C:\\Zorbit");
    QTest::newRow("inside") << QStringLiteral("C:\\Zorbit\\MARQUEE") << win << QStringLiteral("MARQUEE");
    QTest::newRow("deeper") << QStringLiteral("C:\\Zorbit\\MARQUEE\\small") << win
                            << QStringLiteral("MARQUEE\\small");
    QTest::newRow("other drive") << QStringLiteral("D:\\Roms") << win << QStringLiteral("D:\\Roms");
    // The folder text is a prefix here, but no separator follows it, so "C:\ZorbitFE" is a
    // different folder and the path comes back unchanged.
    QTest::newRow("no separator after")
        << QStringLiteral("C:\\ZorbitFE\\SNAP") << win << QStringLiteral("C:\\ZorbitFE\\SNAP");
    // The prefix match keeps case: a path that differs from the folder only in case is returned
    // whole.
    QTest::newRow("other case") << QStringLiteral("c:\\zorbit\\snap") << win
                                << QStringLiteral("c:\\zorbit\\snap");
    // A path equal to the folder comes back whole, not as an empty relative path.
    QTest::newRow("folder itself") << win << win << win;
    const QString native = QStringLiteral("/home/cab/zorbit");
    QTest::newRow("native inside") << QStringLiteral("/home/cab/zorbit/roms/mame") << native
                                   << QStringLiteral("roms/mame");
    QTest::newRow("native sibling") << QStringLiteral("/home/cab/zorbit2/roms") << native
                                    << QStringLiteral("/home/cab/zorbit2/roms");
    // The folder followed by a separator is found even after an unrelated leading part, and only
    // the text after it is returned.
    QTest::newRow("later occurrence")
        << QStringLiteral("/x/zorbit2/home/cab/zorbit/a") << native << QStringLiteral("a");
}

void TestFrontEndPath::makeRelative()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    QCOMPARE(FrontEndPath::makeRelative(path, folder), relative);
}

void TestFrontEndPath::fileNamePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows") << QStringLiteral("C:\\Zorbit\\mame.cfg") << QStringLiteral("mame.cfg");
    // With only a drive, the colon ends the folder part just as a separator does.
    QTest::newRow("drive only") << QStringLiteral("C:mame.cfg") << QStringLiteral("mame.cfg");
    QTest::newRow("native") << QStringLiteral("/cab/zorbit/mame.cfg") << QStringLiteral("mame.cfg");
    QTest::newRow("bare") << QStringLiteral("mame.cfg") << QStringLiteral("mame.cfg");
}

void TestFrontEndPath::fileNamePart()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(FrontEndPath::fileNamePart(path), name);
}

void TestFrontEndPath::resolvesStoredPaths()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Writing the file also creates MARQUEE and Small, so later lookups have mixed-case folders to
    // match against.
    QVERIFY(TestSupport::writeBytes(root + QStringLiteral("/MARQUEE/Small/pacman.png"), "x"));

    // Backslashes are separators and the case of each part is matched.
    QCOMPARE(FrontEndPath::resolve(QStringLiteral("marquee\\small\\PACMAN.png"), root),
             root + QStringLiteral("/MARQUEE/Small/pacman.png"));
    // An absolute path ignores the folder argument, and its existing part still takes the case
    // found on disk.
    QCOMPARE(FrontEndPath::resolve(root + QStringLiteral("/Marquee"), QStringLiteral("/elsewhere")),
             root + QStringLiteral("/MARQUEE"));
    // A file that is not there keeps the name it was given, for creating it.
    QCOMPARE(FrontEndPath::resolve(QStringLiteral("MARQUEE\\new.png"), root),
             root + QStringLiteral("/MARQUEE/new.png"));
    // ... in the folders that are there, whatever case the path gives them, so that a
    // new file lands where every reader will look for it.
    QCOMPARE(FrontEndPath::resolve(QStringLiteral("marquee\\SMALL\\New.png"), root),
             root + QStringLiteral("/MARQUEE/Small/New.png"));
    // The parts that exist take the disk's case; the missing "new" and "deeper.png" keep the case
    // they were given; every backslash becomes a slash.
    QCOMPARE(FrontEndPath::findCaseInsensitive(root + QStringLiteral("/marquee\\new\\deeper.png")),
             root + QStringLiteral("/MARQUEE/new/deeper.png"));
    // A drive path is not joined to the root; only its separators are turned into slashes.
    QCOMPARE(FrontEndPath::resolve(QStringLiteral("C:\\MAME\\ROMS"), root), QStringLiteral("C:/MAME/ROMS"));
}

void TestFrontEndPath::listsFilesByMask()
{
    QTemporaryDir dir;
    for (const char *name :
         {"b.EMU", "a.emu", "c.emux", "ZORBITMANAGER_FRANCAIS.LANG", "zorbitmanager.lang", "Slot.lang"})
        QVERIFY(TestSupport::writeBytes(dir.filePath(QString::fromLatin1(name)), "x"));
    // A folder whose name matches the mask must not be listed.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d.emu")));
    // The mask ignores case and must match the whole name, so "c.emux" is left out. The result is
    // sorted by name.
    QCOMPARE(FrontEndPath::listFiles(dir.path(), QStringLiteral("*.emu")),
             (QStringList{QStringLiteral("a.emu"), QStringLiteral("b.EMU")}));
    // "Slot.lang" fails the Z prefix. Comparing the two names while ignoring case, '.' comes
    // before '_', so the shorter name is listed first.
    QCOMPARE(
        FrontEndPath::listFiles(dir.path(), QStringLiteral("Z*.LANG")),
        (QStringList{QStringLiteral("zorbitmanager.lang"), QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG")}));
    // A folder that does not exist gives an empty list rather than an error.
    QVERIFY(FrontEndPath::listFiles(dir.filePath(QStringLiteral("none")), QStringLiteral("*")).isEmpty());
}

QTEST_GUILESS_MAIN(TestFrontEndPath)
#include "tst_frontendpath.moc"
