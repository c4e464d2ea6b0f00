/*
 * Tests FolderCopy::copyInto, which copies a source file into a folder under a chosen name and
 * reports Copied, Kept or Failed, filling an error text. Before each test, init makes a fresh
 * temporary directory holding picked/Snap.png ("new picture") and layout/snap.PNG ("old picture").
 * Every case can then check that layout still holds exactly that one entry when nothing should
 * have changed. The cases cover refused target names, an existing file matched whatever the case
 * of its name, sources that are not regular files, a symbolic link already in the folder, and a
 * write cut short by a file size limit.
 */
#include "common/foldercopy.h"
#include "testsupport.h"

#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Copying a picked file into a cabinet folder: the names a folder cannot hold, a
// file already there, sources that are not files, links, a failing disk.
class TestFolderCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void refusedNamesTouchNothing_data();
    void refusedNamesTouchNothing();
    void existingFileReplacedOrKept();
    void sourceThatIsNoFile_data();
    void sourceThatIsNoFile();
    void linkInTheFolderIsKeptAndItsFileWritten();
    void failingDiskKeepsThePreviousFile();

private:
    // Names resolve inside the current temporary directory; folder() is its "layout" sub-folder,
    // the target of every copy here.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString folder() const { return path(QStringLiteral("layout")); }
    QStringList folderEntries() const
    {
        // System and Hidden are listed too, so a dot-file, device node or dangling link left
        // behind by a copy would break the single-entry comparisons.
        return QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot);
    }

    // Held by pointer so init can swap in a new directory before each test function; resetting
    // deletes the previous one along with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFolderCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The source and the existing file differ only in the case of their names and in their bytes,
    // so later checks can tell which one ended up in layout.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("picked/Snap.png")), "new picture"));
    QVERIFY(TestSupport::writeBytes(folder() + QStringLiteral("/snap.PNG"), "old picture"));
}

void TestFolderCopy::refusedNamesTouchNothing_data()
{
    QTest::addColumn<QString>("name");
    // Each row is a name with a path separator, a reserved device name, or no name at all, and
    // each must be refused before anything is written.
    QTest::newRow("a folder above") << "../Snap.png";
    QTest::newRow("a sub-folder") << "sub/Snap.png";
    QTest::newRow("a device") << "CON";
    QTest::newRow("empty") << "";
}

void TestFolderCopy::refusedNamesTouchNothing()
{
    QFETCH(QString, name);
    QString error;
    // Replace is asked, so a refusal cannot come from the existing-file rule; the error must carry
    // the refusal text.
    QCOMPARE(FolderCopy::copyInto(path(QStringLiteral("picked/Snap.png")), folder(), name,
                                  FolderCopy::Existing::Replace, &error),
             FolderCopy::Result::Failed);
    QVERIFY2(error.contains(QLatin1String("cannot be copied into")), qPrintable(error));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("snap.PNG")});
    // For "../Snap.png" this checks the temporary root, one level above layout, so the name did
    // not escape the folder.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Snap.png"))));
}

void TestFolderCopy::existingFileReplacedOrKept()
{
    const QString source = path(QStringLiteral("picked/Snap.png"));
    QString error;
    // A sound of the layout is the designer's: kept, whatever the case of its name.
    QCOMPARE(FolderCopy::copyInto(source, folder(), QStringLiteral("Snap.png"), FolderCopy::Existing::Keep,
                                  &error),
             FolderCopy::Result::Kept);
    // Kept still fills the error, naming the file already there in its on-disk case, "snap.PNG",
    // not the requested "Snap.png".
    QVERIFY2(error.contains(QLatin1String("\"snap.PNG\" is already in")), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(folder() + QStringLiteral("/snap.PNG")), QByteArray("old picture"));

    // A picture is replaced in the case its name already has: one file, not two.
    QCOMPARE(FolderCopy::copyInto(source, folder(), QStringLiteral("Snap.png"), FolderCopy::Existing::Replace,
                                  &error),
             FolderCopy::Result::Copied);
    // Still one entry after Replace: the content changed, but no second file spelled "Snap.png"
    // appeared beside snap.PNG.
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("snap.PNG")});
    QCOMPARE(TestSupport::readBytes(folder() + QStringLiteral("/snap.PNG")), QByteArray("new picture"));

    // A new name is made, with the bytes as they are.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("picked/raw.bin")), QByteArray("a\r\n\0\xff", 5)));
    // The bytes include CR LF, a NUL and 0xff, so any text-mode or string conversion during the
    // copy would fail the comparison below.
    QCOMPARE(FolderCopy::copyInto(path(QStringLiteral("picked/raw.bin")), folder(), QStringLiteral("raw.bin"),
                                  FolderCopy::Existing::Keep, &error),
             FolderCopy::Result::Copied);
    QCOMPARE(TestSupport::readBytes(folder() + QStringLiteral("/raw.bin")), QByteArray("a\r\n\0\xff", 5));
}

void TestFolderCopy::sourceThatIsNoFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("missing") << "picked/gone.png";
    QTest::newRow("a folder") << "picked";
    // Reading /dev/zero as an ordinary file would never reach an end.
    QTest::newRow("a device") << "/dev/zero";
}

void TestFolderCopy::sourceThatIsNoFile()
{
    QFETCH(QString, source);
    // Absolute rows such as /dev/zero are used as given; the others are resolved inside the
    // temporary directory.
    const QString from = source.startsWith(QLatin1Char('/')) ? source : path(source);
    QString error;
    QCOMPARE(FolderCopy::copyInto(from, folder(), QStringLiteral("new.png"), FolderCopy::Existing::Replace,
                                  &error),
             FolderCopy::Result::Failed);
    // Whatever the reason the source was rejected, the error ends with the same fixed sentence.
    QVERIFY2(error.endsWith(QLatin1String("; nothing was copied.")), qPrintable(error));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("snap.PNG")});
}

void TestFolderCopy::linkInTheFolderIsKeptAndItsFileWritten()
{
    // A link in the layout folder, to a video the user keeps elsewhere: it stays a
    // link, and the copy goes into its file, as for every save.
    const QString outside = path(QStringLiteral("outside.txt"));
    QVERIFY(TestSupport::writeBytes(outside, "not the cabinet's"));
    // The link in layout points to a file outside the folder.
    QVERIFY(QFile::link(outside, folder() + QStringLiteral("/video.avi")));
    QString error;
    QCOMPARE(FolderCopy::copyInto(path(QStringLiteral("picked/Snap.png")), folder(),
                                  QStringLiteral("video.avi"), FolderCopy::Existing::Replace, &error),
             FolderCopy::Result::Copied);
    // The new bytes arrive in the link's target, and the entry itself remains a link, so the copy
    // wrote through it rather than replacing it.
    QCOMPARE(TestSupport::readBytes(outside), QByteArray("new picture"));
    QVERIFY(QFileInfo(folder() + QStringLiteral("/video.avi")).isSymLink());
}

void TestFolderCopy::failingDiskKeepsThePreviousFile()
{
    // 3000 bytes, more than the 2000-byte limit set below, so the write cannot finish.
    QVERIFY(TestSupport::writeBytes(path(QStringLiteral("picked/big.png")), QByteArray(3000, 'x')));
    QString error;
    {
        // The limit lasts only for this block, so the reads after it are not affected.
        TestSupport::FileSizeLimit limit(2000);
        QVERIFY(limit.isActive());
        // "snap.png" differs in case from the existing "snap.PNG", so this failed write targets
        // the file that already exists.
        QCOMPARE(FolderCopy::copyInto(path(QStringLiteral("picked/big.png")), folder(),
                                      QStringLiteral("snap.png"), FolderCopy::Existing::Replace, &error),
                 FolderCopy::Result::Failed);
    }
    QVERIFY2(error.contains(QLatin1String("snap")), qPrintable(error));
    // Only the old file remains, with its old bytes: the failed copy left neither partial content
    // nor any extra entry.
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("snap.PNG")});
    QCOMPARE(TestSupport::readBytes(folder() + QStringLiteral("/snap.PNG")), QByteArray("old picture"));
}

QTEST_GUILESS_MAIN(TestFolderCopy)
#include "tst_foldercopy.moc"
