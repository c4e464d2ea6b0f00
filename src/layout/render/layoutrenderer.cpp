/*
 * Draws a layout document onto the design canvas or into a screen-sized image: background, objects
 * by layer through their kind's routine, click zones on top, then selection markers. Pictures pass
 * through a PictureCache as decoded sources, prepared copies keyed by file stamp and recipe, and
 * stretched copies per target size. drawObject records which keys each slot used, and trimCache
 * hands trim those keys, the keys a change just replaced and the preloaded paths. A FolderListing
 * held across a pass reads the layout folder once for case-blind lookups. extent and damage find
 * the canvas area a change touches, so RedrawDesign repaints only that.
 */
#include "layout/render/layoutrenderer.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "layout/layoutattributes.h"
#include "layout/layoutdocument.h"
#include "layout/layouthistory.h"
#include "layout/layoutmessages.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/render/canvasfonts.h"
#include "layout/render/listgeometry.h"

#include <climits>
#include <QDir>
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

// The sample texts drawn in every list cell and info zone, in place of real game names.
const QString gameName = QStringLiteral("Game Name");
const QString fullGameName = QStringLiteral("Full Game Name");

LayoutKind kindOf(const TLayoutObject &object)
{
    // An object whose name matches no slot is drawn as a plain picture.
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
    // A name shorter than three characters counts as none and is replaced. Kinds other than the
    // two lists keep theirs.
    if (object.selectionfilename.size() >= 3)
        return;
    if (kind == LayoutKind::TextList)
        object.selectionfilename = QStringLiteral("listselection.png");
    else if (kind == LayoutKind::PictureList)
        object.selectionfilename = QStringLiteral("selection.png");
}

Qt::Alignment alignmentOf(const QString &textalign)
{
    // Any other value, empty included, centres the text.
    if (textalign == QLatin1String("LEFT"))
        return Qt::AlignLeft;
    if (textalign == QLatin1String("RIGHT"))
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// One line of text whose top-left corner is at `at`, in the painter's font and pen.
void textOut(QPainter &canvas, QPoint at, const QString &text)
{
    // drawText at a point places the baseline there, so the ascent is added to bring the top of
    // the line to `at`.
    canvas.drawText(QPointF(at.x(), at.y() + QFontMetrics(canvas.font()).ascent()), text);
}

// One line of text in `r`, at its top, aligned, cut at r's edges.
void textInRect(QPainter &canvas, const QRect &r, Qt::Alignment alignment, const QString &text)
{
    canvas.save();
    // IntersectClip keeps a clip already set, such as the damage rectangle of a partial redraw.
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
    // The strip is as wide as the text's advance. A text wider than r starts left of r, since
    // (r.width() - width) / 2 goes negative.
    const QRect strip(r.left() + (r.width() - width) / 2, r.top(), width, metrics.height());
    canvas.fillRect(strip, Qt::yellow);
    canvas.setPen(ink);
    textOut(canvas, strip.topLeft(), text);
}

void dashDotFrame(QPainter &canvas, const QRect &r, const QColor &colour)
{
    canvas.setPen(QPen(colour, 1, Qt::DashDotLine));
    canvas.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the one-pixel outline stays inside r instead of covering the column
    // right of it and the row below it.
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
    // At 50 or below every pixel would match, since x*y mod opacity is always under opacity, so
    // the picture is filled at once. This also means the modulo below never runs with zero.
    if (opacity <= 50) {
        image.fill(transparent);
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Row 0 and column 0 always take the colour. With opacity 100, pixel (10, 12) gives
            // 120 mod 100 = 20, so it goes transparent; (7, 9) gives 63 and stays. The product is
            // taken in 64 bits so large pictures cannot overflow it.
            if (qint64(x) * y % opacity < 50)
                line[x] = transparent;
        }
    }
}

// The mask stretched over the whole picture: its pixels replace the picture's,
// except white ones when white is see-through.
void applyMask(QImage &image, const QImage &mask, bool whiteSeeThrough)
{
    // Fast stretching picks whole mask pixels without blending them, so the exact-white test below
    // still finds white.
    const QImage stretched = mask.convertToFormat(QImage::Format_ARGB32)
                                 .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const auto *maskLine = reinterpret_cast<const QRgb *>(stretched.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask's alpha is forced opaque, so the white test compares colour only, and each
            // copied pixel is opaque.
            const QRgb pixel = maskLine[x] | 0xFF000000;
            if (!whiteSeeThrough || pixel != 0xFFFFFFFF)
                line[x] = pixel;
        }
    }
}

// True when some pixel was left out.
bool leaveOutColour(QImage &image, QRgb transparent)
{
    // Only the RGB bits are compared. A match becomes 0, fully transparent, whatever alpha it had.
    const QRgb colour = transparent & 0x00FFFFFF;
    bool leftOut = false;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0x00FFFFFF) == colour) {
                line[x] = 0;
                leftOut = true;
            }
        }
    }
    return leftOut;
}

// The marker's pen and corner squares reach this far out of an object's bounds.
constexpr int markerReach = 8;

// Where a line of text written by textOut at `at` can leave ink: its advance and
// the glyphs' own box, with a pixel of smoothing around.
// The texts measured are few (the objects' names, the notices): each is measured once.
QRect textExtent(const QFont &font, QPoint at, const QString &text)
{
    static QHash<QString, QRect> measured;
    // The font key makes the same text in two fonts two entries. Entries are never removed.
    const QString key = font.key() + QLatin1Char('|') + text;
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        const QFontMetrics metrics(font);
        const QRect advance(QPoint(0, 0), QSize(metrics.horizontalAdvance(text), metrics.height()));
        const QRect glyphs = metrics.boundingRect(text).translated(0, metrics.ascent());
        found = measured.insert(key, advance.united(glyphs).adjusted(-1, -1, 1, 1));
    }
    return found->translated(at);
}

// The strip and text of labelAtTop.
QRect labelExtent(const QRect &r, const QString &text)
{
    // The same font labelAtTop sets, so the measured strip matches the drawn one.
    static const QFont font = CanvasFonts::pointFont(QStringLiteral("smallfont"), 7);
    static QHash<QString, int> widths;
    auto width = widths.constFind(text);
    if (width == widths.constEnd())
        width = widths.insert(text, QFontMetrics(font).horizontalAdvance(text));
    static const int height = QFontMetrics(font).height();
    const QRect strip(r.left() + (r.width() - *width) / 2, r.top(), *width, height);
    // Both are needed because glyphs can reach past the advance, e.g. in italic, and the advance
    // can reach past the glyphs.
    return strip.united(textExtent(font, strip.topLeft(), text));
}

QRect sourceOf(const TLayoutObject &object)
{
    // Edges are summed in 64 bits so that a large source position plus width cannot overflow int
    // before fromEdges gets it.
    return ListGeometry::fromEdges(object.srcleft, object.srctop, qint64(object.srcleft) + object.srcwidth,
                                   qint64(object.srctop) + object.srcheight);
}

// The selection rectangle S of a list as DrawSelectionPicture moves and grows it.
QRect shiftedSelection(const TLayoutObject &object, const QRect &s)
{
    // The horizontal and vertical offsets move the rectangle, and the right and bottom offsets
    // then grow it. Take s with left 100 and width 50, listhseloffset 5 and listrseloffset 10: the
    // left edge becomes 105 and the right edge 100 + 50 + 5 + 10 = 165.
    return ListGeometry::fromEdges(
        qint64(s.left()) + object.listhseloffset, qint64(s.top()) + object.listvseloffset,
        qint64(s.left()) + s.width() + object.listhseloffset + object.listrseloffset,
        qint64(s.top()) + s.height() + object.listvseloffset + object.listbseloffset);
}

QStringList selectionNotice(const QString &objectName)
{
    return {objectName + QStringLiteral(": Selection Picture not defined"),
            QStringLiteral("Go to Images Menu to define.")};
}

// The selection picture, or the notice that stands in for it.
QRect selectionExtent(const TLayoutObject &object, const QRect &selection)
{
    // Covers both the picture in s and the notice text, since which of them DrawSelectionPicture
    // draws depends on files this function does not read.
    const QRect s = shiftedSelection(object, selection);
    QRect drawn = s.normalized();
    // The same 10-point font and 20-pixel line step as DrawSelectionPicture's notice, so the
    // measure matches what it draws.
    static const QFont font = CanvasFonts::pointFont(QString(), 10);
    const QStringList notice = selectionNotice(object.name);
    for (qsizetype i = 0; i < notice.size(); ++i)
        drawn |= textExtent(font, QPoint(s.left() + 10, s.top() + 20 * int(i)), notice.at(i));
    return drawn;
}

// The cells of a text list as DrawTextList lays them out: in offset mode the
// list stops below its rectangle and the last cell is cut at its bottom.
template <typename Visit> void textListCells(const TLayoutObject &object, const QRect &r, Visit visit)
{
    const int h = ListGeometry::textItemHeight(object);
    const qint64 bottom = qint64(r.top()) + r.height();
    qint64 y = 0;
    for (int i = 0; i < ListGeometry::itemCount(object); ++i) {
        // The running y is 64 bits and is clamped into int, so many items with large offsets
        // cannot overflow it.
        QRect cell = ListGeometry::item(object, r, h, i, int(std::clamp<qint64>(y, INT_MIN, INT_MAX)));
        if (!object.listfreemode) {
            // In offset mode the walk stops at the first cell whose top lies below r's bottom
            // edge.
            if (cell.top() > bottom)
                break;
            // The cell's bottom becomes the smaller of its own and r's. A 20-pixel cell starting
            // 10 pixels above r's bottom keeps 10 pixels.
            cell = ListGeometry::fromEdges(cell.left(), cell.top(), qint64(cell.left()) + cell.width(),
                                           std::min(qint64(cell.top()) + cell.height(), bottom));
        }
        visit(i, cell);
        // Each item starts one item height plus the object's offset after the previous one: with a
        // height of 20 and an offset of 5, items start at 0, 25 and 50.
        y += qint64(h) + object.offset;
    }
}

// The cells of a picture list, which are not cut.
template <typename Visit> void pictureListCells(const TLayoutObject &object, const QRect &r, Visit visit)
{
    // Unlike the text height, the picture item height depends on r, so the thumbnail and the
    // canvas can differ.
    const int h = ListGeometry::pictureItemHeight(object, r);
    qint64 y = 0;
    for (int i = 0; i < ListGeometry::itemCount(object); ++i) {
        visit(i, ListGeometry::item(object, r, h, i, int(std::clamp<qint64>(y, INT_MIN, INT_MAX))));
        y += qint64(h) + object.offset;
    }
}

// Everything an object's drawing reads but the transparent colour (and the
// selection, which only the marker shows).
bool alikeButColour(const TLayoutObject &a, const TLayoutObject &b)
{
    // A difference in any attribute of LayoutAttributes' table, or in the name, style or per-item
    // tables below, makes the object count as changed.
    for (const LayoutAttribute &attribute : LayoutAttributes::all()) {
        // std::visit calls the lambda with whichever member pointer type the attribute holds, so
        // one comparison serves every attribute type.
        const bool same = std::visit([&](auto member) { return a.*member == b.*member; }, attribute.member);
        if (!same)
            return false;
    }
    return a.name == b.name && a.fontstyle == b.fontstyle && a.offsets == b.offsets &&
           a.itemrects == b.itemrects && a.itemfonts == b.itemfonts && a.itemalphas == b.itemalphas;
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
    // Asks the cache whether the path was refused for size, to choose between the two messages.
    return PictureCache::tooLarge(path) ? tooLargeNotice(objectName, file)
                                        : unreadableNotice(objectName, file);
}

// Counts nested listings on the renderer. Only the first one made is outermost, and only it drops
// the listing when it ends, so inner passes reuse the folder read of the outer one.
LayoutRenderer::FolderListing::FolderListing(const LayoutRenderer &renderer)
    : m_renderer(renderer), m_outermost(renderer.m_listings++ == 0)
{
}

LayoutRenderer::FolderListing::~FolderListing()
{
    --m_renderer.m_listings;
    if (m_outermost)
        m_renderer.m_listing.reset();
}

QString LayoutRenderer::filePath(const QString &name) const
{
    // An empty or unsafe name gives an empty path, which the callers here treat as no picture.
    if (name.isEmpty() || !SafeName::isSafe(name))
        return {};
    // Inside a FolderListing the folder is read once and names are looked up in memory. Outside
    // one, each lookup searches the disk.
    if (m_listings > 0) {
        if (!m_listing) {
            // The entries in the order a search of the folder meets them.
            Listing listing;
            const QDir folder(m_folder);
            listing.available = !m_folder.isEmpty() && folder.exists();
            if (listing.available) {
                const QStringList entries =
                    folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString &entry : entries) {
                    listing.names.insert(entry);
                    const QString lower = entry.toLower();
                    // When two entries differ only by case, the first met keeps the lower-case
                    // key.
                    if (!listing.lowerCase.contains(lower))
                        listing.lowerCase.insert(lower, entry);
                }
            }
            m_listing = std::move(listing);
        }
        if (m_listing->available) {
            // An exact name wins; otherwise the name is matched without case. A name found neither
            // way is joined as given, so the caller's isFile test reports it missing.
            if (m_listing->names.contains(name))
                return FrontEndPath::join(m_folder, name);
            return FrontEndPath::join(m_folder, m_listing->lowerCase.value(name.toLower(), name));
        }
    }
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(m_folder, name));
}

bool LayoutRenderer::isProtected(const QString &name) const
{
    // A name holding ".zor" anywhere, in any case, is protected.
    if (name.contains(QLatin1String(".zor"), Qt::CaseInsensitive))
        return true;
    const qsizetype png = name.indexOf(QLatin1String(".png"), 0, Qt::CaseInsensitive);
    if (png < 0)
        return false;
    // left(png + 1) keeps the dot, so "title.PNG" looks for "title.zor" in the same folder.
    const QString beside = filePath(name.left(png + 1) + QStringLiteral("zor"));
    return !beside.isEmpty() && QFileInfo::exists(beside);
}

void LayoutRenderer::RedrawDesign(QImage &base, LayoutDocument &document)
{
    const FolderListing listing(*this);
    // Marks a new change, so the first object found showing other pictures in this pass resets the
    // replaced-key set.
    m_newChange = true;
    redraw(base, document, base.rect());
    // Trimmed after drawing, once every drawn slot's shown keys are current.
    trimCache();
}

void LayoutRenderer::RedrawDesign(QImage &base, LayoutDocument &document, const QRegion &damage)
{
    // Rectangle by rectangle: pictures are stretched the same way under a
    // rectangular clip, and a few rectangles cost far less than their bounds when
    // a change moved something far away (a reflection's source).
    constexpr int mostRectangles = 16;
    const FolderListing listing(*this);
    m_newChange = true;
    // Past 16 rectangles the bounding box is redrawn in one pass: 20 rectangles give one pass, 3
    // give three.
    if (damage.rectCount() > mostRectangles) {
        redraw(base, document, damage.boundingRect());
    } else {
        for (const QRect &part : damage)
            redraw(base, document, part);
    }
    trimCache();
}

QRegion LayoutRenderer::extent(const TLayoutObject &object)
{
    // A hidden object covers nothing. damage unites the extents before and after, so hiding an
    // object still repaints where it was.
    if (!object.visible)
        return {};
    const LayoutKind kind = kindOf(object);
    const QRect r = boundsOf(object);
    // The bounds grown by markerReach cover the selection marker whether or not the object is
    // selected.
    QRegion drawn = r.normalized().adjusted(-markerReach, -markerReach, markerReach, markerReach);
    switch (kind) {
    case LayoutKind::InfoZone:
        break; // its text is cut at its rectangle
    case LayoutKind::ClickZone:
        drawn += labelExtent(r, object.name);
        break;
    case LayoutKind::Reflection: {
        const QRect q = sourceOf(object);
        drawn += labelExtent(r, object.name);
        // The source is drawn apart from the reflection, often far from it.
        drawn += q.normalized().united(labelExtent(q, QStringLiteral("source ") + object.name));
        break;
    }
    case LayoutKind::PictureList:
        // Matches DrawPictureList, which draws nothing for a list without items.
        if (object.nbitems > 0) {
            QRect items = selectionExtent(
                object, ListGeometry::selection(object, r, ListGeometry::pictureItemHeight(object, r)));
            pictureListCells(object, r, [&](int, const QRect &cell) { items |= cell.normalized(); });
            drawn += items;
        }
        break;
    case LayoutKind::TextList: {
        QRect items =
            selectionExtent(object, ListGeometry::selection(object, r, ListGeometry::textItemHeight(object)));
        textListCells(object, r, [&](int, const QRect &cell) { items |= cell.normalized(); });
        drawn += items;
        // Falls through so that a text list's flipped and mirrored labels, drawn with its
        // background picture, are covered too.
        [[fallthrough]];
    }
    default:
        // The labels that say the front end turns the picture.
        if (object.flipped || object.mirrored)
            drawn += QRect(r.left(), r.top(), 50, 20);
        break;
    }
    return drawn;
}

std::optional<QRegion> LayoutRenderer::damage(const LayoutState &before, const LayoutDocument &document)
{
    // A new resolution moves the screen edge and its shadow, so nullopt tells the caller that no
    // partial region will do.
    if (before.settings && (before.settings->resolutionX != document.resolutionX() ||
                            before.settings->resolutionY != document.resolutionY()))
        return std::nullopt;
    // Held across the loop so that colourMatters' file lookups read the folder once.
    const FolderListing listing(*this);
    QRegion damaged;
    for (const auto &[slot, was] : before.objects) {
        const TLayoutObject &now = document.object(slot);
        // Skipped when nothing but the transparent colour changed and that change shows in no
        // pixel.
        if (alikeButColour(was, now) && (was.transparentcolor == now.transparentcolor ||
                                         !colourMatters(now, was.transparentcolor, now.transparentcolor)))
            continue;
        // Both the old and the new extent, so a moved object is cleared where it was and drawn
        // where it is.
        damaged += extent(was) + extent(now);
    }
    return damaged;
}

// Whether switching the transparent colour between `colour` and `otherColour` can change any pixel
// the object draws.
bool LayoutRenderer::colourMatters(const TLayoutObject &object, int colour, int otherColour)
{
    if (!object.visible)
        return false;
    const LayoutKind kind = kindOf(object);
    // These kinds draw frames and text, never pictures, so no transparent colour reaches them.
    if (kind == LayoutKind::InfoZone || kind == LayoutKind::ClickZone || kind == LayoutKind::Reflection)
        return false;
    const bool list = kind == LayoutKind::TextList || kind == LayoutKind::PictureList;
    if (!object.usetransparentcolor) {
        // Only the opacity pattern is drawn in the transparent colour.
        return object.alpha < 255 || (list && (object.alphaselection < 255 || object.listalphadef));
    }
    // The pattern is left out whatever its colour: only pixels of either colour
    // in a picture or a mask change.
    QStringList files{object.imagefilename};
    if (object.useimagemask)
        files << object.imagemaskfilename;
    if (list) {
        files << object.selectionfilename;
        if (object.useselectionmask)
            files << object.selectionmaskfilename;
    }
    for (const QString &file : std::as_const(files)) {
        // Protected files are never decoded, so they are not asked about.
        const QString path = isProtected(file) ? QString() : filePath(file);
        if (!path.isEmpty() &&
            (m_cache.holds(path, rgbOf(colour)) || m_cache.holds(path, rgbOf(otherColour))))
            return true;
    }
    return false;
}

void LayoutRenderer::redraw(QImage &base, LayoutDocument &document, const QRect &clip)
{
    QPainter canvas(&base);
    canvas.setClipRect(clip);
    const int width = document.resolutionX();
    const int height = document.resolutionY();
    const QRect screenRect(0, 0, width, height);
    // The shadow is the screen moved 10 pixels right and down.
    const QRect shadowRect(10, 10, width, height);
    // Without a valid screen rectangle the region arithmetic is skipped, and the green and the
    // shadow are filled whole.
    if (screenRect.isValid()) {
        // Each pixel is filled once: the space around, the shadow, the screen.
        for (const QRect &part : QRegion(base.rect()).subtracted(QRegion(shadowRect) + screenRect))
            canvas.fillRect(part, MoneyGreen);
        for (const QRect &part : QRegion(shadowRect).subtracted(screenRect))
            canvas.fillRect(part, Shadow);
    } else {
        canvas.fillRect(base.rect(), MoneyGreen);
        canvas.fillRect(shadowRect, Shadow);
    }
    canvas.fillRect(screenRect, Qt::black);
    // A clip covering the whole canvas is passed as null, so drawObject skips its extent test.
    drawLayoutObjects(canvas, document, clip == base.rect() ? QRect() : clip);
    // Markers are drawn after every object so they lie over all of them.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        if (document.object(slot).selected)
            DrawMarker(canvas, document.object(slot));
    }
    canvas.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
    // The dashed line marks the screen's right and bottom edges. It is drawn last, so objects
    // running past the edge do not hide it.
    canvas.drawPolyline(QPolygon{QPoint(width, 0), QPoint(width, height), QPoint(0, height)});
    canvas.end();
}

QImage LayoutRenderer::screen(LayoutDocument &document)
{
    const int width = document.resolutionX();
    const int height = document.resolutionY();
    // Sizes outside 1 to largestScreenSide give a null image.
    if (width <= 0 || height <= 0 || width > largestScreenSide || height > largestScreenSide)
        return {};
    const FolderListing listing(*this);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter canvas(&image);
    drawLayoutObjects(canvas, document);
    canvas.end();
    trimCache();
    return image;
}

void LayoutRenderer::trimCache()
{
    // The sets handed to trim: the keys each slot drew last, those the latest change replaced, and
    // the preloaded paths.
    QSet<QString> shownKeys = m_replacedKeys;
    for (const QSet<QString> &keys : m_shownKeys)
        shownKeys.unite(keys);
    m_cache.trim(QSet<QString>(m_preloadedPaths.cbegin(), m_preloadedPaths.cend()), shownKeys);
}

void LayoutRenderer::drawLayoutObjects(QPainter &canvas, LayoutDocument &document, const QRect &clip)
{
    // The pictures and masks a layout names are decoded together the first time it
    // is drawn, and kept while it names them, those of hidden objects too: showing
    // an object again, or undoing its hiding, finds its picture decoded.
    QStringList names;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        const TLayoutObject &object = document.object(slot);
        names << object.imagefilename << object.selectionfilename << object.imagemaskfilename
              << object.selectionmaskfilename;
    }
    // The preload is redone only when the folder or the name list changes, compared in full, order
    // and empty names included.
    if (names != m_preloaded || m_folder != m_preloadedFolder) {
        m_preloaded = names;
        m_preloadedFolder = m_folder;
        m_preloadedPaths.clear();
        for (const QString &name : std::as_const(names)) {
            // Protected files are never decoded, so they are not preloaded.
            if (!isProtected(name))
                m_preloadedPaths.append(filePath(name));
        }
        // Names that resolve to nothing give empty paths, dropped here. Two slots naming one file
        // load it once.
        m_preloadedPaths.removeAll(QString());
        m_preloadedPaths.removeDuplicates();
        m_cache.preload(m_preloadedPaths);
    }

    // Layer by layer, and within a layer by slot index. An object whose layer lies outside 0 to
    // Count - 1 is not drawn by this loop.
    for (int layer = 0; layer < LayoutSlots::Count; ++layer) {
        for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
            if (document.object(slot).layer == layer)
                drawObject(canvas, document.object(slot), slot, clip);
        }
    }
    // Click zones lie above everything, whatever their layer.
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        // A click zone is drawn in its layer and again here, so this drawing ends on top.
        if (LayoutSlots::at(slot).kind == LayoutKind::ClickZone)
            drawObject(canvas, document.object(slot), slot, clip);
    }
}

void LayoutRenderer::drawObject(QPainter &canvas, TLayoutObject &object, int slot, const QRect &clip)
{
    // With a clip, an object whose extent misses it is skipped, and so is its key bookkeeping.
    if (!clip.isNull() && !extent(object).intersects(clip))
        return;
    // One set per slot: the cache keys this slot's last drawing used.
    QSet<QString> &keys = m_shownKeys[size_t(slot)];
    QSet<QString> shown;
    // preparedPicture and drawPrepared add each key they use to this set while Draw runs.
    m_drawingKeys = &shown;
    Draw(canvas, object);
    m_drawingKeys = nullptr;
    if (shown == keys)
        return;
    // What the object showed until now is the other side of the change: an undo
    // or a redo of it finds those pictures prepared.
    if (m_newChange) {
        // Only the first object changed after a RedrawDesign clears the previous change's keys;
        // later ones in the same pass add to them.
        m_replacedKeys.clear();
        m_newChange = false;
    }
    for (const QString &key : std::as_const(keys)) {
        if (!shown.contains(key))
            m_replacedKeys.insert(key);
    }
    // The slot's set now holds what it just drew, for the next comparison and for trimCache.
    keys = std::move(shown);
}

void LayoutRenderer::Draw(QPainter &canvas, TLayoutObject &object)
{
    if (!object.visible)
        return;
    const LayoutKind kind = kindOf(object);
    // Draw may write the default selection name into the object, which is why it takes the object
    // non-const.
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
        // The same rectangle sourceOf gives, so extent covers the frame drawn here.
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

// Draws the object into `target` instead of its own bounds, clipped to it, for the object list's
// thumbnails.
void LayoutRenderer::DrawInRect(QPainter &canvas, TLayoutObject &object, const QRect &target)
{
    if (!object.visible)
        return;
    const LayoutKind kind = kindOf(object);
    giveDefaultSelection(object, kind);
    canvas.save();
    canvas.setClipRect(target, Qt::IntersectClip);
    // Info zones and picture lists get no background picture here.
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
    // Lines are 20 pixels apart, 10 pixels in from the left, and cut at r, so a small rectangle
    // shows only part of the notice.
    for (qsizetype i = 0; i < lines.size(); ++i)
        textOut(canvas, QPoint(r.left() + 10, r.top() + 20 * int(i)), lines.at(i));
    canvas.restore();
}

QString LayoutRenderer::preparedKey(const Recipe &recipe)
{
    // A file with no stamp gives an empty key, which callers take as a picture that cannot be
    // drawn.
    const std::optional<PictureCache::Stamp> stamp = PictureCache::stampOf(recipe.path);
    if (!stamp)
        return {};
    const std::optional<PictureCache::Stamp> maskStamp =
        recipe.mask.isEmpty() ? std::nullopt : PictureCache::stampOf(recipe.mask);
    // The key holds everything the prepared picture depends on: path and stamp, the opacity capped
    // at 255, the colour only when it shows (else -1, so one entry serves all colours), the mask
    // and its stamp, the white rule and the colour switch. Opacities 300 and 255 share a key.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(recipe.path, PictureCache::stampText(*stamp))
        .arg(std::min(recipe.opacity, 255))
        .arg(colourShows(recipe) ? recipe.transparentColour : -1)
        .arg(maskStamp ? recipe.mask : QString(), maskStamp ? PictureCache::stampText(*maskStamp) : QString())
        .arg(int(recipe.maskWhite))
        .arg(recipe.useTransparentColour);
}

bool LayoutRenderer::colourShows(const Recipe &recipe)
{
    // The transparent colour shows in the picture only where a pixel has it, or
    // in the opacity pattern when that is not left out: a picture without it is
    // prepared once for every transparent colour (another colour in the layout's
    // properties, and its undo, find it ready).
    const QRgb transparent = rgbOf(recipe.transparentColour);
    // Without leaving out, the colour appears only in the opacity pattern, which is drawn below
    // 255.
    if (!recipe.useTransparentColour)
        return recipe.opacity < 255;
    // With leaving out, the colour matters only when the picture, or a mask that has a stamp,
    // holds a pixel of it.
    return m_cache.holds(recipe.path, transparent) ||
           (!recipe.mask.isEmpty() && PictureCache::stampOf(recipe.mask) &&
            m_cache.holds(recipe.mask, transparent));
}

QImage LayoutRenderer::preparedPicture(const Recipe &recipe)
{
    const QString key = preparedKey(recipe);
    if (key.isEmpty())
        return {};
    if (m_drawingKeys)
        m_drawingKeys->insert(key);
    return m_cache.prepared(key, [&]() -> QImage {
        // Builds the prepared picture from the decoded source. A source that cannot be decoded
        // yields a null image, which callers report as a failed picture.
        const QImage source = m_cache.picture(recipe.path);
        if (source.isNull())
            return {};
        const int opacity = std::min(recipe.opacity, 255);
        const QRgb transparent = rgbOf(recipe.transparentColour);
        // A named mask without a stamp is treated as no mask.
        const QImage maskImage = recipe.mask.isEmpty() || !PictureCache::stampOf(recipe.mask)
                                     ? QImage()
                                     : m_cache.picture(recipe.mask);
        const bool opaqueSource = source.format() == QImage::Format_RGB32;
        // At full opacity, with no mask and no visible colour, the decoded source is reused,
        // converted only when it is not RGB32.
        if (opacity >= 255 && maskImage.isNull() && !colourShows(recipe)) {
            // Nothing to change: the decoded picture itself is drawn.
            return opaqueSource ? source : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        // The mask replaces pattern pixels too, and leaving out comes last, so pattern and mask
        // pixels of the transparent colour both vanish.
        QImage image = source.convertToFormat(QImage::Format_ARGB32);
        applyOpacityPattern(image, opacity, transparent);
        if (!maskImage.isNull())
            applyMask(image, maskImage, recipe.maskWhite == MaskWhite::SeeThrough);
        const bool leftOut = recipe.useTransparentColour && leaveOutColour(image, transparent);
        // An opaque picture is copied, not blended: the most common case draws fastest.
        const bool opaque = opaqueSource ? !leftOut : PictureCache::isOpaque(image);
        return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    });
}

bool LayoutRenderer::drawPrepared(QPainter &canvas, const QRect &r, const Recipe &recipe)
{
    // Stretching while blending costs several times a plain copy: a picture is
    // stretched to the size of its rectangle once, and that copy is drawn until
    // the picture, its preparation or the size changes. The copies are small: an
    // undo of a step made long ago (another picture, another transparent colour)
    // finds them kept, the full pictures long gone. Rectangles larger than a 4K
    // screen are stretched as they are drawn.
    constexpr qint64 largestStretched = qint64(3840) * 2160;
    // With an invalid or very large r, or under a scaling or rotating painter, the prepared
    // picture is drawn into r and the painter stretches it.
    if (!r.isValid() || qint64(r.width()) * r.height() > largestStretched ||
        canvas.transform().type() > QTransform::TxTranslate) {
        const QImage picture = preparedPicture(recipe);
        if (picture.isNull())
            return false;
        // An empty rectangle draws nothing yet counts as drawn, so no notice appears.
        if (!r.isEmpty())
            canvas.drawImage(r, picture);
        return true;
    }
    const QString key = preparedKey(recipe);
    if (key.isEmpty())
        return false;
    // Smooth where the painter smooths (the object list's thumbnails).
    const bool smooth = canvas.testRenderHint(QPainter::SmoothPixmapTransform);
    // Key K at 200x100 without smoothing gives "K|stretched 200x100|0".
    const QString stretchedKey =
        QStringLiteral("%1|stretched %2x%3|%4").arg(key).arg(r.width()).arg(r.height()).arg(int(smooth));
    if (m_drawingKeys)
        m_drawingKeys->insert(stretchedKey);
    // The source is checked first, so a picture that cannot be prepared returns false before any
    // stretched copy is asked for.
    if (!m_cache.hasPrepared(stretchedKey) && preparedPicture(recipe).isNull())
        return false;
    canvas.drawImage(r.topLeft(), m_cache.prepared(stretchedKey, [&] {
        const QImage picture = preparedPicture(recipe);
        // A picture already at r's size is reused unscaled.
        return picture.size() == r.size()
                   ? picture
                   : picture.scaled(r.size(), Qt::IgnoreAspectRatio,
                                    smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    }));
    return true;
}

void LayoutRenderer::DrawPicture(QPainter &canvas, TLayoutObject &object, const QString &file, const QRect &r)
{
    const QString path = filePath(file);
    if (isProtected(file)) {
        drawNotice(canvas, r, protectedNotice());
    } else if (path.isEmpty() || !QFileInfo(path).isFile()) {
        drawNotice(canvas, r, missingNotice(object.name));
    } else {
        // A zero alpha is stored back in the object as 1. Either way the opacity pattern fills the
        // whole picture with the transparent colour.
        if (object.alpha == 0)
            object.alpha = 1;
        const QString mask = object.useimagemask && !isProtected(object.imagemaskfilename)
                                 ? filePath(object.imagemaskfilename)
                                 : QString();
        if (!drawPrepared(canvas, r,
                          {path, object.alpha, object.transparentcolor, mask, MaskWhite::SeeThrough,
                           object.usetransparentcolor}))
            drawNotice(canvas, r, failedNotice(object.name, file, path));
    }

    // The canvas does not turn the picture; it says the front end will.
    if (!object.flipped && !object.mirrored)
        return;
    canvas.save();
    canvas.setFont(CanvasFonts::pointFont(QString(), 5));
    canvas.setPen(Qt::red);
    const QFontMetrics metrics(canvas.font());
    const auto label = [&](int down, const QString &text) {
        // Each label is cut to 50 by 10 pixels, and its yellow backing is only as wide as the
        // text.
        const QRect place(r.left(), r.top() + down, 50, 10);
        canvas.save();
        canvas.setClipRect(place, Qt::IntersectClip);
        canvas.fillRect(QRect(place.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height())),
                        Qt::yellow);
        textOut(canvas, place.topLeft(), text);
        canvas.restore();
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
    // Only a name holding ".zor" gets the protected notice here.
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
    // With per-item alpha the item's own opacity is used. An index outside the table keeps the
    // object's alpha.
    if (object.listalphadef && index >= 0 && index < TLayoutObject::TableSize)
        opacity = object.itemalphas[size_t(index)];
    const QString mask = object.useimagemask && !isProtected(object.imagemaskfilename)
                             ? filePath(object.imagemaskfilename)
                             : QString();
    if (!drawPrepared(canvas, cell,
                      {path, opacity == 0 ? 1 : opacity, object.transparentcolor, mask, MaskWhite::SeeThrough,
                       object.usetransparentcolor}))
        drawNotice(canvas, cell, failedNotice(object.name, file, path));
}

void LayoutRenderer::DrawSelectionPicture(QPainter &canvas, const TLayoutObject &object, const QString &file,
                                          QRect s)
{
    s = shiftedSelection(object, s);
    const QString path = isProtected(file) ? QString() : filePath(file);
    const bool drawn =
        !path.isEmpty() &&
        drawPrepared(canvas, s,
                     {path, object.alphaselection == 0 ? 1 : object.alphaselection, object.transparentcolor,
                      object.useselectionmask && !isProtected(object.selectionmaskfilename)
                          ? filePath(object.selectionmaskfilename)
                          : QString(),
                      object.usetransparentcolor ? MaskWhite::SeeThrough : MaskWhite::Opaque,
                      object.usetransparentcolor});
    // No file, a protected one, or one that cannot be prepared shows the sky-blue notice over the
    // shifted rectangle.
    if (!drawn) {
        canvas.save();
        canvas.fillRect(s, SkyBlue);
        canvas.setFont(CanvasFonts::pointFont(QString(), 10));
        canvas.setPen(Qt::yellow);
        const QStringList notice = selectionNotice(object.name);
        for (qsizetype i = 0; i < notice.size(); ++i)
            textOut(canvas, QPoint(s.left() + 10, s.top() + 20 * int(i)), notice.at(i));
        canvas.restore();
    }
}

void LayoutRenderer::DrawTextList(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    const int h = ListGeometry::textItemHeight(object);
    const QRect selection = ListGeometry::selection(object, r, h);
    // Without foreground, the selection goes behind the items; otherwise it is drawn after them.
    if (!object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);

    canvas.save();
    QFont font =
        CanvasFonts::font(object.fontname, object.font_sizex, object.font_sizey, CanvasFonts::Last::Height);
    CanvasFonts::applyStyle(font, object.fontstyle);
    canvas.setFont(font);
    canvas.setPen(CanvasFonts::colour(object.font_color));
    const Qt::Alignment alignment = alignmentOf(object.textalign);
    textListCells(object, r, [&](int i, const QRect &cell) {
        // With per-item fonts each cell sets its own font and colour, and the object's style flags
        // are not applied to them.
        if (object.listfontdef) {
            const LayoutItemFont &itemFont = object.itemfonts[size_t(i)];
            canvas.setFont(
                CanvasFonts::font(itemFont.name, itemFont.size, itemFont.height, CanvasFonts::Last::Height));
            canvas.setPen(CanvasFonts::colour(itemFont.color));
        }
        // Every cell shows the same sample text, cut at the cell.
        textInRect(canvas, cell, alignment, gameName);
    });
    canvas.restore();

    if (object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);
}

void LayoutRenderer::DrawPictureList(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    // Nothing is drawn without items, not even the selection.
    if (object.nbitems <= 0)
        return;
    const int h = ListGeometry::pictureItemHeight(object, r);
    const QRect selection = ListGeometry::selection(object, r, h);
    if (!object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);
    pictureListCells(object, r, [&](int i, const QRect &cell) {
        DrawListItemPicture(canvas, object, object.imagefilename, cell, i);
    });
    if (object.selectionforeground)
        DrawSelectionPicture(canvas, object, object.selectionfilename, selection);
}

void LayoutRenderer::DrawInfoSample(QPainter &canvas, const TLayoutObject &object, const QRect &r)
{
    canvas.save();
    // Unlike lists, an info zone's point size wins over its height when both are set.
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
    // Right and bottom are left + width and top + height, one past the last pixel. Each square
    // reaches 4 pixels on each side of its corner.
    for (const QPoint corner : {bounds.topLeft(), QPoint(right, bounds.top()), QPoint(bounds.left(), bottom),
                                QPoint(right, bottom)})
        marker += QRect(corner - QPoint(4, 4), QSize(8, 8));
    canvas.save();
    // XOR with white inverts whatever lies under the marker, so it shows on any background.
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect &part : marker)
        canvas.fillRect(part, Qt::white);
    canvas.restore();
}

void LayoutRenderer::DrawItemFrame(QPainter &canvas, const QRect &r)
{
    canvas.save();
    // The 4-pixel pen is centred on r's outline, so the frame reaches 2 pixels outside r.
    canvas.setPen(QPen(Qt::red, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(r);
    canvas.restore();
}
