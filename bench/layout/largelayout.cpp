/*
 * Builds the benchmarks' large layout. writePictures saves one generated PNG per layout slot, and
 * make fills a LayoutDocument so that each slot's object is visible and uses its own picture, with
 * the next slot's picture as its selection. Both functions use the same picture<slot>.png names,
 * so the document only finds its pictures when writePictures has written into the folder the
 * document and renderer are given. make sets the resolution and calls CreateNewObjects before it
 * changes any object, then calls RebuildObjectList after the changes.
 */
#include "largelayout.h"

#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace LargeLayout {

namespace {

// A colourful picture, with a square of black (the layout's transparent colour)
// and one of pure green, the colour the editing benchmark switches to: either
// colour, made see-through, changes the picture.
QImage makePicture(int variant)
{
    QImage image(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, ScreenWidth, ScreenHeight);
    // The hue moves 37 degrees per variant and wraps at 360, so neighbouring slots get clearly
    // different colours; for example, variant 10 gives 370 % 360 = 10.
    gradient.setColorAt(0, QColor::fromHsv((variant * 37) % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((variant * 37 + 120) % 360, 160, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    // Lines start every 64 pixels and run from (x, 0) to (ScreenWidth - x, ScreenHeight). At a
    // width of 1920 that gives 30 crossing lines, for x from 0 to 1856.
    for (int x = 0; x < ScreenWidth; x += 64)
        painter.drawLine(x, 0, ScreenWidth - x, ScreenHeight);
    painter.fillRect(QRect(40, 40, 64, 64), Qt::black);
    painter.fillRect(QRect(140, 40, 64, 64), QColor(0, 255, 0));
    return image;
}

} // namespace

void writePictures(const QString &folder)
{
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        makePicture(slot).save(QDir(folder).filePath(QStringLiteral("picture%1.png").arg(slot)), "PNG");
}

void make(LayoutDocument &document)
{
    document.setResolutionX(ScreenWidth);
    document.setResolutionY(ScreenHeight);
    document.CreateNewObjects();
    for (int slot = 0; slot < LayoutSlots::Count; ++slot) {
        TLayoutObject &object = document.object(slot);
        object.visible = true;
        object.imagefilename = QStringLiteral("picture%1.png").arg(slot);
        // The modulo wraps the last slot around, so its selection is picture0.png.
        object.selectionfilename = QStringLiteral("picture%1.png").arg((slot + 1) % LayoutSlots::Count);
        // The tiles sit on a grid of 5 columns 384 pixels apart and rows 135 apart, but each tile
        // is 480 x 270, so neighbouring tiles overlap. Slot 38 lands at column 3, row 7, which is
        // (1152, 945), and its bottom edge at 1215 runs past the 1080-pixel screen.
        object.left = (slot % 5) * 384;
        object.top = (slot / 5) * 135;
        object.width = 480;
        object.height = 270;
        object.nbitems = 5;
        object.font_sizey = 40;
        object.fontname = QStringLiteral("DejaVu Sans");
        object.font_color = 0xFFFFFF;
    }
    // This comes after the loop so that it replaces the grid position and size the loop gave the
    // background.
    TLayoutObject &background = document.object(LayoutSlots::BackgroundSlot);
    background.left = background.top = 0;
    background.width = ScreenWidth;
    background.height = ScreenHeight;
    // A few with opacity, as layouts have.
    for (int slot : {5, 18, 19})
        document.object(slot).alpha = 180;
    document.RebuildObjectList();
}

} // namespace LargeLayout
