#include "layout/render/picturecache.h"

#include <QFileInfo>
#include <QImageReader>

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

    QImageReader reader(path);
    QImage image = reader.read();
    ++m_decodes;
    if (!image.isNull())
        image.convertTo(QImage::Format_ARGB32);
    m_decoded.insert(path, Decoded{*stamp, image});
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
        found->used = true;
        return found->image;
    }
    const QImage image = make();
    m_prepared.insert(key, Prepared{image});
    return image;
}

void PictureCache::sweep()
{
    auto sweepMap = [](auto &map) {
        for (auto it = map.begin(); it != map.end();) {
            if (!it->used) {
                it = map.erase(it);
            } else {
                it->used = false;
                ++it;
            }
        }
    };
    sweepMap(m_decoded);
    sweepMap(m_prepared);
}
