/*
 * Locates the front end's metadata list and loads its titles; a failed read returns false and
 * leaves the previously loaded titles in place.
 */
#include "hardware/gametitles.h"

#include "common/configfile.h"
#include "common/metadatalines.h"
#include "common/textfile.h"

#include <QStringList>

QString GameTitles::pathIn(const QString &frontEndFolder)
{
    return metadataListPath(QStringLiteral("metadata"), frontEndFolder);
}

bool GameTitles::load(const QString &path, QString *error)
{
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    m_titles = MetadataLines::lampwrightTitles(lines);
    return true;
}
