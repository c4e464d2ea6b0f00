/*
 * Turns a language file's lines into key/text entries; read is TextFile::read followed by parse,
 * and a failed read leaves the caller's list untouched.
 */
#include "common/languagefile.h"

#include "common/settingsline.h"
#include "common/textfile.h"

namespace LanguageFile {

QList<LanguageEntry> parse(const QStringList &lines)
{
    QList<LanguageEntry> entries;
    for (const QString &line : lines) {
        // Keys are matched exactly later: no case folding here.
        QString key;
        QString text;
        if (SettingsLine::split(line, &key, &text) && !key.isEmpty())
            entries.append({key, text});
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
