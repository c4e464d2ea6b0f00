/*
 * Implements FileEdit's two steps: read stores the path, takes the folder lock and reads the lines
 * together with a record of the file, and write saves under that record and the run's save rules,
 * adding a hint to the error when the save was refused as read-only or as changed on disk.
 */
#include "fileedit.h"

#include "cli.h"
#include "common/textfile.h"

bool FileEdit::read(const QString &path, QStringList *lines)
{
    m_path = path;
    QString error;
    if (!m_lock.lock(path, &error)) {
        m_cli.error(error);
        return false;
    }
    TextFile::ReadNotes notes;
    lines->clear();
    if (TextFile::read(path, lines, &error, &notes, &m_record)) {
        // The mark goes with the save: the front end does not expect it.
        const QString note = TextFile::note(notes, path);
        if (!note.isEmpty())
            m_cli.error(QStringLiteral("note: ") + note);
        return true;
    }
    // A missing file still counts as read, with no lines, and the lock stays taken for the save.
    if (m_record.missing())
        return true;
    m_cli.error(error);
    return false;
}

bool FileEdit::write(const QStringList &lines)
{
    QString error;
    if (TextFile::write(m_path, lines, &error, &m_record, m_cli.saveRules()))
        return true;
    // Any other refusal, or a plain failure, is reported with the error as TextFile gave it.
    switch (m_record.refused) {
    case FileRecord::Refusal::ReadOnly:
        error += QStringLiteral("; --force replaces it, and it stays read-only");
        break;
    case FileRecord::Refusal::ChangedOnDisk:
        error += QStringLiteral("; run the command again to work on it as it is now");
        break;
    default:
        break;
    }
    m_cli.error(error);
    return false;
}
