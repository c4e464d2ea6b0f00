#include "common/textfile.h"
#include "testsupport.h"

#include <cstring>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void everyByteRoundTrips();
    void codePageAgreesWithTheSystem();
    void writesCrLf();
    void refusesCharacterOutsideCodePage_data();
    void refusesCharacterOutsideCodePage();
    void refusesLineBreakInsideLine();
    void replacesFileOfAnyCase();
    void readsFileOfAnyCase();
    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();
    void fullFileSystemKeepsPreviousFile_data();
    void fullFileSystemKeepsPreviousFile();
    void folderInTheWay();
    void exactWriteReplacesAndFlushes();
    void missingFileIsAnError();
};

void TestTextFile::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no line end") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    QTest::newRow("lf") << QStringLiteral("a\nb\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n")
                          << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("last line open") << QStringLiteral("a\r\nb")
                                    << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("empty lines kept")
        << QStringLiteral("\r\n\r\nx\r\n") << QStringList{QString(), QString(), QStringLiteral("x")};
    QTest::newRow("lone cr stays in line")
        << QStringLiteral("a\rb\r\r\n") << QStringList{QStringLiteral("a\rb\r")};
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

// The code page is a table of our own: each byte must read as the system's
// Windows-1252 converter reads it, and exactly the characters that converter brings
// back unchanged may be written.
void TestTextFile::codePageAgreesWithTheSystem()
{
    QStringDecoder systemDecoder("windows-1252");
    QStringEncoder systemEncoder("windows-1252");
    if (!systemDecoder.isValid() || !systemEncoder.isValid())
        QSKIP("This Qt has no Windows-1252 converter to compare with");
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    QCOMPARE(TextFile::decode(all), systemDecoder.decode(all));

    QString error;
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u < 0xE000)
            continue; // a surrogate is half a character, never one on its own
        const auto c = char16_t(u);
        const QString text(QChar{c});
        QStringEncoder encoder("windows-1252");
        const QByteArray bytes = encoder.encode(text);
        const bool systemHolds = !encoder.hasError() && QStringDecoder("windows-1252").decode(bytes) == text;
        QByteArray ours;
        const bool weHold = TextFile::encode(text, &ours, &error);
        QVERIFY2(weHold == systemHolds, qPrintable(QString::number(c, 16)));
        if (weHold)
            QCOMPARE(ours, bytes);
    }
}

void TestTextFile::writesCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    QString error;
    QVERIFY(TextFile::write(path, {QStringLiteral("ROMDIR=C:\\Jeux\\Réglé"), QString(), QStringLiteral("€")},
                            &error));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("ROMDIR=C:\\Jeux\\R\xE9gl\xE9\r\n\r\n\x80\r\n"));
    QStringList lines;
    QVERIFY(TextFile::read(path, &lines, &error));
    QCOMPARE(lines, (QStringList{QStringLiteral("ROMDIR=C:\\Jeux\\Réglé"), QString(), QStringLiteral("€")}));
}

void TestTextFile::refusesCharacterOutsideCodePage_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("character");
    // The message names the setting (or the line) that holds the character, so that
    // the user finds it in a file of two hundred lines.
    QTest::newRow("setting") << QStringList{QStringLiteral("ok=1"), QStringLiteral("ROMDIR=C:\\\u4E2D")}
                             << "Line 2 of \"%1\", ROMDIR"
                             << "U+4E2D";
    // U+0100 has a look-alike in the code page but is not in it.
    QTest::newRow("look-alike") << QStringList{QStringLiteral("GAME=\u0100")} << "Line 1 of \"%1\", GAME"
                                << "U+0100";
    QTest::newRow("line of a list") << QStringList{QStringLiteral("pacman"), QStringLiteral("\u2603 snow")}
                                    << "Line 2 of \"%1\": the character"
                                    << "U+2603";
    QTest::newRow("in the key itself")
        << QStringList{QStringLiteral("\u2603=x")} << "Line 1 of \"%1\": the character"
        << "U+2603";
}

void TestTextFile::refusesCharacterOutsideCodePage()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, place);
    QFETCH(QString, character);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    QVERIFY(TestSupport::writeBytes(path, "old\r\n"));
    QString error;
    QVERIFY(!TextFile::write(path, lines, &error));
    QVERIFY2(error.startsWith(place.arg(path)) && error.contains(character), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(path), QByteArray("old\r\n"));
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
    QVERIFY(
        TextFile::write(dir.filePath(QStringLiteral("config.zorbit")), {QStringLiteral("ConfigName=new")}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Config.Zorbit")});
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("Config.Zorbit"))),
             QByteArray("ConfigName=new\r\n"));
}

void TestTextFile::readsFileOfAnyCase()
{
    QTemporaryDir dir;
    QVERIFY(
        TestSupport::writeBytes(dir.filePath(QStringLiteral("METADATA/FullList.txt")), "pacman=Pac-Man\r\n"));
    QStringList lines;
    QVERIFY(TextFile::read(dir.filePath(QStringLiteral("metadata/fulllist.TXT")), &lines));
    QCOMPARE(lines, QStringList{QStringLiteral("pacman=Pac-Man")});
}

namespace {

// The lines of a file of exactly `bytes` bytes (CR LF included), in the shape of a
// configuration.
QStringList linesOfSize(int bytes)
{
    QStringList lines;
    while (bytes > 0) {
        const int line = bytes <= 50 ? bytes : 40;
        lines.append(QStringLiteral("K%1=").arg(lines.size()).leftJustified(line - 2, QLatin1Char('x')));
        bytes -= line;
    }
    return lines;
}

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void fileSizes()
{
    QTest::addColumn<int>("size");
    // Up to 16 KiB a write only fills the file's buffer; beyond, it goes to the disk.
    QTest::newRow("100 B") << 100;
    QTest::newRow("3 KiB") << 3 * 1024;
    QTest::newRow("12 KiB") << 12 * 1024;
    QTest::newRow("44 KiB") << 44 * 1024;
}

} // namespace

// A write that fails half way (here: past the file-size limit, as on a full disk)
// must leave the previous file as it was, leave no temporary file behind and say why.
void TestTextFile::failedWriteKeepsPreviousFile_data()
{
    fileSizes();
}

void TestTextFile::failedWriteKeepsPreviousFile()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.cfg"));
    const QByteArray previous = QByteArray("previous\r\n").repeated(size / 10 + 1);
    QVERIFY(TestSupport::writeBytes(path, previous));
    const QStringList lines = linesOfSize(size);
    QByteArray bytes;
    QVERIFY(TextFile::encodeLines(lines, &bytes, nullptr));
    QCOMPARE(bytes.size(), size);

    // The writer of many files at once, which does not wait for the disk, keeps the
    // same promise.
    for (const auto writer : {&TextFile::write, &TextFile::writeExact}) {
        QString error;
        bool written = false;
        {
            const TestSupport::FileSizeLimit limit(size / 2);
            QVERIFY(limit.isActive());
            written = writer(path, lines, &error);
        }

        QVERIFY(!written);
        QVERIFY2(error.contains(path) && error.contains(systemMessage(EFBIG)), qPrintable(error));
        QCOMPARE(TestSupport::readBytes(path), previous);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.cfg")});
    }
}

void TestTextFile::fullFileSystemKeepsPreviousFile_data()
{
    fileSizes();
}

// The same on a file system that is really full, with no room at all or with 8 KiB
// left: nothing of the new file may replace the old one.
void TestTextFile::fullFileSystemKeepsPreviousFile()
{
    QFETCH(int, size);
    for (const int free : {0, 8 * 1024}) {
        if (free >= size)
            continue;
        QTemporaryDir dir;
        TestSupport::SmallFileSystem disk;
        QString why;
        if (!disk.mount(dir.path(), 256 * 1024, &why))
            QSKIP(qPrintable(why));
        const QString path = dir.filePath(QStringLiteral("mame.cfg"));
        const QByteArray previous = QByteArray("ROMDIR=C:\\MAME\\ROMS\r\n").repeated(size / 22 + 1);
        QVERIFY(TestSupport::writeBytes(path, previous));
        QVERIFY(disk.fill(free));

        for (const auto writer : {&TextFile::write, &TextFile::writeExact}) {
            QString error;
            QVERIFY2(!writer(path, linesOfSize(size), &error),
                     qPrintable(QStringLiteral("%1 B free").arg(free)));
            QVERIFY2(error.contains(path) && error.contains(systemMessage(ENOSPC)), qPrintable(error));
            QCOMPARE(TestSupport::readBytes(path), previous);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                     (QStringList{QStringLiteral("filler"), QStringLiteral("mame.cfg")}));
        }
    }
}

void TestTextFile::folderInTheWay()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("FullList.txt")));
    QString error;
    QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("FullList.txt")), {QStringLiteral("x")}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(
        !TextFile::writeExact(dir.filePath(QStringLiteral("FullList.txt")), {QStringLiteral("x")}, &error));
    QVERIFY(error.contains(QStringLiteral("a folder of that name is in the way")));
    QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("FullList.txt/sub/x.txt")), {QStringLiteral("x")},
                             &error));
}

// Many files written into one folder, then waited for once: each is whole, CR LF,
// under the name given, and replaces the file there.
void TestTextFile::exactWriteReplacesAndFlushes()
{
    QTemporaryDir dir;
    QVERIFY(TestSupport::writeBytes(dir.filePath(QStringLiteral("pacman.led")), "old\r\n"));
    TextFile::FolderFlush flush(dir.path());
    QString error;
    QVERIFY(TextFile::writeExact(dir.filePath(QStringLiteral("pacman.led")), {QStringLiteral("A"), QString()},
                                 &error));
    QVERIFY(TextFile::writeExact(dir.filePath(QStringLiteral("sf2.led")), {}, &error));
    QVERIFY2(flush.flush(&error), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("pacman.led"))), QByteArray("A\r\n\r\n"));
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("sf2.led"))), QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("pacman.led"), QStringLiteral("sf2.led")}));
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
