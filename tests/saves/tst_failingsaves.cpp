#include "writers.h"

#include <QtTest>

using TestSupport::DiskFailure;
using Writers::Save;
using Writers::Writer;
using Writers::writers;

// Every writer of the suite against a disk that will not take the save: whatever the
// cause, the previous file stays byte for byte, the message names the cause, the
// writer does not claim success and no temporary file is left.
class TestFailingSaves : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previousFileStays_data();
    void previousFileStays();
};

void TestFailingSaves::previousFileStays_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<DiskFailure>("failure");
    QTest::addColumn<bool>("large");
    for (int i = 0; i < writers().size(); ++i) {
        const Writer &writer = writers().at(i);
        TestSupport::forEachDiskFailure([&](const QString &name, DiskFailure failure, bool large) {
            if (large && !writer.sized)
                return;
            QTest::addRow("%s: %s", writer.name, qPrintable(writer.sized ? name : name.section(u',', 0, 0)))
                << i << failure << large;
        });
    }
}

void TestFailingSaves::previousFileStays()
{
    QFETCH(int, writer);
    QFETCH(DiskFailure, failure);
    QFETCH(bool, large);
    QTemporaryDir base;
    TestSupport::FailingDisk disk;
    QString why;
    if (!disk.prepare(failure, base.path(), &why))
        QSKIP(qPrintable(why));
    const Save save = writers().at(writer).prepare(disk.folder(), large);
    QVERIFY(disk.engage());
    QString error;
    const bool saved = save(&error);
    disk.release();
    QVERIFY2(!saved, "the save claimed success");
    disk.expectUntouched(error);
}

QTEST_GUILESS_MAIN(TestFailingSaves)
#include "tst_failingsaves.moc"
