/*
 * Tests of ShownText::cut, which prepares text for a message: control characters become \t, \n, \r
 * or \xNN, and text longer than the length is cut and ends with an ellipsis.
 */
#include "common/nativename.h"
#include "common/showntext.h"

#include <QTest>

class tst_ShownText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cut_data();
    void cut();
    void hugeNameIsCutCheaply();
};

void tst_ShownText::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");

    QTest::newRow("short text whole") << QStringLiteral("1942.zip") << 80 << QStringLiteral("1942.zip");
    QTest::newRow("exactly the length") << QStringLiteral("abcde") << 5 << QStringLiteral("abcde");
    QTest::newRow("one over") << QStringLiteral("abcdef") << 5 << QStringLiteral("abcde…");
    QTest::newRow("controls escaped")
        << QStringLiteral("a\tb\nc\rd\x1b[2J\x7f") << 80 << QStringLiteral("a\\tb\\nc\\rd\\x1b[2J\\x7f");
    QTest::newRow("C1 escaped") << QString(QChar(0x9b)) << 80 << QStringLiteral("\\x9b");
    // The three escapes make 12 characters; the first 6, "\x1b\x", are kept before the ellipsis.
    QTest::newRow("escape counts in the length")
        << QStringLiteral("\x1b\x1b\x1b") << 6 << QStringLiteral("\\x1b\\x…");
    // The emoji takes two UTF-16 units, and the limit of 5 would split it, so it is dropped whole.
    QTest::newRow("emoji never halved")
        << (QStringLiteral("abcd") + QString::fromUtf8("\xF0\x9F\x98\x80")) << 5 << QStringLiteral("abcd…");
    QTest::newRow("empty") << QString() << 80 << QString();
    // A byte that is no UTF-8 is shown as its \x escape, while the valid four-byte character is
    // kept.
    QTest::newRow("bytes of a name that are no UTF-8")
        << NativeName::decode("Jeux r\xe9tro \xF0\x90\x82\x80.pnx") << 80
        << (QStringLiteral("Jeux r\\xe9tro ") + QString::fromUtf8("\xF0\x90\x82\x80") +
            QStringLiteral(".pnx"));
}

void tst_ShownText::cut()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, shown);
    QCOMPARE(ShownText::cut(text, length), shown);
}

void tst_ShownText::hugeNameIsCutCheaply()
{
    // A game name of megabytes from a damaged list: what a message shows of it.
    const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
    const QString shown = ShownText::cut(huge);
    // With the default length, the result is readableLength characters plus the ellipsis.
    QCOMPARE(shown.size(), ShownText::readableLength + 1);
    QVERIFY(shown.endsWith(QChar(0x2026)));
}

QTEST_GUILESS_MAIN(tst_ShownText)
#include "tst_showntext.moc"
