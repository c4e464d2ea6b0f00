#include "layout/render/picturecache.h"

#include <algorithm>
#include <atomic>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <thread>
#include <vector>

std::optional<PictureCache::Stamp> PictureCache::stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{info.size(), info.lastModified().toMSecsSinceEpoch(),
                 info.metadataChangeTime().toMSecsSinceEpoch()};
}

QString PictureCache::stampText(const Stamp &stamp)
{
    return QStringLiteral("%1:%2:%3").arg(stamp.size).arg(stamp.modified).arg(stamp.changed);
}

QImage PictureCache::picture(const QString &path)
{
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp) {
        m_decoded.remove(path);
        return {};
    }
    auto found = m_decoded.find(path);
    if (found != m_decoded.end() && found->stamp == *stamp) {
        found->used = true;
        return found->image;
    }

    const QImage image = decode(path);
    ++m_decodes;
    m_decoded.insert(path, Decoded{*stamp, image});
    return image;
}

void PictureCache::preload(const QStringList &paths)
{
    struct Pending
    {
        QString path;
        Stamp stamp;
        QImage image;
    };
    std::vector<Pending> pending;
    for (const QString &path : paths) {
        const std::optional<Stamp> stamp = stampOf(path);
        const auto found = m_decoded.constFind(path);
        const bool decoded = found != m_decoded.constEnd() && stamp && found->stamp == *stamp;
        const bool listed = std::any_of(pending.begin(), pending.end(),
                                        [&](const Pending &entry) { return entry.path == path; });
        if (stamp && !decoded && !listed)
            pending.push_back({path, *stamp, {}});
    }
    if (pending.size() < 2)
        return; // one picture gains nothing from another thread
    // Each thread takes the next picture left; the pictures stay in this cache,
    // which only this thread touches.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < pending.size(); i = next++)
            pending[i].image = decode(pending[i].path);
    };
    const size_t helpers = std::min(pending.size(), size_t(std::max(1, QThread::idealThreadCount()))) - 1;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    for (Pending &entry : pending) {
        ++m_decodes;
        m_decoded.insert(entry.path, Decoded{entry.stamp, std::move(entry.image)});
    }
}

void PictureCache::keep(const QStringList &paths)
{
    for (const QString &path : paths) {
        const auto found = m_decoded.find(path);
        if (found != m_decoded.end())
            found->used = true;
    }
}

QImage PictureCache::decode(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32);
    return image;
}

bool PictureCache::tooLarge(const QString &path)
{
    const int limit = QImageReader::allocationLimit(); // megabytes, 0 for none
    const QSize size = QImageReader(path).size();
    return limit > 0 && size.isValid() &&
           qint64(size.width()) * size.height() * 4 > qint64(limit) * 1024 * 1024;
}

QImage PictureCache::prepared(const QString &key, const std::function<QImage()> &make)
{
    auto found = m_prepared.find(key);
    if (found != m_prepared.end()) {
        found->unusedSweeps = 0;
        return found->image;
    }
    const QImage image = make();
    m_prepared.insert(key, Prepared{image});
    return image;
}

void PictureCache::sweep()
{
    for (auto it = m_decoded.begin(); it != m_decoded.end();) {
        if (!it->used) {
            it = m_decoded.erase(it);
        } else {
            it->used = false;
            ++it;
        }
    }
    for (auto it = m_prepared.begin(); it != m_prepared.end();) {
        if (++it->unusedSweeps > 2)
            it = m_prepared.erase(it);
        else
            ++it;
    }
}
