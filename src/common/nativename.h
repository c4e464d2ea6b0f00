#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// File names as Linux keeps them: bytes, most often UTF-8, but a name copied from a
// Windows disk or an old archive may hold Windows-1252 or Latin-1 bytes that are no
// UTF-8 (`Caf\xe9.pnp`). Qt turns such a byte into U+FFFD, so that two names become
// one and the file can be neither opened nor named again. Here every byte that is
// not part of valid UTF-8 becomes the lone surrogate U+DC80 to U+DCFF and comes back
// as the same byte: every name on the disk has one text, and that text names it.
// Valid UTF-8 names read and write exactly as Qt reads and writes them.
namespace NativeName {

// The text of a name or path from the system (a folder entry, an argument).
QString decode(QByteArrayView bytes);

// The bytes of a name or path for the system.
QByteArray encode(QStringView text);

// Whether `text` holds a byte that decode could not read as UTF-8.
bool hasRawBytes(QStringView text);

// The program's arguments (after argv[0]) as decode reads them.
QStringList arguments(int argc, const char *const *argv);

// The names in `folder` (never "." or ".."), unsorted; empty when it cannot be
// listed. Files, folders and links alike: the caller looks at what it needs.
QStringList entries(const QString &folder);

} // namespace NativeName
