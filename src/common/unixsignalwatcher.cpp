#include "common/unixsignalwatcher.h"

#include <cerrno>
#include <csignal>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket pair of the process's watcher: the handler writes into [0], the event
// loop reads [1]. -1 while no watcher is there.
int ends[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno left as it was. The
// write end does not block: a flood of signals loses the extra ones, never hangs.
void handle(int signalNumber)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(ends[0], &number, 1);
    errno = saved;
}

} // namespace

struct UnixSignalWatcher::Previous
{
    int signalNumber;
    struct sigaction action;
};

UnixSignalWatcher::UnixSignalWatcher(std::initializer_list<int> signalNumbers, QObject *parent)
    : QObject(parent), m_signals(signalNumbers)
{
    if (ends[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        m_signals.clear();
        return;
    }
    m_notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalWatcher::readSignals);
    for (int signalNumber : m_signals) {
        struct sigaction action
        {
        };
        action.sa_handler = handle;
        ::sigemptyset(&action.sa_mask);
        // System calls the signal interrupts start again: the tool's own reads and
        // writes are not cut short by a logout.
        action.sa_flags = SA_RESTART;
        Previous previous{signalNumber, {}};
        if (::sigaction(signalNumber, &action, &previous.action) == 0)
            m_previous.push_back(previous);
    }
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    for (const Previous &previous : m_previous)
        ::sigaction(previous.signalNumber, &previous.action, nullptr);
    if (!m_notifier)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(ends[0]);
    ::close(ends[1]);
    ends[0] = ends[1] = -1;
}

void UnixSignalWatcher::readSignals()
{
    unsigned char numbers[64];
    ssize_t got = 0;
    while ((got = ::read(ends[1], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < got; ++i)
            Q_EMIT received(numbers[i]);
    }
}
