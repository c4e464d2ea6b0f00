// Times a full redraw of the design canvas for a layout whose 39 objects are all
// visible and whose pictures are 1920 x 1080, against drawing the same decoded
// pictures into the same rectangles with plain QPainter::drawImage. The redraw is
// meant to stay within 2 times that plain drawing once the pictures are decoded.
//
// Usage: bench_layoutredraw [rounds]   (built with the suite; run a release build)

#include "largelayout.h"
#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"
#include "layout/layoutslots.h"
#include "layout/render/layoutrenderer.h"
#include "layout/render/listgeometry.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <vector>

namespace {

// The pictures the canvas draws for the layout, each with its rectangle.
struct Drawing
{
    QRect rect;
    int picture;
};

std::vector<Drawing> pictureDrawings(const LayoutDocument &document)
{
    std::vector<Drawing> drawings;
    for (int layer = 0; layer < LayoutSlots::Count; ++layer) {
        const int slot = document.slotOnLayer(layer);
        const TLayoutObject &object = document.object(slot);
        const LayoutKind kind = LayoutSlots::at(slot).kind;
        const QRect r(object.left, object.top, object.width, object.height);
        if (kind == LayoutKind::ClickZone || kind == LayoutKind::Reflection || kind == LayoutKind::InfoZone)
            continue;
        if (kind != LayoutKind::PictureList)
            drawings.push_back({r, slot});
        if (kind == LayoutKind::PictureList || kind == LayoutKind::TextList) {
            const int h = kind == LayoutKind::PictureList ? ListGeometry::pictureItemHeight(object, r)
                                                          : ListGeometry::textItemHeight(object);
            drawings.push_back({ListGeometry::selection(object, r, h), (slot + 1) % LayoutSlots::Count});
            for (int i = 0; kind == LayoutKind::PictureList && i < object.nbitems; ++i)
                drawings.push_back({ListGeometry::item(object, r, h, i, i * h), slot});
        }
    }
    return drawings;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    QTemporaryDir folder;
    std::printf("Writing 39 pictures of %d x %d...\n", LargeLayout::ScreenWidth, LargeLayout::ScreenHeight);
    std::fflush(stdout);
    LargeLayout::writePictures(folder.path());

    LayoutDocument document;
    document.setLayoutFolder(folder.path());
    LargeLayout::make(document);
    LayoutRenderer renderer;
    renderer.setLayoutFolder(folder.path());
    QImage canvas(LargeLayout::ScreenWidth + 30, 1200, QImage::Format_RGB32);

    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuBefore = std::clock();
    renderer.RedrawDesign(canvas, document);
    const double first = timer.nsecsElapsed() / 1e6;
    // Decoding goes to every core: CPU time over wall time tells how many worked.
    const double cores = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC / first;

    std::vector<double> redraws;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        renderer.RedrawDesign(canvas, document);
        redraws.push_back(timer.nsecsElapsed() / 1e6);
    }

    // The same pictures, decoded once, drawn plainly into the same rectangles.
    std::vector<QImage> pictures;
    for (int slot = 0; slot < LayoutSlots::Count; ++slot)
        pictures.push_back(QImageReader(folder.filePath(QStringLiteral("picture%1.png").arg(slot))).read());
    const std::vector<Drawing> drawings = pictureDrawings(document);
    std::vector<double> plain;
    for (int i = 0; i < rounds; ++i) {
        timer.restart();
        QPainter painter(&canvas);
        for (const Drawing &drawing : drawings)
            painter.drawImage(drawing.rect, pictures[size_t(drawing.picture)]);
        painter.end();
        plain.push_back(timer.nsecsElapsed() / 1e6);
    }

    const double redraw = median(redraws);
    const double baseline = median(plain);
    std::printf("first redraw (decoding every picture): %8.1f ms\n", first);
    std::printf("cores busy during the first redraw:    %8.2f (of %d)\n", cores, QThread::idealThreadCount());
    std::printf("full redraw, median of %d:             %8.1f ms\n", rounds, redraw);
    std::printf("plain drawImage of %zu pictures:        %8.1f ms\n", drawings.size(), baseline);
    std::printf("ratio redraw / plain:                  %8.2f (target: 2 or less)\n", redraw / baseline);
    return redraw <= 2 * baseline ? 0 : 1;
}
