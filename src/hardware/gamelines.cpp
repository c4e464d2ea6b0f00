/*
 * Collects the lines of one game file by control. add appends the lines that WiringMap::gameLines
 * gives for a control, and remove drops them again by comparing the text before each line's first
 * "/". controlsOf recovers the distinct controls from lines read back from disk.
 */
#include "hardware/gamelines.h"

#include "common/textfile.h"
#include "hardware/wiringmap.h"

namespace {

// The control a line is for: the text before its first "/", none without one.
QStringView controlOf(const QString &line)
{
    const qsizetype slash = line.indexOf(QLatin1Char('/'));
    // A line without "/" has an empty control: controlsOf skips it, and only remove("") deletes
    // it.
    return QStringView(line).left(slash < 0 ? 0 : slash);
}

} // namespace

void GameLines::add(const QString &control, const WiringMap &wiring)
{
    m_lines.append(wiring.gameLines(control));
}

void GameLines::remove(const QString &control)
{
    m_lines.removeIf([&control](const QString &line) { return controlOf(line) == control; });
}

QStringList GameLines::controlsOf(const QStringList &fileLines)
{
    QStringList controls;
    for (const QString &line : fileLines) {
        const QString control = controlOf(line).trimmed().toString();
        if (!control.isEmpty() && !controls.contains(control))
            controls.append(control);
    }
    return controls;
}

bool GameLines::readControls(const QString &path, QStringList *controls, QString *error)
{
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    *controls = controlsOf(lines);
    return true;
}
