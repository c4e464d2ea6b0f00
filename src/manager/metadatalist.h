#pragma once

#include <QString>
#include <QStringList>

// The metadata list `FullList.txt`: one `<code>"<title>"` line per ROM code, which
// the front end shows as the game's name instead of the code. The "Meta Data" tab
// and `zorbitctl metadata` keep the lines in the order of a sorted list box:
// alphabetical by the whole line, so by code, without regard to case.
namespace MetadataList {

// `<code>"<title>"`, the two texts as given.
QString make(const QString &code, const QString &title);

// A code holds no double quote: the quote ends the code when the line is read, so
// the rest of the code would turn into the title.
bool isValidCode(const QString &code);

// The list box's order, and where `line` goes into a list in that order.
void sort(QStringList &lines);
qsizetype insertSorted(QStringList &lines, const QString &line);

// What an emptied list is saved as: an empty file would read as no list at all.
QString emptyListLine();
void markEmpty(QStringList &lines);

// The first line whose code is `code` (case counts, as the Meta Data tab reads a
// line: MetadataLines::editorEntry), or -1.
qsizetype find(const QStringList &lines, const QString &code);

} // namespace MetadataList
