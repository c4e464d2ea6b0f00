#pragma once

#include <QString>
#include <QStringList>

// Paths as the cabinet files store them. A cabinet may come from Windows
// (`C:\MAME\ROMS`, `MARQUEE\small`) or be set up here with native paths; both kinds
// are resolved against the front-end folder, the folder the tool was started in.
namespace FrontEndPath {

// A stored path is absolute when it starts with a drive letter (`X:`), with `/`
// or with `\\`; any other path is relative to the front-end folder.
bool isAbsolute(const QString &stored);

// A stored path as a path this machine can open: relative paths are taken from the
// front-end folder, backslashes act as separators, and every part of the path that
// does not exist as written is matched against its folder without regard to case.
QString resolve(const QString &stored, const QString &frontEndFolder);

// `folder` joined with a stored relative path, with no case matching: the name a
// new file gets.
QString join(const QString &folder, const QString &stored);

// Cuts the front-end folder and the separator right after it off the path, when the
// path holds the folder (compared with case) followed by `\` or `/`; everything up
// to that separator goes. Any other path comes back unchanged.
QString makeRelative(const QString &path, const QString &frontEndFolder);

// The file-name part of a stored path: what follows its last `\`, `/` or `:`.
QString fileNamePart(const QString &path);

// The existing file or folder whose name matches `path` without regard to case,
// part by part, backslashes counting as separators; `path` itself when it exists
// as written. For a path that does not exist (yet), the folders that do are matched
// and the rest keeps its spelling: the name a new file gets, in the folder the
// readers of the cabinet find.
QString findCaseInsensitive(const QString &path);

// Names of the files of `folder` that match the wildcard `mask` (`*.emu`,
// `Z*.LANG`) without regard to case, sorted without regard to case. An empty list
// when the folder does not exist.
QStringList listFiles(const QString &folder, const QString &mask);

} // namespace FrontEndPath
