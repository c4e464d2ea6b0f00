#pragma once

#include <QString>

// Copying a file the user picked (or a file of the demo cabinet) into a folder of
// the cabinet: a layout folder, the front-end folder. One function, so that every
// copy refuses the same names, treats a file already there the same way and says
// the same thing when the disk fails.
namespace FolderCopy {

// What happens to a file of that name already in the folder (in any case).
enum class Existing
{
    Replace, // the copy takes its place
    Keep,    // it is the user's work: it stays, and nothing is copied
};

enum class Result
{
    Copied,
    Kept,   // Existing::Keep found a file of the name; *error says so
    Failed, // *error says why; the folder is as it was
};

// Copies the file `source` into `folder` as `name`. The name must be one file of
// that folder (no separator, no "..", nothing Windows refuses): the front end looks
// files up by their bare name, and any other is refused before anything is read.
// The source is read through a link, but must be a plain file of a cabinet's size
// (no FIFO, device or folder). The copy is written as every cabinet file is: whole,
// under a new name then renamed, so a failing disk leaves the folder as it was and
// a link of that name in the folder is replaced by a plain file, never written
// through. The copy keeps the source's bytes and its execute right (a script stays
// runnable) and is the user's to change, whatever rights the source had. *error
// holds the message to show (in the tool's language) unless the result is Copied.
Result copyInto(const QString &source, const QString &folder, const QString &name, Existing existing,
                QString *error);

} // namespace FolderCopy
