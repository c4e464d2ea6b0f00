#pragma once

#include "testsupport.h"

#include <functional>
#include <QMap>
#include <QMetaType>

// The ways a save meets a disk that will not take it, shared by every writer's test:
// a folder that cannot be written, a parent that is a file, a file-size limit and a
// full file system, each with a file that fits in Qt's write buffer and one that
// does not. A test makes the files it needs in `folder()`, engages the failure, saves,
// and `expectUntouched()` checks that nothing on the disk changed.
namespace TestSupport {

enum class DiskFailure
{
    ReadOnlyFolder,
    ParentIsFile,
    FileSizeLimit,
    FullDisk,
};

// Big enough that a save of it passes through Qt's 16 KiB write buffer more than once.
constexpr qsizetype largeFileBytes = 40 * 1024;

// Calls `row(name, failure, large)` for every failure with a small and a large file.
inline void forEachDiskFailure(const std::function<void(const QString &, DiskFailure, bool)> &row)
{
    const std::pair<const char *, DiskFailure> failures[] = {
        {"folder that cannot be written", DiskFailure::ReadOnlyFolder},
        {"parent that is a file", DiskFailure::ParentIsFile},
        {"file-size limit", DiskFailure::FileSizeLimit},
        {"full file system", DiskFailure::FullDisk},
    };
    for (const auto &[name, failure] : failures) {
        row(QStringLiteral("%1, small").arg(QLatin1String(name)), failure, false);
        row(QStringLiteral("%1, large").arg(QLatin1String(name)), failure, true);
    }
}

class FailingDisk
{
public:
    FailingDisk() = default;
    ~FailingDisk() { release(); }
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

    // Prepares the front-end folder below `base`. False with `why` when this machine
    // cannot stage the failure (a file system of its own needs root).
    bool prepare(DiskFailure failure, const QString &base, QString *why)
    {
        m_failure = failure;
        m_base = base;
        m_folder = base + QStringLiteral("/cabinet");
        if (failure == DiskFailure::ParentIsFile) {
            // The front-end folder is a file: every save into it must fail.
            return writeBytes(m_folder, "in the way\r\n");
        }
        if (!QDir().mkpath(m_folder)) {
            *why = QStringLiteral("cannot make ") + m_folder;
            return false;
        }
        if (failure == DiskFailure::FullDisk)
            return m_disk.mount(m_folder, 512 * 1024, why);
        return true;
    }

    // Where the writer saves.
    QString folder() const { return m_folder; }
    QString filePath(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    // Remembers every file below the base folder, then makes the disk fail.
    bool engage()
    {
        m_before = snapshot();
        switch (m_failure) {
        case DiskFailure::ReadOnlyFolder:
            if (geteuid() == 0) {
                // Root writes through any permission: the folder becomes a read-only mount.
                const QByteArray path = m_folder.toLocal8Bit();
                if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
                    return false;
                m_bound = true;
                return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                               nullptr) == 0;
            }
            for (const QString &folder : folders())
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            return true;
        case DiskFailure::ParentIsFile:
            return true;
        case DiskFailure::FileSizeLimit:
            // Below the smallest file a writer makes, so that every save meets it.
            m_limit = std::make_unique<FileSizeLimit>(16);
            return m_limit->isActive();
        case DiskFailure::FullDisk:
            return m_disk.fill(0);
        }
        return false;
    }

    // Gives the disk back (also done when the fixture ends).
    void release()
    {
        m_limit.reset();
        if (m_bound) {
            umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
            m_bound = false;
        }
        if (m_failure == DiskFailure::ReadOnlyFolder && geteuid() != 0) {
            for (const QString &folder : folders())
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // The system's words for the cause, as the message must name it.
    QStringList causes() const
    {
        switch (m_failure) {
        case DiskFailure::ReadOnlyFolder:
            return {systemText(EROFS), systemText(EACCES)};
        case DiskFailure::ParentIsFile:
            // Qt names a missing folder or a file in the way by its own words.
            return {systemText(ENOTDIR), systemText(ENOENT), QStringLiteral("No such file or directory")};
        case DiskFailure::FileSizeLimit:
            return {systemText(EFBIG)};
        case DiskFailure::FullDisk:
            return {systemText(ENOSPC)};
        }
        return {};
    }

    // Fails the test unless `error` names the cause, every file is as it was and no
    // file was added (a temporary file left behind among them).
    void expectUntouched(const QString &error) const
    {
        bool named = false;
        for (const QString &cause : causes())
            named = named || error.contains(cause);
        if (!named)
            fail(QStringLiteral("the message does not name the cause (%1): \"%2\"")
                     .arg(causes().join(QStringLiteral(" / ")), error));
        const QMap<QString, QByteArray> after = snapshot();
        if (after.keys() != m_before.keys())
            fail(QStringLiteral("files before: %1; after: %2")
                     .arg(m_before.keys().join(QLatin1Char(' ')), after.keys().join(QLatin1Char(' '))));
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                fail(QStringLiteral("\"%1\" changed").arg(it.key()));
        }
    }

private:
    static QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    QStringList folders() const
    {
        QStringList result{m_folder};
        QDirIterator it(m_folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            result.append(it.next());
        return result;
    }

    // Every file below the base folder and its bytes; the filler of a full disk is
    // the test's own.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(m_base, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (m_failure == DiskFailure::FullDisk && path == m_folder + QStringLiteral("/filler"))
                continue;
            QFile file(path);
            files.insert(QDir(m_base).relativeFilePath(path),
                         file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
        }
        return files;
    }

    DiskFailure m_failure = DiskFailure::ReadOnlyFolder;
    QString m_base;
    QString m_folder;
    SmallFileSystem m_disk;
    std::unique_ptr<FileSizeLimit> m_limit;
    QMap<QString, QByteArray> m_before;
    bool m_bound = false;
};

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::DiskFailure)
