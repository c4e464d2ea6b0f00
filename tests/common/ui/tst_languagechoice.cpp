/*
 * Tests the language-file building blocks. LanguageFile turns "key=text" lines into entries and
 * reads Windows-1252 files whose names match regardless of case. TranslationTable maps each key to
 * one or more widget or message entries, and MessageSlots holds message texts that a file may
 * replace. LanguageChoice reads and writes the pointer file naming a tool's chosen language file,
 * decides when a chosen file leaves the built-in texts in place, and resolves bare names against a
 * start folder. Each test function gets a fresh temporary folder from init(), and each _data
 * function feeds the test of the same name.
 */
#include "common/languagechoice.h"
#include "common/languagefile.h"
#include "common/messageslots.h"
#include "common/translationtable.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// QFETCH and QTest::addColumn need this metatype to carry entry lists as a data column.
Q_DECLARE_METATYPE(QList<LanguageEntry>)

namespace {

// Test literals are plain ASCII, so Latin-1 conversion gives the same text as any other decoding.
LanguageEntry entry(const char *key, const char *text)
{
    return {QString::fromLatin1(key), QString::fromLatin1(text)};
}

} // namespace

class TestLanguageChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void parse_data();
    void parse();
    void readDecodesWindows1252();
    void tableKeepsEveryEntryOfAKey();
    void messageSlotsReplaceOnlyDefinedSlots();
    void readPointer_data();
    void readPointer();
    void writePointerStoresOneLine_data();
    void writePointerStoresOneLine();
    void keepsBuiltInTexts_data();
    void keepsBuiltInTexts();
    void locateTakesBareNamesFromStartFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLanguageChoice::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLanguageChoice::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<LanguageEntry>>("entries");

    // Turns the C-string lists of the rows below into the QStringList that LanguageFile::parse
    // takes.
    auto lines = [](std::initializer_list<const char *> list) {
        QStringList result;
        for (const char *line : list)
            result.append(QString::fromLatin1(line));
        return result;
    };
    QTest::newRow("key and text") << lines({"Label1=Folder"})
                                  << QList<LanguageEntry>{entry("Label1", "Folder")};
    QTest::newRow("equals in text kept")
        << lines({"Button1=a=b=c"}) << QList<LanguageEntry>{entry("Button1", "a=b=c")};
    QTest::newRow("empty text") << lines({"Label1="}) << QList<LanguageEntry>{entry("Label1", "")};
    // Nothing is trimmed: " Label1 = x " keeps its blanks on both sides of the first '='.
    QTest::newRow("blanks belong to key and text")
        << lines({" Label1 = x "}) << QList<LanguageEntry>{entry(" Label1 ", " x ")};
    // Of these five lines only "Label2=y" survives: the section header, the empty line, the line
    // with an empty key and the ';' line are all dropped.
    QTest::newRow("comment lines skipped") << lines({"[English]", "", "=orphan", "; note", "Label2=y"})
                                           << QList<LanguageEntry>{entry("Label2", "y")};
    // A repeated key gives a second entry in place, not an overwrite of the first.
    QTest::newRow("order and repeats kept")
        << lines({"A=1", "B=2", "A=3"})
        << QList<LanguageEntry>{entry("A", "1"), entry("B", "2"), entry("A", "3")};
}

void TestLanguageChoice::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<LanguageEntry>, entries);
    QCOMPARE(LanguageFile::parse(lines), entries);
}

void TestLanguageChoice::readDecodesWindows1252()
{
    const QString path = m_dir->filePath(QStringLiteral("ZORBITMANAGER_ENGLISH.LANG"));
    // The file is written under an upper-case name and read below under a lower-case one; the
    // bytes after "D" are single Windows-1252 bytes, not UTF-8.
    QVERIFY(TestSupport::writeBytes(path, QByteArrayLiteral("Label1=D\xe9j\xe0 \x80\r\nLabel2=z")));
    QList<LanguageEntry> entries;
    // The name is matched without regard to case, as on the cabinets.
    QVERIFY(LanguageFile::read(m_dir->filePath(QStringLiteral("zorbitmanager_english.lang")), &entries));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).text, QStringLiteral(u"Déjà €"));
    QCOMPARE(entries.at(1), entry("Label2", "z"));

    QString error;
    // A missing file makes read() return false and fill the optional error text.
    QVERIFY(!LanguageFile::read(m_dir->filePath(QStringLiteral("missing.lang")), &entries, &error));
    QVERIFY(!error.isEmpty());
}

void TestLanguageChoice::tableKeepsEveryEntryOfAKey()
{
    TranslationTable table;
    // captions() adds one entry per listed key; caption(key, name) adds another entry under an
    // existing key; the three-argument form also records the window; messages() adds entries whose
    // target is Message.
    table.captions({"Label51", "CheckBoxSHUTDOWN"})
        .caption("Label51", "Label53")
        .caption("CheckBoxSOUNDENABLED", "CheckBoxSoundEnabled", "TForm1")
        .messages({"SaveMessage"});

    // Four keys: Label51, CheckBoxSHUTDOWN, CheckBoxSOUNDENABLED and SaveMessage; Label51 counts
    // once although it has two entries.
    QCOMPARE(table.keyCount(), 4);
    const QList<TranslationTable::Entry> label51 = table.entriesFor(QStringLiteral("Label51"));
    QCOMPARE(label51.size(), 2);
    QCOMPARE(label51.at(0).name, QStringLiteral("Label51"));
    QCOMPARE(label51.at(1).name, QStringLiteral("Label53"));
    QCOMPARE(table.entriesFor(QStringLiteral("CheckBoxSOUNDENABLED")).first().window,
             QStringLiteral("TForm1"));
    QCOMPARE(table.entriesFor(QStringLiteral("SaveMessage")).first().target,
             TranslationTable::Target::Message);
    // Lookups go by key only: an entry's name is not a key, and keys match case-sensitively, as
    // "label51" shows.
    QVERIFY(table.entriesFor(QStringLiteral("CheckBoxSoundEnabled")).isEmpty());
    QVERIFY(table.entriesFor(QStringLiteral("label51")).isEmpty());
}

void TestLanguageChoice::messageSlotsReplaceOnlyDefinedSlots()
{
    MessageSlots messages;
    messages.define(QStringLiteral("SaveMessage"), QStringLiteral("Confirmation?"));
    QCOMPARE(messages.text(QStringLiteral("SaveMessage")), QStringLiteral("Confirmation?"));
    // replace() returns true only for a slot that define() created; for an unknown key it returns
    // false and creates nothing.
    QVERIFY(messages.replace(QStringLiteral("SaveMessage"), QStringLiteral("Save?")));
    QCOMPARE(messages.text(QStringLiteral("SaveMessage")), QStringLiteral("Save?"));
    QVERIFY(!messages.replace(QStringLiteral("QuitMessage"), QStringLiteral("Quit?")));
    QVERIFY(!messages.contains(QStringLiteral("QuitMessage")));
}

void TestLanguageChoice::readPointer_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("path");

    // No file is written in this row; readPointer() must return false and the read value is not
    // checked.
    QTest::newRow("no pointer") << QString() << QByteArray() << false << QString();
    // Only the first line is taken, without its CR LF; later lines are ignored.
    QTest::newRow("first line only") << QStringLiteral("ZORBITMANAGER.LANG")
                                     << QByteArrayLiteral(
                                            "C:\\Zorbit\\ZORBITMANAGER_ENGLISH.LANG\r\nignored\r\n")
                                     << true << QStringLiteral("C:\\Zorbit\\ZORBITMANAGER_ENGLISH.LANG");
    // A pointer file that exists but is empty, or holds only an empty line, counts as present with
    // an empty path.
    QTest::newRow("empty line") << QStringLiteral("ZORBITMANAGER.LANG") << QByteArrayLiteral("\r\n") << true
                                << QString();
    QTest::newRow("empty file") << QStringLiteral("ZORBITMANAGER.LANG") << QByteArray() << true << QString();
    QTest::newRow("name in any case") << QStringLiteral("ZorbitManager.lang") << QByteArrayLiteral("x.LANG")
                                      << true << QStringLiteral("x.LANG");
}

void TestLanguageChoice::readPointer()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(QString, path);

    if (!fileName.isEmpty())
        QVERIFY(TestSupport::writeBytes(m_dir->filePath(fileName), bytes));
    // Pre-filled so that a row expecting a file shows whether readPointer() really wrote the path.
    QString read = QStringLiteral("unchanged");
    QCOMPARE(LanguageChoice::readPointer(m_dir->path(), LanguageFiles::zorbitManager(), &read), exists);
    if (exists)
        QCOMPARE(read, path);
}

void TestLanguageChoice::writePointerStoresOneLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("full path") << QStringLiteral(u"/home/borne/zorbit/SLOTWRIGHT_ENGLISH.LANG")
                               << QByteArrayLiteral("/home/borne/zorbit/SLOTWRIGHT_ENGLISH.LANG\r\n");
    // Choosing nothing still writes a file, holding only the line ending.
    QTest::newRow("nothing chosen") << QString() << QByteArrayLiteral("\r\n");
    // The non-ASCII letter is stored as one byte, as in the expected bytes, not as a multi-byte
    // UTF-8 sequence.
    QTest::newRow("accented folder") << QStringLiteral(u"/borne/Français/S.LANG")
                                     << QByteArrayLiteral("/borne/Fran\xe7"
                                                          "ais/S.LANG\r\n");
}

void TestLanguageChoice::writePointerStoresOneLine()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    // An older pointer in another case is replaced, not doubled.
    QVERIFY(TestSupport::writeBytes(m_dir->filePath(QStringLiteral("slotwright.lang")), "old\r\nmore\r\n"));
    QString error;
    QVERIFY2(LanguageChoice::writePointer(m_dir->path(), LanguageFiles::slotwright(), path, &error),
             qPrintable(error));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
    QCOMPARE(TestSupport::readBytes(m_dir->filePath(QStringLiteral("slotwright.lang"))), bytes);
}

void TestLanguageChoice::keepsBuiltInTexts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("keeps");
    // Only the tool's own French file named bare, in any case, keeps the built-in texts; a folder
    // part, another tool's name, a trailing blank or an empty path all give false.
    QTest::newRow("bare name") << QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG") << true;
    QTest::newRow("mixed case") << QStringLiteral("ZorbitManager_Francais.lang") << true;
    QTest::newRow("with folder") << QStringLiteral("/borne/ZORBITMANAGER_FRANCAIS.LANG") << false;
    QTest::newRow("with windows folder")
        << QStringLiteral("C:\\Zorbit\\ZORBITMANAGER_FRANCAIS.LANG") << false;
    QTest::newRow("other tool's french file") << QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG") << false;
    QTest::newRow("trailing blank") << QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG ") << false;
    QTest::newRow("empty") << QString() << false;
    // Only a to z are upper-cased: the dotless i is not an I.
    QTest::newRow("dotless i") << QStringLiteral(u"ZORBıTMANAGER_FRANCAIS.LANG") << false;
}

void TestLanguageChoice::keepsBuiltInTexts()
{
    QFETCH(QString, path);
    QFETCH(bool, keeps);
    QCOMPARE(LanguageChoice::keepsBuiltInTexts(path, LanguageFiles::zorbitManager()), keeps);
}

void TestLanguageChoice::locateTakesBareNamesFromStartFolder()
{
    // The file exists in upper case while the name asked for is lower case, so locate() must match
    // case-insensitively in the start folder.
    const QString file = m_dir->filePath(QStringLiteral("TREEWRIGHT_ENGLISH.LANG"));
    QVERIFY(TestSupport::writeBytes(file, "Label8=x\r\n"));
    QCOMPARE(LanguageChoice::locate(QStringLiteral("treewright_english.lang"), m_dir->path()), file);
    // A path that already has a folder is returned as is, whatever start folder is given.
    QCOMPARE(LanguageChoice::locate(file, QStringLiteral("/elsewhere")), file);
    QCOMPARE(LanguageChoice::chosenPath(m_dir->path(), QStringLiteral("TREEWRIGHT_ENGLISH.LANG")), file);
    // An empty name resolves to an empty path, not to the start folder.
    QVERIFY(LanguageChoice::locate(QString(), m_dir->path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
