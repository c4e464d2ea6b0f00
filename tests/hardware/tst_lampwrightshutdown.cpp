#include "hardware/xmlgeneration.h"
#include "standinmame.h"
#include "testsupport.h"

#include <csignal>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Lampwright ended from outside while MAME writes its list: MAME, the script and
// whatever else the script started end with it, and they leave neither the marker
// that would end the next wait at once nor a half-written list.
class TestLampwrightShutdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void endedBySignal_data();
    void endedBySignal();
    void xConnectionLost();

private:
    // Starts Lampwright on the run in `environment`; MAME's process id once it runs.
    qint64 startRun(const QProcessEnvironment &environment);
    void checkTheRunIsGone(qint64 mame);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_mame;
    QString m_pidFile;
    QProcess m_lampwright;
};

void TestLampwrightShutdown::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = m_dir->filePath(QStringLiteral("cabinet"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(QFile::copy(QStringLiteral(ZORBIT_DEMO_DIR "/LedWizMakeXML.sh"),
                        m_folder + QStringLiteral("/LedWizMakeXML.sh")));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("mame"))));
    m_mame = m_dir->filePath(QStringLiteral("mame/mame"));
    m_pidFile = m_dir->filePath(QStringLiteral("mame.pid"));
    QVERIFY(StandInMame::write(m_mame, m_pidFile));
}

void TestLampwrightShutdown::cleanup()
{
    if (m_lampwright.state() != QProcess::NotRunning) {
        m_lampwright.kill();
        m_lampwright.waitForFinished();
    }
    StandInMame::end(m_pidFile);
    m_dir.reset();
}

qint64 TestLampwrightShutdown::startRun(const QProcessEnvironment &environment)
{
    m_lampwright.setProcessEnvironment(environment);
    m_lampwright.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_lampwright.start(QStringLiteral(LAMPWRIGHT_XML_RUN), {m_folder, m_mame});
    if (!QTest::qWaitFor([this] { return StandInMame::pid(m_pidFile) > 0; }, 30000))
        return 0;
    return StandInMame::pid(m_pidFile);
}

void TestLampwrightShutdown::checkTheRunIsGone(qint64 mame)
{
    QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::isRunning(mame), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_lampwright.state(), QProcess::NotRunning, 20000);
    // The half list goes once the run has ended.
    QTRY_VERIFY_WITH_TIMEOUT(
        XmlGeneration::partialFiles(m_dir->filePath(QStringLiteral("mame/ZorbitMame.Xml"))).isEmpty(), 10000);
    QVERIFY(!QFile::exists(m_folder + QStringLiteral("/completed.ledwiz")));
    // The MAME chosen is kept all the same.
    QVERIFY(TestSupport::readBytes(m_folder + QStringLiteral("/lampwright.wizcfg"))
                .contains(m_mame.toLocal8Bit()));
}

void TestLampwrightShutdown::endedBySignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

void TestLampwrightShutdown::endedBySignal()
{
    QFETCH(int, signal);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const qint64 mame = startRun(environment);
    QVERIFY(TestSupport::isRunning(mame));
    ::kill(pid_t(m_lampwright.processId()), signal);
    checkTheRunIsGone(mame);
}

// The X server goes away (a display manager restarted, a remote session dropped):
// the window system ends Lampwright on the spot, with no handler of its own run.
void TestLampwrightShutdown::xConnectionLost()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    // Xvfb writes the display it took once it accepts clients.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24")});
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    // Ended on the spot, Lampwright frees nothing: that is no leak to report.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const qint64 mame = startRun(environment);
    QVERIFY(TestSupport::isRunning(mame));
    server.terminate();
    QVERIFY(server.waitForFinished(20000));
    checkTheRunIsGone(mame);
    QVERIFY(m_lampwright.exitCode() != 0);
}

QTEST_GUILESS_MAIN(TestLampwrightShutdown)
#include "tst_lampwrightshutdown.moc"
