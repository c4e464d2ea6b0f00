#include "common/ui/singleinstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// What a tool sends to ask for its window, and what the running tool answers.
// A connection that sends anything else (or nothing) raises nothing.
const QByteArray raiseRequest = QByteArrayLiteral("raise\n");
const QByteArray raisedReply = QByteArrayLiteral("raised\n");

// Tools started with this variable set answer, and ask, only tools started with
// the same value: the tests set it so that no tool the user runs, and no other test
// run, takes part in theirs. Users leave it unset.
constexpr const char *instanceGroupVariable = "ZORBIT_INSTANCE_GROUP";

// A request is one short line; a peer that sends more is not one of the tools.
constexpr qint64 maxRequestSize = 64;

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// True when a tool listens on `name` and accepts a connection.
bool someoneListens(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool alive = probe.waitForConnected(200);
    probe.abort();
    return alive;
}

void bringForward(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

SingleInstance::SingleInstance(QWidget *window, const QString &channel)
    : QObject(window), m_window(window), m_server(new QLocalServer(this))
{
    // Only the user who runs the tool may ask it to come forward.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);

    const QString name = channelName(channel);
    if (someoneListens(name))
        return;
    // A tool that crashed leaves its socket behind; nobody answers on it then,
    // and it must not keep the next start of the tool from listening.
    QLocalServer::removeServer(name);
    m_server->listen(name);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isListening() const
{
    return m_server->isListening();
}

QString SingleInstance::channelName(const QString &channel)
{
    // A hash keeps the name short and valid as a socket file name whatever the
    // channel holds; the user id keeps two users' tools apart.
    // The tests give each run a group of its own (see instanceGroupVariable).
    QByteArray key = channel.toUtf8();
    const QByteArray group = qgetenv(instanceGroupVariable);
    if (!group.isEmpty())
        key += '\n' + group;
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    const QString name = QStringLiteral("zorbit-%1-%2").arg(QString::fromLatin1(hash.left(24)), userTag());
    // In the user's own runtime folder no other user can take the name first and
    // answer in the tool's place; the shared temporary folder is the fallback.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

bool SingleInstance::raiseRunning(const QString &channel, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(channelName(channel));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(raiseRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && socket.waitForReadyRead(timeoutMs))
        reply += socket.readAll();
    return reply == raisedReply;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maxRequestSize) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == raiseRequest && m_window) {
                bringForward(m_window);
                socket->write(raisedReply);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
