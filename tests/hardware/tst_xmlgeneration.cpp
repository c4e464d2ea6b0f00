/*
 * Tests the XML list generation against a shell script that stands in for MAME. init makes a
 * temporary front-end folder holding a copy of the LedWizMakeXML.sh script, and each test writes a
 * fake MAME beside it. The tests then start an XmlGeneration and wait for its finished signal,
 * which carries a Result and a detail text. They check the file written, where xmlPathFor puts it,
 * the refusals, and cancelling a run whose MAME keeps going.
 */
#include "hardware/xmlgeneration.h"
#include "standinmame.h"
#include "testsupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Each test gets its own temporary folder from init, which cleanup removes again.
class TestXmlGeneration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void writesXmlAndMarker();
    void scriptEndingWithoutMarkerIsReported();
    void refusesMissingMameOrScript();
    void cancelStopsTheScript();
    void xmlGoesToFrontEndFolderWhenMameFolderIsReadOnly();

private:
    // A stand-in MAME: prints a tiny list, or fails, or hangs.
    QString fakeMame(const QByteArray &body);
    // Returns false if finished does not come within 20 seconds; otherwise fills result and detail
    // from the first emission's two arguments.
    bool waitFor(XmlGeneration &run, XmlGeneration::Result *result, QString *detail);

    // Owned here and deleted in cleanup, so the folder and everything written under it go away
    // after each test.
    QTemporaryDir *m_dir = nullptr;
    QString m_frontEnd;
};

void TestXmlGeneration::cleanup()
{
    StandInMame::end(m_dir->filePath(QStringLiteral("mame.pid")));
    delete m_dir;
    m_dir = nullptr;
}

void TestXmlGeneration::init()
{
    m_dir = new QTemporaryDir;
    m_frontEnd = m_dir->filePath(QStringLiteral("cabinet"));
    QVERIFY(QDir().mkpath(m_frontEnd));
    // start refuses to run without this script in the front-end folder (see
    // refusesMissingMameOrScript), so every test begins with a copy of it.
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_DEMO_DIR "/LedWizMakeXML.sh"),
                        m_frontEnd + QStringLiteral("/LedWizMakeXML.sh")));
}

QString TestXmlGeneration::fakeMame(const QByteArray &body)
{
    const QString folder = m_dir->filePath(QStringLiteral("mame"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/mame");
    // The body runs under /bin/sh, and the file is made owner-executable so XmlGeneration can
    // start it as a program.
    TestSupport::writeBytes(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool TestXmlGeneration::waitFor(XmlGeneration &run, XmlGeneration::Result *result, QString *detail)
{
    QSignalSpy spy(&run, &XmlGeneration::finished);
    if (!spy.wait(20000))
        return false;
    *result = spy.first().at(0).value<XmlGeneration::Result>();
    *detail = spy.first().at(1).toString();
    return true;
}

void TestXmlGeneration::writesXmlAndMarker()
{
    // The fake exits 3 unless its first argument is -listxml, so a written list also proves the
    // script passes that option.
    const QString mame = fakeMame("[ \"$1\" = -listxml ] || exit 3\necho '<game name=\"pacman\">'");
    const QString xml = XmlGeneration::xmlPathFor(mame, m_frontEnd);
    // With a writable MAME folder the list goes beside MAME under the name ZorbitMame.Xml.
    QCOMPARE(xml, m_dir->filePath(QStringLiteral("mame/ZorbitMame.Xml")));
    XmlGeneration run;
    run.setInterval(20);
    QString error;
    QVERIFY2(run.start(m_frontEnd, mame, xml, &error), qPrintable(error));
    XmlGeneration::Result result;
    QString detail;
    QVERIFY(waitFor(run, &result, &detail));
    QCOMPARE(result, XmlGeneration::Result::Completed);
    QCOMPARE(TestSupport::readBytes(xml), QByteArray("<game name=\"pacman\">\n"));
    // The marker is taken away once seen.
    QVERIFY(!QFile::exists(m_frontEnd + QStringLiteral("/completed.ledwiz")));
}

void TestXmlGeneration::scriptEndingWithoutMarkerIsReported()
{
    // A MAME that fails makes the script end without its marker, which is reported as NotMade with
    // the exit status, and no list is left behind.
    const QString mame = fakeMame("exit 1");
    XmlGeneration run;
    run.setInterval(20);
    QString error;
    QVERIFY(run.start(m_frontEnd, mame, XmlGeneration::xmlPathFor(mame, m_frontEnd), &error));
    XmlGeneration::Result result;
    QString detail;
    QVERIFY(waitFor(run, &result, &detail));
    QCOMPARE(result, XmlGeneration::Result::NotMade);
    QCOMPARE(detail, QStringLiteral("the script ended with status 1"));
    QVERIFY(!QFile::exists(XmlGeneration::xmlPathFor(mame, m_frontEnd)));
}

void TestXmlGeneration::refusesMissingMameOrScript()
{
    XmlGeneration run;
    QString error;
    // A MAME path that does not exist is refused at once, before any process starts, so no run is
    // left going.
    QVERIFY(!run.start(m_frontEnd, m_dir->filePath(QStringLiteral("nowhere/mame.exe")), QString(), &error));
    QVERIFY(error.startsWith(QStringLiteral("Can not start the XML generation:")));
    QVERIFY(!run.isRunning());
    QFile::remove(m_frontEnd + QStringLiteral("/LedWizMakeXML.sh"));
    // The script removed from the front-end folder is refused too, with a message naming it.
    QVERIFY(!run.start(m_frontEnd, fakeMame("true"), QString(), &error));
    QVERIFY(error.contains(QStringLiteral("LedWizMakeXML.sh is missing")));
}

// Cancelling ends MAME itself, not only the script that started it, and takes the
// half-written list away.
void TestXmlGeneration::cancelStopsTheScript()
{
    const QString pidFile = m_dir->filePath(QStringLiteral("mame.pid"));
    const QString mame = m_dir->filePath(QStringLiteral("mame/mame"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("mame"))));
    QVERIFY(StandInMame::write(mame, pidFile));
    const QString xml = XmlGeneration::xmlPathFor(mame, m_frontEnd);
    XmlGeneration run;
    run.setInterval(20);
    QSignalSpy ticks(&run, &XmlGeneration::tick);
    QSignalSpy done(&run, &XmlGeneration::finished);
    QString error;
    QVERIFY(run.start(m_frontEnd, mame, xml, &error));
    QVERIFY(ticks.wait(5000));
    QTRY_VERIFY(StandInMame::pid(pidFile) > 0);
    const qint64 pid = StandInMame::pid(pidFile);
    QVERIFY(TestSupport::isRunning(pid));
    QTRY_VERIFY(!XmlGeneration::partialFiles(xml).isEmpty());
    run.cancel();
    // finished arrives during cancel() itself, without the event loop having to run.
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).value<XmlGeneration::Result>(), XmlGeneration::Result::Cancelled);
    QVERIFY(!run.isRunning());
    QTRY_VERIFY(!TestSupport::isRunning(pid));
    QVERIFY(XmlGeneration::partialFiles(xml).isEmpty());
    QVERIFY(!QFile::exists(xml));
}

void TestXmlGeneration::xmlGoesToFrontEndFolderWhenMameFolderIsReadOnly()
{
    // An empty MAME path gives an empty list path.
    QCOMPARE(XmlGeneration::xmlPathFor(QString(), m_frontEnd), QString());
    const QString frontEndXml = m_frontEnd + QStringLiteral("/ZorbitMame.Xml");

    // A MAME path whose folder is not there (a drive of another machine, a folder
    // since removed): no user, root included, can write beside it.
    bool fallBack = false;
    QCOMPARE(XmlGeneration::xmlPathFor(m_dir->filePath(QStringLiteral("gone/mame")), m_frontEnd, &fallBack),
             frontEndXml);
    QVERIFY(fallBack);

    // A MAME folder that exists and can be written keeps the list beside MAME.
    const QString mame = fakeMame("true");
    const QString folder = QFileInfo(mame).absolutePath();
    QCOMPARE(XmlGeneration::xmlPathFor(mame, m_frontEnd, &fallBack),
             QDir(folder).filePath(QStringLiteral("ZorbitMame.Xml")));
    QVERIFY(!fallBack);

    // A read-only MAME folder (a MAME installed by the system); root may write
    // everywhere, so this part only means something for other users.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    const bool readOnly = !QFileInfo(folder).isWritable();
    const QString xml = XmlGeneration::xmlPathFor(mame, m_frontEnd, &fallBack);
    // Permissions are restored before any check, so a failing check cannot leave a folder that
    // cleanup would fail to delete.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (readOnly) {
        QVERIFY(fallBack);
        QCOMPARE(xml, frontEndXml);
    }
}

// A QCoreApplication without widgets is enough here; it supplies the event loop that the signal
// spies wait in.
QTEST_GUILESS_MAIN(TestXmlGeneration)
#include "tst_xmlgeneration.moc"
