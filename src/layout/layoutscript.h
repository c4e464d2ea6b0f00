#pragma once

#include <array>
#include <QString>
#include <QStringList>
#include <span>

// Zorbit.vbs, the event scripts a layout may carry. The front end runs them; the
// editor only shows them, one text per section, and never writes the file.
namespace LayoutScript {

// A section starts at a line holding its marker.
struct Section
{
    const char *marker;
    const char *caption; // tab caption in the editor
    const char *memo;    // the editor's control that shows it
};

constexpr int SectionCount = 7;
using Sections = std::array<QStringList, SectionCount>;

std::span<const Section> sections();

// Splits the lines of Zorbit.vbs into its seven sections. Marker lines belong to
// no section; lines before the first marker and after an end marker are dropped.
Sections split(const QStringList &lines);

// Reads `Zorbit.vbs` of the layout folder (name matched without regard to case)
// into *sections. False, leaving *sections alone, when the folder has none.
bool read(const QString &layoutFolder, Sections *sections);

} // namespace LayoutScript
