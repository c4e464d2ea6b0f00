#pragma once

#include "layout/layoutslots.h"
#include "layout/render/picturecache.h"

#include <array>
#include <optional>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QStringList>

class LayoutDocument;
class QFont;
class QPainter;
class TLayoutObject;
struct LayoutState;

// Draws a layout as the editor's design canvas shows it: a working preview, not
// the front end's own drawing. Pictures are stretched into their rectangles,
// opacity is imitated by a pattern of pixels in the transparent colour, masks are
// applied, lists are laid out item by item with sample texts, zones without a
// picture of their own are labelled frames, and protected or missing pictures
// are replaced by notices. File names are taken in the layout folder, without
// regard to case.
//
// The operations carry the names the editor's other windows know them by. Some
// change the object as the canvas always has: Draw gives a list its default
// selection picture, DrawPicture turns an opacity of 0 into 1.
class LayoutRenderer
{
public:
    // Colours of the canvas.
    static const QColor MoneyGreen; // outside the layout screen, notice boxes
    static const QColor Shadow;
    static const QColor SkyBlue;   // missing selection picture
    static const QColor LightBlue; // reflection source

    void setLayoutFolder(const QString &folder) { m_folder = folder; }
    QString layoutFolder() const { return m_folder; }
    PictureCache &cache() { return m_cache; }

    // The whole canvas: the space around the screen, its shadow, the black screen,
    // every visible object by layer, the click zones once more on top, the marker
    // of the selected object and the dashed edge of the screen.
    void RedrawDesign(QImage &base, LayoutDocument &document);
    // The same, within `damage` alone: what lies outside stays as it is, and
    // objects that draw nothing there are left alone.
    void RedrawDesign(QImage &base, LayoutDocument &document, const QRegion &damage);

    // Where drawing the object (with its selection marker) can change the canvas:
    // its rectangle, and whatever reaches beyond it (list items and selection,
    // labels, notices, a reflection's source). Empty for a hidden object.
    static QRegion extent(const TLayoutObject &object);

    // Where the canvas must be drawn again after a change that found the objects
    // of `before` (and the layout-wide settings, when it holds them) as they were
    // there: the places of the objects whose drawing changed, before and after.
    // Nothing when the whole canvas must be drawn again (another resolution).
    std::optional<QRegion> damage(const LayoutState &before, const LayoutDocument &document);

    // The layout screen alone (resolution X by Y), drawn as on the canvas without
    // the selection marker.
    QImage screen(LayoutDocument &document);

    void Draw(QPainter &canvas, TLayoutObject &object);
    void DrawInRect(QPainter &canvas, TLayoutObject &object, const QRect &target);
    void DrawPicture(QPainter &canvas, TLayoutObject &object, const QString &file, const QRect &r);
    void DrawListItemPicture(QPainter &canvas, const TLayoutObject &object, const QString &file,
                             const QRect &cell, int index);
    void DrawSelectionPicture(QPainter &canvas, const TLayoutObject &object, const QString &file, QRect s);
    void DrawTextList(QPainter &canvas, const TLayoutObject &object, const QRect &r);
    void DrawPictureList(QPainter &canvas, const TLayoutObject &object, const QRect &r);
    static void DrawInfoSample(QPainter &canvas, const TLayoutObject &object, const QRect &r);
    static void DrawZoneFrame(QPainter &canvas, const TLayoutObject &object, const QRect &r);
    static void DrawSourceFrame(QPainter &canvas, const TLayoutObject &object, const QRect &q);
    // Inverts the pixels under the marker: drawing it twice gives the canvas back,
    // which is how the marker follows a drag without a full redraw.
    static void DrawMarker(QPainter &canvas, const TLayoutObject &object);
    static void DrawItemFrame(QPainter &canvas, const QRect &r);

    // The texts that stand in for a picture the canvas cannot show.
    static QStringList protectedNotice();
    static QStringList missingNotice(const QString &objectName);
    static QStringList unreadableNotice(const QString &objectName, const QString &file);
    // A picture larger than the canvas decodes (a poster at print resolution).
    static QStringList tooLargeNotice(const QString &objectName, const QString &file);

    // The file `name` of the layout folder, found without regard to case; empty
    // for a name that is not a bare file name.
    QString filePath(const QString &name) const;

    // While one is alive, names are found in one listing of the layout folder
    // instead of a search of the folder for every name that is not spelled as
    // on disk (every protected-picture check is one): a drawing takes the
    // folder as it is when it starts.
    class FolderListing
    {
    public:
        explicit FolderListing(const LayoutRenderer &renderer);
        ~FolderListing();
        FolderListing(const FolderListing &) = delete;
        FolderListing &operator=(const FolderListing &) = delete;

    private:
        const LayoutRenderer &m_renderer;
        bool m_outermost;
    };
    // True when the canvas does not open this picture: the front end's protected
    // pictures (".zor", or a ".zor" file beside the ".png").
    bool isProtected(const QString &name) const;

private:
    enum class MaskWhite
    {
        SeeThrough, // white leaves the picture as it is
        Opaque,     // every pixel of the mask replaces the picture's
    };
    // What a picture is drawn from, and how it is prepared.
    struct Recipe
    {
        QString path;
        int opacity;
        int transparentColour;
        QString mask; // empty: none
        MaskWhite maskWhite;
        bool useTransparentColour;
    };
    // The key the prepared picture is kept under; empty when the file is gone.
    QString preparedKey(const Recipe &recipe);
    // True when the transparent colour changes the prepared picture.
    bool colourShows(const Recipe &recipe);
    // The picture with the opacity pattern, the mask and the transparent colour
    // applied, ready to be stretched; null when unreadable.
    QImage preparedPicture(const Recipe &recipe);
    // Draws the prepared picture stretched into `r`; false, with nothing drawn,
    // when it cannot be read.
    bool drawPrepared(QPainter &canvas, const QRect &r, const Recipe &recipe);
    // The whole canvas, or within the rectangle `clip` alone.
    void redraw(QImage &base, LayoutDocument &document, const QRect &clip);
    // Draws the objects of the layout in their order; with a clip, only those
    // that draw within it.
    void drawLayoutObjects(QPainter &canvas, LayoutDocument &document, const QRect &clip = {});
    void drawObject(QPainter &canvas, TLayoutObject &object, int slot, const QRect &clip);
    static void drawNotice(QPainter &canvas, const QRect &r, const QStringList &lines);
    // The notice for the picture `file` (at `path`) that did not decode.
    static QStringList failedNotice(const QString &objectName, const QString &file, const QString &path);
    // True when the object drawn with one transparent colour or the other may
    // not look the same: its pictures (or masks) hold either colour, or it
    // imitates opacity in that colour.
    bool colourMatters(const TLayoutObject &object, int colour, int otherColour);
    // Keeps what the layout shows in the cache, and within its budget what it showed.
    void trimCache();

    QString m_folder;
    PictureCache m_cache;
    // The picture names of the last layout drawn, whose pictures were decoded together.
    QStringList m_preloaded;
    QString m_preloadedFolder;
    QStringList m_preloadedPaths;
    // The entries of the layout folder while a FolderListing is alive: each name,
    // and each name in lower case with the entry a search without regard to case
    // finds first. Not listed yet while `m_listingAsked` is false.
    struct Listing
    {
        bool available = false; // the folder could be listed
        QSet<QString> names;
        QHash<QString, QString> lowerCase;
    };
    mutable std::optional<Listing> m_listing;
    mutable int m_listings = 0; // FolderListings alive
    // The prepared pictures each object showed when it was last drawn.
    std::array<QSet<QString>, LayoutSlots::Count> m_shownKeys;
    QSet<QString> *m_drawingKeys = nullptr; // of the object being drawn
    // The prepared pictures objects showed before the last redraw that changed
    // any: both sides of the last change (or undo, or redo) stay in the cache,
    // whatever the budget.
    QSet<QString> m_replacedKeys;
    bool m_newChange = false; // no object's pictures changed yet in this redraw
};
