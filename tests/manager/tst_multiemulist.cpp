#include "common/metadatalines.h"
#include "common/textfile.h"
#include "manager/multiemulist.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// The entries of a multi-emulator game list, the titles they take from an origin
// configuration's metadata, and the origin itself.
class TestMultiEmuList : public QObject
{
    Q_OBJECT

private:
    static QStringList texts(std::initializer_list<const char *> items)
    {
        QStringList result;
        for (const char *item : items)
            result.append(QString::fromUtf8(item));
        return result;
    }

private Q_SLOTS:
    void entryFormat_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("as the manager writes it")
            << "Alpha Duel[:]C:\\Zorbit\\Emu2.cfg[/]futureuse[;]abc.zip"
            << texts({"Alpha Duel", "C:\\Zorbit\\Emu2.cfg", "futureuse", "abc.zip"});
        // Each field ends at the first occurrence of its separator.
        QTest::newRow("separators further on belong to the last field")
            << "A[:]b.cfg[/]x[;] rom[;]name.zip  " << texts({"A", "b.cfg", "x", "rom[;]name.zip"});
        QTest::newRow("a line without separators is a title")
            << "pacman.zip" << texts({"pacman.zip", "", "", ""});
    }

    void entryFormat()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        const MultiEmuList::Entry entry = MultiEmuList::parse(line);
        QCOMPARE((QStringList{entry.title, entry.configPath, entry.reserved, entry.romFile}), fields);
        QCOMPARE(MultiEmuList::titleOf(line), fields.first());
    }

    void retitling_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the other fields stay") << "Old[:]C:\\a.cfg[/]kept[;]abc.zip"
                                               << "  New Name  "
                                               << "New Name[:]C:\\a.cfg[/]kept[;]abc.zip";
        QTest::newRow("spaces after the file name stay") << "A[:]b.cfg[/]x[;]abc.zip  "
                                                         << "B"
                                                         << "B[:]b.cfg[/]x[;]abc.zip  ";
        // Lines the manager did not make come back unchanged when the title is, and
        // never grow: the title is all that is replaced.
        QTest::newRow("no title mark, same title") << "GP[/]futureuse[;]mslug.zip"
                                                   << "GP[/]futureuse[;]mslug.zip"
                                                   << "GP[/]futureuse[;]mslug.zip";
        QTest::newRow("broken title mark, same title") << "Kof[:Wneogeo.cfg[/]futureuse[;]kof98.zip"
                                                       << " Kof[:Wneogeo.cfg[/]futureuse[;]kof98.zip "
                                                       << "Kof[:Wneogeo.cfg[/]futureuse[;]kof98.zip";
        QTest::newRow("separators out of order, same title") << "Galaga[:]mame.cfg[/reuse[;]de[/]x"
                                                             << "Galaga"
                                                             << "Galaga[:]mame.cfg[/reuse[;]de[/]x";
        // A line without its marks in order has no known title: a new one would
        // replace the ROM file with it.
        QTest::newRow("no title mark, new title") << "pacman.zip"
                                                  << "Pac-Man"
                                                  << "pacman.zip";
        QTest::newRow("marks out of order, new title") << "Title3[;]rom3.zip[:]cfg3[/]x"
                                                       << "New"
                                                       << "Title3[;]rom3.zip[:]cfg3[/]x";
        QTest::newRow("no file mark, new title") << "A[:]b.cfg[/]x"
                                                 << "B"
                                                 << "A[:]b.cfg[/]x";
    }

    void retitling()
    {
        QFETCH(QString, line);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(MultiEmuList::retitled(line, title), expected);
    }

    void separatorsInATitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("separator");
        QTest::newRow("none") << "Street Fighter II: [Turbo]"
                              << "";
        QTest::newRow("title mark") << "a[:]b"
                                    << "[:]";
        QTest::newRow("folder mark") << "a[/]b"
                                     << "[/]";
        QTest::newRow("file mark") << "a[;]b"
                                   << "[;]";
        QTest::newRow("the first in line order") << "a[;]b[:]c"
                                                 << "[:]";
    }

    void separatorsInATitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, separator);
        QCOMPARE(MultiEmuList::separatorIn(title), separator);
    }

    void addingFiles()
    {
        const QHash<QString, QString> titles = MetadataLines::multiEmulatorTitles(
            {QStringLiteral("abc   \"Alpha Duel\""), QStringLiteral("abc\"Second\""),
             QStringLiteral("no quote"), QStringLiteral("Xyz\"Upper\"")});
        QCOMPARE(titles.value(QStringLiteral("abc")), QStringLiteral("Alpha Duel"));

        QStringList list;
        const QString origin = QStringLiteral("C:\\Zorbit\\Emu2.cfg");
        QCOMPARE(MultiEmuList::addFiles(
                     list, {QStringLiteral("abc.zip"), QStringLiteral("xyz.zip"), QStringLiteral("README")},
                     origin, titles, std::nullopt),
                 3);
        QCOMPARE(list, (QStringList{QStringLiteral("Alpha Duel[:]C:\\Zorbit\\Emu2.cfg[/]futureuse[;]abc.zip"),
                                    // A code differing only by case has no title: the code shows.
                                    QStringLiteral("xyz[:]C:\\Zorbit\\Emu2.cfg[/]futureuse[;]xyz.zip"),
                                    // A name without a dot is its own code.
                                    QStringLiteral("README[:]C:\\Zorbit\\Emu2.cfg[/]futureuse[;]README")}));

        // The same entry again, in another case, adds nothing. Another case of the
        // code finds no title, and the appended text makes another title: new entries.
        QCOMPARE(
            MultiEmuList::addFiles(list, {QStringLiteral("abc.zip")}, origin.toLower(), titles, std::nullopt),
            0);
        QCOMPARE(MultiEmuList::addFiles(list, {QStringLiteral("ABC.ZIP")}, origin, titles, std::nullopt), 1);
        QCOMPARE(MultiEmuList::addFiles(list, {QStringLiteral("abc.zip")}, origin, titles,
                                        QStringLiteral("set B")),
                 1);
        QCOMPARE(list.last(),
                 QStringLiteral("Alpha Duel(set B)[:]C:\\Zorbit\\Emu2.cfg[/]futureuse[;]abc.zip"));

        // A title from the metadata list loses the separators it holds, so that the
        // line reads back with the fields it was made of.
        QStringList marked;
        QCOMPARE(MultiEmuList::addFiles(marked, {QStringLiteral("dk.zip")}, origin,
                                        {{QStringLiteral("dk"), QStringLiteral("Donkey[:] Kong[/]")}},
                                        std::nullopt),
                 1);
        QCOMPARE(marked.first(), QStringLiteral("Donkey Kong[:]C:\\Zorbit\\Emu2.cfg[/]futureuse[;]dk.zip"));
    }

    void origin()
    {
        QTemporaryDir dir;
        auto write = [&](const QString &name, const QStringList &lines) {
            QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath()));
            QVERIFY(TextFile::write(dir.filePath(name), lines));
        };
        write(QStringLiteral("ROMS1/b.zip"), {});
        write(QStringLiteral("ROMS1/a.7z"), {});
        write(QStringLiteral("META/fulllist.txt"), {QStringLiteral("b\"Bee\"")});
        write(QStringLiteral("emu1.cfg"),
              {QStringLiteral("romdir=ROMS1"), QStringLiteral("MetadataDir=META")});
        write(QStringLiteral("emu2.cfg"), {QStringLiteral("CONFIGNAME=no folders")});

        MultiEmuOrigin origin;
        QVERIFY(!origin.load(QStringLiteral("missing.cfg"), dir.path()));
        QVERIFY(origin.load(QStringLiteral("emu1.cfg"), dir.path()));
        // Every file of the ROM folder, whatever its extension.
        QCOMPARE(origin.files(), (QStringList{QStringLiteral("a.7z"), QStringLiteral("b.zip")}));
        QCOMPARE(origin.titles().value(QStringLiteral("b")), QStringLiteral("Bee"));

        // Without a ROM folder the previous listing stays; the titles go.
        QVERIFY(origin.load(QStringLiteral("emu2.cfg"), dir.path()));
        QCOMPARE(origin.path(), QStringLiteral("emu2.cfg"));
        QCOMPARE(origin.files().size(), 2);
        QVERIFY(origin.titles().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMultiEmuList)
#include "tst_multiemulist.moc"
