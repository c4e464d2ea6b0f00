#include "hardware/gametitles.h"

#include "common/configfile.h"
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
    m_titles.clear();
    // The first line is the list's header.
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const qsizetype open = line.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            continue;
        const QString key = line.left(open).trimmed().toLower();
        if (!m_titles.contains(key))
            m_titles.insert(key, line.mid(open + 1, close - open - 1));
    }
    return true;
}
