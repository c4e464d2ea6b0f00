#include "common/categoryfile.h"

#include "common/frontendpath.h"
#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool CategoryFile::read(const QString &path, NameOrder order, QString *error)
{
    names.clear();
    lines.clear();
    const QString found = FrontEndPath::findCaseInsensitive(path);
    QStringList fileLines;
    if (!QFileInfo(found).isFile() || !TextFile::read(found, &fileLines)) {
        if (error)
            *error = QStringLiteral("Le fichier :") + QDir::toNativeSeparators(path) +
                     QStringLiteral(" est introuvable, le tri automatique par categorie ne sera pas possible!");
        return false;
    }
    for (const QString &line : std::as_const(fileLines)) {
        // These two headers carry the file's own settings and start no category.
        if (line == QLatin1String("[FOLDER_SETTINGS]") || line == QLatin1String("[ROOT_FOLDER]"))
            continue;
        if (line.startsWith(QLatin1Char('[')))
            names.append(line.mid(1, line.size() - 2));
        if (!line.isEmpty())
            lines.append(line.trimmed());
    }
    if (order == NameOrder::Sorted) {
        std::stable_sort(names.begin(), names.end(),
                         [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    }
    return true;
}

QString CategoryFile::managerPath(const QString &metadataDir, const QString &fileName, const QString &frontEndFolder)
{
    return FrontEndPath::resolve(metadataDir + QLatin1Char('\\') + fileName, frontEndFolder);
}
