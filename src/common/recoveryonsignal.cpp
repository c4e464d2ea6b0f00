/*
 * Turns SIGTERM or SIGHUP, reported by the watcher's received signal, into one sequence: ask the
 * tool's callback for its unsaved work, store it through RecoveryStore, report the outcome on
 * stderr, emit ending, then make the event loop exit with the status.
 */
#include "common/recoveryonsignal.h"

#include "common/unixsignalwatcher.h"

#include <csignal>
#include <cstdio>
#include <QCoreApplication>

RecoveryOnSignal::RecoveryOnSignal(UnsavedWork unsaved, QObject *parent)
    : QObject(parent), m_unsaved(std::move(unsaved)),
      m_watcher(new UnixSignalWatcher({SIGTERM, SIGHUP}, this))
{
    connect(m_watcher, &UnixSignalWatcher::received, this, &RecoveryOnSignal::sessionEnds);
}

RecoveryOnSignal::~RecoveryOnSignal() = default;

bool RecoveryOnSignal::isWatching() const
{
    return m_watcher->isWatching();
}

void RecoveryOnSignal::sessionEnds(int signalNumber)
{
    // A second signal while the copy is being written changes nothing.
    if (m_ending)
        return;
    m_ending = true;
    int status = 0;
    // An empty callback counts as nothing unsaved, and the status stays 0.
    if (std::optional<RecoveryEntry> entry = m_unsaved ? m_unsaved() : std::nullopt) {
        QString error;
        // save fills entry->storedAt, which the message then names.
        if (RecoveryStore::save(*entry, &error)) {
            std::fprintf(stderr, "%s: signal %d: the unsaved work of %s is kept in %s\n",
                         qPrintable(QCoreApplication::applicationName()), signalNumber,
                         qPrintable(entry->document), qPrintable(entry->storedAt));
        } else {
            std::fprintf(stderr, "%s: signal %d: the unsaved work of %s could not be kept: %s\n",
                         qPrintable(QCoreApplication::applicationName()), signalNumber,
                         qPrintable(entry->document), qPrintable(error));
            status = 1;
        }
    }
    // Receivers of ending run before the exit is requested.
    Q_EMIT ending(status);
    // Every event loop ends, a question's included, and no window asks anything.
    QCoreApplication::exit(status);
}
