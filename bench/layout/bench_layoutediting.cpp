// Times what a cabinet builder waits on while editing a layout whose 39 objects
// are all visible with pictures of 1920 x 1080: the CPU one mouse move of a drag
// costs (the marker and the Tools window follow the mouse; the canvas is drawn
// again on release), and the time of an undo and of a redo of each kind of step
// through the Edit menu, the canvas drawn again included. Each undo and redo is
// timed on the clock and in CPU, so that a busy machine does not hide what the
// editor itself costs; the steps are undone and redone several times over, and
// the slowest of each kind counts.
//
// Targets: at most 5 ms of CPU per mouse move; every undo and redo within one
// frame (16 ms).
//
// Usage: bench_layoutediting [moves] [rounds]   (built with the suite; run a release build)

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
#include <QAction>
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

constexpr int listText = 1;
constexpr int listPictures = 2;
constexpr int infoZone = 4;
constexpr int clickZone = 11;
constexpr int picture = 18;
constexpr int reflection = 32;

// One step of each kind the editor records, made as the windows make it.
struct Step
{
    const char *kind;
    std::function<void(TEditorMain &, LayoutSession &)> make;
};

void drag(TEditorMain &window, QPoint from, QPoint to)
{
    window.baseMouseDown(from, Qt::LeftButton);
    window.baseMouseMove(to);
    window.baseMouseUp(to, Qt::LeftButton);
}

void applyTo(LayoutSession &session, int slot, const std::function<void(PaletteFields &)> &edit)
{
    session.select(slot);
    PaletteFields fields = PaletteApply::fieldsOf(*session.current());
    edit(fields);
    QString error;
    session.apply(fields, &error);
}

const Step steps[] = {
    {"move (drag)",
     [](TEditorMain &window, LayoutSession &session) {
         session.select(picture);
         const TLayoutObject &object = *session.current();
         const QPoint middle(object.left + object.width / 2, object.top + object.height / 2);
         drag(window, middle, middle + QPoint(40, 30));
     }},
    {"resize (drag)",
     [](TEditorMain &window, LayoutSession &session) {
         session.select(picture);
         const TLayoutObject &object = *session.current();
         const QPoint corner(object.left + object.width - 2, object.top + object.height - 2);
         drag(window, corner, corner + QPoint(60, 20));
     }},
    {"nudge (arrow keys)",
     [](TEditorMain &window, LayoutSession &session) {
         session.select(picture);
         window.baseKeyPress(Qt::Key_Right, Qt::ShiftModifier);
         window.baseKeyPress(Qt::Key_Down, Qt::NoModifier);
     }},
    {"show/hide", [](TEditorMain &, LayoutSession &session) { session.setShown(picture + 1, false); }},
    {"layer",
     [](TEditorMain &, LayoutSession &session) {
         session.select(picture);
         session.moveLayer(-1);
     }},
    {"control (mirrored)",
     [](TEditorMain &, LayoutSession &session) {
         session.select(picture);
         session.changeCurrent(QStringLiteral("Change mirrored"), [](TLayoutObject &object, QString *) {
             object.mirrored = !object.mirrored;
             return true;
         });
     }},
    {"Apply (size, opacity)",
     [](TEditorMain &, LayoutSession &session) {
         applyTo(session, picture, [](PaletteFields &fields) {
             fields.w = QStringLiteral("300");
             fields.alpha = 120;
         });
     }},
    {"picture set",
     [](TEditorMain &, LayoutSession &session) {
         session.select(picture);
         session.setFile(&TLayoutObject::imagefilename, QStringLiteral("picture3.png"));
     }},
    {"text list (Apply)",
     [](TEditorMain &, LayoutSession &session) {
         applyTo(session, listText, [](PaletteFields &fields) {
             fields.nbItems = 7;
             fields.offset = 4;
             fields.x = QStringLiteral("100");
         });
     }},
    {"picture list (Apply)",
     [](TEditorMain &, LayoutSession &session) {
         // The text list and the picture list exclude each other: showing one
         // hides the other, one step.
         session.setShown(listPictures, true);
         applyTo(session, listPictures, [](PaletteFields &fields) {
             fields.alpha = 150;
             fields.selectionPos = 2;
         });
     }},
    {"info zone (Apply)",
     [](TEditorMain &, LayoutSession &session) {
         applyTo(session, infoZone, [](PaletteFields &fields) {
             fields.textAlign = QStringLiteral("RIGHT");
             fields.y = QStringLiteral("700");
         });
     }},
    {"click zone (drag)",
     [](TEditorMain &window, LayoutSession &session) {
         session.select(clickZone);
         const TLayoutObject &object = *session.current();
         const QPoint middle(object.left + object.width / 2, object.top + object.height / 2);
         drag(window, middle, middle + QPoint(-50, 80));
     }},
    {"reflection (source Apply)",
     [](TEditorMain &, LayoutSession &session) {
         session.select(reflection);
         QString error;
         session.changeCurrent(QStringLiteral("Apply"), [](TLayoutObject &object, QString *why) {
             return PaletteApply::applySource(object, QStringLiteral("900"), QStringLiteral("40"),
                                              QStringLiteral("200"), QStringLiteral("150"), why);
         });
     }},
    {"Properties (transparent colour)",
     [](TEditorMain &, LayoutSession &session) {
         session.beginProperties();
         LayoutSettings settings = session.document().settings();
         settings.transparentColor = settings.transparentColor == 0x00FF00 ? 0 : 0x00FF00;
         session.setProperties(settings);
         session.endProperties();
     }},
};

// One undo or redo: the time on the clock, and the CPU the editor used.
struct Timing
{
    double wall = 0;
    double cpu = 0;
};

Timing worst(const std::vector<Timing> &timings)
{
    Timing result;
    for (const Timing &timing : timings) {
        result.wall = std::max(result.wall, timing.wall);
        result.cpu = std::max(result.cpu, timing.cpu);
    }
    return result;
}

double median(std::vector<Timing> timings)
{
    if (timings.empty())
        return 0;
    std::sort(timings.begin(), timings.end(),
              [](const Timing &a, const Timing &b) { return a.wall < b.wall; });
    return timings[timings.size() / 2].wall;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir folder;
    std::printf("Writing 39 pictures of %d x %d...\n", LargeLayout::ScreenWidth, LargeLayout::ScreenHeight);
    std::fflush(stdout);
    LargeLayout::writePictures(folder.path());
    {
        LayoutDocument document;
        document.setLayoutFolder(folder.path());
        LargeLayout::make(document);
        // Every picture leaves out the transparent colour: another colour in the
        // layout's properties changes every picture drawn.
        for (int slot = 0; slot < LayoutSlots::Count; ++slot)
            document.object(slot).usetransparentcolor = true;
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
    QAction *undo = window.findChild<QAction *>(QStringLiteral("Undo1"));
    QAction *redo = window.findChild<QAction *>(QStringLiteral("Redo1"));

    // A drag of Picture 1 across the screen.
    session.select(picture);
    const TLayoutObject &dragged = session.document().object(picture);
    const QPoint grab(dragged.left + dragged.width / 2, dragged.top + dragged.height / 2);
    window.baseMouseDown(grab, Qt::LeftButton);
    const double cpuBefore = cpuMilliseconds();
    for (int i = 1; i <= moves; ++i)
        window.baseMouseMove(grab + QPoint(i % 400, (i * 3) % 300));
    const double perMove = (cpuMilliseconds() - cpuBefore) / moves;
    window.baseMouseUp(grab, Qt::LeftButton);

    std::printf("Steps:");
    for (const Step &step : steps) {
        std::printf(" %s;", step.kind);
        step.make(window, session);
        QApplication::processEvents();
    }
    std::printf("\n");

    // The steps are undone and redone `rounds` times over, from the first undo
    // right after they were made; each is timed every time.
    std::vector<QString> texts; // the history's steps, newest first
    std::vector<std::vector<Timing>> undone;
    std::vector<std::vector<Timing>> redone;
    QElapsedTimer timer;
    const auto timed = [&](QAction *action) {
        const double cpu = cpuMilliseconds();
        timer.start();
        action->trigger();
        const Timing timing{timer.nsecsElapsed() / 1e6, cpuMilliseconds() - cpu};
        // What the screen shows is drawn between two presses of the keys.
        QApplication::processEvents();
        return timing;
    };
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; session.canUndo(); ++i) {
            if (round == 0) {
                texts.push_back(session.undoText());
                undone.emplace_back();
                redone.emplace_back();
            }
            undone[i].push_back(timed(undo));
        }
        for (size_t i = texts.size(); i > 0 && session.canRedo(); --i)
            redone[i - 1].push_back(timed(redo));
    }

    std::printf("%-28s %23s %23s\n", "step (newest first)", "undo ms", "redo ms");
    std::printf("%-28s %7s %7s %7s %7s %7s %7s\n", "", "worst", "median", "CPU", "worst", "median", "CPU");
    Timing slowest;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Timing u = worst(undone[i]);
        const Timing r = worst(redone[i]);
        std::printf("%-28s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n", qPrintable(texts[i]), u.wall,
                    median(undone[i]), u.cpu, r.wall, median(redone[i]), r.cpu);
        slowest.wall = std::max({slowest.wall, u.wall, r.wall});
        slowest.cpu = std::max({slowest.cpu, u.cpu, r.cpu});
    }
    std::printf("drag, CPU per mouse move (%d moves):   %8.2f ms (target: %.0f or less)\n", moves, perMove,
                moveTarget);
    std::printf("slowest undo or redo:                 %8.1f ms, %.1f ms of CPU (target: %.0f or less)\n",
                slowest.wall, slowest.cpu, frameTarget);
    std::printf("(a busy machine shows in the clock times; the CPU times are the editor's own)\n");
    const bool met = perMove <= moveTarget && slowest.wall <= frameTarget;
    return met ? 0 : 1;
}
