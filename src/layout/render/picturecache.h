#pragma once

#include <functional>
#include <optional>
#include <QHash>
#include <QImage>
#include <QRgb>
#include <QSet>
#include <QString>
#include <QStringList>

// The pictures a layout shows, decoded once. The canvas is redrawn after every
// edit; reading and decoding every picture again each time would make a layout of
// large pictures slow to edit. A file is decoded again only when its size or its
// modification time changed, so a picture replaced on disk shows at the next
// redraw. Pictures made from others (opacity pattern, mask) are kept the same way,
// under a key that holds the stamps of their files.
//
// What the layout shows stays; what it showed before (a picture at another
// opacity, the picture of a hidden object, one no object names any more) stays
// too, the most recently shown first, within a memory budget: an undo or a redo
// brings back what was shown a few steps ago, and finds it ready.
class PictureCache
{
public:
    // Memory kept for pictures the layout does not show now: some thirty pictures
    // of 1920 x 1080.
    static constexpr qint64 Budget = qint64(256) * 1024 * 1024;

    // What tells a changed file from the one decoded.
    struct Stamp
    {
        qint64 size = 0;
        qint64 modified = 0; // ms since the epoch
        qint64 changed = 0;  // ms since the epoch, of the last change of the entry itself

        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

    // Every pixel fully opaque: such a picture hides what is under it.
    static bool isOpaque(const QImage &image);

    // The stamp of the file at `path`; nothing when it is not a file.
    static std::optional<Stamp> stampOf(const QString &path);
    // The stamp as text, for keys of prepared pictures.
    static QString stampText(const Stamp &stamp);

    // The picture in the file at `path`, ready to draw: 32-bit RGB when every pixel
    // is opaque, else 32-bit ARGB (not premultiplied). A null image when the file
    // cannot be read or decoded.
    QImage picture(const QString &path);

    // True when a pixel of the picture at `path` has the colour `rgb` (its opacity
    // aside). Found once for each version of the file and colour.
    bool holds(const QString &path, QRgb rgb);

    // Decodes the pictures of these files that are not decoded yet, side by side
    // on the machine's cores: the first drawing of a layout of many large pictures
    // waits for decoding more than for anything else.
    void preload(const QStringList &paths);

    // True when the picture at `path` is larger than pictures are decoded
    // (QImageReader's allocation limit).
    static bool tooLarge(const QString &path);

    // The picture kept under `key`, made by `make` when there is none.
    QImage prepared(const QString &key, const std::function<QImage()> &make);

    // Keeps the decoded pictures of `shownFiles` and the prepared pictures of
    // `shownKeys`, and of the others the most recently used, within Budget.
    void trim(const QSet<QString> &shownFiles, const QSet<QString> &shownKeys);

    // How many times a file was decoded since the cache was made.
    int decodeCount() const { return m_decodes; }
    // Whether a prepared picture is kept under `key`.
    bool hasPrepared(const QString &key) const { return m_prepared.contains(key); }

private:
    struct Decoded
    {
        Stamp stamp;
        QImage image;
        quint64 used = 0;
    };
    struct Prepared
    {
        QImage image;
        quint64 used = 0;
    };

    static QImage decode(const QString &path);

    QHash<QString, Decoded> m_decoded;
    QHash<QString, Prepared> m_prepared;
    // Per file: the colours looked for in the version of the stamp, and whether
    // it holds them.
    struct Colours
    {
        Stamp stamp;
        QHash<QRgb, bool> held;
    };
    QHash<QString, Colours> m_colours;
    quint64 m_clock = 0;
    int m_decodes = 0;
};
