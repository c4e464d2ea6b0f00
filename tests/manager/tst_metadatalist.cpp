/*
 * Checks how one metadata list line splits into a code and a title, and checks the helpers that
 * sort, insert, find, validate and empty-mark such lists. parse_data supplies the rows, and parse
 * runs each row through MetadataLines::editorEntry. editing runs its steps in order on one shared
 * list, so each index it expects depends on the steps before.
 */
#include "common/metadatalines.h"
#include "manager/metadatalist.h"

#include <QTest>

// The lines of FullList.txt as the "Meta Data" tab and zorbitctl read and edit them.
class TestMetadataList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "abc\"Alpha Beta Club\""
                               << "abc"
                               << "Alpha Beta Club";
        QTest::newRow("blanks around both") << "  xyz  \"Xylo Zone 2\""
                                            << "xyz"
                                            << "Xylo Zone 2";
        // Blanks between the code and the first quote are dropped, so the code is "sf2".
        QTest::newRow("as Treewright writes it") << "sf2   \"Street Fighter II\""
                                                 << "sf2"
                                                 << "Street Fighter II";
        // The title runs from the first quote to the end, minus one character, so inner quotes
        // stay.
        QTest::newRow("quotes inside the title") << "q\"The \"Q\" Game\""
                                                 << "q"
                                                 << "The \"Q\" Game";
        // The last character goes, whatever it is.
        QTest::newRow("a blank after the closing quote") << "a\"Alpha\" "
                                                         << "a"
                                                         << "Alpha\"";
        // With no quote the code is empty and the last character still goes: "Metadata" gives
        // "Metadat".
        QTest::newRow("no quote") << "Metadata"
                                  << ""
                                  << "Metadat";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void parse()
    {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(QString, title);
        const MetadataLines::Translation parsed = MetadataLines::editorEntry(line);
        QCOMPARE(parsed.code, code);
        QCOMPARE(parsed.title, title);
    }

    void editing()
    {
        QStringList lines{QStringLiteral("mm\"M\""), QStringLiteral("AA\"A\"")};
        MetadataList::sort(lines);
        QCOMPARE(lines, (QStringList{QStringLiteral("AA\"A\""), QStringLiteral("mm\"M\"")}));
        // A new line is sorted in, by the whole line, without regard to case.
        QCOMPARE(MetadataList::insertSorted(lines,
                                            MetadataList::make(QStringLiteral("zz"), QStringLiteral("Zed"))),
                 2);
        // The line "b" lands between "AA" and "mm".
        QCOMPARE(MetadataList::insertSorted(lines, QStringLiteral("b\"B\"")), 1);
        // "zz" moved from index 2 to 3 because "b" went in before it.
        QCOMPARE(lines.at(3), QStringLiteral("zz\"Zed\""));
        QCOMPARE(MetadataList::find(lines, QStringLiteral("b")), 1);
        // find compares codes with case: "ZZ" does not match "zz" and returns -1.
        QCOMPARE(MetadataList::find(lines, QStringLiteral("ZZ")), -1);

        QVERIFY(MetadataList::isValidCode(QStringLiteral("pacman")));
        // A quote cannot be part of a code, because the quote marks where the title starts.
        QVERIFY(!MetadataList::isValidCode(QStringLiteral("pac\"man")));

        QStringList emptied;
        MetadataList::markEmpty(emptied);
        // An emptied list is left holding the single line "Metadata".
        QCOMPARE(emptied, QStringList{QStringLiteral("Metadata")});
    }
};

QTEST_GUILESS_MAIN(TestMetadataList)
#include "tst_metadatalist.moc"
