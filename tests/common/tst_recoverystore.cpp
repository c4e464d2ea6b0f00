/*
 * Tests of RecoveryStore, which keeps recovery copies of unsaved documents, and of
 * UnixSignalWatcher. A RecoveryEntry carries a tool, a cabinet, a document path, the unsaved
 * bytes, a record of the file as it was read, and the files the work replaced. The tests save
 * entries and read them back by tool and cabinet, newest first, and check that damaged files in
 * the store are skipped. They also check that discarding an entry puts back only the files the
 * work left untouched, and that recordFor lets TextFile refuse to overwrite a file changed since
 * it was read. Before each test, init points XDG_STATE_HOME into a fresh temporary folder; cleanup
 * puts the earlier value back.
 */
#include "common/diskfile.h"
#include "common/nativename.h"
#include "common/recoverystore.h"
#include "common/textfile.h"
#include "common/unixsignalwatcher.h"
#include "testsupport.h"

#include <csignal>
#include <memory>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Raw 20-byte SHA-1 digest, the form the tests use for base.hash and leftHash.
QByteArray sha1(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

// The recovery copies of unsaved work, and the signals that make them.
class TestRecoveryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void entryComesBackAsWritten_data();
    void entryComesBackAsWritten();
    void entriesOfOneToolAndCabinetNewestFirst();
    void damagedEntriesAreLeftOut_data();
    void damagedEntriesAreLeftOut();
    void discardPutsBackOnlyWhatTheWorkLeft();
    void restoredWorkIsAskedAboutAChangedFile_data();
    void restoredWorkIsAskedAboutAChangedFile();
    void signalsArriveInTheEventLoop();

private:
    RecoveryEntry entry(const QString &document) const;
    QString cabinet() const { return m_temp->filePath(QStringLiteral("cabinet")); }

    // Held by pointer so that init can make a new temporary folder for each test function;
    // replacing it destroys the previous one and the files in it.
    std::unique_ptr<QTemporaryDir> m_temp;
    // The value XDG_STATE_HOME had before the test, which cleanup restores.
    QByteArray m_stateBefore;
};

void TestRecoveryStore::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    // The cabinet folder must exist, because tests write files into it and make a link to it.
    QVERIFY(QDir().mkpath(cabinet()));
    m_stateBefore = qgetenv("XDG_STATE_HOME");
    // encodeName turns the path into the local 8-bit bytes that an environment value holds.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_temp->filePath(QStringLiteral("state"))));
}

void TestRecoveryStore::cleanup()
{
    qputenv("XDG_STATE_HOME", m_stateBefore);
}

// Builds an entry for Scenewright in this test's cabinet, stamped with the current UTC time, with
// a small CR LF document as its unsaved bytes.
RecoveryEntry TestRecoveryStore::entry(const QString &document) const
{
    RecoveryEntry made;
    made.tool = QStringLiteral("Scenewright");
    made.cabinet = cabinet();
    made.document = document;
    made.saved = QDateTime::currentDateTimeUtc();
    made.bytes = QByteArray("LQX=0119990101\r\nsome unsaved layout\r\n");
    return made;
}

void TestRecoveryStore::entryComesBackAsWritten_data()
{
    QTest::addColumn<QString>("document");
    // The FileRecord::State is carried as an int and turned back into the enum in the test.
    QTest::addColumn<int>("base"); // FileRecord::State
    // The number of RecoveryEntry::File records to attach to the entry.
    QTest::addColumn<int>("replaced");
    QTest::newRow("read whole") << QStringLiteral("TEMPLATE/Arcade/layout.cfg")
                                << int(FileRecord::State::Whole) << 0;
    QTest::newRow("a new document") << QStringLiteral("New/layout.cfg") << int(FileRecord::State::Missing)
                                    << 0;
    QTest::newRow("pictures replaced")
        << QStringLiteral("Arcade/layout.cfg") << int(FileRecord::State::Whole) << 2;
    // A folder copied from a Windows disk: its name is no UTF-8, and keeps its bytes.
    QTest::newRow("name that is no UTF-8")
        << NativeName::decode("Caf\xe9 \n= data/layout.cfg") << int(FileRecord::State::Whole) << 1;
}

void TestRecoveryStore::entryComesBackAsWritten()
{
    QFETCH(QString, document);
    QFETCH(int, base);
    QFETCH(int, replaced);
    RecoveryEntry written = entry(cabinet() + QLatin1Char('/') + document);
    written.base.state = FileRecord::State(base);
    // Only a file that was read whole has a size and hash to record; a Missing base keeps the
    // defaults, and the round trip must keep them too.
    if (base == int(FileRecord::State::Whole)) {
        written.base.size = 1234;
        written.base.hash = sha1("the file as read");
    }
    for (int i = 0; i < replaced; ++i) {
        RecoveryEntry::File file;
        file.path = cabinet() + QStringLiteral("/picture%1.png").arg(i);
        // Only the first replaced file existed before, so only it carries earlier bytes; the
        // others record empty bytes.
        file.existed = i == 0;
        // The explicit length of 13 keeps the embedded NUL and every byte after it, which a
        // C-string constructor would drop.
        file.bytes = file.existed ? QByteArray("\x89PNG\0\r\n data", 13) : QByteArray();
        file.leftHash = sha1("left there");
        written.replaced.append(file);
    }
    QString error;
    QVERIFY2(RecoveryStore::save(written, &error), qPrintable(error));
    // Saving fills in storedAt with the path of the file it wrote inside the store folder.
    QVERIFY(written.storedAt.startsWith(RecoveryStore::folder()));

    const QList<RecoveryEntry> found = RecoveryStore::entries(QStringLiteral("Scenewright"), cabinet());
    QCOMPARE(found.size(), 1);
    const RecoveryEntry &read = found.first();
    QCOMPARE(read.document, written.document);
    QCOMPARE(read.bytes, written.bytes);
    QCOMPARE(read.saved, written.saved);
    QCOMPARE(read.base.state, written.base.state);
    QCOMPARE(read.base.size, written.base.size);
    QCOMPARE(read.base.hash, written.base.hash);
    QCOMPARE(read.replaced.size(), written.replaced.size());
    for (qsizetype i = 0; i < read.replaced.size(); ++i) {
        QCOMPARE(read.replaced[i].path, written.replaced[i].path);
        QCOMPARE(read.replaced[i].existed, written.replaced[i].existed);
        QCOMPARE(read.replaced[i].bytes, written.replaced[i].bytes);
        QCOMPARE(read.replaced[i].leftHash, written.replaced[i].leftHash);
    }
    // The user's work: nobody else may read it.
    QCOMPARE(QFileInfo(RecoveryStore::folder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    // One entry per tool, cabinet and document: a later copy replaces it.
    written.bytes = "later";
    QVERIFY(RecoveryStore::save(written, &error));
    QCOMPARE(RecoveryStore::entries(QStringLiteral("Scenewright"), cabinet()).value(0).bytes,
             QByteArray("later"));
    // Still exactly one file in the store after the second save, so the save replaced the entry
    // rather than adding one.
    QCOMPARE(QDir(RecoveryStore::folder()).entryList(QDir::Files).size(), 1);
    // The entry that was read back is removed, using the storedAt that reading gave it.
    QVERIFY(RecoveryStore::remove(read, &error));
    QVERIFY(RecoveryStore::entries(QStringLiteral("Scenewright"), cabinet()).isEmpty());
}

void TestRecoveryStore::entriesOfOneToolAndCabinetNewestFirst()
{
    QString error;
    RecoveryEntry older = entry(cabinet() + QStringLiteral("/A/layout.cfg"));
    // One minute older than the others, so the newest-first order can be checked.
    older.saved = QDateTime::currentDateTimeUtc().addSecs(-60);
    RecoveryEntry newer = entry(cabinet() + QStringLiteral("/B/layout.cfg"));
    RecoveryEntry otherTool = entry(cabinet() + QStringLiteral("/mame.cfg"));
    otherTool.tool = QStringLiteral("ZorbitManager");
    RecoveryEntry otherCabinet = entry(m_temp->filePath(QStringLiteral("elsewhere/layout.cfg")));
    otherCabinet.cabinet = m_temp->filePath(QStringLiteral("elsewhere"));
    // Of the four entries, two match Scenewright in this cabinet; the other two differ only by
    // tool or only by cabinet.
    for (RecoveryEntry *each : {&older, &newer, &otherTool, &otherCabinet})
        QVERIFY2(RecoveryStore::save(*each, &error), qPrintable(error));

    // The cabinet reached through a link is the same cabinet.
    const QString link = m_temp->filePath(QStringLiteral("link"));
    // A symbolic link to the cabinet; asking through it must give the same two entries in the same
    // order.
    QVERIFY(QFile::link(cabinet(), link));
    for (const QString &folder : {cabinet(), link}) {
        const QList<RecoveryEntry> found = RecoveryStore::entries(QStringLiteral("Scenewright"), folder);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).document, newer.document);
        QCOMPARE(found.at(1).document, older.document);
    }
    // Same cabinet, other tool: only the ZorbitManager entry is counted.
    QCOMPARE(RecoveryStore::entries(QStringLiteral("ZorbitManager"), cabinet()).size(), 1);
}

void TestRecoveryStore::damagedEntriesAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not ours") << QByteArray("hello\n");
    // Declares 100 bytes of data, but only three follow.
    QTest::newRow("cut short") << QByteArray(
        "ZORBIT RECOVERY 1\ntool U2NlbmV3cmlnaHQ=\ndocument eA==\nbytes 100\ndata\nabc");
    QTest::newRow("unknown line") << QByteArray("ZORBIT RECOVERY 1\ntool U2NlbmV3cmlnaHQ=\nrm -rf\ndata\n");
    QTest::newRow("negative size") << QByteArray(
        "ZORBIT RECOVERY 1\ntool U2NlbmV3cmlnaHQ=\ndocument eA==\nbytes -5\ndata\n");
}

void TestRecoveryStore::damagedEntriesAreLeftOut()
{
    QFETCH(QByteArray, bytes);
    QString error;
    RecoveryEntry good = entry(cabinet() + QStringLiteral("/layout.cfg"));
    QVERIFY(RecoveryStore::save(good, &error));
    // Named like a Scenewright entry and placed in the store folder, so the reader has to open it
    // and reject it.
    const QString damaged = RecoveryStore::folder() + QStringLiteral("/Scenewright-damaged.recovery");
    QVERIFY(TestSupport::writeBytes(damaged, bytes));
    QCOMPARE(RecoveryStore::entries(QStringLiteral("Scenewright"), cabinet()).size(), 1);
    QVERIFY(QFile::exists(damaged)); // left where it is
}

void TestRecoveryStore::discardPutsBackOnlyWhatTheWorkLeft()
{
    // The work replaced two pictures and brought in a third; someone painted over
    // the second since.
    const QString first = cabinet() + QStringLiteral("/first.png");
    const QString second = cabinet() + QStringLiteral("/second.png");
    const QString brought = cabinet() + QStringLiteral("/brought.png");
    QVERIFY(TestSupport::writeBytes(first, "left by the work"));
    QVERIFY(TestSupport::writeBytes(second, "painted since"));
    QVERIFY(TestSupport::writeBytes(brought, "left by the work"));
    RecoveryEntry kept = entry(cabinet() + QStringLiteral("/layout.cfg"));
    // Fields in order: path, whether the file existed, its earlier bytes, and the hash of what the
    // work left there. The first still holds what the work left, so its earlier bytes come back.
    // The second was painted over since, so it stays as it is. The third did not exist before and
    // still holds what the work left, so it is deleted.
    kept.replaced = {{first, true, "first, as it was", sha1("left by the work")},
                     {second, true, "second, as it was", sha1("left by the work")},
                     {brought, false, {}, sha1("left by the work")}};
    QString error;
    QVERIFY(RecoveryStore::save(kept, &error));
    QVERIFY2(RecoveryStore::discard(kept, &error), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(first), QByteArray("first, as it was"));
    QCOMPARE(TestSupport::readBytes(second), QByteArray("painted since"));
    QVERIFY(!QFile::exists(brought));
    // A successful discard also removes the entry itself.
    QVERIFY(RecoveryStore::entries(QStringLiteral("Scenewright"), cabinet()).isEmpty());
}

void TestRecoveryStore::restoredWorkIsAskedAboutAChangedFile_data()
{
    // Whether the document existed when it was read; nowThere is what the disk holds at restore
    // time.
    QTest::addColumn<bool>("wasThere");
    QTest::addColumn<QByteArray>("nowThere"); // empty: no file
    QTest::addColumn<bool>("refused");
    QTest::newRow("unchanged") << true << QByteArray("as read") << false;
    QTest::newRow("changed since") << true << QByteArray("changed since") << true;
    QTest::newRow("removed since") << true << QByteArray() << true;
    QTest::newRow("still new") << false << QByteArray() << false;
    QTest::newRow("made since") << false << QByteArray("made since") << true;
}

void TestRecoveryStore::restoredWorkIsAskedAboutAChangedFile()
{
    QFETCH(bool, wasThere);
    QFETCH(QByteArray, nowThere);
    QFETCH(bool, refused);
    const QString document = cabinet() + QStringLiteral("/layout.cfg");
    RecoveryEntry kept = entry(document);
    if (wasThere) {
        QVERIFY(TestSupport::writeBytes(document, "as read"));
        QByteArray bytes;
        // Reading fills kept.base with the record of the file as read. The file is then removed so
        // that the row alone decides what the disk holds.
        QVERIFY(TextFile::readBytes(document, &bytes, nullptr, TextFile::maxFileBytes, &kept.base));
        QFile::remove(document);
    } else {
        kept.base.state = FileRecord::State::Missing;
    }
    if (!nowThere.isEmpty())
        QVERIFY(TestSupport::writeBytes(document, nowThere));
    // The record comes from the entry's base. The write compares the disk against it: for example,
    // "made since" has a Missing base but finds a file, so the write is refused with
    // ChangedOnDisk, while "still new" finds no file and the write goes ahead.
    FileRecord record = RecoveryStore::recordFor(kept);
    QString error;
    QCOMPARE(TextFile::writeBytes(document, kept.bytes, &error, &record), !refused);
    QCOMPARE(record.refused, refused ? FileRecord::Refusal::ChangedOnDisk : FileRecord::Refusal::None);
}

void TestRecoveryStore::signalsArriveInTheEventLoop()
{
    // Watches SIGHUP and SIGUSR1 for the rest of the test.
    auto watcher = std::make_unique<UnixSignalWatcher>(std::initializer_list<int>{SIGHUP, SIGUSR1});
    QVERIFY(watcher->isWatching());
    // One watcher a process: a second one watches nothing.
    QVERIFY(!UnixSignalWatcher({SIGUSR2}).isWatching());
    QSignalSpy received(watcher.get(), &UnixSignalWatcher::received);
    ::raise(SIGUSR1);
    ::raise(SIGHUP);
    // QTRY_COMPARE keeps running the event loop until both emissions arrive or it times out, so
    // the signals are passed on through the loop.
    QTRY_COMPARE(received.count(), 2);
    // The emissions come in the order the signals were raised, each carrying its signal number.
    QCOMPARE(received.at(0).at(0).toInt(), SIGUSR1);
    QCOMPARE(received.at(1).at(0).toInt(), SIGHUP);
    // Gone, it leaves the signals as they were: ignored here, so nothing ends.
    watcher.reset();
    std::signal(SIGUSR1, SIG_IGN);
    // Made only after the first watcher is gone, since only one watcher per process watches
    // anything; destroying it must bring back the ignore set just before.
    watcher = std::make_unique<UnixSignalWatcher>(std::initializer_list<int>{SIGUSR1});
    QVERIFY(watcher->isWatching());
    watcher.reset();
    ::raise(SIGUSR1);
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
