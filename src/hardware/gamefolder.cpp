#include "hardware/gamefolder.h"

#include "common/frontendpath.h"
#include "common/nativename.h"
#include "common/textfile.h"
#include "hardware/gamelines.h"

#include <QDir>
#include <sys/stat.h>

namespace {

// What is at `path`, links followed: 0 when nothing.
mode_t kindOf(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(NativeName::encode(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

} // namespace

GameFolder::GameFolder(const QString &folder) : m_folder(folder), m_flush(folder)
{
    m_exists = !folder.isEmpty() && kindOf(folder) == S_IFDIR;
    if (!m_exists)
        return;
    // Every name but the folders': a game's name taken by a FIFO or a link to
    // nothing is a file the save then refuses, not a name free to take.
    for (const QString &name : NativeName::entries(folder)) {
        if (kindOf(QDir(folder).filePath(name)) != S_IFDIR)
            m_files.insert(name.toLower(), name);
    }
}

bool GameFolder::hasFile(const QString &game) const
{
    return m_files.contains(GameLines::fileName(game).toLower());
}

QString GameFolder::pathOf(const QString &game) const
{
    const QString name = GameLines::fileName(game);
    return QDir(m_folder).filePath(m_files.value(name.toLower(), name));
}

QString GameFolder::fileOf(const QString &folder, const QString &game)
{
    if (folder.isEmpty())
        return {};
    const QString path = FrontEndPath::findCaseInsensitive(QDir(folder).filePath(GameLines::fileName(game)));
    return kindOf(path) == S_IFREG ? path : QString();
}

bool GameFolder::write(const QString &game, const QStringList &lines, QString *error,
                       const DiskFile::SaveRules &rules)
{
    const QString name = GameLines::fileName(game);
    const QString file = m_files.value(name.toLower(), name);
    // Nothing waits for the disk here: flush() does, once for the folder.
    DiskFile::SaveRules exact = rules;
    exact.flush = false;
    exact.exactName = true;
    if (!TextFile::write(QDir(m_folder).filePath(file), lines, error, nullptr, exact))
        return false;
    m_files.insert(file.toLower(), file);
    return true;
}
