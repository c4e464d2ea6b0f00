/*
 * Checks how the global settings file is written from GlobalSettings and read back into it.
 * globalLines gives the lines in a fixed order, SaveConfig writes them with CRLF endings, and
 * LoadConfig applies a file over the settings it is given and reports Read, Missing or Failed.
 * Before each slot, init makes a fresh temporary folder. roundTrip writes a fixture file there,
 * loads it over default settings and returns the lines those settings would be written as, so each
 * read rule is checked through the lines it leads to.
 */
#include "modules/globalfile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Builds a QStringList from Latin-1 literals so data rows stay short; an empty initializer gives
// an empty list.
QStringList L(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromLatin1(item));
    return list;
}

} // namespace

class TestGlobalFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaultsAreWrittenInOrder();
    void everyLineInOrder();
    void readRules_data();
    void readRules();
    void missingFileResetsOnlyOrientation();
    void badNumberStopsAtItsLine_data();
    void badNumberStopsAtItsLine();
    void linesLeftOutComeBackAsDefaults();
    void saveRefusesLineBreakInPassword();

private:
    // globalLines of the file made of `lines`, read over the window's defaults.
    QStringList roundTrip(const QStringList &lines, ConfigReadResult *result = nullptr);
    // The one file every slot reads and writes, inside the current temporary folder.
    QString path() const { return m_temp->filePath(QStringLiteral("global.cfg")); }

    // Replaced in each init, so every slot starts with an empty folder and the folder of the slot
    // before is removed.
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestGlobalFile::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

QStringList TestGlobalFile::roundTrip(const QStringList &lines, ConfigReadResult *result)
{
    // Lines are joined with CRLF and the last one ends with CRLF too. If the fixture cannot be
    // written, the returned line matches no expected line, so the calling test fails and shows it.
    if (!writeBytes(path(), lines.join(QLatin1String("\r\n")).toLatin1() + "\r\n"))
        return {QStringLiteral("fixture not written")};
    GlobalSettings settings;
    QString error;
    const ConfigReadResult read = LoadConfig(path(), settings, &error);
    if (result)
        *result = read;
    return globalLines(settings);
}

void TestGlobalFile::defaultsAreWrittenInOrder()
{
    // PASSWORD and the SCREENSAVER lines are not among the defaults; they are written only when
    // their feature is on, as the next slot shows.
    QCOMPARE(globalLines(GlobalSettings()),
             (L({"MOUSETYPE=0", "MOUSESENSITIVITY=10", "PASSWORDENABLED=NO", "MIRRORSCREEN=NO",
                 "MUSICENABLED=YES", "SHUTDOWN=NO", "SOUNDENABLED=NO", "RESOLUTIONX=640", "RESOLUTIONY=480",
                 "AVGAIDX=-1", "LAYOUTORIENTATION=2"})));
}

void TestGlobalFile::everyLineInOrder()
{
    GlobalSettings settings;
    settings.mouseType = 1;
    settings.mouseSensitivity = 55;
    settings.passwordEnabled = true;
    settings.password = QStringLiteral("ABC123");
    settings.mirrorScreen = true;
    settings.musicEnabled = false;
    settings.shutdown = true;
    settings.soundEnabled = true;
    settings.arcadeVga = true;
    settings.resolutionIndex = 7;
    settings.screenSaver = true;
    settings.screenSaverDelay = 60000;
    settings.stretchPicture = true;
    settings.orientation = 2;
    QString error;
    QVERIFY2(SaveConfig(path(), settings, &error), qPrintable(error));
    // The stretch flag is written inverted as SCREENSAVERKEEPRATIO=NO, orientation 2 is written as
    // 3, and with ArcadeVGA on, the resolution lines come from index 7 rather than from the
    // resolution fields.
    QCOMPARE(readBytes(path()),
             QByteArray("MOUSETYPE=1\r\nMOUSESENSITIVITY=55\r\nPASSWORDENABLED=YES\r\n"
                        "PASSWORD=ABC123\r\nMIRRORSCREEN=YES\r\nMUSICENABLED=NO\r\nSHUTDOWN=YES\r\n"
                        "SOUNDENABLED=YES\r\nRESOLUTIONX=321\r\nRESOLUTIONY=200\r\nAVGAIDX=7\r\n"
                        "SCREENSAVER=YES\r\nSCREENSAVERDELAY=60000\r\n"
                        "SCREENSAVERKEEPRATIO=NO\r\nLAYOUTORIENTATION=3\r\n"));

    // Read back, the file gives the same settings.
    GlobalSettings back;
    QCOMPARE(LoadConfig(path(), back), ConfigReadResult::Read);
    // Reading a file with an ArcadeVGA index sets the typed resolution to 640 by 480, so the
    // expected settings are changed the same way before comparing.
    settings.resolutionX = QStringLiteral("640");
    settings.resolutionY = QStringLiteral("480");
    QCOMPARE(back, settings);
}

void TestGlobalFile::readRules_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("notWritten");

    // Each row gives a file, lines that must appear when the read settings are written, and
    // prefixes that no written line may start with.
    QTest::newRow("ArcadeVGA index wins over the resolution")
        << L({"RESOLUTIONX=1024", "AVGAIDX=26", "RESOLUTIONY=768"})
        << L({"RESOLUTIONX=640", "RESOLUTIONY=480", "AVGAIDX=26"}) << L({});
    // A space before the AVGAIDX number is accepted, and a resolution that is no number is kept as
    // typed while AVGAIDX stays -1.
    QTest::newRow("free resolution kept as typed")
        << L({"RESOLUTIONX=1024", "RESOLUTIONY=abc", "AVGAIDX= -1"})
        << L({"RESOLUTIONX=1024", "RESOLUTIONY=abc", "AVGAIDX=-1"}) << L({});
    // An index outside the list turns ArcadeVGA off and empties both resolution fields.
    QTest::newRow("ArcadeVGA index outside the list")
        << L({"AVGAIDX=28"}) << L({"RESOLUTIONX=", "RESOLUTIONY=", "AVGAIDX=-1"}) << L({});
    // SCREENSAVER and PASSWORDENABLED need YES exactly, so their other spellings leave them off
    // and their extra lines out; SHUTDOWN and SOUNDENABLED accept yes in any case.
    QTest::newRow("lower-case yes: exact keys off, others on")
        << L({"SCREENSAVER=yes", "PASSWORDENABLED=Yes", "SHUTDOWN=yes", "SOUNDENABLED=yEs",
              "MIRRORSCREEN=YES", "MUSICENABLED=no"})
        << L({"PASSWORDENABLED=NO", "SHUTDOWN=YES", "SOUNDENABLED=YES", "MIRRORSCREEN=YES",
              "MUSICENABLED=NO"})
        << L({"SCREENSAVER", "PASSWORD="});
    // The delay is clamped, 500 up to 1000 here and 9999999 down to 3600000 below.
    // SCREENSAVERKEEPRATIO also needs YES exactly, and anything else turns stretching on, which is
    // written back as NO.
    QTest::newRow("screen saver lines, keep ratio exact and inverted")
        << L({"SCREENSAVER=YES", "SCREENSAVERDELAY=500", "SCREENSAVERKEEPRATIO=yes"})
        << L({"SCREENSAVER=YES", "SCREENSAVERDELAY=1000", "SCREENSAVERKEEPRATIO=NO"}) << L({});
    QTest::newRow("keep ratio YES leaves stretching off")
        << L({"SCREENSAVER=YES", "SCREENSAVERDELAY=9999999", "SCREENSAVERKEEPRATIO=YES"})
        << L({"SCREENSAVERDELAY=3600000", "SCREENSAVERKEEPRATIO=YES"}) << L({});
    // The password is kept even though its line comes before the line that enables it.
    QTest::newRow("password follows its box") << L({"PASSWORD=abcdef", "PASSWORDENABLED=YES"})
                                              << L({"PASSWORDENABLED=YES", "PASSWORD=abcdef"}) << L({});
    QTest::newRow("mouse sensitivity clamped")
        << L({"MOUSESENSITIVITY=500"}) << L({"MOUSESENSITIVITY=100"}) << L({});
    // The $ prefix reads hexadecimal: $0 is 0, which is clamped up to 1.
    QTest::newRow("mouse sensitivity hexadecimal, clamped up")
        << L({"MOUSESENSITIVITY=$0"}) << L({"MOUSESENSITIVITY=1"}) << L({});
    QTest::newRow("trackball") << L({"mousetype=2"}) << L({"MOUSETYPE=2"}) << L({});
    QTest::newRow("spinner") << L({"MOUSETYPE=1"}) << L({"MOUSETYPE=1"}) << L({});
    // Only 2 is taken: 4 and a 1 with a space before it are both ignored without failing the read,
    // so the earlier value stays.
    QTest::newRow("light gun is no choice here")
        << L({"MOUSETYPE=2", "MOUSETYPE=4", "MOUSETYPE= 1"}) << L({"MOUSETYPE=2"}) << L({});
    QTest::newRow("horizontal") << L({"LAYOUTORIENTATION=1"}) << L({"LAYOUTORIENTATION=1"}) << L({});
    // An orientation outside the list is written as 0.
    QTest::newRow("orientation outside the list")
        << L({"LAYOUTORIENTATION=4"}) << L({"LAYOUTORIENTATION=0"}) << L({});
    QTest::newRow("later line wins") << L({"SHUTDOWN=YES", "SHUTDOWN=NO"}) << L({"SHUTDOWN=NO"}) << L({});
    // Unknown keys, lines without an equals sign or without a key, and a key with a space before
    // the equals sign are all ignored, and none is written back.
    QTest::newRow("other keys and lines are not carried over")
        << L({"ROMDIR=C:\\ROMS", "hello", "=YES", "SHUTDOWN =YES", "GREETINGS=hi"}) << L({"SHUTDOWN=NO"})
        << L({"ROMDIR", "hello", "=YES", "GREETINGS"});
}

void TestGlobalFile::readRules()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, written);
    QFETCH(QStringList, notWritten);
    ConfigReadResult result = ConfigReadResult::Failed;
    const QStringList lines = roundTrip(file, &result);
    // Every row must read as Read, since ignored or clamped values do not fail the read.
    QCOMPARE(result, ConfigReadResult::Read);
    for (const QString &line : written)
        QVERIFY2(lines.contains(line),
                 qPrintable(line + QStringLiteral(" missing from ") + lines.join(u'|')));
    for (const QString &start : notWritten) {
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(start), qPrintable(line));
    }
}

void TestGlobalFile::missingFileResetsOnlyOrientation()
{
    GlobalSettings settings;
    settings.orientation = 0;
    settings.shutdown = true;
    // With no file, LoadConfig reports Missing, sets the orientation to 1 and leaves the other
    // fields as they were, here shutdown.
    QCOMPARE(LoadConfig(path(), settings), ConfigReadResult::Missing);
    QCOMPARE(settings.orientation, 1);
    QVERIFY(settings.shutdown);
}

void TestGlobalFile::badNumberStopsAtItsLine_data()
{
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("message");
    QTest::newRow("sensitivity") << "MOUSESENSITIVITY=abc"
                                 << "Line 2";
    QTest::newRow("delay") << "SCREENSAVERDELAY=12.5"
                           << "Line 2";
    QTest::newRow("orientation") << "LAYOUTORIENTATION="
                                 << "Line 2";
    QTest::newRow("ArcadeVGA index, after the last line") << "AVGAIDX=x"
                                                          << "AVGAIDX";
}

void TestGlobalFile::badNumberStopsAtItsLine()
{
    QFETCH(QString, bad);
    QFETCH(QString, message);
    QVERIFY(writeBytes(path(),
                       "SHUTDOWN=YES\r\n" + bad.toLatin1() + "\r\nSOUNDENABLED=YES\r\nRESOLUTIONX=800\r\n"));
    GlobalSettings settings;
    QString error;
    QCOMPARE(LoadConfig(path(), settings, &error), ConfigReadResult::Failed);
    QVERIFY2(error.contains(message), qPrintable(error));
    // The line before the bad one keeps its effect, and ArcadeVGA stays off in every row.
    QVERIFY(settings.shutdown);
    QVERIFY(!settings.arcadeVga);
    // The AVGAIDX holder is only looked at after the last line.
    QCOMPARE(settings.soundEnabled, bad.startsWith(QLatin1String("AVGAIDX")));
}

void TestGlobalFile::linesLeftOutComeBackAsDefaults()
{
    GlobalSettings settings;
    settings.password = QStringLiteral("ABCDEF");
    settings.screenSaverDelay = 5000;
    settings.stretchPicture = true;
    QVERIFY(SaveConfig(path(), settings));
    const QByteArray bytes = readBytes(path());
    // With the password and screen saver off, their values are not saved even though the fields
    // hold something.
    QVERIFY(!bytes.contains("PASSWORD="));
    QVERIFY(!bytes.contains("SCREENSAVER"));

    GlobalSettings back;
    QCOMPARE(LoadConfig(path(), back), ConfigReadResult::Read);
    // The left-out lines read back as QZQZQZ, 180000 and stretching off, not as the values that
    // were set before saving.
    QCOMPARE(back.password, QStringLiteral("QZQZQZ"));
    QCOMPARE(back.screenSaverDelay, 180000);
    QVERIFY(!back.stretchPicture);
}

void TestGlobalFile::saveRefusesLineBreakInPassword()
{
    QVERIFY(writeBytes(path(), "SHUTDOWN=YES\r\n"));
    GlobalSettings settings;
    settings.passwordEnabled = true;
    settings.password = QStringLiteral("AB\rCDE");
    QString error;
    // A line break in the password would split its line, so the save is refused. The existing file
    // stays byte for byte as it was, so nothing is written before the check.
    QVERIFY(!SaveConfig(path(), settings, &error));
    QVERIFY(error.contains(QLatin1String("line break")));
    QCOMPARE(readBytes(path()), QByteArray("SHUTDOWN=YES\r\n"));
}

QTEST_GUILESS_MAIN(TestGlobalFile)
#include "tst_globalfile.moc"
