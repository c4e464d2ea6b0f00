/*
 * Keeps decoded pictures keyed by path, each with the Stamp of the file it came from. It also
 * keeps prepared pictures keyed by a caller's string, and per-file answers about which colours a
 * picture holds. m_clock is a counter bumped on every hit and every insert, and its value in
 * `used` gives the recency that trim sorts by. preload decodes on worker threads but inserts into
 * the hashes only on the calling thread. trim then drops the least recently used pictures that are
 * not shown once they exceed Budget.
 */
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
    // A missing path or a directory yields no stamp, and callers treat that as no picture.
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
        // A vanished file loses its decoded entry, so its memory goes at once and a file that
        // reappears is decoded afresh.
        m_decoded.remove(path);
        return {};
    }
    auto found = m_decoded.find(path);
    // All three stamp fields must match; a change in size, modification time or metadata time
    // forces a new decode.
    if (found != m_decoded.end() && found->stamp == *stamp) {
        found->used = ++m_clock;
        return found->image;
    }

    const QImage image = decode(path);
    ++m_decodes;
    // Replaces any stale entry. A failed decode is kept too, as a null image, so an unreadable
    // file is not retried until its stamp changes.
    m_decoded.insert(path, Decoded{*stamp, image, ++m_clock});
    return image;
}

bool PictureCache::holds(const QString &path, QRgb rgb)
{
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp)
        return false;
    // operator[] creates the file's entry on first use; a stamp other than the kept one discards
    // every answer found for the previous version.
    Colours &colours = m_colours[path];
    if (!(colours.stamp == *stamp)) {
        colours.stamp = *stamp;
        colours.held.clear();
    }
    // The alpha byte is masked off here and on each pixel below, so colours compare without their
    // opacity.
    rgb &= 0x00FFFFFF;
    const auto known = colours.held.constFind(rgb);
    if (known != colours.held.constEnd())
        return *known;

    // Goes through picture(), which may decode and refreshes recency. A null image has height 0,
    // so the scan finds nothing and the answer is false.
    const QImage image = picture(path);
    bool held = false;
    for (int y = 0; y < image.height() && !held; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == rgb) {
                held = true;
                break;
            }
        }
    }
    // Negative answers are kept as well, so a colour absent from the picture is not scanned for
    // again.
    colours.held.insert(rgb, held);
    return held;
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
        // A path is queued only when it is a file, is not already decoded at its current stamp,
        // and is not queued already.
        const bool decoded = found != m_decoded.constEnd() && stamp && found->stamp == *stamp;
        const bool listed = std::any_of(pending.begin(), pending.end(),
                                        [&](const Pending &entry) { return entry.path == path; });
        if (stamp && !decoded && !listed)
            pending.push_back({path, *stamp, {}});
    }
    // A single picture is left for picture() to decode on demand.
    if (pending.size() < 2)
        return; // one picture gains nothing from another thread
    // Each thread takes the next picture left; the pictures stay in this cache,
    // which only this thread touches.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic post-increment hands each index to exactly one thread. Each thread writes
        // only its own Pending's image, and decode is static and touches no member, so no lock is
        // needed.
        for (size_t i = next++; i < pending.size(); i = next++)
            pending[i].image = decode(pending[i].path);
    };
    // The calling thread works too, hence the minus one: 10 pictures on 8 cores give 7 helpers.
    // The max(1, …) keeps the minimum at least 1, so the subtraction cannot wrap.
    const size_t helpers = std::min(pending.size(), size_t(std::max(1, QThread::idealThreadCount()))) - 1;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    // All threads must finish before the images are read back.
    for (std::thread &thread : threads)
        thread.join();
    for (Pending &entry : pending) {
        ++m_decodes;
        // Each image is inserted under the stamp taken before decoding, so a file changed
        // meanwhile is decoded again on its next use.
        m_decoded.insert(entry.path, Decoded{entry.stamp, std::move(entry.image), ++m_clock});
    }
}

QImage PictureCache::decode(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // Most pictures are opaque: they are kept as they are drawn, so that a picture
    // without opacity, mask or transparent colour is drawn without a copy.
    if (!image.hasAlphaChannel()) {
        // Pictures without alpha become RGB32. Others become ARGB32 so isOpaque can read alpha
        // from each QRgb, and fall back to RGB32 when every pixel is opaque.
        image.convertTo(QImage::Format_RGB32);
    } else {
        image.convertTo(QImage::Format_ARGB32);
        if (isOpaque(image))
            image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

bool PictureCache::tooLarge(const QString &path)
{
    const int limit = QImageReader::allocationLimit(); // megabytes, 0 for none
    const QSize size = QImageReader(path).size();
    // Estimates 4 bytes a pixel: with a 256 MB limit, 8192 x 8192 is exactly 256 MB and passes,
    // while 8193 x 8192 is too large. An unknown size counts as not too large.
    return limit > 0 && size.isValid() &&
           qint64(size.width()) * size.height() * 4 > qint64(limit) * 1024 * 1024;
}

QImage PictureCache::prepared(const QString &key, const std::function<QImage()> &make)
{
    auto found = m_prepared.find(key);
    if (found != m_prepared.end()) {
        // Prepared entries carry no stamp; only a different key yields a new picture.
        found->used = ++m_clock;
        return found->image;
    }
    const QImage image = make();
    m_prepared.insert(key, Prepared{image, ++m_clock});
    return image;
}

void PictureCache::trim(const QSet<QString> &shownFiles, const QSet<QString> &shownKeys)
{
    // A prepared picture that changed nothing shares the decoded one's memory:
    // memory is counted once per picture held.
    QSet<qint64> shown;
    // Copies of a QImage that share data share its cacheKey, so a prepared picture that is the
    // decoded one unchanged counts as shown under either name.
    for (auto it = m_decoded.cbegin(); it != m_decoded.cend(); ++it) {
        if (shownFiles.contains(it.key()))
            shown.insert(it->image.cacheKey());
    }
    for (auto it = m_prepared.cbegin(); it != m_prepared.cend(); ++it) {
        if (shownKeys.contains(it.key()))
            shown.insert(it->image.cacheKey());
    }

    struct Unshown
    {
        quint64 used;
        const QImage *image;
        bool decoded;
        QString key;
    };
    std::vector<Unshown> unshown;
    for (auto it = m_decoded.cbegin(); it != m_decoded.cend(); ++it) {
        if (!shownFiles.contains(it.key()))
            unshown.push_back({it->used, &it->image, true, it.key()});
    }
    for (auto it = m_prepared.cbegin(); it != m_prepared.cend(); ++it) {
        if (!shownKeys.contains(it.key()))
            unshown.push_back({it->used, &it->image, false, it.key()});
    }
    // Most recently used first, so the budget goes to those first.
    std::sort(unshown.begin(), unshown.end(),
              [](const Unshown &a, const Unshown &b) { return a.used > b.used; });

    // A large picture that does not fit any more goes, and smaller ones used
    // before it may still stay: the stretched copies the canvas draws are small,
    // and an undo of an older step finds them.
    qint64 kept = 0;
    QStringList decodedGone;
    QStringList preparedGone;
    for (const Unshown &entry : unshown) {
        // A picture already shown or already kept costs nothing more and stays.
        if (shown.contains(entry.image->cacheKey()))
            continue;
        // A picture that would overflow the budget goes, but later, smaller ones may still fit:
        // with 200 MB kept, an 80 MB picture goes and a following 10 MB one stays.
        if (kept + entry.image->sizeInBytes() > Budget) {
            (entry.decoded ? decodedGone : preparedGone).append(entry.key);
            continue;
        }
        kept += entry.image->sizeInBytes();
        // Recording the key means another entry sharing this data is not counted twice.
        shown.insert(entry.image->cacheKey());
    }
    // Removal waits until after the loop because each Unshown holds a pointer into the hashes.
    for (const QString &key : std::as_const(decodedGone))
        m_decoded.remove(key);
    for (const QString &key : std::as_const(preparedGone))
        m_prepared.remove(key);
}

bool PictureCache::isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Reads pixels as QRgb, so the image must be a 32-bit format such as ARGB32.
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}
