#include "common/textfile.h"
#include "hostilefiles.h"
#include "testsupport.h"

#include <cstring>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <sys/file.h>
#include <thread>

Q_DECLARE_METATYPE(bool (*)(const QString &, const QStringList &, QString *))

namespace {

// TextFile::write with its rules left as they are, as a function like writeExact.
bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    return TextFile::write(path, lines, error);
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void decodeLines_data();
    void decodeLines();
    void readsLinesAcrossPieces();
    void refusesWhatIsNoCabinetFile_data();
    void refusesWhatIsNoCabinetFile();
    void refusesTextOfOtherEncodings_data();
    void refusesTextOfOtherEncodings();
    void refusesMoreLinesThanAnyCabinetFile();
    void byteOrderMarkNote();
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
    void linkAtTheOldAsideNameIsNotFollowed();
    void keepsTheRightsOfTheFile();
    void twoWritersReplaceTheFileWhole();
    void staleTemporaryFilesAreRemoved();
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
    // The front end ends a line at a lone CR too.
    QTest::newRow("lone cr") << QStringLiteral("a\rb\r\r\nc")
                             << QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(),
                                            QStringLiteral("c")};
    QTest::newRow("lf cr is two line ends")
        << QStringLiteral("a\n\rb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
}

void TestTextFile::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

void TestTextFile::decodeLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("byteOrderMark");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("cr lf") << QByteArray("a\r\nb\r\n") << ab << false;
    QTest::newRow("last line open") << QByteArray("a\r\nb") << ab << false;
    QTest::newRow("lf") << QByteArray("a\nb\n") << ab << false;
    QTest::newRow("lone cr") << QByteArray("a\rb\r") << ab << false;
    QTest::newRow("mixed") << QByteArray("a\r\nb\r") << ab << false;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a\r\nb\r\n")
                                     << ab << true;
    QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList() << true;
    // A second mark would come back at the start of the file when written, and read
    // as a mark then: it is left out at once.
    QTest::newRow("two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                             "a\r\nb\r\n")
                               << ab << true;
    QTest::newRow("two marks, then an empty line")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\r") << QStringList{QString()} << true;
    // Only at the start, and only whole: these are Windows-1252 letters.
    QTest::newRow("mark further on") << QByteArray("a\r\n\xEF\xBB\xBF")
                                     << QStringList{QStringLiteral("a"), QStringLiteral("\u00EF\u00BB\u00BF")}
                                     << false;
    QTest::newRow("half a mark") << QByteArray("\xEF\xBB") << QStringList{QStringLiteral("\u00EF\u00BB")}
                                 << false;
}

void TestTextFile::decodeLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, byteOrderMark);
    TextFile::ReadNotes notes;
    QCOMPARE(TextFile::decodeLines(bytes, &notes), lines);
    QCOMPARE(notes.byteOrderMark, byteOrderMark);

    // The file reader, which takes the file in pieces, agrees.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.cfg"));
    QVERIFY(TestSupport::writeBytes(path, bytes));
    QStringList read;
    TextFile::ReadNotes readNotes;
    QVERIFY(TextFile::read(path, &read, nullptr, &readNotes));
    QCOMPARE(read, lines);
    QCOMPARE(readNotes.byteOrderMark, byteOrderMark);
}

// A file is read in pieces of 64 KiB: a line, a CR LF or a lone CR across the end
// of a piece reads as anywhere else.
void TestTextFile::readsLinesAcrossPieces()
{
    const qsizetype piece = 64 * 1024;
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\r"), QByteArray("\n")}) {
        for (const qsizetype shift : {-2, -1, 0, 1}) {
            QByteArray bytes = QByteArray(piece + shift, 'x') + end + "next" + end;
            bytes += QByteArray(3 * piece, 'y') + end + QByteArray(10, 'z');
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("x.seq"));
            QVERIFY(TestSupport::writeBytes(path, bytes));
            QStringList lines;
            QVERIFY(TextFile::read(path, &lines));
            QCOMPARE(lines, TextFile::decodeLines(bytes));
            QCOMPARE(lines.size(), 4);
        }
    }
}

void TestTextFile::refusesWhatIsNoCabinetFile_data()
{
    QTest::addColumn<TestSupport::HostileFile>("kind");
    TestSupport::forEachHostileFile([](const char *name, TestSupport::HostileFile kind) {
        if (TestSupport::isRefused(kind))
            QTest::newRow(name) << kind;
    });
}

// A FIFO, a device or a file larger than a cabinet file is refused at once, by the
// line reader and the byte reader alike, with a message that names the file.
void TestTextFile::refusesWhatIsNoCabinetFile()
{
    QFETCH(TestSupport::HostileFile, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("global.cfg"));
    QVERIFY(TestSupport::makeHostileFile(kind, path, "MOUSETYPE=1\r\n"));
    {
        QStringList lines{QStringLiteral("kept")};
        QString error;
        TestSupport::ReadGuard guard(kind, path);
        const bool read = TextFile::read(path, &lines, &error);
        TestSupport::expectRefused(kind, read, guard.blocked(), error, path);
        QCOMPARE(lines, QStringList{QStringLiteral("kept")});
    }
    {
        QByteArray bytes;
        QString error;
        TestSupport::ReadGuard guard(kind, path);
        const bool read = TextFile::readBytes(path, &bytes, &error);
        TestSupport::expectRefused(kind, read, guard.blocked(), error, path);
    }
}

void TestTextFile::refusesTextOfOtherEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");
    auto utf16 = [](QStringConverter::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding,
                               mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encoder(QStringLiteral("Pac-Man=pacman\r\nGalaga=galaga\r\n")));
    };
    QTest::newRow("UTF-16 LE, marked") << utf16(QStringConverter::Utf16LE, true) << true;
    QTest::newRow("UTF-16 BE, marked") << utf16(QStringConverter::Utf16BE, true) << true;
    QTest::newRow("UTF-16 LE, no mark") << utf16(QStringConverter::Utf16LE, false) << true;
    QTest::newRow("UTF-32 LE, marked") << utf16(QStringConverter::Utf32LE, true) << true;
    QTest::newRow("UTF-32 BE, marked") << utf16(QStringConverter::Utf32BE, true) << true;
    // A stray NUL is the line's business (a setting says it cannot hold one).
    QTest::newRow("one NUL in a Windows-1252 line")
        << QByteArray("pacman=Pac\0Man\r\ngalaga=Galaga\r\n", 31) << false;
}

// A file saved as UTF-16 or UTF-32 (a Windows editor's "Unicode") is refused whole:
// read as Windows-1252, its NULs and halves of letters would be written back as a
// mix of both.
void TestTextFile::refusesTextOfOtherEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FullList.txt"));
    QVERIFY(TestSupport::writeBytes(path, bytes));
    QStringList lines{QStringLiteral("kept")};
    QString error;
    FileRecord record;
    QCOMPARE(TextFile::read(path, &lines, &error, nullptr, &record), !refused);
    if (!refused) {
        QCOMPARE(lines.size(), 2);
        return;
    }
    QVERIFY2(error.contains(path) && error.contains(QStringLiteral("UTF-16")), qPrintable(error));
    QCOMPARE(lines, QStringList{QStringLiteral("kept")});
    QCOMPARE(record.state, FileRecord::State::NotRead);
}

// Blank lines cost far more as a list than as bytes: a file of more lines than any
// cabinet file holds is refused as it is read, before it takes the memory.
void TestTextFile::refusesMoreLinesThanAnyCabinetFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("GameList.txt"));
    QVERIFY(TestSupport::writeBytes(path, QByteArray("\r\n").repeated(TextFile::maxLines + 1)));
    QStringList lines;
    QString error;
    QVERIFY(!TextFile::read(path, &lines, &error));
    QVERIFY2(error.contains(QStringLiteral("more than 2000000 lines")), qPrintable(error));
    QVERIFY(TestSupport::writeBytes(path, QByteArray("\r\n").repeated(TextFile::maxLines)));
    QVERIFY2(TextFile::read(path, &lines, &error), qPrintable(error));
    QCOMPARE(lines.size(), TextFile::maxLines);
}

void TestTextFile::byteOrderMarkNote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tree.multiconf"));
    QVERIFY(TestSupport::writeBytes(path, "\xEF\xBB\xBF"
                                          "Zorbit\r\n"));
    QStringList lines;
    TextFile::ReadNotes notes;
    QVERIFY(TextFile::read(path, &lines, nullptr, &notes));
    QCOMPARE(lines, QStringList{QStringLiteral("Zorbit")});
    const QString note = TextFile::note(notes, path);
    QVERIFY2(note.contains(path) && note.contains(QStringLiteral("byte-order mark")), qPrintable(note));
    QCOMPARE(TextFile::note(TextFile::ReadNotes{}, path), QString());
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
    for (const auto writer : {&writeLines, &TextFile::writeExact}) {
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

        for (const auto writer : {&writeLines, &TextFile::writeExact}) {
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

namespace {

using Writer = bool (*)(const QString &, const QStringList &, QString *);

} // namespace

// Files were once written aside under a fixed name, `<name>.new`: a link of that
// name must not receive the lines, whoever made it.
void TestTextFile::linkAtTheOldAsideNameIsNotFollowed()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QVERIFY(TestSupport::writeBytes(outside, "outside"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("games"))));
    QVERIFY(QFile::link(outside, dir.filePath(QStringLiteral("games/pacman.led.new"))));
    QString error;
    QVERIFY2(
        TextFile::writeExact(dir.filePath(QStringLiteral("games/pacman.led")), {QStringLiteral("x")}, &error),
        qPrintable(error));
    QCOMPARE(TestSupport::readBytes(outside), QByteArray("outside"));
    QCOMPARE(TestSupport::readBytes(dir.filePath(QStringLiteral("games/pacman.led"))), QByteArray("x\r\n"));
}

// The file that replaces another keeps its rights; a new file gets those of the
// user's mask.
void TestTextFile::keepsTheRightsOfTheFile()
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.cfg"));
    QVERIFY(TestSupport::writeBytes(kept, "old\r\n"));
    const auto rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    QVERIFY(QFile::setPermissions(kept, rights));
    const mode_t mask = ::umask(022);
    const QString created = dir.filePath(QStringLiteral("new.cfg"));
    for (const auto writer : {&writeLines, &TextFile::writeExact}) {
        QVERIFY(writer(kept, {QStringLiteral("new")}, nullptr));
        QVERIFY(writer(created, {QStringLiteral("new")}, nullptr));
        QCOMPARE(QFileInfo(kept).permissions() & ~(QFile::ReadUser | QFile::WriteUser), rights);
        QCOMPARE(QFileInfo(created).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    ::umask(mask);
}

// Two writers of one file at once (two tools, two runs of zorbitctl): every reader
// sees one version or the other, whole, and neither writer fails.
void TestTextFile::twoWritersReplaceTheFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pacman.led"));
    QStringList first;
    QStringList second;
    for (int i = 0; i < 1000; ++i) {
        first.append(QStringLiteral("PLAYER 1 BUTTON %1/A").arg(i));
        second.append(QStringLiteral("PLAYER 2 BUTTON %1/BB").arg(i));
    }
    QByteArray firstBytes;
    QByteArray secondBytes;
    QVERIFY(TextFile::encodeLines(first, &firstBytes, nullptr));
    QVERIFY(TextFile::encodeLines(second, &secondBytes, nullptr));
    QVERIFY(TextFile::write(path, first));

    std::atomic<int> failures = 0;
    std::atomic<bool> done = false;
    // The writer that waits for the disk runs less often: it takes longer.
    auto run = [&](Writer writer, const QStringList &lines, int times) {
        for (int i = 0; i < times; ++i) {
            if (!writer(path, lines, nullptr))
                ++failures;
        }
    };
    std::thread a(run, &TextFile::writeExact, first, 100);
    std::thread b(run, &writeLines, second, 10);
    std::thread c(run, &TextFile::writeExact, second, 100);
    int mixed = 0;
    std::thread reader([&] {
        while (!done) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray seen = file.readAll();
            if (seen != firstBytes && seen != secondBytes)
                ++mixed;
        }
    });
    a.join();
    b.join();
    c.join();
    done = true;
    reader.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(mixed, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("pacman.led")});
}

// What a write that never ended (a tool killed) left is removed when the folder is
// next written; the file of a write still going on (locked) and every file that
// only looks like a temporary one (a user's `.new` copies, a name of our pattern
// but for one letter) stay.
void TestTextFile::staleTemporaryFilesAreRemoved()
{
    QTemporaryDir dir;
    const QStringList stale{QStringLiteral(".zorbit-Ab3dEf6hIj9k.tmp"),
                            QStringLiteral(".zorbit-000000000000.tmp")};
    const QStringList others{QStringLiteral(".zorbit-short.tmp"),
                             QStringLiteral("notes.new"),
                             QStringLiteral("sf2.led"),
                             QStringLiteral("sf2.led.new"),
                             QStringLiteral("Notes.LED.New"),
                             QStringLiteral(".zorbit-Ab3dEf6hIj9k.TMP"),
                             QStringLiteral(".zorbit-Ab3dEf6hIj9-.tmp"),
                             QStringLiteral("x.zorbit-Ab3dEf6hIj9k.tmp")};
    for (const QString &name : stale + others)
        QVERIFY(TestSupport::writeBytes(dir.filePath(name), "left\r\n"));
    const QString busy = dir.filePath(QStringLiteral(".zorbit-0123456789ab.tmp"));
    QVERIFY(TestSupport::writeBytes(busy, "being written"));
    const int held = ::open(QFile::encodeName(busy).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);

    QVERIFY(TextFile::writeExact(dir.filePath(QStringLiteral("pacman.led")), {QStringLiteral("x")}, nullptr));
    ::close(held);
    QStringList expected = others + QStringList{QStringLiteral("pacman.led"), QFileInfo(busy).fileName()};
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
