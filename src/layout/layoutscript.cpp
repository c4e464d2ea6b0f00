/*
 * Reads the layout folder's script file and splits its lines into the fixed sections listed in the
 * table by scanning for marker lines. A line holding a section marker switches the current
 * section, a line holding an end marker switches to none, and every other line is appended to the
 * current section, if there is one. sections() exposes the same table, so callers can pair each
 * text with its caption and memo.
 */
#include "layout/layoutscript.h"

#include "common/frontendpath.h"
#include "common/textfile.h"
#include "layout/fixedfiles.h"

#include <optional>
#include <QFileInfo>

namespace LayoutScript {

namespace {

// Row order is section index order: split() stores a section's lines at the index of its marker
// here, so reordering rows moves texts between captions.
const Section sectionTable[] = {
    {"sub ZorbitDef GlobalVariables", "Global Variables", "MemoGlobal"},
    {"sub ZorbitDef CommonFunctions", "Common Functions", "MemoCommonFunctions"},
    {"sub ZorbitEvent OnInitConfig", "OnInitConfig", "MemoOnInitConfig"},
    {"sub ZorbitEvent OnFrameDisplay", "OnFrameDisplay", "MemoOnFrameDisplay"},
    {"sub ZorbitEvent OnInputTest", "OnInputTest", "MemoOnInputTest"},
    {"sub ZorbitEvent OnControlAction", "OnControlAction", "MemoOnControlAction"},
    {"sub ZorbitEvent OnLayerDisplay", "OnLayerDisplay", "MemoOnLayerDisplay"},
};
static_assert(std::size(sectionTable) == SectionCount);

const char *const endMarkers[] = {"end ZorbitEvent", "end ZorbitDef"};

constexpr int NoSection = -1;

// The section a marker line switches to, NoSection for an end marker, or nullopt
// for an ordinary line.
std::optional<int> markerOf(const QString &line)
{
    // Markers match as substrings anywhere in the line, and the first matching row wins.
    for (int i = 0; i < SectionCount; ++i) {
        if (line.contains(QLatin1String(sectionTable[i].marker)))
            return i;
    }
    // Section markers are checked before end markers, so a line holding both starts a section.
    for (const char *end : endMarkers) {
        if (line.contains(QLatin1String(end)))
            return NoSection;
    }
    return std::nullopt;
}

} // namespace

std::span<const Section> sections()
{
    return sectionTable;
}

Sections split(const QStringList &lines)
{
    Sections result;
    int current = NoSection;
    for (const QString &line : lines) {
        if (const std::optional<int> marker = markerOf(line)) {
            current = *marker;
            continue;
        }
        // A marker seen twice switches back to its section and keeps appending, so two blocks
        // under the same marker end up in one text.
        if (current != NoSection)
            result[current].append(line);
    }
    return result;
}

bool read(const QString &layoutFolder, Sections *sections)
{
    const QString path =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(layoutFolder, FixedFiles::scriptName()));
    QStringList lines;
    // A missing file gives false before any read is tried, and *sections is only assigned after a
    // successful read.
    if (!QFileInfo(path).isFile() || !TextFile::read(path, &lines))
        return false;
    *sections = split(lines);
    return true;
}

} // namespace LayoutScript
