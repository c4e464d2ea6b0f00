#include "common/categoryfile.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

bool CategoryFile::read(const QString &path, NameOrder order, QString *error)
{
    names.clear();
    lines.clear();
    leftOut.clear();
    const QString found = FrontEndPath::findCaseInsensitive(path);
    if (!QFileInfo::exists(found) || QFileInfo(found).isDir()) {
        if (error)
            *error =
                QStringLiteral("Le fichier :") + QDir::toNativeSeparators(path) +
                QStringLiteral(" est introuvable, le tri automatique par categorie ne sera pas possible!");
        return false;
    }
    QStringList fileLines;
    if (!TextFile::read(found, &fileLines, error))
        return false;
    for (const QString &line : std::as_const(fileLines)) {
        // These two headers carry the file's own settings and start no category.
        if (line == QLatin1String("[FOLDER_SETTINGS]") || line == QLatin1String("[ROOT_FOLDER]"))
            continue;
        const QString trimmed = line.trimmed();
        // A game of the file becomes an entry of a game list, a category a tree node
        // and a file name: a name with a control character (a NUL, an escape) can be
        // neither. Its header stays among the lines, so that its games join no other
        // category.
        const bool control = SafeName::holdsControlCharacter(trimmed);
        if (control)
            leftOut.append(line);
        if (line.startsWith(QLatin1Char('[')) && !control)
            names.append(line.mid(1, line.size() - 2));
        if (!line.isEmpty() && (!control || trimmed.startsWith(QLatin1Char('['))))
            lines.append(trimmed);
    }
    if (order == NameOrder::Sorted) {
        std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }
    return true;
}

QString CategoryFile::leftOutMessage(const QString &path) const
{
    if (leftOut.isEmpty())
        return {};
    QStringList shown;
    for (const QString &line : leftOut.first(std::min<qsizetype>(leftOut.size(), 3)))
        shown.append(QLatin1Char('"') + ShownText::cut(line) + QLatin1Char('"'));
    if (leftOut.size() > shown.size())
        shown.append(QStringLiteral("…"));
    return CommonMessages::text(CommonMessages::linesLeftOut)
        .arg(QString::number(leftOut.size()), QDir::toNativeSeparators(path),
             shown.join(QStringLiteral(", ")));
}

QString CategoryFile::managerPath(const QString &metadataDir, const QString &fileName,
                                  const QString &frontEndFolder)
{
    return FrontEndPath::resolve(metadataDir + QLatin1Char('\\') + fileName, frontEndFolder);
}
