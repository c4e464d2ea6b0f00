#pragma once

#include <QString>
#include <QStringView>

// Names read from files (module names, game names from MAME or a game list,
// category and tree-node names, plug-in names, credit names) become file names
// inside one folder of the cabinet. A name that could leave that folder, that
// Windows (where the front end runs) could not create, or that Windows-1252 cannot
// hold is refused, and the reason is given for the message.
namespace SafeName {

// Longest file name, in bytes, that the file systems of both platforms take: a
// name is stored in UTF-8 on this machine, where an "é" takes two bytes.
constexpr qsizetype maxBytes = 255;

// True when `name` may be used as a file name inside a folder. Refused: empty;
// `/` or `\`; "." or ".." (and a name made only of dots); a name that ends with a
// dot or a blank (Windows drops them: `foo.` and `foo` are one file); control
// characters (C0, DEL, C1); any of `<>:"|?*`; a character Windows-1252 cannot
// hold; a reserved device name (`CON`, `PRN`, `AUX`, `NUL`, `COM0`-`COM9`,
// `LPT0`-`LPT9`, `COM¹`-`COM³`, `LPT¹`-`LPT³`, `CONIN$`, `CONOUT$`, with or without
// an extension, in any case); more than maxBytes bytes. *reason receives a short
// explanation, to be placed after the name in a message.
bool isSafe(const QString &name, QString *reason = nullptr);

// As isSafe, for the file `name` + `extension` that a writer makes of a name from a
// file (`pacman` and `.led`): the extension counts in the length.
bool isSafeWithExtension(const QString &name, const QString &extension, QString *reason = nullptr);

// C0 controls (TAB and line breaks among them), DEL and the C1 controls: characters
// no name of a cabinet holds, and that would break a line of output or a list row.
bool isControlCharacter(QChar c);
bool holdsControlCharacter(QStringView name);

} // namespace SafeName
