#include "hardware/runwatcher.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

#ifdef Q_OS_UNIX

namespace {

// Descriptors the watcher closes when the system cannot close a range at once.
constexpr rlim_t MostDescriptors = 65536;

// Every descriptor but `kept`: the watcher holds nothing of Lampwright's, neither
// its X connection nor an output whose reader waits for it to close.
void closeAllBut(int kept, int limit)
{
#if defined(SYS_close_range)
    if ((kept == 0 || ::syscall(SYS_close_range, 0U, unsigned(kept - 1), 0U) == 0) &&
        ::syscall(SYS_close_range, unsigned(kept + 1), ~0U, 0U) == 0)
        return;
#endif
    for (int fd = 0; fd < limit; ++fd) {
        if (fd != kept)
            ::close(fd);
    }
}

// The watcher's whole life, between fork and _exit: only calls that a signal
// handler may make, for the other threads of Lampwright may hold any lock.
[[noreturn]] void watcherMain(int channel, int limit, const char *const *leftovers, size_t count)
{
    ::setpgid(0, 0);
    // What the terminal or the session sends Lampwright (Ctrl+C, a hang-up), and
    // the watcher's own word to its group, must leave it to do its work.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int sig : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        ::sigaction(sig, &ignore, nullptr);
    closeAllBut(channel, limit);
    // Lampwright writes nothing: the read ends when its end closes.
    for (char byte = 0;;) {
        const ssize_t got = ::read(channel, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    // The script dies at once and writes no marker after this; MAME may end as it
    // ends on a signal. What is left of the run then goes, and the group with it.
    ::kill(0, SIGTERM);
    const timespec settle{0, 100 * 1000 * 1000};
    ::nanosleep(&settle, nullptr);
    for (size_t i = 0; i < count; ++i)
        ::unlink(leftovers[i]);
    ::kill(0, SIGKILL);
    ::_exit(0);
}

} // namespace

bool RunWatcher::open(const QStringList &leftovers, QString *error)
{
    endGroup();
    // Everything the watcher uses is made before the fork.
    QList<QByteArray> names;
    for (const QString &path : leftovers)
        names.append(QFile::encodeName(path));
    std::vector<const char *> files;
    for (const QByteArray &name : std::as_const(names))
        files.push_back(name.constData());
    rlimit descriptors = {};
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    const int limit = int(qMin(descriptors.rlim_cur, MostDescriptors));

    int channel[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, channel) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Programs started later must not hold Lampwright's end, or it would outlive it.
    ::fcntl(channel[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(channel[1], F_SETFD, FD_CLOEXEC);
    const pid_t watcher = ::fork();
    if (watcher < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(channel[0]);
        ::close(channel[1]);
        return false;
    }
    if (watcher == 0)
        watcherMain(channel[0], limit, files.data(), files.size());
    // The group is there before the run asks to join it, whichever runs first.
    ::setpgid(watcher, watcher);
    ::close(channel[0]);
    m_watcher = watcher;
    m_channel = channel[1];
    return true;
}

std::function<void()> RunWatcher::childSetup() const
{
    const pid_t group = pid_t(m_watcher);
    return [group] {
        if (group > 0)
            ::setpgid(0, group);
    };
}

void RunWatcher::endGroup()
{
    if (m_watcher <= 0)
        return;
    ::kill(-pid_t(m_watcher), SIGKILL);
    while (::waitpid(pid_t(m_watcher), nullptr, 0) < 0 && errno == EINTR) {
    }
    ::close(m_channel);
    m_channel = -1;
    m_watcher = -1;
}

#else

// Elsewhere the caller ends the run's own tree; nothing watches it.
bool RunWatcher::open(const QStringList &, QString *)
{
    return true;
}

std::function<void()> RunWatcher::childSetup() const
{
    return {};
}

void RunWatcher::endGroup() {}

#endif

RunWatcher::~RunWatcher()
{
    endGroup();
}
