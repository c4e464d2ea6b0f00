#pragma once

#include "common/textfile.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <unistd.h>

// What every fuzz target shares: a scratch front-end folder that is the current
// folder (relative paths in a file land there, never in the source tree), the input
// written as a cabinet file, and a stop that libFuzzer reports as a finding.
namespace Fuzz {

// Scratch folders are named `zorbit-fuzz-<process id>-XXXXXX`. A run that ends
// normally removes its own; one that crashed, hit a time-out or was killed cannot,
// and the next run of any target removes it once that process is gone.
inline void removeAbandonedScratchFolders(const QString &base)
{
    const QLatin1String prefix("zorbit-fuzz-");
    const QFileInfoList folders =
        QDir(base).entryInfoList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        const QStringView rest = QStringView(folder.fileName()).mid(prefix.size());
        bool isNumber = false;
        const qint64 pid = rest.left(rest.indexOf(u'-')).toLongLong(&isNumber);
        // Folders of versions that did not name their process: gone once a day old.
        const bool abandoned = isNumber ? ::kill(pid_t(pid), 0) != 0 && errno == ESRCH
                                        : folder.lastModified().secsTo(QDateTime::currentDateTime()) > 86400;
        if (abandoned && folder.isDir() && !folder.isSymLink())
            QDir(folder.filePath()).removeRecursively();
    }
}

inline QString scratchFolder()
{
    // An object, not a pointer: the folder goes when the run ends.
    static QTemporaryDir folder = [] {
        // Memory-backed when the machine has it: a run writes millions of files.
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        removeAbandonedScratchFolders(base);
        return QTemporaryDir(base + QStringLiteral("/zorbit-fuzz-%1-XXXXXX").arg(::getpid()));
    }();
    static const bool entered = [] {
        if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
            std::fprintf(stderr, "cannot make the scratch folder\n");
            std::abort();
        }
        return true;
    }();
    Q_UNUSED(entered);
    return folder.path();
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Writes `content` as `name` in the scratch folder (or in `folder` below it) and
// returns its path.
inline QString put(const QString &name, const QByteArray &content, const QString &folder = {})
{
    QDir dir(scratchFolder());
    if (!folder.isEmpty()) {
        dir.mkpath(folder);
        dir.cd(folder);
    }
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

// Writes `lines` as `name` in the scratch folder, as a save stores them (Windows-1252,
// CR LF), and returns its path; empty, writing nothing, when a line cannot be stored.
// A save's replacing of the file is the text file's work, tested on its own: a round
// trip here checks the format, not the disk.
inline QString putLines(const QString &name, const QStringList &lines)
{
    QByteArray content;
    if (!TextFile::encodeLines(lines, &content, nullptr, name))
        return {};
    return put(name, content);
}

// A target that reads several files takes them from one input, separated by this
// line; missing parts are empty files.
inline QList<QByteArray> parts(const QByteArray &input, qsizetype count)
{
    static const QByteArray separator = QByteArrayLiteral("\n@@@\n");
    QList<QByteArray> result;
    qsizetype from = 0;
    while (result.size() < count - 1) {
        const qsizetype at = input.indexOf(separator, from);
        if (at < 0)
            break;
        result.append(input.mid(from, at - from));
        from = at + separator.size();
    }
    result.append(input.mid(from));
    while (result.size() < count)
        result.append(QByteArray());
    return result;
}

// A failed check: what was read and written back differs. Aborting makes libFuzzer
// keep the input as a crash.
[[noreturn]] inline void mismatch(const char *what, const QStringList &first = {},
                                  const QStringList &second = {})
{
    std::fprintf(stderr, "round trip changed %s\n", what);
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (first.value(i) != second.value(i))
            std::fprintf(stderr, "line %lld:\n  %s\n  %s\n", static_cast<long long>(i + 1),
                         qPrintable(first.value(i)), qPrintable(second.value(i)));
    }
    std::abort();
}

inline void expectSame(const char *what, const QStringList &first, const QStringList &second)
{
    if (first != second)
        mismatch(what, first, second);
}

} // namespace Fuzz
