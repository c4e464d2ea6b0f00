#pragma once

#include "common/diskfile.h"
#include "common/filerecord.h"

#include <QString>
#include <QStringList>

// `plugnplay.cfg`, the configuration of the front end's module-selection screen.
// Slotwright only sets the screen's layout folder in it: it reads the file's lines
// once at start, and "Appliquer" writes them back with every TEMPLATEDIR line
// replaced, all other lines unchanged and in order.
class PlugnplayConfig
{
public:
    // How "Appliquer" put the folder into the file.
    enum class Applied
    {
        Replaced, // every TEMPLATEDIR line now names the folder
        Added,    // the file had no TEMPLATEDIR line; one was added at its end
        Created,  // there was no file; it now holds the TEMPLATEDIR line alone
    };

    // The layout folder shown before any file names one.
    static QString defaultLayoutFolder();

    // True for a line whose key is TEMPLATEDIR, in any ASCII case.
    static bool isLayoutLine(const QString &line);

    // Reads the lines of the file at `path` (found without regard to case). The
    // last TEMPLATEDIR line gives the layout folder. A missing file is no error: no
    // lines are kept and the folder keeps its value. False when the file exists but
    // cannot be read (a link to a drive that is not there counts): "Appliquer" then
    // refuses to replace it.
    bool ReadLayoutFolder(const QString &path, QString *error = nullptr);

    QString layoutFolder() const { return m_layoutFolder; }
    QStringList lines() const { return m_lines; }
    bool fileFound() const { return m_fileFound; }

    // The lines "Appliquer" writes for `folder`.
    QStringList linesWith(const QString &folder) const;

    // Writes the lines for `folder` to the file at `path` (the folder that holds it
    // is created when needed) and keeps them as the lines read. Refused when the file
    // changed on the disk since it was read (refusal() says so: the window asks, and
    // `rules.overwrite` writes over it) or could not be read.
    bool ApplyLayoutFolder(const QString &path, const QString &folder, Applied *how = nullptr,
                           QString *error = nullptr, const DiskFile::SaveRules &rules = {});
    // Why the last ApplyLayoutFolder was refused.
    FileRecord::Refusal refusal() const { return m_record.refused; }

private:
    QStringList m_lines;
    QString m_layoutFolder = defaultLayoutFolder();
    bool m_fileFound = false;
    bool m_readFailed = false;
    QString m_readError; // why the file could not be read
    FileRecord m_record; // of the file as read, then as written
};
