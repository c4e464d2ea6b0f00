// A trajectory file through the offset, scale and line tools. The first bytes of the
// input choose the tools' settings; the rest is the file.
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "layout/trajectory.h"

namespace {

char byteAt(const QByteArray &input, int index)
{
    return index < input.size() ? input.at(index) : '\0';
}

int signedByte(const QByteArray &input, int index)
{
    return int(static_cast<signed char>(byteAt(input, index)));
}

// The steps from `from` to `to`, as the line tool counts them (a step of 0 is 1).
qint64 stepsBetween(int from, int to, int step)
{
    const qint64 size = step == 0 ? 1 : std::abs(qint64(step));
    return (std::abs(qint64(to) - qint64(from)) + size - 1) / size;
}

// A line longer than this is the same point text made many times over, up to a
// hundred thousand of them for one input: the line tool's own refusal of a line over
// its limit is still tried, the long lines below the limit are not made.
constexpr qint64 longestLineMade = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    constexpr int settingsBytes = 8;
    const QString path = Fuzz::put(QStringLiteral("fuzz.traj"), input.mid(settingsBytes));
    QStringList lines;
    if (!TextFile::read(path, &lines))
        return 0;
    const quint8 flags = quint8(byteAt(input, 0));

    Trajectory::OffsetOptions offset;
    offset.addX = signedByte(input, 1) * 1000;
    offset.addY = signedByte(input, 2) * 1000;
    offset.addW = signedByte(input, 3);
    offset.addH = signedByte(input, 4);
    offset.addWidthToX = flags & 1;
    offset.addHeightToY = flags & 2;
    offset.yPlusH = flags & 4;
    offset.clamp = flags & 8;
    QStringList out;
    QString error;
    Trajectory::offset(lines, offset, &out, &error);

    Trajectory::ScaleOptions scale;
    scale.factorX = signedByte(input, 5) / 8.0;
    scale.factorY = signedByte(input, 6) / 8.0;
    scale.clamp = flags & 16;
    Trajectory::scale(lines, scale, &out, &error);

    // The line tool takes its points from the file's first point.
    double factor = 0;
    Trajectory::parseFactor(lines.value(0), &factor);
    Trajectory::LineOptions line;
    const QStringList first = lines.value(0).split(QLatin1Char(','));
    line.startX = first.value(0).toInt();
    line.startY = first.value(1).toInt();
    line.endX = first.value(2).toInt();
    line.endY = first.value(3).toInt();
    line.stepX = signedByte(input, 7);
    line.stepY = signedByte(input, 7) / 2;
    const qint64 points = std::max(stepsBetween(line.startX, line.endX, line.stepX),
                                   stepsBetween(line.startY, line.endY, line.stepY)) +
                          1;
    if (points <= longestLineMade || points > Trajectory::MaximumPoints)
        Trajectory::generateLine(line, &out, &error);
    return 0;
}
