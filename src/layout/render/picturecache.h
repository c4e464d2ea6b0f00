#pragma once

#include <functional>
#include <optional>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

// The pictures a layout shows, decoded once. The canvas is redrawn after every
// edit; reading and decoding every picture again each time would make a layout of
// large pictures slow to edit. A file is decoded again only when its size or its
// modification time changed, so a picture replaced on disk shows at the next
// redraw. Pictures made from others (opacity pattern, mask) are kept the same way,
// under a key that holds the stamps of their files.
class PictureCache
{
public:
    // What tells a changed file from the one decoded.
    struct Stamp
    {
        qint64 size = 0;
        qint64 modified = 0; // ms since the epoch
        qint64 changed = 0;  // ms since the epoch, of the last change of the entry itself

        friend bool operator==(const Stamp &, const Stamp &) = default;
    };

    // The stamp of the file at `path`; nothing when it is not a file.
    static std::optional<Stamp> stampOf(const QString &path);
    // The stamp as text, for keys of prepared pictures.
    static QString stampText(const Stamp &stamp);

    // The picture in the file at `path` as 32-bit ARGB, or a null image when the
    // file cannot be read or decoded.
    QImage picture(const QString &path);

    // Decodes the pictures of these files that are not decoded yet, side by side
    // on the machine's cores: the first drawing of a layout of many large pictures
    // waits for decoding more than for anything else.
    void preload(const QStringList &paths);
    // The decoded pictures of these files stay at the next sweep, drawn or not.
    void keep(const QStringList &paths);

    // True when the picture at `path` is larger than pictures are decoded
    // (QImageReader's allocation limit).
    static bool tooLarge(const QString &path);

    // The picture kept under `key`, made by `make` when there is none.
    QImage prepared(const QString &key, const std::function<QImage()> &make);

    // Forgets every decoded picture that was not asked for since the last sweep,
    // and every prepared one not asked for in the last two: the cache holds what
    // the layout shows, not what it once showed, but a change undone at once
    // (a colour, an object hidden) finds its pictures still prepared.
    void sweep();

    // How many times a file was decoded since the cache was made.
    int decodeCount() const { return m_decodes; }

private:
    struct Decoded
    {
        Stamp stamp;
        QImage image;
        bool used = true;
    };
    struct Prepared
    {
        QImage image;
        int unusedSweeps = 0;
    };

    static QImage decode(const QString &path);

    QHash<QString, Decoded> m_decoded;
    QHash<QString, Prepared> m_prepared;
    int m_decodes = 0;
};
