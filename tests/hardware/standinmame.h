#pragma once

#include "testsupport.h"

#include <csignal>
#include <QFile>
#include <QString>

// A stand-in for MAME writing its XML list: `mame -listxml` that says its process
// id in `pidFile`, starts the list and then waits, as a MAME busy with a long list,
// until a signal ends it: never on its own, whatever the load of the machine.
namespace StandInMame {

inline bool write(const QString &path, const QString &pidFile)
{
    const bool written = TestSupport::writeBytes(path, "#!/bin/sh\necho $$ > '" + pidFile.toLocal8Bit() +
                                                           "'\necho '<mame>'\nexec sleep infinity\n");
    return written && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Its process id once it has said it, else 0.
inline qint64 pid(const QString &pidFile)
{
    QFile file(pidFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    return text.endsWith('\n') ? text.trimmed().toLongLong() : 0;
}

// Ends a stand-in that a failed test left running.
inline void end(const QString &pidFile)
{
    const qint64 running = pid(pidFile);
    if (TestSupport::isRunning(running))
        ::kill(pid_t(running), SIGKILL);
}

} // namespace StandInMame
