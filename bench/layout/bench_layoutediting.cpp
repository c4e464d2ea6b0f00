// Times what a cabinet builder waits on while editing a layout whose 39 objects
// are all visible with pictures of 1920 x 1080: the CPU one mouse move of a drag
// costs (the marker and the Tools window follow the mouse; the canvas is drawn
// again on release), and the wall time of an undo and of a redo of each kind of
// step, the canvas drawn again included.
//
// Targets: at most 5 ms of CPU per mouse move; every undo and redo within one
// frame (16 ms).
//
// Usage: bench_layoutediting [moves]   (built with the suite; run a release build)

#include "largelayout.h"
#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"
#include "layout/layoutsession.h"
#include "layout/layoutslots.h"
#include "layout/paletteapply.h"
#include "layout/ui/layoutmain.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr double moveTarget = 5.0;   // ms of CPU
constexpr double frameTarget = 16.0; // ms

double cpuMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(1, atoi(argv[1])) : 300;

    QTemporaryDir folder;
    std::printf("Writing 39 pictures of %d x %d...\n", LargeLayout::ScreenWidth, LargeLayout::ScreenHeight);
    std::fflush(stdout);
    LargeLayout::writePictures(folder.path());
    {
        LayoutDocument document;
        document.setLayoutFolder(folder.path());
        LargeLayout::make(document);
        QString error;
        if (!document.Save(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }

    TEditorMain window(folder.path());
    window.show();
    if (!window.openLayout(folder.filePath(QStringLiteral("layout.cfg"))))
        return 2;
    LayoutSession &session = window.session();

    // A drag of Picture 1 across the screen.
    const int picture = 18;
    session.select(picture);
    const TLayoutObject &dragged = session.document().object(picture);
    const QPoint grab(dragged.left + dragged.width / 2, dragged.top + dragged.height / 2);
    window.baseMouseDown(grab, Qt::LeftButton);
    const double cpuBefore = cpuMilliseconds();
    for (int i = 1; i <= moves; ++i)
        window.baseMouseMove(grab + QPoint(i % 400, (i * 3) % 300));
    const double perMove = (cpuMilliseconds() - cpuBefore) / moves;
    window.baseMouseUp(grab + QPoint(moves % 400, (moves * 3) % 300), Qt::LeftButton);

    // One step of each kind, then each undone and redone.
    session.nudge(1, 0);
    session.setShown(picture + 1, false);
    session.select(picture);
    session.moveLayer(-1);
    session.changeCurrent(QStringLiteral("Change mirrored"), [](TLayoutObject &object, QString *) {
        object.mirrored = true;
        return true;
    });
    PaletteFields fields = PaletteApply::fieldsOf(dragged);
    fields.w = QStringLiteral("300");
    fields.alpha = 120;
    QString error;
    session.apply(fields, &error);
    session.beginProperties();
    LayoutSettings settings = session.document().settings();
    settings.transparentColor = 0x00FF00;
    session.setProperties(settings);
    session.endProperties();

    const std::function<bool()> gestures[] = {[&] { return session.undo(); }, [&] { return session.redo(); }};
    std::vector<double> worst(2, 0.0);
    QElapsedTimer timer;
    for (int round = 0; round < 2; ++round) {
        const bool undoing = round == 0;
        std::printf("%s:\n", undoing ? "undo" : "redo");
        while (true) {
            const QString step = undoing ? session.undoText() : session.redoText();
            timer.start();
            if (!gestures[round]())
                break;
            const double took = timer.nsecsElapsed() / 1e6;
            worst[size_t(round)] = std::max(worst[size_t(round)], took);
            std::printf("  %-28s %8.1f ms\n", qPrintable(step), took);
        }
    }

    std::printf("drag, CPU per mouse move (%d moves):   %8.2f ms (target: %.0f or less)\n", moves, perMove,
                moveTarget);
    std::printf("slowest undo:                         %8.1f ms (target: %.0f or less)\n", worst[0],
                frameTarget);
    std::printf("slowest redo:                         %8.1f ms (target: %.0f or less)\n", worst[1],
                frameTarget);
    const bool met = perMove <= moveTarget && worst[0] <= frameTarget && worst[1] <= frameTarget;
    return met ? 0 : 1;
}
