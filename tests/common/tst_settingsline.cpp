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
    QTest::newRow("sharp s is not SS") << QStringLiteral("paßword") << QStringLiteral("PASSWORD") << false;
    QTest::newRow("sharp s is not SS either way")
        << QStringLiteral("PASSWORD") << QStringLiteral("paßword") << false;
    QTest::newRow("accent") << QStringLiteral("é") << QStringLiteral("É") << false;
    QTest::newRow("length") << QStringLiteral("ROM") << QStringLiteral("ROMDIR") << false;
}

void TestSettingsLine::keysCompareInAsciiOnly()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SettingsLine::sameKey(a, b), same);
    QCOMPARE(SettingsLine::asciiUpper(a) == SettingsLine::asciiUpper(b), same);
}

void TestSettingsLine::splitsAtFirstEquals()
{
    QString key, value;
    QVERIFY(SettingsLine::split(QStringLiteral("A=b=c"), &key, &value));
    QCOMPARE(key, QStringLiteral("A"));
    QCOMPARE(value, QStringLiteral("b=c"));
    QVERIFY(SettingsLine::split(QStringLiteral("=x"), &key, &value));
    QCOMPARE(key, QString());
    QVERIFY(!SettingsLine::split(QStringLiteral("no equals"), &key, &value));
    QCOMPARE(value, QStringLiteral("x"));
}

void TestSettingsLine::replaceOrAppend()
{
    QStringList lines{QStringLiteral("ROMDIR=a"), QStringLiteral("x"), QStringLiteral("romdir=b"),
                      QStringLiteral("paßword=c")};
    QCOMPARE(SettingsLine::find(lines, u"RomDir"), 0);
    QCOMPARE(SettingsLine::find(lines, u"ROMDIR", true), 2);
    QCOMPARE(SettingsLine::replaceOrAppend(lines, QStringLiteral("ROMDIR"), QStringLiteral("z")), 0);
    QCOMPARE(SettingsLine::replaceOrAppend(lines, QStringLiteral("PASSWORD"), QStringLiteral("p")), 4);
    QCOMPARE(lines, (QStringList{QStringLiteral("ROMDIR=z"), QStringLiteral("x"), QStringLiteral("romdir=b"),
                                 QStringLiteral("paßword=c"), QStringLiteral("PASSWORD=p")}));
}

void TestSettingsLine::replaceEveryOrAppend()
{
    QStringList lines{QStringLiteral("TemplateDir=a"), QStringLiteral("x"), QStringLiteral("TEMPLATEDIR=b")};
    QCOMPARE(SettingsLine::replaceEveryOrAppend(lines, QStringLiteral("TEMPLATEDIR"), QStringLiteral("c")),
             2);
    QCOMPARE(lines, (QStringList{QStringLiteral("TEMPLATEDIR=c"), QStringLiteral("x"),
                                 QStringLiteral("TEMPLATEDIR=c")}));
    QCOMPARE(SettingsLine::replaceEveryOrAppend(lines, QStringLiteral("ROMDIR"), QStringLiteral("r")), 0);
    QCOMPARE(lines.last(), QStringLiteral("ROMDIR=r"));
}

void TestSettingsLine::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << QStringLiteral("pacman") << true;
    QTest::newRow("dots inside") << QStringLiteral("Best.Of..Arcade") << true;
    QTest::newRow("accents") << QStringLiteral("Réglé") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("trailing dot") << QStringLiteral("foo.") << false;
    QTest::newRow("trailing blank") << QStringLiteral("foo ") << false;
    QTest::newRow("slash") << QStringLiteral("../x") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\x") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/x") << false;
    QTest::newRow("drive") << QStringLiteral("C:\\x") << false;
    QTest::newRow("nul") << QStringLiteral("nul") << false;
    QTest::newRow("COM1 with extension") << QStringLiteral("COM1.txt") << false;
    QTest::newRow("COM10 is fine") << QStringLiteral("COM10") << true;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('a')) << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("del") << QStringLiteral("a\x7f") << false;
    QTest::newRow("next line U+0085") << QStringLiteral("a\u0085") << false;
    QTest::newRow("emoji") << QStringLiteral("a\U0001F600") << false;
    QTest::newRow("star") << QStringLiteral("a*") << false;
}

void TestSettingsLine::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QString reason;
    QCOMPARE(SafeName::isSafe(name, &reason), safe);
    QCOMPARE(reason.isEmpty(), safe);
}

QTEST_GUILESS_MAIN(TestSettingsLine)
#include "tst_settingsline.moc"
