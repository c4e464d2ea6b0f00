#pragma once

#include <functional>
#include <QString>
#include <QStringList>

// The process group of an outside run (the XML script, the MAME it starts and
// whatever else the script starts), ended with the run, or with Lampwright should
// Lampwright end first without ending the run: killed, hung up, its X connection
// lost (the window system then ends the program on the spot) or crashed. No
// handler of Lampwright's can run in every one of those cases, so a small watcher
// process, forked before the run starts, leads the group and waits on a socket
// whose other end only Lampwright holds; the system closes that end as Lampwright
// dies, and the watcher then ends the group and removes the files the run leaves
// (its marker, the half-written list). The run joins the group before it runs
// anything, so that it is never unwatched; and while the watcher lives the group's
// number cannot go to another program.
class RunWatcher
{
public:
    RunWatcher() = default;
    ~RunWatcher();
    RunWatcher(const RunWatcher &) = delete;
    RunWatcher &operator=(const RunWatcher &) = delete;

    // Starts the watcher and its group; `leftovers` are the files it removes when
    // Lampwright is gone. False with the reason in *error when it cannot start.
    bool open(const QStringList &leftovers, QString *error);
    // What the run's first process does between fork and exec: join the group.
    // Only calls a signal handler may make.
    std::function<void()> childSetup() const;
    // Ends the whole group, the watcher included, at once.
    void endGroup();

private:
    qint64 m_watcher = -1; // the watcher's process id, which numbers the group
    int m_channel = -1;    // Lampwright's end of the watcher's socket
};
