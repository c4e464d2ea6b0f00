#include "common/frontendpath.h"

#include "common/nativename.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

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

// Whether the folder holds an entry of that name: a file, a folder, a link (one
// that points nowhere too, so that its name is kept), whatever bytes its name holds.
bool entryExists(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(NativeName::encode(path).constData(), &st) == 0;
}

// The entry of `folder` named `name` without regard to case, or an empty string.
QString matchInFolder(const QString &folder, const QString &name)
{
    for (const QString &entry : NativeName::entries(folder)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Whether `name` matches the wildcard `mask` (`*` any run of characters, `?` one),
// without regard to case. A name whose bytes are no UTF-8 is matched as well, which
// a regular expression cannot take.
bool matchesMask(QStringView name, QStringView mask)
{
    auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype starAt = -1; // the last `*` of the mask, and where the name stood then
    qsizetype nameAtStar = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask.at(m) == QLatin1Char('*')) {
            starAt = m++;
            nameAtStar = n;
        } else if (m < mask.size() && (mask.at(m) == QLatin1Char('?') || same(mask.at(m), name.at(n)))) {
            ++m;
            ++n;
        } else if (starAt >= 0) {
            m = starAt + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask.at(m) == QLatin1Char('*'))
        ++m;
    return m == mask.size();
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
    if (path.isEmpty() || entryExists(path))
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
            if (!entryExists(candidate)) {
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
    const QString base = folder.isEmpty() ? QStringLiteral(".") : folder;
    QStringList names;
    for (const QString &entry : NativeName::entries(base)) {
        // Files, and links to files, as a file list shows them.
        struct stat st
        {
        };
        if (matchesMask(entry, mask) &&
            ::stat(NativeName::encode(base + QLatin1Char('/') + entry).constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            names.append(entry);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace FrontEndPath
