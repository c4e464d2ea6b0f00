/*
 * Exercises LayoutFile's line scrambling and its file reading and writing. Crypte and DeCrypte are
 * checked byte by byte against a shift that depends on the line number. writeLines and readLines
 * are then checked together through a temporary file: a tag line is written as is, later lines are
 * scrambled, and readLines reports generation 1 or 2 from the tag. writeLines must refuse lines
 * whose characters would not read back, and must leave the earlier file in place when it does.
 * Each test starts with no file at m_path, because init removes it.
 */
#include "common/textfile.h"
#include "layout/layoutfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

class TestLayoutFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void crypteShiftsByLineNumber_data();
    void crypteShiftsByLineNumber();
    void everyStorableByteSurvivesAtEveryLine();
    void readsGenerations_data();
    void readsGenerations();
    void writesTagPlainAndEveryOtherLineScrambled();
    void refusesLinesThatWouldNotComeBack_data();
    void refusesLinesThatWouldNotComeBack();

private:
    // Created once for the test object, so all tests share its directory; only the file inside it
    // is reset between them.
    QTemporaryDir m_dir;
    QString m_path;
};

// Qt Test calls init before each test function, so no test sees a file that an earlier test wrote.
void TestLayoutFile::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("layout.cfg"));
    QFile::remove(m_path);
}

void TestLayoutFile::crypteShiftsByLineNumber_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("scrambled");
    // Shift (n mod 6) + 5: 6 on line 1, 10 on line 5, 5 again on line 6.
    QTest::newRow("line 1") << 1 << int('A') << int('A') + 6;
    QTest::newRow("line 5") << 5 << int('A') << int('A') + 10;
    QTest::newRow("line 6") << 6 << int('A') << int('A') + 5;
    QTest::newRow("line 2891") << 2891 << int('A') << int('A') + 10;
    // 250 + 10 = 260, kept to a byte as 260 - 256 = 4.
    QTest::newRow("wraps past 255") << 5 << 250 << 4;
    // 255 + 10 = 265, kept to a byte as 9.
    QTest::newRow("255 wraps to TAB") << 5 << 255 << 9;
}

void TestLayoutFile::crypteShiftsByLineNumber()
{
    QFETCH(int, line);
    QFETCH(int, byte);
    QFETCH(int, scrambled);
    const QByteArray plain(1, char(byte));
    const QByteArray stored = LayoutFile::Crypte(plain, line);
    QCOMPARE(int(quint8(stored.at(0))), scrambled);
    // Decoding with the same line and 2 as the last argument must give back the original byte; 2
    // is the generation readLines reports for a tagged file.
    QCOMPARE(LayoutFile::DeCrypte(stored, line, 2), plain);
}

// The format has no escape for CR or LF inside a line: a scrambled line must never
// hold one, whatever a layout line can hold and wherever it stands.
void TestLayoutFile::everyStorableByteSurvivesAtEveryLine()
{
    // Tab plus bytes 32 to 255 are the bytes a line may hold. A shift of 5 to 10 moves tab to
    // 14..19 and wraps 246..255 to at most 9, so neither LF (10) nor CR (13) can appear.
    QByteArray all("\t");
    for (int b = 32; b < 256; ++b)
        all.append(char(b));
    // 2890 lines pass through each residue of the line number mod 6 many times over.
    for (int line = 1; line <= 2890; ++line) {
        const QByteArray stored = LayoutFile::Crypte(all, line);
        QVERIFY2(!stored.contains('\r') && !stored.contains('\n'), qPrintable(QString::number(line)));
        QCOMPARE(LayoutFile::DeCrypte(stored, line, 2), all);
    }

    // And through the file: the tag line and one line of every byte on each shift.
    QStringList lines{LayoutFile::tagLine()};
    const QString text = QStringLiteral("snap_text=") + TextFile::decode(all);
    for (int i = 0; i < 12; ++i)
        lines.append(text);
    QString error;
    QVERIFY2(LayoutFile::writeLines(m_path, lines, &error), qPrintable(error));
    QStringList back;
    int generation = 0;
    QVERIFY2(LayoutFile::readLines(m_path, &back, &generation, &error), qPrintable(error));
    // A file that starts with tagLine reads back as generation 2.
    QCOMPARE(generation, 2);
    QCOMPARE(back, lines);
}

void TestLayoutFile::readsGenerations_data()
{
    QTest::addColumn<QByteArray>("tag"); // empty: no tag line
    QTest::addColumn<int>("generation");

    // The rows show that the tag's key is read without regard to case and with blanks allowed
    // around the value; values starting 01 read as generation 2 and 1001 reads as generation 1.
    QTest::newRow("no tag") << QByteArray() << 1;
    QTest::newRow("today's tag") << QByteArray("LQX=0119990101") << 2;
    QTest::newRow("0100") << QByteArray("LQX=0100") << 2;
    QTest::newRow("blanks around value") << QByteArray("lqx=  01") << 2;
    QTest::newRow("1001") << QByteArray("LQX=1001") << 1;
}

void TestLayoutFile::readsGenerations()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, generation);

    // The second line holds bytes above 127, so decoding and scrambling are both tried on
    // non-ASCII input.
    const QList<QByteArray> plain{"RESOLUTIONX=800", "snap_text=\xE9t\xE9", "snap_top=20"};
    QByteArray bytes;
    int n = 0;
    if (!tag.isEmpty()) {
        bytes += tag + "\r\n";
        ++n;
    }
    for (const QByteArray &line : plain) {
        QByteArray stored = line;
        if (!tag.isEmpty()) {
            // Generation 1 shifted by the line number plus the offset.
            const int shift =
                generation == 2 ? n % LayoutFile::Modulus + LayoutFile::Offset : n + LayoutFile::Offset;
            for (char &b : stored)
                b = char((quint8(b) + shift) & 0xFF);
        }
        bytes += stored + "\r\n";
        ++n;
    }
    QVERIFY(TestSupport::writeBytes(m_path, bytes));

    QStringList lines;
    int found = 0;
    QString error;
    QVERIFY2(LayoutFile::readLines(m_path, &lines, &found, &error), qPrintable(error));
    QCOMPARE(found, generation);
    QStringList expected;
    if (!tag.isEmpty())
        expected.append(TextFile::decode(tag));
    for (const QByteArray &line : plain)
        expected.append(TextFile::decode(line));
    // The tag comes back as the first line, unscrambled, ahead of the content.
    QCOMPARE(lines, expected);
}

void TestLayoutFile::writesTagPlainAndEveryOtherLineScrambled()
{
    QString error;
    QVERIFY2(LayoutFile::writeLines(m_path, {LayoutFile::tagLine(), QStringLiteral("A"), QStringLiteral("€")},
                                    &error),
             qPrintable(error));
    // "A" on line 1 shifts by 6; the euro sign is byte 0x80 and shifts by 7 on line 2.
    QCOMPARE(TestSupport::readBytes(m_path), QByteArray("LQX=0119990101\r\nG\r\n\x87\r\n"));
}

void TestLayoutFile::refusesLinesThatWouldNotComeBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("tab") << QStringLiteral("a\tb") << true;
    QTest::newRow("accents") << QStringLiteral("Réglé €") << true;
    // Tab is accepted, while CR, LF and 0x01 are refused, as is a character outside Windows-1252.
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
    QTest::newRow("control character") << QStringLiteral("a\x01") << false;
    QTest::newRow("outside Windows-1252") << QStringLiteral("a\u4E2D") << false;
}

void TestLayoutFile::refusesLinesThatWouldNotComeBack()
{
    QFETCH(QString, value);
    QFETCH(bool, ok);
    // Other content written first lets the refused rows show that a failed writeLines leaves the
    // existing file untouched.
    QVERIFY(TestSupport::writeBytes(m_path, "previous"));
    QString error;
    const QStringList lines{LayoutFile::tagLine(), QStringLiteral("listtxt_fontname=") + value};
    QCOMPARE(LayoutFile::writeLines(m_path, lines, &error), ok);
    if (ok) {
        QStringList back;
        int generation = 0;
        QVERIFY(LayoutFile::readLines(m_path, &back, &generation, &error));
        QCOMPARE(back, lines);
    } else {
        // The message must name the key of the bad line or, for the character outside
        // Windows-1252, its code point.
        QVERIFY2(error.contains(QLatin1String("listtxt_fontname")) || error.contains(QLatin1String("U+4E2D")),
                 qPrintable(error));
        QCOMPARE(TestSupport::readBytes(m_path), QByteArray("previous"));
    }
}

QTEST_GUILESS_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
