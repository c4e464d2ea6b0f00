#include "common/ui/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <QWidget>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Asks from another thread, as another tool would from its own process: the
// listener answers from this thread's event loop, which must keep running.
bool raiseFromOutside(const QString &title)
{
    bool answered = false;
    std::unique_ptr<QThread> asker(
        QThread::create([&] { answered = SingleInstance::raiseRunning(title, 5000); }));
    asker->start();
    // Longer than the asker's own time-outs can add up to, even on a loaded machine.
    if (!QTest::qWaitFor([&] { return asker->isFinished(); }, 60000))
        qFatal("raiseRunning did not return");
    asker->wait();
    return answered;
}

// A socket file with nobody behind it, as a crashed tool leaves it.
bool leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (size_t(encoded.size()) >= sizeof(address.sun_path))
        return false;
    qstrcpy(address.sun_path, encoded.constData());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void channelName();
    void listenerRaisesHiddenWindow();
    void listenerUnminimisesWindow();
    void noListenerAnswersFalse();
    void secondInstanceDoesNotTakeTheChannel();
    void testsHaveChannelsOfTheirOwn();
    void staleSocketDoesNotBlockListening();

private:
    QString m_title;
};

void TestSingleInstance::init()
{
    // A title of its own per test, so that no other run on this machine interferes.
    m_title = QStringLiteral("Zorbit FE / Test ") + QUuid::createUuid().toString();
}

void TestSingleInstance::channelName()
{
    const QString name =
        SingleInstance::channelName(QStringLiteral("Zorbit FE / Gestionnaire de configuration"));
    QCOMPARE(SingleInstance::channelName(QStringLiteral("Zorbit FE / Gestionnaire de configuration")), name);
    QVERIFY(name !=
            SingleInstance::channelName(QStringLiteral("Zorbit FE / Gestionnaire de configuration ")));
    const QString fileName = QFileInfo(name).fileName();
    QVERIFY(fileName.endsWith(QLatin1Char('-') + QString::number(::getuid())));
    for (const QChar c : fileName)
        QVERIFY2(c.isLetterOrNumber() || c == QLatin1Char('-'), qPrintable(name));
    // Within the user's own folder when there is one, and short enough for a socket.
    QVERIFY2(QFileInfo(name).isAbsolute(), qPrintable(name));
    QVERIFY(QFile::encodeName(name).size() < 100);
}

void TestSingleInstance::listenerRaisesHiddenWindow()
{
    QWidget window;
    window.setWindowTitle(m_title);
    SingleInstance instance(&window, m_title);
    QVERIFY(instance.isListening());
    QVERIFY(!window.isVisible());

    QVERIFY(raiseFromOutside(m_title));
    QVERIFY(window.isVisible());
    // Asking again works as often as the user clicks.
    QVERIFY(raiseFromOutside(m_title));
}

void TestSingleInstance::listenerUnminimisesWindow()
{
    QWidget window;
    SingleInstance instance(&window, m_title);
    window.showMinimized();
    QVERIFY(raiseFromOutside(m_title));
    QVERIFY(!window.isMinimized());
}

void TestSingleInstance::noListenerAnswersFalse()
{
    QVERIFY(!SingleInstance::raiseRunning(m_title));
    {
        QWidget window;
        SingleInstance instance(&window, m_title);
    }
    // The channel of a tool that ended is gone with it.
    QVERIFY(!SingleInstance::raiseRunning(m_title));
}

void TestSingleInstance::secondInstanceDoesNotTakeTheChannel()
{
    QWidget first;
    SingleInstance running(&first, m_title);
    QVERIFY(running.isListening());
    QSignalSpy accepted(running.findChild<QLocalServer *>(), &QLocalServer::newConnection);
    QWidget second;
    SingleInstance another(&second, m_title);
    QVERIFY(!another.isListening());
    // The second start looked whether the channel is alive without asking for
    // anything: once the running tool took that look in, its window is still hidden.
    QTRY_COMPARE(accepted.count(), 1);
    QVERIFY(!first.isVisible());
    QVERIFY(raiseFromOutside(m_title));
    QVERIFY(first.isVisible());
    QVERIFY(!second.isVisible());
}

void TestSingleInstance::testsHaveChannelsOfTheirOwn()
{
    const QByteArray group = qgetenv("ZORBIT_INSTANCE_GROUP");
    QVERIFY2(!group.isEmpty(), "every test runs with a single-instance group of its own");
    // The user's tool runs on the real channel.
    qunsetenv("ZORBIT_INSTANCE_GROUP");
    QWidget users;
    SingleInstance user(&users, m_title);
    qputenv("ZORBIT_INSTANCE_GROUP", group);
    QVERIFY(user.isListening());

    // The test's own tool listens beside it, and only the test's is asked.
    QWidget tests;
    SingleInstance test(&tests, m_title);
    QVERIFY(test.isListening());
    QVERIFY(raiseFromOutside(m_title));
    QVERIFY(tests.isVisible());
    QVERIFY(!users.isVisible());
}

void TestSingleInstance::staleSocketDoesNotBlockListening()
{
    const QString path = SingleInstance::channelName(m_title);
    QVERIFY(leaveStaleSocket(path));
    QWidget window;
    SingleInstance instance(&window, m_title);
    QVERIFY(instance.isListening());
    QVERIFY(raiseFromOutside(m_title));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
