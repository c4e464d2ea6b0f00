/*
 * Exercises the reading and writing of .cfg configurations: ReadConfigFile lays a file over an
 * existing ConfigSettings and returns Read, Missing or Failed; prepareForWrite and configLines
 * give the lines a save would hold; WriteConfigFile saves the configuration together with its
 * plug-in list. Names given without a folder resolve in the folder the ConfigSettings was built
 * with, a fresh temporary one for each test. Most rule checks go through rewritten, which reads a
 * file over the defaults and returns its lines, so a row states only which whole lines must or
 * must not appear.
 */
#include "common/configfile.h"
#include "common/configrules.h"
#include "testsupport.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestConfigFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void keysAreNamedByTheTable();
    void everyKeyRoundTrips();
    void defaultsRoundTrip();
    void readRules_data();
    void readRules();
    void extraLinesFollowAvgaIndex();
    void readLaysOverPreviousSettings();
    void missingFileOnlyResets();
    void unreadableValueStopsTheRead_data();
    void unreadableValueStopsTheRead();
    void plugAndPlayConfigurationUsesPnp();
    void transFileMustBeAnEmuFile();
    void kindWhileReading();
    void screenSaverSourceAfterRead_data();
    void screenSaverSourceAfterRead();
    void listFilesTravelWithTheConfiguration();
    void activePluginListReadAndWritten();
    void automaticListNames();
    void failedWriteChangesNothing();
    void configurationAndPluginListTogetherOrNotAtAll_data();
    void configurationAndPluginListTogetherOrNotAtAll();
    void unreadPluginListIsKept();
    void startupPointer();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // QVERIFY inside this void helper returns from the helper only; the caller goes on after a
    // failed write, with the failure recorded.
    void put(const QString &name, const QByteArray &bytes) const
    {
        QVERIFY(TestSupport::writeBytes(file(name), bytes));
    }
    // The lines a save to `path` would write after reading `content` over the defaults.
    QStringList rewritten(const QByteArray &content, const QString &name = QStringLiteral("test.cfg"));

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestConfigFile::init()
{
    // A new folder is made before each test function, so no file from one test is seen by the
    // next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The default name test.cfg is why the row "config name from file name" expects
// CONFIGNAME=test.cfg; the settings start from the defaults each time, so a row never inherits
// another's values.
QStringList TestConfigFile::rewritten(const QByteArray &content, const QString &name)
{
    put(name, content);
    ConfigSettings settings(m_dir->path());
    QString error;
    const ConfigReadResult result = ReadConfigFile(name, settings, &error);
    if (result != ConfigReadResult::Read)
        TestSupport::fail(QStringLiteral("reading %1 failed: %2").arg(name, error));
    // prepareForWrite gets the same name the read used, so names derived from the file come out as
    // a save to that file would write them.
    prepareForWrite(name, settings);
    return configLines(settings);
}

// Code names keys by enumerators made from the key table: each stands for its own
// row and is spelt as the file writes it; reading looks keys up by name.
void TestConfigFile::keysAreNamedByTheTable()
{
    const QList<ConfigKeys::Key> &rows = ConfigKeys::all();
    // An enumerator's value must equal its key's index in the table, so a row added or moved in
    // the table must move its enumerator too.
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(int(rows.at(i).id), int(i));
    QCOMPARE(ConfigKeys::name(ConfigKey::UseGameList), QStringLiteral("UseGameList"));
    QCOMPARE(ConfigKeys::name(ConfigKey::SMARTTEXTFONTOFFSET), QStringLiteral("SMARTTEXTFONTOFFSET"));
    // Lookup ignores case: usegamelist finds UseGameList.
    QCOMPARE(ConfigKeys::find(u"usegamelist")->id, ConfigKey::UseGameList);
    // The place of the extra lines is no key a file can name.
    QVERIFY(ConfigKeys::name(ConfigKey::ExtraLines).isEmpty());
    QVERIFY(!ConfigKeys::find(u"ExtraLines"));
    // An empty key name finds no row either.
    QVERIFY(!ConfigKeys::find(u""));
}

// A file holding every key with a value other than its default comes back byte for
// byte: every key is read, and written in the same place and spelling.
void TestConfigFile::everyKeyRoundTrips()
{
    const QByteArray original = TestSupport::readBytes(QStringLiteral(ZORBIT_TEST_DATA "/everykey.cfg"));
    // Checked first so that an absent data file is reported as such and not as a byte mismatch.
    QVERIFY(!original.isEmpty());
    put(QStringLiteral("everykey.cfg"), original);

    ConfigSettings settings(m_dir->path());
    QString error;
    QCOMPARE(ReadConfigFile(QStringLiteral("everykey.cfg"), settings, &error), ConfigReadResult::Read);
    // The read takes a name relative to the settings folder while this write gets a full path;
    // both must land in the same folder.
    QVERIFY2(WriteConfigFile(file(QStringLiteral("copy.cfg")), settings, &error), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("copy.cfg"))), original);
}

void TestConfigFile::defaultsRoundTrip()
{
    ConfigSettings settings(m_dir->path());
    settings.setText(ConfigKey::CONFIGNAME, QStringLiteral("Arcade"));
    QString error;
    QVERIFY(WriteConfigFile(QStringLiteral("first.cfg"), settings, &error));
    const QByteArray first = TestSupport::readBytes(file(QStringLiteral("first.cfg")));
    // The file opens with CONFIGNAME and then ROMDIR at its default C:\MAME\ROMS, every line
    // ending in CRLF.
    QVERIFY(first.startsWith("CONFIGNAME=Arcade\r\nROMDIR=C:\\MAME\\ROMS\r\n"));
    QVERIFY(first.endsWith("SCREENSAVERVIDEOBORDER=NO\r\nUSEENHANCELIST=NO\r\n"));

    // A fresh ConfigSettings reads the file back; writing it again must give the same bytes, so a
    // read loses or changes no default.
    ConfigSettings reread(m_dir->path());
    QCOMPARE(ReadConfigFile(QStringLiteral("first.cfg"), reread, &error), ConfigReadResult::Read);
    QVERIFY(WriteConfigFile(QStringLiteral("second.cfg"), reread, &error));
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("second.cfg"))), first);
}

void TestConfigFile::readRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // absent defaults to empty; every entry is a whole written line, compared exactly, case
    // included.
    auto row = [](const char *name, const char *content, QStringList present, QStringList absent = {}) {
        QTest::newRow(name) << QByteArray(content) << present << absent;
    };
    // The key is matched without case and written in the table's spelling.
    row("key case ignored", "romdir=D:\\Roms\r\n", {QStringLiteral("ROMDIR=D:\\Roms")});
    // Of two lines with one key the later wins, and the earlier value is not written.
    row("later line wins", "ROMDIR=A\r\nROMDIR=B\r\n", {QStringLiteral("ROMDIR=B")},
        {QStringLiteral("ROMDIR=A")});
    // Only the first '=' splits key from value.
    row("value keeps further =", "STARTGAME=a=b\r\n", {QStringLiteral("STARTGAME=a=b")});
    row("upper-cased yes", "shutdown=yes\r\n", {QStringLiteral("SHUTDOWN=YES")});
    // Unlike SHUTDOWN, SCREENSAVER takes only the exact YES: with yes, neither a YES nor a NO line
    // for it is written.
    row("exact yes only", "screensaver=yes\r\n", {},
        {QStringLiteral("SCREENSAVER=YES"), QStringLiteral("SCREENSAVER=NO")});
    // Anything but the exact NO makes a selector screen, and a selector forces ROMEXTENSION=CFG.
    row("selector unless exact NO", "IsSelectionScreen=no\r\n",
        {QStringLiteral("IsSelectionScreen=YES"), QStringLiteral("ROMEXTENSION=CFG")});
    row("exact NO keeps kind", "IsSelectionScreen=NO\r\n", {QStringLiteral("ROMEXTENSION=ZIP")},
        {QStringLiteral("IsSelectionScreen=YES")});
    row("jukebox needs exact YES", "JukeBox=yes\r\n", {}, {QStringLiteral("JukeBox=YES")});
    // A line without '=', one with an empty key, and the GREETINGS and LOADSLEEP lines all vanish,
    // while unknown keys such as ROM names are kept as extra lines.
    row("dropped lines", "hello\r\n=x\r\nGREETINGS=hi\r\nLOADSLEEP=5\r\n", {},
        {QStringLiteral("hello"), QStringLiteral("=x"), QStringLiteral("GREETINGS=hi"),
         QStringLiteral("LOADSLEEP=5")});
    // EXT is matched without case and may repeat; two of them switch MULTIEXTENSION on, and both
    // lines are written back.
    row("two extensions", "EXT=mp4\r\next=mkv\r\n",
        {QStringLiteral("MULTIEXTENSION=YES"), QStringLiteral("EXT=mp4"), QStringLiteral("EXT=mkv")});
    row("no extension, no lines", "MULTIEXTENSION=YES\r\n", {}, {QStringLiteral("MULTIEXTENSION=YES")});
    // An index in the ArcadeVGA list sets the resolution itself: 26 gives 640 by 480, overriding
    // the RESOLUTIONX=1 read just before.
    row("arcadevga entry", "AVGAIDX=26\r\nRESOLUTIONX=1\r\n",
        {QStringLiteral("RESOLUTIONX=640"), QStringLiteral("RESOLUTIONY=480"), QStringLiteral("AVGAIDX=26")});
    row("arcadevga other entry", "AVGAIDX=3\r\n",
        {QStringLiteral("RESOLUTIONX=256"), QStringLiteral("RESOLUTIONY=264"), QStringLiteral("AVGAIDX=3")});
    // An index outside the list becomes -1 and empties both resolution values.
    row("arcadevga outside list", "AVGAIDX=99\r\n",
        {QStringLiteral("RESOLUTIONX="), QStringLiteral("RESOLUTIONY="), QStringLiteral("AVGAIDX=-1")});
    // A blank before -1 is accepted here, unlike a blank after a whole number (see the "trailing
    // blank" row of unreadableValueStopsTheRead).
    row("custom resolution, blank before -1", "RESOLUTIONX=800\r\nRESOLUTIONY=600\r\nAVGAIDX= -1\r\n",
        {QStringLiteral("RESOLUTIONX=800"), QStringLiteral("RESOLUTIONY=600"), QStringLiteral("AVGAIDX=-1")});
    // Numbers are held to their range: HQVIDEOSPEED 900 falls to 500, and MOUSESENSITIVITY 0 rises
    // to 1.
    row("clamped", "HQVIDEOSPEED=900\r\nMOUSESENSITIVITY=0\r\n",
        {QStringLiteral("HQVIDEOSPEED=500"), QStringLiteral("MOUSESENSITIVITY=1")});
    // TEXTALIGN defaults to empty and takes only an exact value, so center in lower case also
    // leaves it empty while RIGHT is kept.
    row("no alignment chosen", "", {QStringLiteral("TEXTALIGN=")});
    row("alignment exact", "TEXTALIGN=center\r\n", {QStringLiteral("TEXTALIGN=")});
    row("alignment", "TEXTALIGN=RIGHT\r\n", {QStringLiteral("TEXTALIGN=RIGHT")});
    // The same lower-case yes gives opposite results: SCREENSAVERKEEPRATIO is written NO,
    // MAMEALLOWSCONFIG YES.
    row("inverted exact", "SCREENSAVER=YES\r\nSCREENSAVERKEEPRATIO=yes\r\nMAMEALLOWSCONFIG=yes\r\n",
        {QStringLiteral("SCREENSAVERKEEPRATIO=NO"), QStringLiteral("MAMEALLOWSCONFIG=YES")});
    // With rotation on and no orientation given, orientation 1 is written; an orientation of 7
    // falls back to 1 as well.
    row("rotation without orientation", "AUTOROTATE=yes\r\n",
        {QStringLiteral("AUTOROTATE=YES"), QStringLiteral("AUTOROTATEORIENTATION=1")});
    row("rotation orientation outside", "AUTOROTATE=YES\r\nAUTOROTATEORIENTATION=7\r\n",
        {QStringLiteral("AUTOROTATEORIENTATION=1")});
    // With rotation off, neither rotation line is written, not even the orientation the file gave.
    row("rotation off writes nothing", "AUTOROTATEORIENTATION=3\r\n", {},
        {QStringLiteral("AUTOROTATE=NO"), QStringLiteral("AUTOROTATEORIENTATION=3")});
    // An orientation outside the list becomes 0, not the 2 that a read without the key leaves (see
    // readLaysOverPreviousSettings).
    row("orientation outside list", "LAYOUTORIENTATION=9\r\n", {QStringLiteral("LAYOUTORIENTATION=0")});
    // MOUSETYPE 3 is turned into 0, while 4 is kept.
    row("mouse type 3 leaves choice", "MOUSETYPE=3\r\n", {QStringLiteral("MOUSETYPE=0")});
    row("mouse type", "MOUSETYPE=4\r\n", {QStringLiteral("MOUSETYPE=4")});
    row("led modes none by default", "", {},
        {QStringLiteral("LEDWIZMODESELECT=0"), QStringLiteral("LEDWIZMODEJEU=0")});
    // The screen-saver script line is written only with mode 9, so with mode 8 it is dropped.
    row("led script after mode 9 only", "LEDWIZMODESCREENSAVER=8\r\nLEDWIZMODESCREENSAVERSCRIPT=a.seq\r\n",
        {QStringLiteral("LEDWIZMODESCREENSAVER=8")}, {QStringLiteral("LEDWIZMODESCREENSAVERSCRIPT=a.seq")});
    // A blank before 7 and the value 8 are both refused for these modes: neither line is written.
    row("led mode exact", "LEDWIZMODEJEU= 7\r\nLEDWIZMODESELECT=8\r\n", {},
        {QStringLiteral("LEDWIZMODEJEU= 7"), QStringLiteral("LEDWIZMODESELECT=8")});
    // The mode is derived from the index, not read: index 9 gives mode 10, replacing the 3 in the
    // file.
    row("gp49 mode from index", "GPWIZFRONTENDMODE=3\r\nGPWIZFRONTENDMODEIDX=9\r\n",
        {QStringLiteral("GPWIZFRONTENDMODE=10"), QStringLiteral("GPWIZFRONTENDMODEIDX=9")});
    // Index 18 is outside the list: the index becomes -1 and the mode empty.
    row("gp49 index outside", "GPWIZFRONTENDMODEIDX=18\r\n",
        {QStringLiteral("GPWIZFRONTENDMODE="), QStringLiteral("GPWIZFRONTENDMODEIDX=-1")});
    // Smart text off switches its own font and colour off too, while an own font on its own
    // switches its colour on.
    row("smart text off drops own font", "USESMARTTEXTFONTNAME=YES\r\nUSESMARTTEXT=NO\r\n",
        {QStringLiteral("USESMARTTEXT=NO"), QStringLiteral("USESMARTTEXTFONTNAME=NO"),
         QStringLiteral("USESMARTTEXTCOLOR=NO")});
    row("own font colour follows font", "USESMARTTEXTFONTNAME=YES\r\nUSESMARTTEXTCOLOR=NO\r\n",
        {QStringLiteral("USESMARTTEXTFONTNAME=YES"), QStringLiteral("USESMARTTEXTCOLOR=YES")});
    // SORTED wins over SORTED2 whatever their order in the file.
    row("sorted excludes sorted2", "SORTED2=YES\r\nSORTED=yes\r\n",
        {QStringLiteral("SORTED=YES"), QStringLiteral("SORTED2=NO")});
    // NONE is upper-cased; any other loading-screen path is kept as given.
    row("loading screen off", "LOADINGSCREEN=none\r\n", {QStringLiteral("LOADINGSCREEN=NONE")});
    row("loading screen", "LOADINGSCREEN=LOAD\\x.png\r\n", {QStringLiteral("LOADINGSCREEN=LOAD\\x.png")});
    // Only the exact YES enables the password; otherwise the password line is not written at all.
    row("password needs exact YES", "PASSWORDENABLED=yes\r\nPASSWORD=ABCDEF\r\n",
        {QStringLiteral("PASSWORDENABLED=NO")}, {QStringLiteral("PASSWORD=ABCDEF")});
    // Keys compare in ASCII only, as the front end compares them: "paßword" (0xDF)
    // is no PASSWORD and stays an extra line, written back as it was.
    row("sharp s is not SS", "PASSWORDENABLED=YES\r\npa\xDFword=ABCDEF\r\n",
        {QStringLiteral("PASSWORD=QZQZQZ"), QStringLiteral("pa\u00DFword=ABCDEF")},
        {QStringLiteral("PASSWORD=ABCDEF")});
    row("password", "PASSWORDENABLED=YES\r\nPASSWORD=ABCDEF\r\n",
        {QStringLiteral("PASSWORDENABLED=YES"), QStringLiteral("PASSWORD=ABCDEF")});
    // CREDITS=Yes counts as on; the font is kept, and the text colour keeps its default.
    row("credits lines follow credits", "credits=Yes\r\nCREDITSFONT=Tahoma\r\n",
        {QStringLiteral("CREDITS=YES"), QStringLiteral("CREDITSFONT=Tahoma"),
         QStringLiteral("CREDITSTEXTCOLOR=-16777208")});
    // A demo delay of 500 is raised to 1000.
    row("random game delay", "AUTORUN=yes\r\nGAMEDEMODELAY=500\r\n",
        {QStringLiteral("AUTORUN=YES"), QStringLiteral("GAMEDEMODELAY=1000")});
    // A video source turns the random game off, and the game delay line is then not written.
    row("video source replaces random game", "AUTORUN=YES\r\nSCREENSAVERUSEVIDEO=YES\r\n",
        {QStringLiteral("AUTORUN=NO"), QStringLiteral("SCREENSAVERUSEVIDEO=YES")},
        {QStringLiteral("GAMEDEMODELAY=180000")});
    // A $ value is hexadecimal and held as a signed 32-bit colour: $FF000008 is 4278190088, and
    // minus 2^32 that gives -16777208.
    row("hex colour", "CREDITS=YES\r\nCREDITSTEXTCOLOR=$FF000008\r\n",
        {QStringLiteral("CREDITSTEXTCOLOR=-16777208")});
    // CONFIGNAME comes from the file name the read was given, here rewritten's default.
    row("config name from file name", "ROMDIR=x\r\n", {QStringLiteral("CONFIGNAME=test.cfg")});
}

void TestConfigFile::readRules()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // Only membership is checked, not the order of lines.
    const QStringList lines = rewritten(content);
    for (const QString &line : present)
        QVERIFY2(lines.contains(line), qPrintable(line));
    for (const QString &line : absent)
        QVERIFY2(!lines.contains(line), qPrintable(line));
}

void TestConfigFile::extraLinesFollowAvgaIndex()
{
    // Keys the table does not know are kept in file order, and the ROMDIR line between them does
    // not break their run.
    const QStringList lines = rewritten("pacman=C:\\tools\\run.exe -x\r\nROMDIR=x\r\ngalaga=-y\r\n");
    const qsizetype avga = lines.indexOf(QStringLiteral("AVGAIDX=-1"));
    // indexOf gives -1 when the line is absent, so this check also guards the mid below.
    QVERIFY(avga > 0);
    // They follow AVGAIDX=-1 (no index was given) directly and come before UseGameList=NO.
    QCOMPARE(lines.mid(avga + 1, 3),
             (QStringList{QStringLiteral("pacman=C:\\tools\\run.exe -x"), QStringLiteral("galaga=-y"),
                          QStringLiteral("UseGameList=NO")}));
}

// Reading never starts from the defaults again: keys a file lacks keep what the
// previous configuration set, and a screen saver switched on stays on.
void TestConfigFile::readLaysOverPreviousSettings()
{
    // a.cfg sets values that stay and values that every read resets; b.cfg names neither.
    put(QStringLiteral("a.cfg"),
        "ROMDIR=D:\\A\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=5000\r\nEXT=a\r\nx=1\r\n"
        "LAYOUTORIENTATION=3\r\nJukeBox=YES\r\n");
    put(QStringLiteral("b.cfg"), "SNAPDIR=D:\\B\r\n");
    ConfigSettings settings(m_dir->path());
    QCOMPARE(ReadConfigFile(QStringLiteral("a.cfg"), settings), ConfigReadResult::Read);
    QCOMPARE(ReadConfigFile(QStringLiteral("b.cfg"), settings), ConfigReadResult::Read);
    QCOMPARE(settings.text(ConfigKey::ROMDIR), QStringLiteral("D:\\A"));
    QVERIFY(settings.flag(ConfigKey::SCREENSAVER));
    QCOMPARE(settings.number(ConfigKey::SCREENSAVERDELAY), 5000);
    // ... except what every read resets.
    QVERIFY(settings.extensions.isEmpty());
    QVERIFY(settings.extraLines.isEmpty());
    // LAYOUTORIENTATION goes back to 2 and the JukeBox kind back to RunWithEmulator, so the file
    // read last decides both.
    QCOMPARE(settings.number(ConfigKey::LAYOUTORIENTATION), 2);
    QCOMPARE(settings.kind(), ConfigKind::RunWithEmulator);
    // path takes the name as given, not a full path.
    QCOMPARE(settings.path, QStringLiteral("b.cfg"));
}

void TestConfigFile::missingFileOnlyResets()
{
    ConfigSettings settings(m_dir->path());
    settings.path = QStringLiteral("before.cfg");
    settings.multiEmuList = {QStringLiteral("x")};
    settings.setNumber(ConfigKey::LAYOUTORIENTATION, 3);
    settings.setKind(ConfigKind::Selector);
    settings.extraLines = {QStringLiteral("a=b")};
    // Missing resets only the multi-emulator list and the orientation: kind, extra lines and path
    // stay, whereas a successful read resets kind and extra lines and sets path.
    QCOMPARE(ReadConfigFile(QStringLiteral("none.cfg"), settings), ConfigReadResult::Missing);
    QVERIFY(settings.multiEmuList.isEmpty());
    QCOMPARE(settings.number(ConfigKey::LAYOUTORIENTATION), 2);
    QCOMPARE(settings.kind(), ConfigKind::Selector);
    QCOMPARE(settings.extraLines, QStringList{QStringLiteral("a=b")});
    QCOMPARE(settings.path, QStringLiteral("before.cfg"));
}

void TestConfigFile::unreadableValueStopsTheRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("inError");
    QTest::newRow("whole-number key")
        << QByteArray("ROMDIR=D:\\A\r\nx=1\r\nFONTRATIO=abc\r\nSNAPDIR=D:\\B\r\n")
        << QStringLiteral("Line 3");
    // A blank after a whole number makes the value unreadable.
    QTest::newRow("trailing blank") << QByteArray("ROMDIR=D:\\A\r\nFONTRATIO=5 \r\nSNAPDIR=D:\\B\r\n")
                                    << QStringLiteral("Line 2");
    // A value too large to hold fails the read, and the error names the key.
    QTest::newRow("too large") << QByteArray("ROMDIR=D:\\A\r\nPAGEJUMP=99999999999\r\nSNAPDIR=D:\\B\r\n")
                               << QStringLiteral("PAGEJUMP");
    QTest::newRow("choice key") << QByteArray("ROMDIR=D:\\A\r\nLAYOUTORIENTATION=x\r\nSNAPDIR=D:\\B\r\n")
                                << QStringLiteral("LAYOUTORIENTATION");
    QTest::newRow("avga index after last line")
        << QByteArray("ROMDIR=D:\\A\r\nAVGAIDX=x\r\n") << QStringLiteral("AVGAIDX");
    // A NUL cuts the value where the front end reads it, and names no folder here.
    QTest::newRow("NUL in a path")
        << (QByteArray("ROMDIR=D:\\A\r\nPLUGINDIR=PLUG") + '\0' + "INS\r\nSNAPDIR=D:\\B\r\n")
        << QStringLiteral("Line 2 of \"bad.cfg\", PLUGINDIR: the line holds a NUL");
    // Extra lines are checked too, and the error names their key, pacman, and the line.
    QTest::newRow("NUL in a per-ROM command line")
        << (QByteArray("ROMDIR=D:\\A\r\npacman=run") + '\0' + ".exe\r\nSNAPDIR=D:\\B\r\n")
        << QStringLiteral("Line 2 of \"bad.cfg\", pacman");
}

void TestConfigFile::unreadableValueStopsTheRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, inError);
    put(QStringLiteral("bad.cfg"), content);
    ConfigSettings settings(m_dir->path());
    // A path set beforehand shows that a failed read does not replace it.
    settings.path = QStringLiteral("before.cfg");
    QString error;
    QCOMPARE(ReadConfigFile(QStringLiteral("bad.cfg"), settings, &error), ConfigReadResult::Failed);
    QVERIFY2(error.contains(inError) && error.contains(QStringLiteral("bad.cfg")), qPrintable(error));
    // What came before the line stays; nothing after it, nor the closing steps, happened.
    QCOMPARE(settings.text(ConfigKey::ROMDIR), QStringLiteral("D:\\A"));
    QCOMPARE(settings.text(ConfigKey::SNAPDIR), QStringLiteral("C:\\MAME\\SNAP"));
    QCOMPARE(settings.path, QStringLiteral("before.cfg"));
    // A fresh ConfigSettings has an empty CONFIGNAME; a completed read would have set it from the
    // file name.
    QCOMPARE(settings.text(ConfigKey::CONFIGNAME), QString());
}

void TestConfigFile::plugAndPlayConfigurationUsesPnp()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("plugnplay")));
    // A file named plugnplay.cfg in a plugnplay folder reads with ROMEXTENSION forced to pnp,
    // whatever the file said.
    const QStringList read = rewritten("ROMEXTENSION=ZIP\r\n", QStringLiteral("plugnplay/plugnplay.cfg"));
    QVERIFY(read.contains(QStringLiteral("ROMEXTENSION=pnp")));

    // The writer forces it as well, whatever the settings hold.
    ConfigSettings settings(m_dir->path());
    settings.setText(ConfigKey::ROMEXTENSION, QStringLiteral("ZIP"));
    QVERIFY(WriteConfigFile(QStringLiteral("plugnplay/plugnplay.cfg"), settings));
    // WriteConfigFile changes the settings object as well as the file.
    QCOMPARE(settings.text(ConfigKey::ROMEXTENSION), QStringLiteral("pnp"));
    QVERIFY(TestSupport::readBytes(file(QStringLiteral("plugnplay/plugnplay.cfg")))
                .contains("\r\nROMEXTENSION=pnp\r\n"));
    // The name is compared with case.
    QVERIFY(rewritten("ROMEXTENSION=ZIP\r\n", QStringLiteral("PlugNPlay.cfg"))
                .contains(QStringLiteral("ROMEXTENSION=ZIP")));
}

void TestConfigFile::transFileMustBeAnEmuFile()
{
    put(QStringLiteral("b.emu"), "");
    put(QStringLiteral("Mame.EMU"), "");
    ConfigSettings settings(m_dir->path());
    // transFiles lists the .emu files of the folder whatever the case of the extension, and
    // TRANSFILE defaults to the first of them.
    QCOMPARE(settings.transFiles(), (QStringList{QStringLiteral("b.emu"), QStringLiteral("Mame.EMU")}));
    QCOMPARE(settings.text(ConfigKey::TRANSFILE), QStringLiteral("b.emu"));
    // A TRANSFILE that matches a listed file without case takes that file's spelling; one that
    // names no listed file becomes empty.
    QVERIFY(rewritten("TRANSFILE=mame.emu\r\n").contains(QStringLiteral("TRANSFILE=Mame.EMU")));
    QVERIFY(rewritten("TRANSFILE=other.emu\r\n").contains(QStringLiteral("TRANSFILE=")));
}

void TestConfigFile::kindWhileReading()
{
    // A jukebox keeps its extension; a selector switch after ROMEXTENSION replaces the extension
    // with CFG, but one before it is overridden by the later line.
    QVERIFY(rewritten("ROMEXTENSION=OGG\r\nJukeBox=YES\r\n").contains(QStringLiteral("ROMEXTENSION=OGG")));
    QVERIFY(rewritten("ROMEXTENSION=ZIP\r\nIsSelectionScreen=YES\r\n")
                .contains(QStringLiteral("ROMEXTENSION=CFG")));
    QVERIFY(rewritten("IsSelectionScreen=YES\r\nROMEXTENSION=ZIP\r\n")
                .contains(QStringLiteral("ROMEXTENSION=ZIP")));

    ConfigSettings settings(m_dir->path());
    // Choosing the jukebox kind turns the default ZIP into MP3; an extension set beforehand stays
    // when the kind is chosen again.
    ConfigRules::chooseKind(settings, ConfigKind::MusicJukebox);
    QCOMPARE(settings.text(ConfigKey::ROMEXTENSION), QStringLiteral("MP3"));
    settings.setText(ConfigKey::ROMEXTENSION, QStringLiteral("OGG"));
    ConfigRules::chooseKind(settings, ConfigKind::MusicJukebox);
    QCOMPARE(settings.text(ConfigKey::ROMEXTENSION), QStringLiteral("OGG"));
}

void TestConfigFile::screenSaverSourceAfterRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("pictures");
    // The folders match despite case and a trailing blank, which gives the snapshot source, and
    // SCREENSAVERDIR then holds the SNAPDIR value, blank included.
    QTest::newRow("same folder, other case and blank")
        << QByteArray("SCREENSAVERDIR=C:\\Pics\r\nSNAPDIR=c:\\pics \r\nSNAPEXTENSION=JPG\r\n")
        << int(ScreenSaverSource::Snapshots) << QStringLiteral("c:\\pics ");
    QTest::newRow("own folder") << QByteArray("SCREENSAVERDIR=C:\\Pics2\r\nSNAPDIR=c:\\pics\r\n")
                                << int(ScreenSaverSource::OwnFolder) << QStringLiteral("C:\\Pics2");
    // AUTORUN=YES selects the random-game source and leaves SCREENSAVERDIR as read.
    QTest::newRow("random game") << QByteArray("SCREENSAVERDIR=C:\\Pics2\r\nAUTORUN=YES\r\n")
                                 << int(ScreenSaverSource::RandomGame) << QStringLiteral("C:\\Pics2");
}

void TestConfigFile::screenSaverSourceAfterRead()
{
    QFETCH(QByteArray, content);
    QFETCH(int, source);
    QFETCH(QString, pictures);
    // Music is switched on in every row, so the last check shows which sources clear it.
    put(QStringLiteral("s.cfg"), content + "SCREENSAVERMUSIC=YES\r\n");
    ConfigSettings settings(m_dir->path());
    QCOMPARE(ReadConfigFile(QStringLiteral("s.cfg"), settings), ConfigReadResult::Read);
    // Compared as int because the data column holds int.
    QCOMPARE(int(settings.screenSaverSource()), source);
    QCOMPARE(settings.text(ConfigKey::SCREENSAVERDIR), pictures);
    // The music slide show only stays with the random-game source.
    QCOMPARE(settings.flag(ConfigKey::SCREENSAVERMUSIC), source == int(ScreenSaverSource::RandomGame));
}

void TestConfigFile::listFilesTravelWithTheConfiguration()
{
    // The lists lie under lower- and mixed-case paths while the configurations name them with
    // backslashes and as METADATA; the read still finds both.
    put(QStringLiteral("LISTS/arcade.txt"), "pacman.zip\r\ngalaga.zip\r\n");
    put(QStringLiteral("metadata/fulllist.txt"), "pacman=Pac-Man\r\n");
    put(QStringLiteral("a.cfg"), "GAMELIST=LISTS\\arcade.txt\r\nMETADATADIR=METADATA\r\n");
    // USEENHANCELIST=YES sends the game list into multiEmuList instead.
    put(QStringLiteral("m.cfg"), "GAMELIST=LISTS\\arcade.txt\r\nUSEENHANCELIST=YES\r\nMETADATADIR=none\r\n");

    ConfigSettings settings(m_dir->path());
    QCOMPARE(ReadConfigFile(QStringLiteral("a.cfg"), settings), ConfigReadResult::Read);
    QCOMPARE(settings.gameList, (QStringList{QStringLiteral("pacman.zip"), QStringLiteral("galaga.zip")}));
    QCOMPARE(settings.metadataList, QStringList{QStringLiteral("pacman=Pac-Man")});

    QCOMPARE(ReadConfigFile(QStringLiteral("m.cfg"), settings), ConfigReadResult::Read);
    QCOMPARE(settings.multiEmuList,
             (QStringList{QStringLiteral("pacman.zip"), QStringLiteral("galaga.zip")}));
    // A missing metadata list leaves the one in memory.
    QCOMPARE(settings.metadataList, QStringList{QStringLiteral("pacman=Pac-Man")});

    // A missing game list file empties the list; the next missing read empties the multi-emulator list.
    put(QStringLiteral("g.cfg"), "GAMELIST=none.txt\r\nUSEENHANCELIST=NO\r\n");
    QCOMPARE(ReadConfigFile(QStringLiteral("g.cfg"), settings), ConfigReadResult::Read);
    QVERIFY(settings.gameList.isEmpty());
    QVERIFY(settings.multiEmuList.isEmpty());
}

void TestConfigFile::activePluginListReadAndWritten()
{
    // The active plug-in list is the configuration's file name plus .plugin.load inside PLUGINDIR,
    // found as PLUGINS though named plugins.
    put(QStringLiteral("PLUGINS/Mame.cfg.plugin.load"), "Lights.zorplug\r\nSound.zorplug\r\n");
    put(QStringLiteral("Mame.cfg"), "PLUGINDIR=plugins\r\n");
    ConfigSettings settings(m_dir->path());
    settings.activePlugins = {QStringLiteral("old.zorplug")};
    // Reading replaces the list set beforehand.
    QCOMPARE(ReadConfigFile(QStringLiteral("Mame.cfg"), settings), ConfigReadResult::Read);
    QCOMPARE(settings.activePlugins,
             (QStringList{QStringLiteral("Lights.zorplug"), QStringLiteral("Sound.zorplug")}));

    settings.activePlugins.removeFirst();
    // The list follows the name the configuration is saved under, one plug-in per CRLF line.
    QVERIFY(WriteConfigFile(file(QStringLiteral("Other.cfg")), settings));
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("PLUGINS/Other.cfg.plugin.load"))),
             QByteArray("Sound.zorplug\r\n"));

    // A configuration whose plug-in folder is missing has no active plug-ins and writes no list.
    put(QStringLiteral("Nop.cfg"), "PLUGINDIR=C:\\nowhere\r\n");
    QCOMPARE(ReadConfigFile(QStringLiteral("Nop.cfg"), settings), ConfigReadResult::Read);
    // The list is emptied rather than kept from Mame.cfg.
    QVERIFY(settings.activePlugins.isEmpty());
}

void TestConfigFile::automaticListNames()
{
    ConfigSettings settings(QStringLiteral("C:\\Zorbit"));
    settings.setFlag(ConfigKey::AUTOLISTNAME, true);
    // AUTOLISTNAME derives the game list from the full configuration path and the exclude list
    // from its file name alone.
    prepareForWrite(QStringLiteral("C:\\Zorbit\\Arcade.cfg"), settings);
    QCOMPARE(settings.text(ConfigKey::GAMELIST), QStringLiteral("C:\\Zorbit\\Arcade.cfg.gamelist.txt"));
    QCOMPARE(settings.text(ConfigKey::EXCLUDELIST), QStringLiteral("Arcade.cfg.Excludelist.txt"));
    settings.setFlag(ConfigKey::USEENHANCELIST, true);
    // With the enhanced list on, the same derivation gives the multi-emulator suffix instead.
    ConfigRules::deriveListNames(settings);
    QCOMPARE(settings.text(ConfigKey::GAMELIST), QStringLiteral("C:\\Zorbit\\Arcade.cfg.multiemulist.txt"));
}

void TestConfigFile::failedWriteChangesNothing()
{
    // A folder named taken.cfg makes the write fail.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.cfg")));
    ConfigSettings settings(m_dir->path());
    settings.path = QStringLiteral("before.cfg");
    settings.setFlag(ConfigKey::AUTOLISTNAME, true);
    const QString gameList = settings.text(ConfigKey::GAMELIST);
    QString error;
    QVERIFY(!WriteConfigFile(QStringLiteral("taken.cfg"), settings, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(settings.path, QStringLiteral("before.cfg"));
    // AUTOLISTNAME would derive a new GAMELIST for taken.cfg; it is still the old one, so a failed
    // save leaves the settings untouched.
    QCOMPARE(settings.text(ConfigKey::GAMELIST), gameList);
}

void TestConfigFile::configurationAndPluginListTogetherOrNotAtAll_data()
{
    QTest::addColumn<QString>("inTheWay");
    QTest::newRow("configuration") << "out.cfg";
    QTest::newRow("plug-in list") << "PLUGINS/out.cfg.plugin.load";
}

// A save that cannot write one of the two files writes neither, and says nothing
// was saved: the configuration never names plug-ins its list does not hold.
void TestConfigFile::configurationAndPluginListTogetherOrNotAtAll()
{
    QFETCH(QString, inTheWay);
    put(QStringLiteral("out.cfg"), "CONFIGNAME=Before\r\n");
    put(QStringLiteral("PLUGINS/out.cfg.plugin.load"), "Before.zorplug\r\n");
    // The file in the way is replaced by a folder of that name, so only that one of the two writes
    // can fail.
    QVERIFY(QFile::remove(file(inTheWay)));
    QVERIFY(QDir().mkpath(file(inTheWay)));
    ConfigSettings settings(m_dir->path());
    settings.setText(ConfigKey::PLUGINDIR, QStringLiteral("PLUGINS"));
    settings.activePlugins = {QStringLiteral("Lights.zorplug")};
    settings.path = QStringLiteral("before.cfg");
    QString error;
    QStringList written;
    QVERIFY(!WriteConfigFile(QStringLiteral("out.cfg"), settings, &error, &written));
    // The error names the file that could not be written and does not claim a save.
    QVERIFY2(error.contains(QFileInfo(inTheWay).fileName()), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("was saved")), qPrintable(error));
    QVERIFY(written.isEmpty());
    QCOMPARE(settings.path, QStringLiteral("before.cfg"));
    for (const QString &name : {QStringLiteral("out.cfg"), QStringLiteral("PLUGINS/out.cfg.plugin.load")}) {
        // The other file still holds its old content, so nothing was half saved.
        if (name != inTheWay)
            QVERIFY(TestSupport::readBytes(file(name)).contains("Before"));
    }
}

// A plug-in list that could not be read stays as it is when the configuration is
// saved, unless the user changed it and chose to replace it.
void TestConfigFile::unreadPluginListIsKept()
{
    put(QStringLiteral("Mame.cfg"), "PLUGINDIR=PLUGINS\r\n");
    // UTF-16, as an editor may save it.
    put(QStringLiteral("PLUGINS/Mame.cfg.plugin.load"), QByteArray("\xFF\xFEL\0i\0g\0h\0t\0s\0", 14));
    ConfigSettings settings(m_dir->path());
    QString error;
    // A command stops at it; a window goes on and is told.
    QCOMPARE(ReadConfigFile(QStringLiteral("Mame.cfg"), settings, &error), ConfigReadResult::Failed);
    QVERIFY2(error.contains(QStringLiteral("Mame.cfg.plugin.load")), qPrintable(error));
    QStringList notRead;
    // With one, the read succeeds, notes the file, and leaves no active plug-ins.
    QCOMPARE(ReadConfigFile(QStringLiteral("Mame.cfg"), settings, &error, &notRead), ConfigReadResult::Read);
    QCOMPARE(notRead.size(), 1);
    QVERIFY(settings.activePlugins.isEmpty());
    const QByteArray list = TestSupport::readBytes(file(QStringLiteral("PLUGINS/Mame.cfg.plugin.load")));

    QStringList written;
    QVERIFY2(WriteConfigFile(QStringLiteral("Mame.cfg"), settings, &error, &written), qPrintable(error));
    // Only the configuration is reported as written, and the unread list keeps its bytes.
    QCOMPARE(written, QStringList{file(QStringLiteral("Mame.cfg"))});
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("PLUGINS/Mame.cfg.plugin.load"))), list);

    settings.activePlugins = {QStringLiteral("Sound.zorplug")};
    // A changed plug-in list would overwrite the unread file, so the save is refused and the file
    // kept.
    QVERIFY(!WriteConfigFile(QStringLiteral("Mame.cfg"), settings, &error));
    QVERIFY2(error.contains(QStringLiteral("Mame.cfg.plugin.load")), qPrintable(error));
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("PLUGINS/Mame.cfg.plugin.load"))), list);
    SaveChoice choice;
    // replaceUnread allows that replacement.
    choice.replaceUnread = true;
    QVERIFY2(WriteConfigFile(QStringLiteral("Mame.cfg"), settings, &error, nullptr, choice),
             qPrintable(error));
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("PLUGINS/Mame.cfg.plugin.load"))),
             QByteArray("Sound.zorplug\r\n"));
}

void TestConfigFile::startupPointer()
{
    QString path;
    QString error;
    // Without Config.Zorbit in the folder the pointer cannot be read, and an error is given.
    QVERIFY(!ReadStartupPointer(m_dir->path(), &path, &error));
    QVERIFY(!error.isEmpty());

    put(QStringLiteral("Config.Zorbit"), "ConfigName=CONFIGS\\mame.cfg\r\nignored=1\r\n");
    // The value after the first '=' of the first line is taken, whatever the key; later lines are
    // ignored.
    QVERIFY(ReadStartupPointer(m_dir->path(), &path));
    QCOMPARE(path, QStringLiteral("CONFIGS\\mame.cfg"));
    put(QStringLiteral("Config.Zorbit"), "anything=a=b\r\n");
    QVERIFY(ReadStartupPointer(m_dir->path(), &path));
    QCOMPARE(path, QStringLiteral("a=b"));
    // A line with no '=' is the path itself.
    put(QStringLiteral("Config.Zorbit"), "mame.cfg\r\n");
    QVERIFY(ReadStartupPointer(m_dir->path(), &path));
    QCOMPARE(path, QStringLiteral("mame.cfg"));
    put(QStringLiteral("Config.Zorbit"), "");
    // An empty file still succeeds, with an empty path.
    QVERIFY(ReadStartupPointer(m_dir->path(), &path));
    QCOMPARE(path, QString());

    // The path is saved with é as the single byte E9, not as UTF-8, on one CRLF line.
    QVERIFY(WriteStartupPointer(m_dir->path(), QStringLiteral("D:\\Zorbit\\jeux é.cfg")));
    // Only Config.Zorbit is left in the folder: the write leaves no other file behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("Config.Zorbit")});
    QCOMPARE(TestSupport::readBytes(file(QStringLiteral("Config.Zorbit"))),
             QByteArray("ConfigName=D:\\Zorbit\\jeux \xE9.cfg\r\n"));
}

QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
