#include "modules/plugnplayconfig.h"

#include "common/frontendpath.h"
#include "common/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QLatin1String layoutKey("TEMPLATEDIR=");

} // namespace

QString PlugnplayConfig::defaultLayoutFolder()
{
    return QStringLiteral("C:\\ZORBITFE\\TEMPLATE");
}

bool PlugnplayConfig::isLayoutLine(const QString &line)
{
    if (line.size() < layoutKey.size())
        return false;
    for (qsizetype i = 0; i < layoutKey.size(); ++i) {
        QChar c = line.at(i);
        // ASCII upper-casing only, as the front end compares keys.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
        if (c != QLatin1Char(layoutKey.at(i)))
            return false;
    }
    return true;
}

bool PlugnplayConfig::ReadLayoutFolder(const QString &path, QString *error)
{
    m_lines.clear();
    m_fileFound = QFileInfo::exists(FrontEndPath::findCaseInsensitive(path));
    m_readFailed = false;
    if (!m_fileFound)
        return true;
    if (!TextFile::read(path, &m_lines, error)) {
        m_readFailed = true;
        return false;
    }
    for (const QString &line : std::as_const(m_lines)) {
        if (isLayoutLine(line))
            m_layoutFolder = line.mid(layoutKey.size());
    }
    return true;
}

QStringList PlugnplayConfig::linesWith(const QString &folder) const
{
    const QString layoutLine = layoutKey + folder;
    QStringList lines = m_lines;
    bool replaced = false;
    for (QString &line : lines) {
        if (isLayoutLine(line)) {
            line = layoutLine;
            replaced = true;
        }
    }
    // Without this line the screen would keep its old layout although the user
    // chose another one.
    if (!replaced)
        lines.append(layoutLine);
    return lines;
}

bool PlugnplayConfig::ApplyLayoutFolder(const QString &path, const QString &folder, Applied *how,
                                        QString *error)
{
    if (m_readFailed) {
        if (error)
            *error = QCoreApplication::translate(
                         "PlugnplayConfig", "\"%1\" could not be read when Slotwright started; it was not "
                                            "replaced.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    const QStringList lines = linesWith(folder);
    const QString file = FrontEndPath::findCaseInsensitive(path);
    const bool exists = QFileInfo::exists(file);
    if (!exists)
        QDir().mkpath(QFileInfo(file).absolutePath());
    if (!TextFile::write(file, lines, error))
        return false;

    if (how) {
        if (!exists)
            *how = Applied::Created;
        else if (lines.size() > m_lines.size())
            *how = Applied::Added;
        else
            *how = Applied::Replaced;
    }
    m_lines = lines;
    m_layoutFolder = folder;
    m_fileFound = true;
    return true;
}
