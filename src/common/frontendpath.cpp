#include "common/frontendpath.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace FrontEndPath {

namespace {

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() &&
           path.at(0).unicode() < 128;
}

QString withSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The entry of `folder` named `name` without regard to case, or an empty string.
QString matchInFolder(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

bool isAbsolute(const QString &stored)
{
    return hasDriveLetter(stored) || stored.startsWith(QLatin1Char('/')) ||
           stored.startsWith(QLatin1String("\\\\"));
}

QString join(const QString &folder, const QString &stored)
{
    const QString relative = withSlashes(stored);
    if (folder.isEmpty())
        return relative;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + relative;
    return folder + QLatin1Char('/') + relative;
}

QString resolve(const QString &stored, const QString &frontEndFolder)
{
    const QString path = isAbsolute(stored) ? withSlashes(stored) : join(frontEndFolder, stored);
    return findCaseInsensitive(path);
}

QString makeRelative(const QString &path, const QString &frontEndFolder)
{
    if (frontEndFolder.isEmpty())
        return path;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = path.indexOf(frontEndFolder, from, Qt::CaseSensitive);
        if (at < 0)
            return path;
        const qsizetype after = at + frontEndFolder.size();
        if (after < path.size() &&
            (path.at(after) == QLatin1Char('\\') || path.at(after) == QLatin1Char('/')))
            return path.mid(after + 1);
        from = at + 1;
    }
}

QString fileNamePart(const QString &path)
{
    qsizetype cut = -1;
    for (QChar separator : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        cut = std::max(cut, path.lastIndexOf(separator));
    return path.mid(cut + 1);
}

QString findCaseInsensitive(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const QString clean = withSlashes(path);
    const bool rooted = clean.startsWith(QLatin1Char('/'));
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::KeepEmptyParts);

    QString built = rooted ? QStringLiteral("/") : QString();
    // Once a part is missing, the rest of the path names what does not exist yet
    // (a file or folder about to be created) and keeps its spelling.
    bool missing = false;
    for (qsizetype i = rooted ? 1 : 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QString name = part;
        if (!missing && !part.isEmpty() && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString candidate = built.isEmpty() ? part : built + part;
            if (!QFileInfo::exists(candidate)) {
                const QString match = matchInFolder(built, part);
                missing = match.isEmpty();
                if (!missing)
                    name = match;
            }
        }
        built += name;
        if (i + 1 < parts.size())
            built += QLatin1Char('/');
    }
    return built;
}

QStringList listFiles(const QString &folder, const QString &mask)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists())
        return {};
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (pattern.match(entry).hasMatch())
            names.append(entry);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace FrontEndPath
