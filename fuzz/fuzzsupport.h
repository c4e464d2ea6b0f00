#pragma once

#include "common/textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// What every fuzz target shares: a scratch front-end folder that is the current
// folder (relative paths in a file land there, never in the source tree), the input
// written as a cabinet file, and a stop that libFuzzer reports as a finding.
namespace Fuzz {

inline QString scratchFolder()
{
    static QTemporaryDir *folder = [] {
        // Memory-backed when the machine has it: a run writes millions of files.
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        auto *dir = new QTemporaryDir(base + QStringLiteral("/zorbit-fuzz-XXXXXX"));
        if (!dir->isValid() || !QDir::setCurrent(dir->path())) {
            std::fprintf(stderr, "cannot make the scratch folder\n");
            std::abort();
        }
        return dir;
    }();
    return folder->path();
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
