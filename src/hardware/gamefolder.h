#pragma once

#include "common/textfile.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The game files `<game>.led` of the LED-Wiz folder, listed once: a generation
// writes tens of thousands of them, and looking for each one's name in a folder
// that grows would take longer than the writing. Names are matched without regard
// to case, as on Windows, and kept as the bytes they are (NativeName).
class GameFolder
{
public:
    explicit GameFolder(const QString &folder);

    QString folder() const { return m_folder; }
    bool exists() const { return m_exists; }
    bool hasFile(const QString &game) const;
    // The game's file: the one there is, in whatever case, or `<game>.led`.
    QString pathOf(const QString &game) const;
    // The file game `game` has in `folder`, in whatever case its name has, or empty
    // when it has none: one look, without listing a folder of thousands of files,
    // for the one game the user picked or named.
    static QString fileOf(const QString &folder, const QString &game);
    // Writes the lines to the game's file, whole and atomically, under `rules` (a
    // read-only file only when forced); flush() waits until every file written is
    // on the disk, and says when some did not get there.
    bool write(const QString &game, const QStringList &lines, QString *error,
               const DiskFile::SaveRules &rules = {});
    bool flush(QString *error) { return m_flush.flush(error); }

private:
    QString m_folder;
    TextFile::FolderFlush m_flush;
    bool m_exists = false;
    QHash<QString, QString> m_files; // lower-cased name -> name
};
