/*
 * Reads and rewrites the point lines of a trajectory, and builds straight lines of points.
 * transformLines drives offset and scale. It copies comment lines unchanged, parses the first four
 * fields of each other line into a qint64 Point, applies the transform and writes x,y,w,h,-1 back.
 * Arithmetic runs in qint64 so sums and products of ints cannot overflow, and pointLine rejects
 * any result outside int. generateLine and parseFactor stand alone, serving the line generator and
 * the factor fields.
 */
#include "layout/trajectory.h"

#include "common/textfile.h"
#include "layout/layoutattributes.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QLocale>

namespace Trajectory {

namespace {

struct Point
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 w = 0;
    qint64 h = 0;
};

QString lineError(qsizetype index, const QString &line, const QString &why)
{
    // The index is zero-based, so the message counts lines from 1.
    return QCoreApplication::translate("Trajectory", "Line %1 of the trajectory (\"%2\"): %3.")
        .arg(index + 1)
        .arg(line, why);
}

// The first four fields of a point line.
bool readPoint(const QString &line, Point *point, QString *why)
{
    QString text = line;
    // Without this, a line of exactly four fields such as "1,2,3,4;" would fail on "4;".
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    const QStringList fields = text.split(QLatin1Char(','));
    int values[4];
    for (int i = 0; i < 4; ++i) {
        // A missing field reads as an empty string. Fields after the fourth, the layer among them,
        // are ignored, and output always carries -1.
        if (!LayoutAttributes::toInteger(fields.value(i), &values[i], why))
            return false;
    }
    *point = {values[0], values[1], values[2], values[3]};
    return true;
}

bool fits(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The point as the trajectory tools write it, x,y,w,h,-1; false when a value is
// beyond what the front end reads.
bool pointLine(Point p, bool clamp, QString *line, QString *why)
{
    qint64 *values[] = {&p.x, &p.y, &p.w, &p.h};
    for (qint64 *value : values) {
        // Clamping comes before the range check, so a large negative result becomes 0 instead of
        // an error.
        if (clamp && *value < 0)
            *value = 0;
        if (!fits(*value)) {
            *why = QCoreApplication::translate("Trajectory", "the result %1 is out of range").arg(*value);
            return false;
        }
    }
    *line = QStringLiteral("%1,%2,%3,%4,-1").arg(p.x).arg(p.y).arg(p.w).arg(p.h);
    return true;
}

template <typename Transform>
bool transformLines(const QStringList &lines, QStringList *out, QString *error, Transform transform)
{
    // Cleared first, so after a failure *out holds exactly the lines before the bad one.
    out->clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Any line containing "//" anywhere is copied as it is.
        if (isComment(line)) {
            out->append(line);
            continue;
        }
        Point point;
        QString why;
        QString made;
        if (!readPoint(line, &point, &why) || !transform(point, &made, &why)) {
            if (error)
                *error = lineError(i, line, why);
            return false;
        }
        out->append(made);
    }
    return true;
}

// A factor times a coordinate, to the nearest integer and halves to the even one,
// as the front end's own rounding does.
bool scaled(double factor, qint64 value, qint64 *result, QString *why)
{
    // Ties go to the even integer: 1.5 x 3 = 4.5 gives 4. Infinite or NaN products are refused,
    // and a magnitude up to INT_MAX+1 passes here so that pointLine, after clamping, makes the
    // final range check.
    const double product = std::nearbyint(factor * double(value));
    if (!std::isfinite(product) || std::fabs(product) > double(std::numeric_limits<int>::max()) + 1) {
        *why = QCoreApplication::translate("Trajectory", "the result of %1 x %2 is out of range")
                   .arg(factor)
                   .arg(value);
        return false;
    }
    *result = qint64(product);
    return true;
}

// One step of `from` toward `to`, never past it.
qint64 stepToward(qint64 from, qint64 to, qint64 step)
{
    if (from < to)
        return std::min(from + step, to);
    return std::max(from - step, to);
}

qint64 stepsBetween(qint64 from, qint64 to, qint64 step)
{
    // A ceiling division: 0 to 10 in steps of 4 takes (10+3)/4 = 3 steps.
    return (std::abs(to - from) + step - 1) / step;
}

} // namespace

QString drawnHeader()
{
    return QStringLiteral("//x,y,width,height,layersX");
}

QString drawnPoint(int x, int y)
{
    return QStringLiteral("%1,%2,0,0,-1;").arg(x).arg(y);
}

bool read(const QString &path, QStringList *lines, QString *error)
{
    return TextFile::read(path, lines, error);
}

bool write(const QString &path, const QStringList &lines, QString *error)
{
    return TextFile::write(path, lines, error);
}

QString withExtension(const QString &path)
{
    // The extension check ignores case, so "a.TRAJ" is kept as it is, and an empty path stays
    // empty.
    if (path.isEmpty() || path.endsWith(QLatin1String(".traj"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".traj");
}

bool isComment(const QString &line)
{
    return line.contains(QLatin1String("//"));
}

bool offset(const QStringList &lines, const OffsetOptions &options, QStringList *out, QString *error)
{
    return transformLines(lines, out, error, [&](const Point &p, QString *made, QString *why) {
        // Sums are made in qint64, so int values near the limits reach pointLine's range check
        // instead of overflowing.
        Point r{p.x + options.addX, p.y + options.addY, p.w + options.addW, p.h + options.addH};
        if (options.addWidthToX)
            r.x += p.w;
        if (options.addHeightToY)
            r.y += p.h;
        if (options.yPlusH) {
            // The copy for a floor reflection: twice as wide, half as high, below a
            // horizon at 200, drawn further down and left as it grows.
            r.w = std::min<qint64>(2 * p.w, 200);
            r.h = p.h / 2;
            r.x = p.x;
            r.y = r.h + 200;
            if (r.w > 160)
                r.y += 20;
            if (r.w > 150)
                r.x = p.x - 20;
        }
        return pointLine(r, options.clamp, made, why);
    });
}

bool scale(const QStringList &lines, const ScaleOptions &options, QStringList *out, QString *error)
{
    return transformLines(lines, out, error, [&](const Point &p, QString *made, QString *why) {
        Point r;
        // x and w take factorX, y and h take factorY; the first failing coordinate stops the rest
        // with its reason in *why.
        if (!scaled(options.factorX, p.x, &r.x, why) || !scaled(options.factorY, p.y, &r.y, why) ||
            !scaled(options.factorX, p.w, &r.w, why) || !scaled(options.factorY, p.h, &r.h, why))
            return false;
        return pointLine(r, options.clamp, made, why);
    });
}

bool generateLine(const LineOptions &options, QStringList *out, QString *error)
{
    out->clear();
    // Widened before std::abs so a step of INT_MIN loses its sign without overflow.
    const qint64 stepX = options.stepX == 0 ? 1 : std::abs(qint64(options.stepX));
    const qint64 stepY = options.stepY == 0 ? 1 : std::abs(qint64(options.stepY));
    // The axis needing more steps sets the count; the other axis reaches its end first and stays
    // there. The floor of 1 gives a start equal to the end two identical points.
    const qint64 steps = std::max<qint64>({stepsBetween(options.startX, options.endX, stepX),
                                           stepsBetween(options.startY, options.endY, stepY), 1});
    // The loop appends one point per step and the end once more: 0 to 10 in steps of 4 gives 0, 4,
    // 8, 10, that is steps+1 points.
    if (steps + 1 > MaximumPoints) {
        if (error)
            *error = QCoreApplication::translate("Trajectory",
                                                 "This line would have %1 points; a trajectory is made of "
                                                 "%2 points at the most. Choose larger steps.")
                         .arg(steps + 1)
                         .arg(MaximumPoints);
        return false;
    }
    const auto point = [&](qint64 x, qint64 y) {
        return QStringLiteral("%1,%2,%3,%4,-1").arg(x).arg(y).arg(options.width).arg(options.height);
    };
    qint64 x = options.startX;
    qint64 y = options.startY;
    do {
        out->append(point(x, y));
        y = stepToward(y, options.endY, stepY);
        x = stepToward(x, options.endX, stepX);
    } while (x != options.endX || y != options.endY);
    // The loop stops as soon as both coordinates arrive, before appending the end, so it is added
    // here.
    out->append(point(x, y));
    return true;
}

bool parseFactor(const QString &text, double *value)
{
    // Thousands separators are not taken: "1,333333" must never read as 1333333.
    QLocale user;
    // Rejecting group separators keeps "1,333333" from reading as 1333333 in a locale where the
    // comma groups thousands.
    user.setNumberOptions(user.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    double number = user.toDouble(text.trimmed(), &ok);
    if (!ok) {
        QString decimalPoint = text.trimmed();
        // The fallback takes a comma as the decimal point in the C locale: "1,5" in an English
        // locale, or "1.5" in a German one, both read as 1.5.
        decimalPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        number = QLocale::c().toDouble(decimalPoint, &ok);
    }
    // Infinities and NaN are refused, and *value is left untouched on failure.
    if (!ok || !std::isfinite(number))
        return false;
    *value = number;
    return true;
}

} // namespace Trajectory
