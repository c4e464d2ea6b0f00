#pragma once

#include <QString>
#include <QStringList>

// Trajectory files (.traj): one entry per line, CR LF. A line holding "//" is a
// comment; every other line is a point x,y,width,height,layer (decimal integers,
// optionally ended by a semicolon). The front end steps an object through the
// points; the editor always writes -1 as the layer.
namespace Trajectory {

// The lines of the trajectory file at `path`, comments and points as they are
// (found without regard to the case of its name). False, with the reason in
// *error, when it cannot be read.
bool read(const QString &path, QStringList *lines, QString *error);
// Writes the lines as the trajectory file `path`, each ended by CR LF, whole: a
// write that fails leaves the file that was there as it was.
bool write(const QString &path, const QStringList &lines, QString *error);

// The first line of a trajectory drawn on the canvas.
QString drawnHeader(); // "//x,y,width,height,layersX"
// A point clicked on the canvas: "x,y,0,0,-1;".
QString drawnPoint(int x, int y);
bool isComment(const QString &line);
// The path a trajectory is saved to: `path`, with ".traj" added when it lacks it,
// so that the pickers that show "*.traj" offer the file.
QString withExtension(const QString &path);

// "Apply ->" of the trajectory tools: every point moved and resized.
struct OffsetOptions
{
    int addX = 0;
    int addY = 0;
    int addW = 0;
    int addH = 0;
    bool addWidthToX = false;  // "Add W to X"
    bool addHeightToY = false; // "Add H to Y"
    bool yPlusH = false;       // "Y=Y+H": the parallax copy below the original
    bool clamp = false;        // "Value <0  => 0"
};

// "Apply Factor >": every point scaled.
struct ScaleOptions
{
    double factorX = 1;
    double factorY = 1;
    bool clamp = false;
};

// Transform the lines of a trajectory; comment lines are copied as they are.
// A point line whose first four fields are not integers (or whose result does
// not fit) stops the work: false, with *error naming the line (counted from 1),
// and *out holding the lines made before it.
bool offset(const QStringList &lines, const OffsetOptions &options, QStringList *out, QString *error);
bool scale(const QStringList &lines, const ScaleOptions &options, QStringList *out, QString *error);

// The line generator: points from the start to the end, each coordinate moving
// by its step (taken without its sign) toward its end without passing it.
struct LineOptions
{
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    int stepX = 1; // 0 counts as 1
    int stepY = 1;
    int width = 0;
    int height = 0;
};

// The most points one generated line may have: enough for minutes of movement,
// few enough for the window to show them.
constexpr int MaximumPoints = 100000;

// The points x,y,W,H,-1, the end point twice. False, with nothing made, when the
// line would have more than MaximumPoints points.
bool generateLine(const LineOptions &options, QStringList *out, QString *error);

// A factor as the user types it: in the user's number format, or with a decimal
// comma or a decimal point whatever that format is. False for anything else.
bool parseFactor(const QString &text, double *value);

} // namespace Trajectory
