/*
 * Tests which top-level files make a folder count as a front-end folder and how a demo cabinet is
 * copied into a new, empty, existing or occupied target. It also covers finding the shared data
 * folder and demo from a list of program folders, and remembering the last used folder. Each test
 * function gets a fresh temporary directory from init. makeDemo builds a small demo tree there
 * under share/zorbit/demo, the source for the copy tests. initTestCase enables QStandardPaths test
 * mode once, before any test runs.
 */
#include "common/frontendfolder.h"
#include "common/suiteinstall.h"
#include "testsupport.h"

#include <memory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What marks a front-end folder, where an installed suite keeps its shared files,
// and the copy of the read-only demo cabinet that a tool started from the menu
// offers.
class TestFrontEndFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void marks_data();
    void marks();
    void demoIsCopiedWhole();
    void demoCopyLeavesOtherFoldersAlone();
    void failedDemoCopyLeavesNothing();
    void sharedFilesAreFoundFromTheProgramsFolder();
    void lastUsedFolderIsRemembered();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // A small cabinet: a pointer, a configuration, a script and a sub-folder.
    QString makeDemo();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFrontEndFolder::initTestCase()
{
    // The remembered folder goes to a test location, not to the user's settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestFrontEndFolder::init()
{
    // A new directory per test function, so files written by one row or test never decide another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestFrontEndFolder::makeDemo()
{
    // The demo sits under share/zorbit/demo, the same shape the data-folder test builds under
    // usr/share.
    const QString demo = path(QStringLiteral("share/zorbit/demo"));
    TestSupport::writeBytes(demo + QStringLiteral("/config.zorbit"), "ConfigName=mame.cfg\r\n");
    TestSupport::writeBytes(demo + QStringLiteral("/mame.cfg"), "ROMDIR=ROMS\r\n");
    // At 3000 bytes this is the only demo file larger than the 2000-byte limit in
    // failedDemoCopyLeavesNothing, so it is where that copy fails.
    TestSupport::writeBytes(demo + QStringLiteral("/LEDWIZ/attract.seq"), QByteArray(3000, 'x'));
    const QString script = demo + QStringLiteral("/LedWizMakeXML.sh");
    TestSupport::writeBytes(script, "#!/bin/sh\n");
    // Only the script gets the owner execute bit, so the copy tests can check that this bit is
    // carried over and not added to other files.
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    // An empty sub-folder, which the copy must still recreate.
    QDir().mkpath(demo + QStringLiteral("/ROMS"));
    return demo;
}

void TestFrontEndFolder::marks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("frontEnd");
    // Rows: marker files count only at the folder's top level, with the pointer name matched in
    // any case; a configuration alone, a pointer that is a folder, one in a sub-folder, or nothing
    // do not.
    QTest::newRow("start-up pointer") << QStringLiteral("config.zorbit") << true;
    QTest::newRow("pointer in other case") << QStringLiteral("CONFIG.Zorbit") << true;
    QTest::newRow("front end from Windows") << QStringLiteral("Zorbit.exe") << true;
    QTest::newRow("front end of this system") << QStringLiteral("zorbit") << true;
    QTest::newRow("a configuration alone") << QStringLiteral("mame.cfg") << false;
    // Writing x under config.zorbit makes config.zorbit a folder, not a file.
    QTest::newRow("pointer as a folder") << QStringLiteral("config.zorbit/x") << false;
    QTest::newRow("pointer in a sub-folder") << QStringLiteral("cab/config.zorbit") << false;
    QTest::newRow("nothing") << QStringLiteral("") << false;
}

void TestFrontEndFolder::marks()
{
    QFETCH(QString, file);
    QFETCH(bool, frontEnd);
    // The empty row writes nothing, leaving the checked folder empty.
    if (!file.isEmpty())
        QVERIFY(TestSupport::writeBytes(path(file), "x"));
    QCOMPARE(FrontEndFolder::isFrontEndFolder(m_dir->path()), frontEnd);
}

void TestFrontEndFolder::demoIsCopiedWhole()
{
    const QString demo = makeDemo();
    // Installed files are read-only; the copy must be the user's to change.
    QFile::setPermissions(demo + QStringLiteral("/mame.cfg"), QFile::ReadOwner | QFile::ReadOther);

    // One target whose parent "new" does not exist yet, and one existing empty folder; both must
    // yield Copied.
    for (const QString &name : {QStringLiteral("new/ZorbitDemo"), QStringLiteral("empty")}) {
        const QString target = path(name);
        if (name == QLatin1String("empty"))
            QVERIFY(QDir().mkpath(target));
        QString error;
        QCOMPARE(FrontEndFolder::copyDemo(demo, target, &error), FrontEndFolder::DemoCopy::Copied);
        QVERIFY(FrontEndFolder::isFrontEndFolder(target));
        for (const char *file : {"/config.zorbit", "/mame.cfg", "/LEDWIZ/attract.seq", "/LedWizMakeXML.sh"})
            QCOMPARE(TestSupport::readBytes(target + QLatin1String(file)),
                     TestSupport::readBytes(demo + QLatin1String(file)));
        QVERIFY(QFileInfo(target + QStringLiteral("/ROMS")).isDir());
        // Writable although the source mame.cfg was made read-only above.
        QVERIFY(QFileInfo(target + QStringLiteral("/mame.cfg")).isWritable());
        QVERIFY(QFileInfo(target + QStringLiteral("/LedWizMakeXML.sh")).isExecutable());
        // Execute permission is copied per file, not granted to everything.
        QVERIFY(!QFileInfo(target + QStringLiteral("/config.zorbit")).isExecutable());
    }
}

void TestFrontEndFolder::demoCopyLeavesOtherFoldersAlone()
{
    const QString demo = makeDemo();
    QString error;

    // An earlier copy, changed since: opened as it is.
    const QString earlier = path(QStringLiteral("ZorbitDemo"));
    QVERIFY(TestSupport::writeBytes(earlier + QStringLiteral("/config.zorbit"), "ConfigName=neogeo.cfg\r\n"));
    // A target that already holds config.zorbit is reported as Existing and left untouched: its
    // changed pointer stays and mame.cfg is not added.
    QCOMPARE(FrontEndFolder::copyDemo(demo, earlier, &error), FrontEndFolder::DemoCopy::Existing);
    QCOMPARE(TestSupport::readBytes(earlier + QStringLiteral("/config.zorbit")),
             QByteArray("ConfigName=neogeo.cfg\r\n"));
    QVERIFY(!QFile::exists(earlier + QStringLiteral("/mame.cfg")));

    // Somebody's other files: not a byte added.
    const QString other = path(QStringLiteral("Documents"));
    QVERIFY(TestSupport::writeBytes(other + QStringLiteral("/letter.txt"), "hello"));
    // A non-empty folder that is not a front-end folder gets NotEmpty and not a single file.
    QCOMPARE(FrontEndFolder::copyDemo(demo, other, &error), FrontEndFolder::DemoCopy::NotEmpty);
    QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("letter.txt")});

    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("file")), "x"));
    // A target that is a regular file fails, with an error saying so.
    QCOMPARE(FrontEndFolder::copyDemo(demo, path(QStringLiteral("file")), &error),
             FrontEndFolder::DemoCopy::Failed);
    QVERIFY(error.contains(QLatin1String("is a file")));
}

void TestFrontEndFolder::failedDemoCopyLeavesNothing()
{
    const QString demo = makeDemo();
    // After the failure a new target must not exist at all, and a folder that was already there
    // must be left empty, hidden entries included.
    for (const QString &name : {QStringLiteral("new"), QStringLiteral("empty")}) {
        const QString target = path(name);
        if (name == QLatin1String("empty"))
            QVERIFY(QDir().mkpath(target));
        QString error;
        {
            // The animation script does not fit, as on a full disk.
            TestSupport::FileSizeLimit limit(2000);
            QVERIFY(limit.isActive());
            QCOMPARE(FrontEndFolder::copyDemo(demo, target, &error), FrontEndFolder::DemoCopy::Failed);
        }
        // The error names the file that did not fit.
        QVERIFY2(error.contains(QLatin1String("attract.seq")), qPrintable(error));
        if (name == QLatin1String("new"))
            QVERIFY(!QFileInfo::exists(target));
        else
            QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

void TestFrontEndFolder::sharedFilesAreFoundFromTheProgramsFolder()
{
    // An unpacked package: <root>/usr/bin and <root>/usr/share/zorbit.
    const QString bin = path(QStringLiteral("usr/bin"));
    QVERIFY(QDir().mkpath(bin));
    // The bin folder exists but no share tree does yet, so no demo is found and the result is
    // empty.
    QVERIFY(SuiteInstall::demoCabinet({bin}).isEmpty());
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("usr/share/zorbit/demo/config.zorbit")), "x"));
    // The data folder is found beside bin as usr/share/zorbit, compared as a plain string, so the
    // result carries no "..".
    QCOMPARE(SuiteInstall::dataFolder({bin}), path(QStringLiteral("usr/share/zorbit")));
    // Candidate folders are tried in order; the missing first one is skipped and the demo is found
    // from bin.
    QCOMPARE(SuiteInstall::demoCabinet({path(QStringLiteral("nowhere")), bin}),
             path(QStringLiteral("usr/share/zorbit/demo")));

    // The running program's folder comes first, the installed one after it, once.
    const QStringList folders = SuiteInstall::programFolders(bin);
    QCOMPARE(folders.first(), bin);
    QCOMPARE(folders.size(), 2);
    // Starting from that installed folder gives a one-entry list, so the same folder is not listed
    // twice.
    QCOMPARE(SuiteInstall::programFolders(folders.last()), QStringList{folders.last()});
}

void TestFrontEndFolder::lastUsedFolderIsRemembered()
{
    // Only a round trip within this process is checked, with the path returned exactly as it was
    // given.
    FrontEndFolder::setLastUsed(m_dir->path());
    QCOMPARE(FrontEndFolder::lastUsed(), m_dir->path());
}

QTEST_GUILESS_MAIN(TestFrontEndFolder)
#include "tst_frontendfolder.moc"
