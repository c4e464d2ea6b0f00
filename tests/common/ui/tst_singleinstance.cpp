#include "common/ui/singleinstance.h"

#include <csignal>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>
#include <QWidget>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Asks from another thread, as another tool would from its own process: the
// listener answers from this thread's event loop, which must keep running.
bool raiseFromOutside(const QString &title, const QString &file = {})
{
    bool answered = false;
    std::unique_ptr<QThread> asker(QThread::create([&] {
        answered = file.isEmpty() ? SingleInstance::raiseRunning(title, 5000)
                                  : SingleInstance::raiseRunning(title, file, 5000);
    }));
    asker->start();
    // Longer than the asker's own time-outs can add up to, even on a loaded machine.
    if (!QTest::qWaitFor([&] { return asker->isFinished(); }, 60000))
        qFatal("raiseRunning did not return");
    asker->wait();
    return answered;
}

// A socket bound to `path` and not listening, or -1.
int boundSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (size_t(encoded.size()) < sizeof(address.sun_path))
        qstrcpy(address.sun_path, encoded.constData());
    if (address.sun_path[0] == '\0' ||
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A socket file with nobody behind it, as a crashed tool leaves it.
bool leaveStaleSocket(const QString &path)
{
    const int fd = boundSocket(path);
    if (fd < 0)
        return false;
    ::close(fd);
    return QFileInfo::exists(path);
}

// True when a connection to `name` is accepted.
bool accepts(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(100);
}

// Sets environment variables for the time of a test and puts them back after it.
class Environment
{
public:
    ~Environment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().has_value())
                qputenv(it.key(), *it.value());
            else
                qunsetenv(it.key());
        }
    }
    void set(const char *name, const QByteArray &value)
    {
        save(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    void save(const char *name)
    {
        if (!m_saved.contains(name))
            m_saved.insert(name,
                           qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

// Someone who answers "raised" to anything on `name`, as a stranger's program would.
class Stranger : public QLocalServer
{
public:
    explicit Stranger(const QString &name)
    {
        listen(name);
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = nextPendingConnection()) {
                ++m_asked;
                socket->write("raised\n");
                socket->flush();
                socket->disconnectFromServer();
            }
        });
    }
    int asked() const { return m_asked; }

private:
    int m_asked = 0;
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void channelName();
    void listenerRaisesHiddenWindow();
    void listenerUnminimisesWindow();
    void listenerOpensTheFileAskedFor();
    void noListenerAnswersFalse();
    void secondInstanceDoesNotTakeTheChannel();
    void testsHaveChannelsOfTheirOwn();
    void staleSocketDoesNotBlockListening();
    void channelsOfOtherDesktopsAndCabinetsAreApart_data();
    void channelsOfOtherDesktopsAndCabinetsAreApart();
    void privateFolderWithoutRuntimeFolder();
    void folderNotOursIsNotUsed_data();
    void folderNotOursIsNotUsed();
    void listenerOfAnotherUserIsNotRaised();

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
    // In a folder of the user's own, and short enough for a socket.
    QVERIFY2(QFileInfo(name).isAbsolute(), qPrintable(name));
    QVERIFY(QFile::encodeName(name).size() < 100);
    struct stat folder
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(QFileInfo(name).path()).constData(), &folder), 0);
    QVERIFY(S_ISDIR(folder.st_mode));
    QCOMPARE(folder.st_uid, ::geteuid());
    QCOMPARE(folder.st_mode & 0077, 0u);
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

void TestSingleInstance::listenerOpensTheFileAskedFor()
{
    QWidget window;
    SingleInstance instance(&window, m_title);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    QVERIFY(raiseFromOutside(m_title));
    QVERIFY(window.isVisible());

    // A name may hold anything a folder can: a line break does not end the request.
    const QString file = QStringLiteral("/cab/TEMPLATE/Ar\ncade é/layout.cfg");
    QVERIFY(raiseFromOutside(m_title, file));
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), file);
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

// A tool of another desktop of the user, or of another cabinet, is not the one the
// user asks for: the manager starts one there instead of raising a window elsewhere.
void TestSingleInstance::channelsOfOtherDesktopsAndCabinetsAreApart_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("running");
    QTest::addColumn<QByteArray>("asking");
    QTest::newRow("another X display") << QByteArray("DISPLAY") << QByteArray(":0") << QByteArray(":1");
    QTest::newRow("another Wayland display")
        << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-0") << QByteArray("wayland-1");
    QTest::newRow("another cabinet") << QByteArray() << QByteArray("cabinet") << QByteArray("other");
}

void TestSingleInstance::channelsOfOtherDesktopsAndCabinetsAreApart()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, running);
    QFETCH(QByteArray, asking);
    Environment environment;
    for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_ID"})
        environment.unset(name);
    QTemporaryDir cabinets;
    QVERIFY(QDir(cabinets.path()).mkpath(QString::fromLatin1(running)));
    QVERIFY(QDir(cabinets.path()).mkpath(QString::fromLatin1(asking)));
    const QString started = QDir::currentPath();
    const auto place = [&](const QByteArray &where) {
        if (variable.isEmpty())
            return QDir::setCurrent(cabinets.filePath(QString::fromLatin1(where)));
        environment.set(variable.constData(), where);
        return true;
    };

    QVERIFY(place(running));
    QWidget window;
    SingleInstance instance(&window, m_title);
    QVERIFY(instance.isListening());
    QVERIFY(place(asking));
    const bool raisedElsewhere = raiseFromOutside(m_title);
    QVERIFY(place(running));
    const bool raisedHere = raiseFromOutside(m_title);
    QVERIFY(QDir::setCurrent(started));
    QVERIFY(!raisedElsewhere);
    QVERIFY(raisedHere);
}

// Without a runtime folder, the channels go to a folder of the user's own in the
// temporary folder, made for them and private.
void TestSingleInstance::privateFolderWithoutRuntimeFolder()
{
    QTemporaryDir temp;
    Environment environment;
    environment.unset("XDG_RUNTIME_DIR");
    environment.set("TMPDIR", QFile::encodeName(temp.path()));
    const QString own = temp.filePath(QStringLiteral("zorbit-") + QString::number(::geteuid()));
    QCOMPARE(QFileInfo(SingleInstance::channelName(m_title)).path(), own);
    QCOMPARE(QFile::permissions(own), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

    QWidget window;
    SingleInstance instance(&window, m_title);
    QVERIFY(instance.isListening());
    QVERIFY(raiseFromOutside(m_title));
    QVERIFY(window.isVisible());
}

// Another local user can make the folder of the channels first, or open it, and
// listen there: such a folder is never used, so no stranger answers in a tool's place.
void TestSingleInstance::folderNotOursIsNotUsed_data()
{
    QTest::addColumn<bool>("runtime");    // the folder is the runtime folder, else our own temporary one
    QTest::addColumn<bool>("otherOwner"); // else open to everyone
    QTest::newRow("temporary folder open to all") << false << false;
    QTest::newRow("temporary folder of another user") << false << true;
    QTest::newRow("runtime folder open to all") << true << false;
}

void TestSingleInstance::folderNotOursIsNotUsed()
{
    QFETCH(bool, runtime);
    QFETCH(bool, otherOwner);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    QTemporaryDir temp;
    Environment environment;
    environment.set("TMPDIR", QFile::encodeName(temp.path()));
    const QString runtimeFolder = temp.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtimeFolder));
    QVERIFY(QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (runtime)
        environment.set("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    else
        environment.unset("XDG_RUNTIME_DIR");

    // The stranger listens where the tool's channel would be, then the folder is
    // given away or opened.
    const QString name = SingleInstance::channelName(m_title);
    const QString folder = QFileInfo(name).path();
    QCOMPARE(folder, runtime ? runtimeFolder
                             : temp.filePath(QStringLiteral("zorbit-") + QString::number(::geteuid())));
    Stranger stranger(name);
    QVERIFY(stranger.isListening());
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    else
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);

    QVERIFY(!raiseFromOutside(m_title));
    QWidget window;
    SingleInstance instance(&window, m_title);
    QVERIFY(!SingleInstance::channelName(m_title).startsWith(folder + QLatin1Char('/')));
    if (runtime) {
        // Our own private folder serves instead.
        QVERIFY(instance.isListening());
        QVERIFY(raiseFromOutside(m_title));
        QVERIFY(window.isVisible());
    } else {
        QVERIFY(!instance.isListening());
    }
    QCOMPARE(stranger.asked(), 0);
}

// A program of another user listening on the channel (the check of the folder
// aside) is never taken for the tool: it is not asked, and the tool takes its place.
void TestSingleInstance::listenerOfAnotherUserIsNotRaised()
{
    if (::geteuid() != 0)
        QSKIP("listening as another user needs root");
    const QString name = SingleInstance::channelName(m_title);
    const int fd = boundSocket(name);
    QVERIFY(fd >= 0);
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        // Only system calls here: the stranger answers "raised" to every connection,
        // and ends by itself should the test stop before it ends it.
        ::alarm(120);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::listen(fd, 4) != 0)
            ::_exit(1);
        while (true) {
            const int connection = ::accept(fd, nullptr, nullptr);
            if (connection < 0)
                ::_exit(1);
            char request[64];
            if (::read(connection, request, sizeof request) > 0 && ::write(connection, "raised\n", 7) != 7)
                ::_exit(1);
            ::close(connection);
        }
    }
    ::close(fd);
    QVERIFY(stranger > 0);
    // The stranger listens once a connection is accepted.
    QTRY_VERIFY(accepts(name));

    const bool raised = raiseFromOutside(m_title);
    QWidget window;
    SingleInstance instance(&window, m_title);
    const bool listening = instance.isListening();
    const bool raisedOurs = listening && raiseFromOutside(m_title);
    ::kill(stranger, SIGKILL);
    ::waitpid(stranger, nullptr, 0);
    QVERIFY(!raised);
    QVERIFY(listening);
    QVERIFY(raisedOurs);
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
