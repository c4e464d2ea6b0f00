#include "layout/render/layoutrenderer.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "layout/layoutdocument.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/render/canvasfonts.h"
#include "layout/render/listgeometry.h"

#include <climits>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

const QColor LayoutRenderer::MoneyGreen(192, 220, 192);
const QColor LayoutRenderer::Shadow(92, 128, 92);
const QColor LayoutRenderer::SkyBlue(166, 202, 240);
const QColor LayoutRenderer::LightBlue(150, 150, 255);

namespace {

// Layout screens larger than this on a side are not drawn: no cabinet screen is
// that large, and a damaged file must not make the canvas take all memory.
constexpr int largestScreenSide = 16384;

const QString gameName = QStringLiteral("Game Name");
const QString fullGameName = QStringLiteral("Full Game Name");

LayoutKind kindOf(const TLayoutObject &object)
{
    const int slot = LayoutSlots::find(object.name);
    return slot < 0 ? LayoutKind::Picture : LayoutSlots::at(slot).kind;
}

QRect boundsOf(const TLayoutObject &object)
{
    const LayoutRect bounds = object.GetBounds();
    return ListGeometry::fromEdges(bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// A list without a selection picture of its own gets the default one; the name
// stays in the object and is saved with it.
void giveDefaultSelection(TLayoutObject &object, LayoutKind kind)
{
    if (object.selectionfilename.size() >= 3)
        return;
    if (kind == LayoutKind::TextList)
        object.selectionfilename = QStringLiteral("listselection.png");
    else if (kind == LayoutKind::PictureList)
        object.selectionfilename = QStringLiteral("selection.png");
}

Qt::Alignment alignmentOf(const QString &textalign)
{
    if (textalign == QLatin1String("LEFT"))
        return Qt::AlignLeft;
    if (textalign == QLatin1String("RIGHT"))
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// One line of text whose top-left corner is at `at`, in the painter's font and pen.
void textOut(QPainter &canvas, QPoint at, const QString &text)
{
    canvas.drawText(QPointF(at.x(), at.y() + QFontMetrics(canvas.font()).ascent()), text);
}

// One line of text in `r`, at its top, aligned, cut at r's edges.
void textInRect(QPainter &canvas, const QRect &r, Qt::Alignment alignment, const QString &text)
{
    canvas.save();
    canvas.setClipRect(r, Qt::IntersectClip);
    canvas.drawText(r, int(alignment | Qt::AlignTop | Qt::TextSingleLine), text);
    canvas.restore();
}

// A label on a coloured strip, centred on the top edge of `r`.
void labelAtTop(QPainter &canvas, const QRect &r, const QString &text, const QColor &ink)
{
    canvas.setFont(CanvasFonts::pointFont(QStringLiteral("smallfont"), 7));
    const QFontMetrics metrics(canvas.font());
    const int width = metrics.horizontalAdvance(text);
    const QRect strip(r.left() + (r.width() - width) / 2, r.top(), width, metrics.height());
    canvas.fillRect(strip, Qt::yellow);
    canvas.setPen(ink);
    textOut(canvas, strip.topLeft(), text);
}

void dashDotFrame(QPainter &canvas, const QRect &r, const QColor &colour)
{
    canvas.setPen(QPen(colour, 1, Qt::DashDotLine));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(r.adjusted(0, 0, -1, -1));
}

QRgb rgbOf(int stored)
{
    return CanvasFonts::colour(stored).rgb();
}

// Every pixel (x, y) with (x * y) mod A below 50 takes the transparent colour:
// the fewer such pixels, the more opaque the picture looks.
void applyOpacityPattern(QImage &image, int opacity, QRgb transparent)
{
    if (opacity >= 255)
        return;
    if (opacity <= 50) {
        image.fill(transparent);
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qint64(x) * y % opacity < 50)
                line[x] = transparent;
        }
    }
}

// The mask stretched over the whole picture: its pixels replace the picture's,
// except white ones when white is see-through.
void applyMask(QImage &image, const QImage &mask, bool whiteSeeThrough)
{
    const QImage stretched = mask.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *maskLine = reinterpret_cast<const QRgb *>(stretched.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = maskLine[x] | 0xFF000000;
            if (!whiteSeeThrough || pixel != 0xFFFFFFFF)
                line[x] = pixel;
        }
    }
}

void leaveOutColour(QImage &image, QRgb transparent)
{
    const QRgb colour = transparent & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == colour)
                line[x] = 0;
        }
    }
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

QStringList LayoutRenderer::protectedNotice()
{
    return {QStringLiteral("The picture used for this object is \"protected\","),
            QStringLiteral("so no visible in the Editor."), QStringLiteral("That 's not an error."),
            QStringLiteral("Zorbit will display this picture correctly."),
            QStringLiteral("Therefore ,you can edit the layout freely.")};
}

QStringList LayoutRenderer::missingNotice(const QString &objectName)
{
    return {objectName + QStringLiteral(":Picture not defined."),
            QStringLiteral("so no visible in the Editor."), QStringLiteral("Go to Images Menu to define.")};
}

QStringList LayoutRenderer::unreadableNotice(const QString &objectName, const QString &file)
{
    return {objectName + QStringLiteral(":Picture cannot be read."),
            file + QStringLiteral(" is not a PNG picture."), QStringLiteral("Go to Images Menu to define.")};
}

QStringList LayoutRenderer::tooLargeNotice(const QString &objectName, const QString &file)
{
    return {objectName + QStringLiteral(":Picture cannot be read."),
            LayoutMessages::text(LayoutMessages::pictureTooLarge).arg(file),
            QStringLiteral("Go to Images Menu to define.")};
}

QStringList LayoutRenderer::failedNotice(const QString &objectName, const QString &file, const QString &path)
{
    return PictureCache::tooLarge(path) ? tooLargeNotice(objectName, file)
                                        : unreadableNotice(objectName, file);
}

QString LayoutRenderer::filePath(const QString &name) const
{
    if (name.isEmpty() || !SafeName::isSafe(name))
        return {};
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(m_folder, name));
}

bool LayoutRenderer::isProtected(const QString &name) const
{
    if (name.contains(QLatin1String(".zor"), Qt::CaseInsensitive))
        return true;
    const qsizetype png = name.indexOf(QLatin1String(".png"), 0, Qt::CaseInsensitive);
    if (png < 0)
        return false;
    const QString beside = filePath(name.left(png + 1) + QStringLiteral("zor"));
    return !beside.isEmpty() && QFileInfo::exists(beside);
}

void LayoutRenderer::RedrawDesign(QImage &base, LayoutDocument &document)
{
    RedrawDesign(base, document, base.rect());
}

std::optional<QRect> LayoutRenderer::extent(const TLayoutObject &object)
{
    switch (kindOf(object)) {
    case LayoutKind::TextList:
    case LayoutKind::PictureList:
    case LayoutKind::InfoZone:
    case LayoutKind::ClickZone:
    case LayoutKind::Reflection:
        return std::nullopt;
    default:
        // The marker's pen and corner squares reach a few pixels out.
        return boundsOf(object).adjusted(-8, -8, 8, 8);
    }
}

void LayoutRenderer::RedrawDesign(QImage &base, LayoutDocument &document, const QRect &clip)
{
    QPainter canvas(&base);
    canvas.setClipRect(clip);
    const int width = document.resolutionX();
    const int height = document.resolutionY();
    canvas.fillRect(base.rect(), MoneyGreen);
    canvas.fillRect(QRect(10, 10, width, height), Shadow);
    canvas.fillRect(QRect(0, 0, width, height), Qt::black);
    drawLayoutObjects(canvas, document);
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        if (document.object(slot).selected)
            DrawMarker(canvas, document.object(slot));
    }
    canvas.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
    canvas.drawPolyline(QPolygon{QPoint(width, 0), QPoint(width, height), QPoint(0, height)});
    canvas.end();
    m_cache.sweep();
}

QImage LayoutRenderer::screen(LayoutDocument &document)
{
    const int width = document.resolutionX();
    const int height = document.resolutionY();
    if (width <= 0 || height <= 0 || width > largestScreenSide || height > largestScreenSide)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter canvas(&image);
    drawLayoutObjects(canvas, document);
    canvas.end();
    m_cache.sweep();
    return image;
}

void LayoutRenderer::drawLayoutObjects(QPainter &canvas, LayoutDocument &document)
{
    // The pictures a layout names are decoded together the first time it is drawn,
    // and kept while it names them, those of hidden objects too: showing an object
    // again, or undoing its hiding, finds its picture decoded.
    QStringList names;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const TLayoutObject &object = document.object(slot);
        names << object.imagefilename << object.selectionfilename;
    }
    if (names != m_preloaded || m_folder != m_preloadedFolder) {
        m_preloaded = names;
        m_preloadedFolder = m_folder;
        m_preloadedPaths.clear();
        for (const QString &name : std::as_const(names)) {
            if (!isProtected(name))
                m_preloadedPaths.append(filePath(name));
        }
        m_preloadedPaths.removeAll(QString());
        m_preloadedPaths.removeDuplicates();
        m_cache.preload(m_preloadedPaths);
    }
    m_cache.keep(m_preloadedPaths);

    for (int layer = 0; layer < LayoutSlots::Count; ++layer) {
        for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
            if (document.object(slot).layer == layer)
                Draw(canvas, document.object(slot));
        }
    }
    // Click zones lie above everything, whatever their layer.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        if (LayoutSlots::at(slot).kind == LayoutKind::ClickZone)
            Draw(canvas, document.object(slot));
    }
}

void LayoutRenderer::Draw(QPainter &canvas, TLayoutObject &object)
{
    if (!object.visible)
        return;
    const LayoutKind kind = kindOf(object);
    giveDefaultSelection(object, kind);
    const QRect r = boundsOf(object);
    switch (kind) {
    case LayoutKind::InfoZone:
        DrawInfoSample(canvas, object, r);
        break;
    case LayoutKind::PictureList:
        DrawPictureList(canvas, object, r);
        break;
    case LayoutKind::ClickZone:
        DrawZoneFrame(canvas, object, r);
        break;
    case LayoutKind::Reflection:
        DrawZoneFrame(canvas, object, r);
        DrawSourceFrame(canvas, object,
                        ListGeometry::fromEdges(object.srcleft, object.srctop,
                                                qint64(object.srcleft) + object.srcwidth,
                                                qint64(object.srctop) + object.srcheight));
        break;
    case LayoutKind::TextList:
        DrawPicture(canvas, object, object.imagefilename, r); // the list's background
        DrawTextList(canvas, object, r);
        break;
    default:
        DrawPicture(canvas, object, object.imagefilename, r);
        break;
    }
}

void LayoutRenderer::DrawInRect(QPainter &canvas, TLayoutObject &object, const QRect &target)
{
    if (!object.visible)
        return;
    const LayoutKind kind = kindOf(object);
    giveDefaultSelection(object, kind);
    canvas.save();
    canvas.setClipRect(target, Qt::IntersectClip);
    if (kind != LayoutKind::InfoZone && kind != LayoutKind::PictureList)
        DrawPicture(canvas, object, object.imagefilename, target);
    const bool list = kind == LayoutKind::TextList || kind == LayoutKind::PictureList;
    if (list && object.listfreemode) {
        // Free items lie anywhere on the screen: the thumbnail only shows a list is there.
        canvas.setPen(Qt::gray);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(target.adjusted(0, 0, -1, -1));
    } else if (kind == LayoutKind::TextList) {
        DrawTextList(canvas, object, target);
    } else if (kind == LayoutKind::PictureList) {
        DrawPictureList(canvas, object, target);
    } else if (kind == LayoutKind::InfoZone) {
        DrawInfoSample(canvas, object, target);
    }
    canvas.restore();
}

void LayoutRenderer::drawNotice(QPainter &canvas, const QRect &r, const QStringList &lines)
{
    canvas.save();
    canvas.setPen(Qt::black);
    canvas.setBrush(MoneyGreen);
    canvas.drawRect(r.adjusted(0, 0, -1, -1));
    canvas.setClipRect(r, Qt::IntersectClip);
    canvas.setFont(CanvasFonts::pointFont(QString(), 12));
    canvas.setPen(Qt::white);
    for (qsizetype i = 0; i < lines.size(); ++i)
        textOut(canvas, QPoint(r.left() + 10, r.top() + 20 * int(i)), lines.at(i));
    canvas.restore();
}

QImage LayoutRenderer::preparedPicture(const QString &path, int opacity, int transparentColour,
                                       const QString &mask, MaskWhite maskWhite, bool useTransparentColour)
{
    const std::optional<PictureCache::Stamp> stamp = PictureCache::stampOf(path);
    if (!stamp)
        return {};
    const std::optional<PictureCache::Stamp> maskStamp =
        mask.isEmpty() ? std::nullopt : PictureCache::stampOf(mask);
    const QString key =
        QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
            .arg(path, PictureCache::stampText(*stamp))
            .arg(opacity)
            .arg(transparentColour)
            .arg(maskStamp ? mask : QString(), maskStamp ? PictureCache::stampText(*maskStamp) : QString())
            .arg(int(maskWhite))
            .arg(useTransparentColour);
    return m_cache.prepared(key, [&]() -> QImage {
        QImage image = m_cache.picture(path);
        if (image.isNull())
            return {};
        const QRgb transparent = rgbOf(transparentColour);
        applyOpacityPattern(image, opacity, transparent);
        if (maskStamp) {
            const QImage maskImage = m_cache.picture(mask);
            if (!maskImage.isNull())
                applyMask(image, maskImage, maskWhite == MaskWhite::SeeThrough);
        }
        if (useTransparentColour)
            leaveOutColour(image, transparent);
        // An opaque picture is copied, not blended: the most common case draws fastest.
        return image.convertToFormat(isOpaque(image) ? QImage::Format_RGB32
                                                     : QImage::Format_ARGB32_Premultiplied);
    });
}

void LayoutRenderer::DrawPicture(QPainter &canvas, TLayoutObject &object, const QString &file, const QRect &r)
{
    const QString path = filePath(file);
    if (isProtected(file)) {
        drawNotice(canvas, r, protectedNotice());
    } else if (path.isEmpty() || !QFileInfo(path).isFile()) {
        drawNotice(canvas, r, missingNotice(object.name));
    } else {
        if (object.alpha == 0)
            object.alpha = 1;
        const QString mask = object.useimagemask && !isProtected(object.imagemaskfilename)
                                 ? filePath(object.imagemaskfilename)
                                 : QString();
        const QImage picture = preparedPicture(path, object.alpha, object.transparentcolor, mask,
                                               MaskWhite::SeeThrough, object.usetransparentcolor);
        if (picture.isNull())
            drawNotice(canvas, r, failedNotice(object.name, file, path));
        else if (!r.isEmpty())
            canvas.drawImage(r, picture);
    }

    // The canvas does not turn the picture; it says the front end will.
    if (!object.flipped && !object.mirrored)
        return;
    canvas.save();
    canvas.setFont(CanvasFonts::pointFont(QString(), 5));
    canvas.setPen(Qt::red);
    const QFontMetrics metrics(canvas.font());
    const auto label = [&](int down, const QString &text) {
        const QRect place(r.left(), r.top() + down, 50, 10);
        canvas.setClipRect(place);
        canvas.fillRect(QRect(place.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height())),
                        Qt::yellow);
        textOut(canvas, place.topLeft(), text);
    };
    if (object.flipped)
        label(0, QStringLiteral("FLIPPED"));
    if (object.mirrored)
        label(10, QStringLiteral("MIRRORED"));
    canvas.restore();
}

void LayoutRenderer::DrawListItemPicture(QPainter &canvas, const TLayoutObject &object, const QString &file,
                                         const QRect &cell, int index)
{
    if (file.contains(QLatin1String(".zor"), Qt::CaseInsensitive)) {
        drawNotice(canvas, cell, protectedNotice());
        return;
    }
    const QString path = filePath(file);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        drawNotice(canvas, cell, missingNotice(object.name));
        return;
    }
    int opacity = object.alpha;
    if (object.listalphadef && index >= 0 && index < TLayoutObject::TableSize)
        opacity = object.itemalphas[size_t(index)];
    const QString mask = object.useimagemask && !isProtected(object.imagemaskfilename)
                             ? filePath(object.imagemaskfilename)
                             : QString();
    const QImage picture = preparedPicture(path, opacity == 0 ? 1 : opacity, object.transparentcolor, mask,
                                           MaskWhite::SeeThrough, object.usetransparentcolor);
    if (picture.isNull())
        drawNotice(canvas, cell, failedNotice(object.name, file, path));
    else if (!cell.isEmpty())
        canvas.drawImage(cell, picture);
}

void LayoutRenderer::DrawSelectionPicture(QPainter &canvas, const TLayoutObject &object, const QString &file,
                                          QRect s)
{
    s = ListGeometry::fromEdges(qint64(s.left()) + object.listhseloffset,
                                qint64(s.top()) + object.listvseloffset,
                                qint64(s.left()) + s.width() + object.listhseloffset + object.listrseloffset,
                                qint64(s.top()) + s.height() + object.listvseloffset + object.listbseloffset);
    const QString path = isProtected(file) ? QString() : filePath(file);
    const QImage picture =
        path.isEmpty()
            ? QImage()
            : preparedPicture(path, object.alphaselection == 0 ? 1 : object.alphaselection,
                              object.transparentcolor,
                              object.useselectionmask && !isProtected(object.selectionmaskfilename)
                                  ? filePath(object.selectionmaskfilename)
                                  : QString(),
                              object.usetransparentcolor ? MaskWhite::SeeThrough : MaskWhite::Opaque,
                              object.usetransparentcolor);
    if (picture.isNull()) {
        canvas.save();
        canvas.fillRect(s, SkyBlue);
        canvas.setFont(CanvasFonts::pointFont(QString(), 10));
        canvas.setPen(Qt::yellow);
        textOut(canvas, QPoint(s.left() + 10, s.top()),
                object.name + QStringLiteral(": Selection Picture not defined"));
        textOut(canvas, QPoint(s.left() + 10, s.top() + 20), QStringLiteral("Go to Images Menu to define."));
        canvas.restore();
    } else if (!s.isEmpty()) {
        canvas.drawImage(s, picture);
    }
}

void LayoutRenderer::DrawTextList(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    const int h = ListGeometry::textItemHeight(object);
    const QRect selection = ListGeometry::selection(object, r, h);
    if (!object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);

    canvas.save();
    QFont font =
        CanvasFonts::font(object.fontname, object.font_sizex, object.font_sizey, CanvasFonts::Last::Height);
    CanvasFonts::applyStyle(font, object.fontstyle);
    canvas.setFont(font);
    canvas.setPen(CanvasFonts::colour(object.font_color));
    const Qt::Alignment alignment = alignmentOf(object.textalign);
    const qint64 bottom = qint64(r.top()) + r.height();
    qint64 y = 0;
    for (int i = 0; i < ListGeometry::itemCount(object); ++i) {
        QRect cell = ListGeometry::item(object, r, h, i, int(std::clamp<qint64>(y, INT_MIN, INT_MAX)));
        if (!object.listfreemode) {
            if (cell.top() > bottom)
                break;
            cell = ListGeometry::fromEdges(cell.left(), cell.top(), qint64(cell.left()) + cell.width(),
                                           std::min(qint64(cell.top()) + cell.height(), bottom));
        }
        if (object.listfontdef) {
            const LayoutItemFont &itemFont = object.itemfonts[size_t(i)];
            canvas.setFont(
                CanvasFonts::font(itemFont.name, itemFont.size, itemFont.height, CanvasFonts::Last::Height));
            canvas.setPen(CanvasFonts::colour(itemFont.color));
        }
        textInRect(canvas, cell, alignment, gameName);
        y += qint64(h) + object.offset;
    }
    canvas.restore();

    if (object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);
}

void LayoutRenderer::DrawPictureList(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    if (object.nbitems <= 0)
        return;
    const int h = ListGeometry::pictureItemHeight(object, r);
    const QRect selection = ListGeometry::selection(object, r, h);
    if (!object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);
    qint64 y = 0;
    for (int i = 0; i < ListGeometry::itemCount(object); ++i) {
        const QRect cell = ListGeometry::item(object, r, h, i, int(std::clamp<qint64>(y, INT_MIN, INT_MAX)));
        DrawListItemPicture(canvas, object, object.imagefilename, cell, i);
        y += qint64(h) + object.offset;
    }
    if (object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);
}

void LayoutRenderer::DrawInfoSample(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    canvas.save();
    canvas.setFont(
        CanvasFonts::font(object.fontname, object.font_sizex, object.font_sizey, CanvasFonts::Last::Size));
    canvas.setPen(CanvasFonts::colour(object.font_color));
    textInRect(canvas, r, alignmentOf(object.textalign), fullGameName);
    canvas.restore();
}

void LayoutRenderer::DrawZoneFrame(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    canvas.save();
    dashDotFrame(canvas, r, Qt::yellow);
    labelAtTop(canvas, r, object.name, Qt::red);
    canvas.restore();
}

void LayoutRenderer::DrawSourceFrame(QPainter &canvas, const TLayoutObject &object, const QRect &q)
{
    canvas.save();
    dashDotFrame(canvas, q, LightBlue);
    labelAtTop(canvas, q, QStringLiteral("source ") + object.name, LightBlue);
    canvas.restore();
}

void LayoutRenderer::DrawMarker(QPainter &canvas, const TLayoutObject &object)
{
    if (!object.visible)
        return;
    const QRect bounds = boundsOf(object);
    // A 4-pixel outline centred on the bounds and a square on each corner, as one
    // region, so that no pixel is inverted twice by one marker.
    QRegion marker =
        QRegion(bounds.adjusted(-2, -2, 2, 2)).subtracted(QRegion(bounds.adjusted(2, 2, -2, -2)));
    const int right = bounds.left() + bounds.width();
    const int bottom = bounds.top() + bounds.height();
    for (const QPoint corner : {bounds.topLeft(), QPoint(right, bounds.top()), QPoint(bounds.left(), bottom),
                                QPoint(right, bottom)})
        marker += QRect(corner - QPoint(4, 4), QSize(8, 8));
    canvas.save();
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect &part : marker)
        canvas.fillRect(part, Qt::white);
    canvas.restore();
}

void LayoutRenderer::DrawItemFrame(QPainter &canvas, const QRect &r)
{
    canvas.save();
    canvas.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(r);
    canvas.restore();
}
