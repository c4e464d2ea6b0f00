#pragma once

#include <initializer_list>
#include <QObject>
#include <vector>

class QSocketNotifier;

// Unix signals as Qt signals, the way Qt documents it ("Calling Qt Functions From
// Unix Signal Handlers"): the handler only writes the signal's number into one end
// of a socket pair, and a socket notifier on the other end reads it in the event
// loop, where the tool may do anything (write files, quit). A tool has one watcher
// at a time; its end puts the handlers back as they were.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(std::initializer_list<int> signalNumbers, QObject *parent = nullptr);
    ~UnixSignalWatcher() override;
    UnixSignalWatcher(const UnixSignalWatcher &) = delete;
    UnixSignalWatcher &operator=(const UnixSignalWatcher &) = delete;

    // False when the signals could not be watched (no socket pair, another watcher
    // already there): they then do what they did before.
    bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    // One of the signals arrived; the event loop delivers it, never the handler.
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
    std::vector<int> m_signals;
    struct Previous;
    std::vector<Previous> m_previous;
};
