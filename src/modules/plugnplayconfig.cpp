/*
 * Reads the layout file's lines once, keeps the value of its last TEMPLATEDIR line, and later
 * writes the lines back with that key set to a chosen folder. The FileRecord filled by the read is
 * handed to the write, so TextFile can refuse when the file changed on disk in between.
 * ReadLayoutFolder must therefore run before ApplyLayoutFolder, and a failed read blocks every
 * later write.
 */
#include "modules/plugnplayconfig.h"

#include "common/frontendpath.h"
#include "common/settingsline.h"
#include "common/textfile.h"
#include "modules/modulemessages.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString layoutKey = QStringLiteral("TEMPLATEDIR");

} // namespace

QString PlugnplayConfig::defaultLayoutFolder()
{
    return QStringLiteral("C:\\ZORBITFE\\TEMPLATE");
}

bool PlugnplayConfig::isLayoutLine(const QString &line)
{
    QString key;
    return SettingsLine::split(line, &key, nullptr) && SettingsLine::sameKey(key, layoutKey);
}

bool PlugnplayConfig::ReadLayoutFolder(const QString &path, QString *error)
{
    // Reset so a second read keeps no lines or failure flag from the first.
    m_lines.clear();
    m_readFailed = false;
    QString why;
    if (!TextFile::read(path, &m_lines, &why, nullptr, &m_record)) {
        m_lines.clear();
        // The record tells a missing file from an unreadable one: missing returns true with no
        // lines and the folder unchanged, unreadable sets m_readFailed for ApplyLayoutFolder.
        m_fileFound = !m_record.missing();
        m_readFailed = m_fileFound;
        m_readError = why;
        if (m_readFailed && error)
            *error = why;
        return !m_readFailed;
    }
    m_fileFound = true;
    // With no TEMPLATEDIR line the index is negative and m_layoutFolder keeps its earlier value,
    // the default on a first read.
    const qsizetype last = SettingsLine::find(m_lines, layoutKey, true);
    if (last >= 0)
        SettingsLine::split(m_lines.at(last), nullptr, &m_layoutFolder);
    return true;
}

QStringList PlugnplayConfig::linesWith(const QString &folder) const
{
    QStringList lines = m_lines;
    // Without the line the screen would keep its old layout although the user chose
    // another one, so it is added when the file has none.
    SettingsLine::replaceEveryOrAppend(lines, layoutKey, folder);
    return lines;
}

bool PlugnplayConfig::ApplyLayoutFolder(const QString &path, const QString &folder, Applied *how,
                                        QString *error, const DiskFile::SaveRules &rules)
{
    if (m_readFailed) {
        // With the cause: the user mends that, then starts again.
        if (error)
            *error = m_readError + QLatin1Char('\n') +
                     ModuleMessages::text(ModuleMessages::notReadAtStart).arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QStringList lines = linesWith(folder);
    // Writes over the file of that name in whatever case it has, instead of creating a second one
    // beside it.
    const QString file = FrontEndPath::findCaseInsensitive(path);
    const bool exists = QFileInfo::exists(file);
    if (!exists)
        QDir().mkpath(QFileInfo(file).absolutePath());
    if (!TextFile::write(file, lines, error, &m_record, rules))
        return false;

    if (how) {
        // linesWith only replaces lines or appends one, so a longer result means one was appended:
        // 4 lines read and 5 written gives Added, 4 and 4 gives Replaced.
        if (!exists)
            *how = Applied::Created;
        else if (lines.size() > m_lines.size())
            *how = Applied::Added;
        else
            *how = Applied::Replaced;
    }
    // Kept as the lines read, so the next Apply classifies against what is now on disk.
    m_lines = lines;
    m_layoutFolder = folder;
    m_fileFound = true;
    return true;
}
