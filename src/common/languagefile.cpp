#include "common/languagefile.h"

#include "common/textfile.h"

namespace LanguageFile {

QList<LanguageEntry> parse(const QStringList &lines)
{
    QList<LanguageEntry> entries;
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        entries.append({line.left(equals), line.mid(equals + 1)});
    }
    return entries;
}

bool read(const QString &path, QList<LanguageEntry> *entries, QString *error)
{
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    *entries = parse(lines);
    return true;
}

} // namespace LanguageFile
