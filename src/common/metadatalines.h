#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The lines of a metadata list `FullList.txt` (`<code>"<title>"`, one ROM code a
// line) as each tool that shows titles reads them. The three readings are kept
// apart on purpose: each is the one its window has always used, and a list with
// blanks, missing quotes or a header line gives different titles in each. They sit
// side by side here so that a change to one is made knowing the other two.
namespace MetadataLines {

struct Translation
{
    QString code;
    QString title;
};

// ZorbitManager's Meta Data tab and `zorbitctl metadata`, which edit the list line
// by line: the code is the text before the first double quote, trimmed; the title
// the text after it without the line's last character (the closing quote),
// trimmed. A line without a quote has no code; its title is the line without its
// last character.
Translation editorEntry(const QString &line);

// The multi-emulator list's titles of the games it adds, by code: the text before
// a line's first double quote, trimmed, is the code (case counts); the title is the
// text after that quote, trimmed, without its last character. The first line of a
// code wins; lines without a quote name no code.
QHash<QString, QString> multiEmulatorTitles(const QStringList &lines);

// Lampwright's game list titles, by lower-cased code: the first line is the list's
// header and names no game; the code is the text before a line's first double
// quote, trimmed, without regard to case; the title the text between its first and
// second quote. The first line of a code wins; a line without two quotes names none.
QHash<QString, QString> lampwrightTitles(const QStringList &lines);

} // namespace MetadataLines
