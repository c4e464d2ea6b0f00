#include "common/ui/singleinstance.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What a tool sends to ask for its window, and what the running tool answers.
// A connection that sends anything else (or nothing) raises nothing. A request to
// open a file as well names it in Base64, so that no name can end the line early.
const QByteArray raiseRequest = QByteArrayLiteral("raise\n");
const QByteArray openRequest = QByteArrayLiteral("open ");
const QByteArray raisedReply = QByteArrayLiteral("raised\n");

// Tools started with this variable set answer, and ask, only tools started with
// the same value: the tests set it so that no tool the user runs, and no other test
// run, takes part in theirs. Users leave it unset.
constexpr const char *instanceGroupVariable = "ZORBIT_INSTANCE_GROUP";

// A request is one line, a file name at most; a peer that sends more is not one of
// the tools.
constexpr qint64 maxRequestSize = 16 * 1024;

QString userTag()
{
#ifdef Q_OS_UNIX
    return QString::number(::geteuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// The screen the tool's windows go to: two desktops of one user (a second X
// display, a Wayland session beside an X one) each run their own tools.
QByteArray displayTag()
{
    for (const char *variable : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_ID"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QByteArray(variable) + '=' + value;
    }
    return {};
}

// The cabinet the tool works on: its front-end folder, the current folder, as one
// spelling whatever link or `..` it was reached by.
QByteArray cabinetTag()
{
    const QString current = QDir::currentPath();
    const QString canonical = QFileInfo(current).canonicalFilePath();
    return (canonical.isEmpty() ? current : canonical).toUtf8();
}

#ifdef Q_OS_UNIX
// True for a folder (not a link to one) that belongs to this user and that nobody
// else may enter or write: no other user can put a socket there first.
bool isPrivateFolder(const QString &folder)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The folder that holds the channels: the user's runtime folder, else a folder of
// our own in the temporary folder, made private when it is new. Empty when neither
// is private: then there is no channel, and every tool simply starts.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir::tempPath() + QStringLiteral("/zorbit-") + userTag();
    if (::mkdir(QFile::encodeName(own).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(own) ? own : QString();
}
#endif

// True when the process at the other end of `socket` runs as this user: a stranger
// must neither be raised in place of the tool nor raise it.
bool peerIsThisUser(const QLocalSocket &socket)
{
#if defined(Q_OS_LINUX)
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
#elif defined(Q_OS_UNIX)
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(int(socket.socketDescriptor()), &user, &group) == 0 && user == ::geteuid();
#else
    Q_UNUSED(socket);
    return true;
#endif
}

// True when a tool of ours listens on `name` and accepts a connection.
bool someoneListens(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool alive = probe.waitForConnected(200) && peerIsThisUser(probe);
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
    if (name.isEmpty() || someoneListens(name))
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
    // A hash keeps the name short and valid as a socket file name whatever it is
    // made of. The tests give each run a group of its own (see instanceGroupVariable).
    QByteArray key = channel.toUtf8() + '\n' + displayTag() + '\n' + cabinetTag();
    const QByteArray group = qgetenv(instanceGroupVariable);
    if (!group.isEmpty())
        key += '\n' + group;
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    const QString name = QStringLiteral("zorbit-%1-%2").arg(QString::fromLatin1(hash.left(24)), userTag());
#ifdef Q_OS_UNIX
    const QString folder = socketFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
#else
    return name; // a named pipe, which Qt keeps to the user
#endif
}

bool SingleInstance::raiseRunning(const QString &channel, int timeoutMs)
{
    return raiseRunning(channel, QString(), timeoutMs);
}

bool SingleInstance::raiseRunning(const QString &channel, const QString &file, int timeoutMs)
{
    const QString name = channelName(channel);
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs) || !peerIsThisUser(socket))
        return false;
    socket.write(file.isEmpty() ? raiseRequest : openRequest + file.toUtf8().toBase64() + '\n');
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
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > maxRequestSize) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QByteArray request = socket->readLine();
            const bool raise = request == raiseRequest;
            const bool open = request.startsWith(openRequest) && request.endsWith('\n');
            QString file;
            if (open) {
                const auto decoded = QByteArray::fromBase64Encoding(
                    request.sliced(openRequest.size(), request.size() - openRequest.size() - 1),
                    QByteArray::AbortOnBase64DecodingErrors);
                file = decoded ? QString::fromUtf8(*decoded) : QString();
            }
            if ((raise || !file.isEmpty()) && m_window) {
                bringForward(m_window);
                socket->write(raisedReply);
                socket->flush();
            }
            socket->disconnectFromServer();
            // Opening may ask about unsaved work: not from inside this socket's signal.
            if (!file.isEmpty() && m_window)
                QMetaObject::invokeMethod(
                    this, [this, file] { Q_EMIT openRequested(file); }, Qt::QueuedConnection);
        });
    }
}
