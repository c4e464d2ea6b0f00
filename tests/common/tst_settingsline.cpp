/*
 * Tests of SettingsLine, the helpers for KEY=value lines: a key comparison that folds only ASCII
 * letters, a split at the first '=', and ways to find, replace or append a key in a list of lines.
 * They also test SafeName::isSafeWithExtension, which judges a name together with the extension a
 * writer will add, and gives a reason exactly when it refuses.
 */
#include "common/safename.h"
#include "common/settingsline.h"

#include <QTest>

// The line layer every settings reader shares, and the check every name that
// becomes a file name goes through.
class TestSettingsLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysCompareInAsciiOnly_data();
    void keysCompareInAsciiOnly();
    void splitsAtFirstEquals();
    void replaceOrAppend();
    void replaceEveryOrAppend();
    void safeNames_data();
    void safeNames();
};

void TestSettingsLine::keysCompareInAsciiOnly_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << QStringLiteral("romdir") << QStringLiteral("ROMDIR") << true;
    // Full Unicode case folding would turn ß into SS; ASCII-only folding leaves it alone, so the
    // keys differ in both orders.
    QTest::newRow("sharp s is not SS") << QStringLiteral("paßword") << QStringLiteral("PASSWORD") << false;
    QTest::newRow("sharp s is not SS either way")
        << QStringLiteral("PASSWORD") << QStringLiteral("paßword") << false;
    // Letters outside ASCII are compared as they are, so é and É are not the same key.
    QTest::newRow("accent") << QStringLiteral("é") << QStringLiteral("É") << false;
    QTest::newRow("length") << QStringLiteral("ROM") << QStringLiteral("ROMDIR") << false;
}

void TestSettingsLine::keysCompareInAsciiOnly()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SettingsLine::sameKey(a, b), same);
    // asciiUpper must agree with sameKey for every row.
    QCOMPARE(SettingsLine::asciiUpper(a) == SettingsLine::asciiUpper(b), same);
}

void TestSettingsLine::splitsAtFirstEquals()
{
    QString key, value;
    // Only the first '=' splits the line, so a later one stays in the value.
    QVERIFY(SettingsLine::split(QStringLiteral("A=b=c"), &key, &value));
    QCOMPARE(key, QStringLiteral("A"));
    QCOMPARE(value, QStringLiteral("b=c"));
    // An empty key still counts as a successful split.
    QVERIFY(SettingsLine::split(QStringLiteral("=x"), &key, &value));
    QCOMPARE(key, QString());
    // With no '=', split returns false and leaves the value from the previous call untouched, as
    // the next check shows.
    QVERIFY(!SettingsLine::split(QStringLiteral("no equals"), &key, &value));
    QCOMPARE(value, QStringLiteral("x"));
}

void TestSettingsLine::replaceOrAppend()
{
    QStringList lines{QStringLiteral("ROMDIR=a"), QStringLiteral("x"), QStringLiteral("romdir=b"),
                      QStringLiteral("paßword=c")};
    // The key matches without regard to ASCII case; the line "x" has no key and is passed over.
    QCOMPARE(SettingsLine::find(lines, u"RomDir"), 0);
    // With the third argument set, the later of the two matches, index 2, is returned.
    QCOMPARE(SettingsLine::find(lines, u"ROMDIR", true), 2);
    // Only the first match is rewritten, in the key's given spelling; "romdir=b" stays as it was.
    QCOMPARE(SettingsLine::replaceOrAppend(lines, QStringLiteral("ROMDIR"), QStringLiteral("z")), 0);
    // PASSWORD does not match "paßword", so a new line is appended and its index, 4, is returned.
    QCOMPARE(SettingsLine::replaceOrAppend(lines, QStringLiteral("PASSWORD"), QStringLiteral("p")), 4);
    QCOMPARE(lines, (QStringList{QStringLiteral("ROMDIR=z"), QStringLiteral("x"), QStringLiteral("romdir=b"),
                                 QStringLiteral("paßword=c"), QStringLiteral("PASSWORD=p")}));
}

void TestSettingsLine::replaceEveryOrAppend()
{
    QStringList lines{QStringLiteral("TemplateDir=a"), QStringLiteral("x"), QStringLiteral("TEMPLATEDIR=b")};
    // Every matching line is rewritten with the key as given; the return value, 2, is the number
    // of lines replaced.
    QCOMPARE(SettingsLine::replaceEveryOrAppend(lines, QStringLiteral("TEMPLATEDIR"), QStringLiteral("c")),
             2);
    QCOMPARE(lines, (QStringList{QStringLiteral("TEMPLATEDIR=c"), QStringLiteral("x"),
                                 QStringLiteral("TEMPLATEDIR=c")}));
    // No line matches, so the line is appended and 0 lines are counted as replaced.
    QCOMPARE(SettingsLine::replaceEveryOrAppend(lines, QStringLiteral("ROMDIR"), QStringLiteral("r")), 0);
    QCOMPARE(lines.last(), QStringLiteral("ROMDIR=r"));
}

void TestSettingsLine::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension"); // what the writer adds to the name
    QTest::addColumn<bool>("safe");
    const QString none;
    QTest::newRow("plain") << QStringLiteral("pacman") << none << true;
    // Dots inside a name are fine; only a trailing dot or blank is refused.
    QTest::newRow("dots inside") << QStringLiteral("Best.Of..Arcade") << none << true;
    QTest::newRow("accents") << QStringLiteral("Réglé") << none << true;
    QTest::newRow("empty") << QString() << none << false;
    QTest::newRow("parent") << QStringLiteral("..") << none << false;
    QTest::newRow("dot") << QStringLiteral(".") << none << false;
    QTest::newRow("trailing dot") << QStringLiteral("foo.") << none << false;
    QTest::newRow("trailing blank") << QStringLiteral("foo ") << none << false;
    QTest::newRow("slash") << QStringLiteral("../x") << none << false;
    QTest::newRow("backslash") << QStringLiteral("..\\x") << none << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/x") << none << false;
    QTest::newRow("drive") << QStringLiteral("C:\\x") << none << false;
    QTest::newRow("nul") << QStringLiteral("nul") << none << false;
    // A reserved device name is refused with any extension after it.
    QTest::newRow("COM1 with extension") << QStringLiteral("COM1.txt") << none << false;
    // Only a single digit makes a reserved COM name, so COM10 is accepted.
    QTest::newRow("COM10 is fine") << QStringLiteral("COM10") << none << true;
    QTest::newRow("COM0") << QStringLiteral("COM0") << none << false;
    QTest::newRow("lpt0 with extension") << QStringLiteral("lpt0.led") << none << false;
    // Superscript digits count as device digits just as 0 to 9 do.
    QTest::newRow("COM superscript one") << QStringLiteral("COM\u00B9") << none << false;
    QTest::newRow("com superscript three, extension") << QStringLiteral("com\u00B3.cfg") << none << false;
    // The extension column is appended before judging, so this name is refused only as "LPT².led".
    QTest::newRow("LPT superscript two, added extension")
        << QStringLiteral("LPT\u00B2") << QStringLiteral(".led") << false;
    QTest::newRow("CONIN$") << QStringLiteral("CONIN$") << none << false;
    QTest::newRow("conout$ with extension") << QStringLiteral("conout$.txt") << none << false;
    // Only the forms with "$" are reserved.
    QTest::newRow("CONOUT is fine") << QStringLiteral("CONOUT") << none << true;
    // The limit is 255 UTF-8 bytes with the extension included: 251+4=255 passes, 253+4=257 fails,
    // and 127 é take 254 bytes while 128 take 256.
    QTest::newRow("300 characters") << QString(300, QLatin1Char('a')) << none << false;
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << none << true;
    QTest::newRow("255 bytes with the extension")
        << QString(251, QLatin1Char('a')) << QStringLiteral(".led") << true;
    QTest::newRow("253 characters, too long with the extension")
        << QString(253, QLatin1Char('a')) << QStringLiteral(".led") << false;
    QTest::newRow("127 e-acute, 254 bytes") << QString(127, QChar(0xE9)) << none << true;
    QTest::newRow("128 e-acute, 256 bytes") << QString(128, QChar(0xE9)) << none << false;
    // Control characters (including DEL and U+0085), characters outside the BMP and wildcards are
    // each refused.
    QTest::newRow("tab") << QStringLiteral("a\tb") << none << false;
    QTest::newRow("del") << QStringLiteral("a\x7f") << none << false;
    QTest::newRow("next line U+0085") << QStringLiteral("a\u0085") << none << false;
    QTest::newRow("emoji") << QStringLiteral("a\U0001F600") << none << false;
    QTest::newRow("star") << QStringLiteral("a*") << none << false;
}

void TestSettingsLine::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(bool, safe);
    QString reason;
    QCOMPARE(SafeName::isSafeWithExtension(name, extension, &reason), safe);
    // A reason is set exactly when the name is refused.
    QCOMPARE(reason.isEmpty(), safe);
}

QTEST_GUILESS_MAIN(TestSettingsLine)
#include "tst_settingsline.moc"
