#include "hardware/gamefolder.h"

#include "common/frontendpath.h"
#include "common/textfile.h"
#include "hardware/gamelines.h"

#include <QDir>
#include <QFileInfo>

GameFolder::GameFolder(const QString &folder) : m_folder(folder), m_flush(folder)
{
    m_exists = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (!m_exists)
        return;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names)
        m_files.insert(name.toLower(), name);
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
    return QFileInfo(path).isFile() ? path : QString();
}

bool GameFolder::write(const QString &game, const QStringList &lines, QString *error)
{
    const QString path = pathOf(game);
    if (!TextFile::writeExact(path, lines, error))
        return false;
    m_files.insert(QFileInfo(path).fileName().toLower(), QFileInfo(path).fileName());
    return true;
}
