#pragma once

#include <QString>
#include <QStringView>

// Names and texts that come from a cabinet's files or from MAME (game names,
// titles, module names, values) and are shown to the user in a message, a
// caption or a line of zorbitctl's output. Such a text may hold control
// characters (a TAB, a line break, an escape sequence that would drive the
// terminal) or be megabytes long; it is shown escaped and cut to a length that a
// message box lays out at once and a reader takes in.
namespace ShownText {

// Length, in characters, of the longest text shown whole.
constexpr qsizetype readableLength = 80;

// `text` with its control characters written out: `\t`, `\n`, `\r`, `\x1b`, and the
// bytes of a file name that are no UTF-8 (see NativeName) as `\xe9`; other
// characters unchanged. Nothing is cut.
QString escaped(QStringView text);

// `text` escaped and, when longer than `length` characters, cut to that length
// with "…" at the end. A character outside the Basic Multilingual Plane is never
// cut in half.
QString cut(QStringView text, qsizetype length = readableLength);

} // namespace ShownText
