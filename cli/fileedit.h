#pragma once

#include "common/diskfile.h"
#include "common/filerecord.h"

#include <QString>
#include <QStringList>

class Cli;

// The read-modify-write of one cabinet file by a command (a title set in
// FullList.txt, games moved into a game list). The folder lock is held from the
// read to the save, so that two commands, or a command and a tool, saving there at
// once each take the other's update instead of losing it; and the save names the
// record of the read, so that a file another program changed meanwhile is refused
// (status 2) rather than written over.
class FileEdit
{
public:
    explicit FileEdit(Cli &cli) : m_cli(cli) {}

    // Locks the folder of `path` and reads the file's lines; a missing file has
    // none. False after saying why: the lock stayed held, or the file cannot be
    // read (a FIFO, UTF-16 text, a link to nothing...).
    bool read(const QString &path, QStringList *lines);
    // Replaces the file read with `lines`, under the rules of the run (--force).
    // False after saying why.
    bool write(const QStringList &lines);

    const QString &path() const { return m_path; }

private:
    Cli &m_cli;
    QString m_path;
    FileRecord m_record;
    DiskFile::FolderLock m_lock;
};
