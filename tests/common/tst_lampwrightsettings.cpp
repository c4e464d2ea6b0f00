#include "common/lampwrightsettings.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

// `lampwright.wizcfg`: Lampwright's settings, whose first line ZorbitManager reads.
class TestLampwrightSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();

private:
    QTemporaryDir m_dir;
};

void TestLampwrightSettings::roundTrip()
{
    LampwrightSettings settings;
    QString error;
    QVERIFY(settings.load(m_dir.path(), &error)); // no file: all empty
    QVERIFY(settings.ledWizFolder.isEmpty());
    QVERIFY(settings.mamePath.isEmpty());
    QCOMPARE(settings.reportSpacingMs, 10);

    // ZorbitManager reads line 1; a file of one line leaves the MAME path empty.
    QVERIFY(TestSupport::writeBytes(m_dir.path() + QStringLiteral("/LAMPWRIGHT.WIZCFG"), "LEDWIZ\r\n"));
    QVERIFY(settings.load(m_dir.path(), &error));
    QCOMPARE(settings.ledWizFolder, QStringLiteral("LEDWIZ"));
    QVERIFY(settings.mamePath.isEmpty());
    QCOMPARE(settings.resolvedLedWizFolder(m_dir.path()), m_dir.path() + QStringLiteral("/LEDWIZ"));

    settings.mamePath = QStringLiteral("C:\\MAME\\mame.exe");
    settings.reportSpacingMs = 15;
    QVERIFY(settings.save(m_dir.path(), &error));
    // Saving keeps the name the file already had.
    QCOMPARE(TestSupport::readBytes(m_dir.path() + QStringLiteral("/LAMPWRIGHT.WIZCFG")),
             QByteArray("LEDWIZ\r\nC:\\MAME\\mame.exe\r\n15\r\n"));
}

QTEST_GUILESS_MAIN(TestLampwrightSettings)
#include "tst_lampwrightsettings.moc"
