#include "common/textfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void everyByteRoundTrips();
    void writesCrLf();
    void refusesCharacterOutsideCodePage();
    void refusesLineBreakInsideLine();
    void replacesFileOfAnyCase();
    void readsFileOfAnyCase();
    void failedWriteKeepsPreviousFile();
    void folderInTheWay();
    void missingFileIsAnError();
};

void TestTextFile::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no line end") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    QTest::newRow("lf") << QStringLiteral("a\nb\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("last line open") << QStringLiteral("a\r\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("empty lines kept") << QStringLiteral("\r\n\r\nx\r\n")
                                      << QStringList{QString(), QString(), QStringLiteral("x")};
    QTest::newRow("lone cr stays in line") << QStringLiteral("a\rb\r\r\n")
                                           << QStringList{QStringLiteral("a\rb\r")};
}

void TestTextFile::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

void TestTextFile::everyByteRoundTrips()
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = TextFile::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC)); // euro sign
    QCOMPARE(text.at(0xE9), QChar(0xE9));   // é
    QByteArray back;
    QString error;
    QVERIFY2(TextFile::encode(text, &back, &error), qPrintable(error));
    QCOMPARE(back, all);
}

void TestTextFile::writesCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    QString error;
    QVERIFY(TextFile::write(path, {QStringLiteral("ROMDIR=C:\\Jeux\\Réglé"), QString(), QStringLiteral("€")}, &error));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("ROMDIR=C:\\Jeux\\R\xE9gl\xE9\r\n\r\n\x80\r\n"));
    QStringList lines;
    QVERIFY(TextFile::read(path, &lines, &error));
    QCOMPARE(lines, (QStringList{QStringLiteral("ROMDIR=C:\\Jeux\\Réglé"), QString(), QStringLiteral("€")}));
}

void TestTextFile::refusesCharacterOutsideCodePage()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    QVERIFY(TestSupport::writeBytes(path, "old\r\n"));
    QString error;
    // U+0100 has a look-alike in the code page but is not in it.
    for (const QString &bad : {QStringLiteral("GAME=\u4E2D"), QStringLiteral("GAME=\u0100")}) {
        QVERIFY(!TextFile::write(path, {QStringLiteral("ok"), bad}, &error));
        QVERIFY2(error.contains(bad.mid(5)) && error.contains(path), qPrintable(error));
        QCOMPARE(TestSupport::readBytes(path), QByteArray("old\r\n"));
    }
}

void TestTextFile::refusesLineBreakInsideLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    QString error;
    QVERIFY(!TextFile::write(path, {QStringLiteral("PASSWORD=AB\nCD")}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestTextFile::replacesFileOfAnyCase()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("Config.Zorbit")), "ConfigName=old\r\n"));
    QVERIFY(TextFile::write(dir.filePath(QStringLiteral("config.zorbit")), {QStringLiteral("ConfigName=new")}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Config.Zorbit")});
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("Config.Zorbit"))), QByteArray("ConfigName=new\r\n"));
}

void TestTextFile::readsFileOfAnyCase()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("METADATA/FullList.txt")), "pacman=Pac-Man\r\n"));
    QStringList lines;
    QVERIFY(TextFile::read(dir.filePath(QStringLiteral("metadata/fulllist.TXT")), &lines));
    QCOMPARE(lines, QStringList{QStringLiteral("pacman=Pac-Man")});
}

// A write that fails half-way (here the file-size limit stands for a full disk)
// must leave the previous file as it was and leave no temporary file behind.
void TestTextFile::failedWriteKeepsPreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.cfg"));
    QVERIFY(TestSupport::writeBytes(path, "previous\r\n"));

    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    QString error;
    const bool written = TextFile::write(path, QStringList(2000, QStringLiteral("ROMDIR=C:\\MAME\\ROMS")), &error);

    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("previous\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.cfg")});
}

void TestTextFile::folderInTheWay()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("FullList.txt")));
    QString error;
    QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("FullList.txt")), {QStringLiteral("x")}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("FullList.txt/sub/x.txt")), {QStringLiteral("x")}, &error));
}

void TestTextFile::missingFileIsAnError()
{
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("kept")};
    QString error;
    QVERIFY(!TextFile::read(dir.filePath(QStringLiteral("none.cfg")), &lines, &error));
    QVERIFY(error.contains(QStringLiteral("none.cfg")));
    QCOMPARE(lines, QStringList{QStringLiteral("kept")});
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
