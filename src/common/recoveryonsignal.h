#pragma once

#include "common/recoverystore.h"

#include <functional>
#include <optional>
#include <QObject>

class UnixSignalWatcher;

// What a tool does when the session ends under it: a logout, a shutdown or a
// closed terminal sends SIGTERM or SIGHUP, and nobody is there to answer a
// question. The tool's unsaved work goes to the recovery store (offered at its
// next start), and the tool ends at once: status 0, or 1 when the copy could not
// be written (the reason goes to stderr, which the session's journal keeps).
class RecoveryOnSignal : public QObject
{
    Q_OBJECT

public:
    // The tool's unsaved work as an entry, or nothing when all is saved.
    using UnsavedWork = std::function<std::optional<RecoveryEntry>()>;

    explicit RecoveryOnSignal(UnsavedWork unsaved, QObject *parent = nullptr);
    ~RecoveryOnSignal() override;

    bool isWatching() const;

Q_SIGNALS:
    // The copy is written (or there was nothing to copy) and the tool is ending.
    void ending(int status);

private:
    void sessionEnds(int signalNumber);

    UnsavedWork m_unsaved;
    UnixSignalWatcher *m_watcher;
    bool m_ending = false;
};
