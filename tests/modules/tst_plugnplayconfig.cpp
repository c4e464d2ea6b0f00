/*
 * Unit tests of PlugnplayConfig, which reads the layout folder (the TEMPLATEDIR line) from
 * plugnplay.cfg and writes a new one back. ReadLayoutFolder keeps every line of the file, records
 * whether the file was found and takes the folder from the last layout line. ApplyLayoutFolder
 * relies on that read to rewrite every layout line, append one when there is none, or create the
 * missing file, and reports through Applied which of these it did. init makes an empty plugnplay
 * folder in a fresh temporary folder for each case.
 */
#include "modules/plugnplayconfig.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

class TestPlugnplayConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void layoutLines_data();
    void layoutLines();
    void lastLayoutLineWins();
    void missingFileKeepsDefault();
    void applyReplacesEveryLayoutLine();
    void applyAddsLineToFileWithoutOne();
    void applyCreatesMissingFile();
    void unreadableFileIsNotReplaced();
    void refusedFolderWritesNothing();

private:
    // Always the lower-case name; applyReplacesEveryLayoutLine writes the file in upper case to
    // check that the lookup ignores case.
    QString path() const { return m_temp->filePath(QStringLiteral("plugnplay/plugnplay.cfg")); }

    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestPlugnplayConfig::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    QVERIFY(QDir(m_temp->path()).mkdir(QStringLiteral("plugnplay")));
}

void TestPlugnplayConfig::layoutLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("layout");
    QTest::newRow("as written") << "TEMPLATEDIR=TEMPLATE\\Arcade" << true;
    // The key matches without regard to letter case.
    QTest::newRow("lower case") << "templatedir=x" << true;
    QTest::newRow("empty value") << "TEMPLATEDIR=" << true;
    // The key must start the line and be followed directly by "=". A blank before either one
    // disqualifies the line.
    QTest::newRow("blank before") << " TEMPLATEDIR=x" << false;
    QTest::newRow("blank before =") << "TEMPLATEDIR =x" << false;
    QTest::newRow("other key") << "TEMPLATEDIRS=x" << false;
    QTest::newRow("short") << "TEMPLATEDIR" << false;
    QTest::newRow("dotless i") << QStringLiteral(u"TEMPLATEDır=x") << false;
}

void TestPlugnplayConfig::layoutLines()
{
    QFETCH(QString, line);
    QFETCH(bool, layout);
    QCOMPARE(PlugnplayConfig::isLayoutLine(line), layout);
}

void TestPlugnplayConfig::lastLayoutLineWins()
{
    // Both the lower-case and the upper-case line count as layout lines, and the later one wins,
    // giving Second. The line with a leading blank is not a layout line. All four lines are still
    // kept.
    QVERIFY(writeBytes(
        path(), "ROMDIR=plugnplay\r\ntemplatedir=First\r\nTEMPLATEDIR=Second\r\n TEMPLATEDIR=Third\r\n"));
    PlugnplayConfig config;
    QString error;
    QVERIFY(config.ReadLayoutFolder(path(), &error));
    QVERIFY(config.fileFound());
    QCOMPARE(config.layoutFolder(), QStringLiteral("Second"));
    QCOMPARE(config.lines().size(), 4);
}

void TestPlugnplayConfig::missingFileKeepsDefault()
{
    PlugnplayConfig config;
    QVERIFY(config.ReadLayoutFolder(path()));
    QVERIFY(!config.fileFound());
    QVERIFY(config.lines().isEmpty());
    // With no file, nothing is read and the built-in default folder stays.
    QCOMPARE(config.layoutFolder(), QStringLiteral("C:\\ZORBITFE\\TEMPLATE"));
}

void TestPlugnplayConfig::applyReplacesEveryLayoutLine()
{
    // Found without regard to case, and rewritten under the name it has.
    const QString upper = m_temp->filePath(QStringLiteral("plugnplay/PLUGNPLAY.CFG"));
    QVERIFY(writeBytes(upper,
                       "CONFIGNAME=Plug'n Play\r\nTEMPLATEDIR=Old\r\nrandom line\r\ntemplatedir=Older\r\n"
                       "ROMEXTENSION=pnp\r\n"));
    PlugnplayConfig config;
    QVERIFY(config.ReadLayoutFolder(path()));
    // Started at a value Apply should not report, so the comparison proves that Apply set it.
    PlugnplayConfig::Applied how = PlugnplayConfig::Applied::Created;
    QString error;
    QVERIFY2(config.ApplyLayoutFolder(path(), QStringLiteral("TEMPLATE\\Arcade"), &how, &error),
             qPrintable(error));
    QCOMPARE(how, PlugnplayConfig::Applied::Replaced);
    // Both layout lines are rewritten with the upper-case key. Every other line, including one
    // that is not key=value, stays in place with its CRLF.
    QCOMPARE(readBytes(upper),
             QByteArray("CONFIGNAME=Plug'n Play\r\nTEMPLATEDIR=TEMPLATE\\Arcade\r\nrandom line\r\n"
                        "TEMPLATEDIR=TEMPLATE\\Arcade\r\nROMEXTENSION=pnp\r\n"));
    // The existing upper-case file is rewritten in place; no lower-case copy appears beside it.
    QCOMPARE(QDir(m_temp->filePath(QStringLiteral("plugnplay"))).entryList(QDir::Files),
             QStringList{QStringLiteral("PLUGNPLAY.CFG")});
    QCOMPARE(config.layoutFolder(), QStringLiteral("TEMPLATE\\Arcade"));
}

void TestPlugnplayConfig::applyAddsLineToFileWithoutOne()
{
    QVERIFY(writeBytes(path(), "CONFIGNAME=Plug'n Play\r\nROMDIR=plugnplay\r\n"));
    PlugnplayConfig config;
    QVERIFY(config.ReadLayoutFolder(path()));
    PlugnplayConfig::Applied how = PlugnplayConfig::Applied::Created;
    QVERIFY(config.ApplyLayoutFolder(path(), QStringLiteral("TEMPLATE\\Arcade"), &how));
    QCOMPARE(how, PlugnplayConfig::Applied::Added);
    // The missing layout line is appended at the end of the file.
    QCOMPARE(readBytes(path()),
             QByteArray("CONFIGNAME=Plug'n Play\r\nROMDIR=plugnplay\r\nTEMPLATEDIR=TEMPLATE\\Arcade\r\n"));

    // Applied again, the line added last time is now the one replaced.
    QVERIFY(config.ApplyLayoutFolder(path(), QStringLiteral("Other"), &how));
    QCOMPARE(how, PlugnplayConfig::Applied::Replaced);
    QCOMPARE(readBytes(path()),
             QByteArray("CONFIGNAME=Plug'n Play\r\nROMDIR=plugnplay\r\nTEMPLATEDIR=Other\r\n"));
}

void TestPlugnplayConfig::applyCreatesMissingFile()
{
    // Removing the folder as well shows that Apply creates it together with the file.
    QVERIFY(QDir(m_temp->path()).rmdir(QStringLiteral("plugnplay")));
    PlugnplayConfig config;
    QVERIFY(config.ReadLayoutFolder(path()));
    PlugnplayConfig::Applied how = PlugnplayConfig::Applied::Replaced;
    QString error;
    // Reported as Created because the read found no file.
    QVERIFY2(config.ApplyLayoutFolder(path(), config.layoutFolder(), &how, &error), qPrintable(error));
    QCOMPARE(how, PlugnplayConfig::Applied::Created);
    QCOMPARE(readBytes(path()), QByteArray("TEMPLATEDIR=C:\\ZORBITFE\\TEMPLATE\r\n"));
}

void TestPlugnplayConfig::unreadableFileIsNotReplaced()
{
    // A folder in the file's place cannot be read; whatever is there must stay.
    QVERIFY(QDir().mkpath(path()));
    QVERIFY(writeBytes(path() + QStringLiteral("/inside.txt"), "keep"));
    PlugnplayConfig config;
    QString error;
    QVERIFY(!config.ReadLayoutFolder(path(), &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    // A null Applied pointer is accepted. Because the read failed, Apply refuses instead of
    // writing over what sits there.
    QVERIFY(!config.ApplyLayoutFolder(path(), QStringLiteral("x"), nullptr, &error));
    QVERIFY(error.contains(QLatin1String("not replaced")));
    QCOMPARE(readBytes(path() + QStringLiteral("/inside.txt")), QByteArray("keep"));
}

void TestPlugnplayConfig::refusedFolderWritesNothing()
{
    const QByteArray before = "TEMPLATEDIR=Old\r\n";
    QVERIFY(writeBytes(path(), before));
    PlugnplayConfig config;
    QVERIFY(config.ReadLayoutFolder(path()));
    QString error;
    // The new folder name has characters outside Windows-1252, so Apply refuses. The file on disk
    // and the folder held in memory both stay Old.
    QVERIFY(!config.ApplyLayoutFolder(path(), QStringLiteral(u"TEMPLATE\\ゲーム"), nullptr, &error));
    QVERIFY(error.contains(QLatin1String("Windows-1252")));
    QCOMPARE(readBytes(path()), before);
    QCOMPARE(config.layoutFolder(), QStringLiteral("Old"));
}

QTEST_GUILESS_MAIN(TestPlugnplayConfig)
#include "tst_plugnplayconfig.moc"
