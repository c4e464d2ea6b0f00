/*
 * Checks, row by row, how WholeNumber::read parses the same text under the Settings and Decimal
 * rules, and how WholeNumber::message words a refusal with or without a file name and a line. Each
 * data row gives the expected value for both rules, with refused marking the rules that must
 * reject the text.
 */
#include "common/wholenumber.h"

#include <QTest>

// The whole-number rules of the cabinet files, side by side.
class TestWholeNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rules_data();
    void rules();
    void message_data();
    void message();
};

// A value that a rule refuses.
constexpr int refused = 12345;

void TestWholeNumber::rules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("settings"); // configuration files, global.cfg
    QTest::addColumn<int>("decimal");  // layout.cfg, animation scripts, board files
    QTest::newRow("plain") << "42" << 42 << 42;
    QTest::newRow("negative") << "-42" << -42 << -42;
    QTest::newRow("plus sign") << "+5" << 5 << 5;
    QTest::newRow("blanks before") << "  5" << 5 << 5;
    // Trailing blanks split the rules: Decimal still reads 5, while Settings rejects the whole
    // text.
    QTest::newRow("blanks after") << "5  " << refused << 5;
    QTest::newRow("empty") << "" << refused << refused;
    QTest::newRow("blank only") << " " << refused << refused;
    QTest::newRow("dollar hexadecimal") << "$10" << 16 << refused;
    QTest::newRow("0x hexadecimal") << "0x10" << 16 << refused;
    QTest::newRow("negative hexadecimal") << "-$10" << -16 << refused;
    // Settings reads hexadecimal as 32 unsigned bits and keeps the bit pattern, so $FFFFFFFF comes
    // out as -1 and $FF000008 as 4278190088 - 4294967296 = -16777208; Decimal takes no hexadecimal
    // at all.
    QTest::newRow("hexadecimal colour wraps") << "$FFFFFFFF" << -1 << refused;
    QTest::newRow("system colour") << "$FF000008" << -16777208 << refused;
    QTest::newRow("hexadecimal past 32 bits") << "$100000000" << refused << refused;
    QTest::newRow("largest") << "2147483647" << 2147483647 << 2147483647;
    QTest::newRow("past 32 bits") << "2147483648" << refused << refused;
    // The minimum goes through a long long literal because 2147483648 on its own does not fit in
    // int before the minus is applied.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL) << int(-2147483648LL);
    QTest::newRow("nine digits") << "999999999" << 999999999 << 999999999;
    QTest::newRow("ten digits") << "1234567890" << 1234567890 << 1234567890;
    QTest::newRow("leading zeros") << "-007" << -7 << -7;
    QTest::newRow("minus zero") << "-0" << 0 << 0;
    QTest::newRow("sign alone") << "-" << refused << refused;
    QTest::newRow("letters after digits") << "12ab" << refused << refused;
    QTest::newRow("decimal point") << "1.5" << refused << refused;
}

void TestWholeNumber::rules()
{
    QFETCH(QString, text);
    QFETCH(int, settings);
    QFETCH(int, decimal);
    // Presetting value to refused means a refused row passes only if read returns false and also
    // leaves the output untouched.
    int value = refused;
    const bool settingsRead = WholeNumber::read(WholeNumber::Rule::Settings, text, &value);
    QCOMPARE(settingsRead, settings != refused);
    QCOMPARE(value, settings);
    // Reset before the second rule so that a value written by the Settings read cannot satisfy the
    // Decimal check.
    value = refused;
    const bool decimalRead = WholeNumber::read(WholeNumber::Rule::Decimal, text, &value);
    QCOMPARE(decimalRead, decimal != refused);
    QCOMPARE(value, decimal);
}

void TestWholeNumber::message_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("configuration")
        << "/cab/mame.cfg" << 12 << "FONTRATIO"
        << "Line 12 of \"/cab/mame.cfg\", FONTRATIO: \"abc\" is not a valid whole number.";
    // An empty file name drops the quoted path and its "of", leaving only the line number.
    QTest::newRow("script played from the editor") << "" << 3 << "WAIT"
                                                   << "Line 3, WAIT: \"abc\" is not a valid whole number.";
    QTest::newRow("no line") << "/cab/global.cfg" << 0 << "AVGAIDX"
                             << "\"/cab/global.cfg\", AVGAIDX: \"abc\" is not a valid whole number.";
}

void TestWholeNumber::message()
{
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, key);
    QFETCH(QString, message);
    QCOMPARE(WholeNumber::message(file, line, key, QStringLiteral("abc")), message);
}

// No widgets are created, so an application without GUI is enough.
QTEST_GUILESS_MAIN(TestWholeNumber)
#include "tst_wholenumber.moc"
