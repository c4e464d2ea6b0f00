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

private slots:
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

    void retitledKeepsTheOtherFields()
    {
        const QString line = QStringLiteral("Old[:]C:\\a.cfg[/]kept[;]abc.zip");
        QCOMPARE(MultiEmuList::retitled(line, QStringLiteral("  New Name  ")),
                 QStringLiteral("New Name[:]C:\\a.cfg[/]kept[;]abc.zip"));
    }

    void addingFiles()
    {
        const QHash<QString, QString> titles = MultiEmuList::titlesByCode(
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
