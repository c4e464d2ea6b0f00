/*
 * Finds the layout folder the front end starts with. It follows the start-up pointer to a
 * configuration file, takes that file's TEMPLATEDIR value resolved against the front-end folder,
 * and accepts it only when it names an existing folder. startFolder falls back to the front-end
 * folder. startupLayout looks for layout.cfg in that folder without regard to case.
 */
#include "layout/layoutfolders.h"

#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/settingsline.h"
#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace LayoutFolders {

namespace {

// The layout folder of the start-up configuration, or empty.
QString startupFolder(const QString &frontEndFolder)
{
    QString configuration;
    QStringList lines;
    QString value;
    // Any failure on the way gives the empty result: no pointer, an empty one, or a configuration
    // that cannot be read.
    if (ReadStartupPointer(frontEndFolder, &configuration) && !configuration.isEmpty() &&
        TextFile::read(FrontEndPath::resolve(configuration, frontEndFolder), &lines)) {
        const qsizetype line = SettingsLine::find(lines, u"TEMPLATEDIR");
        if (line >= 0 && SettingsLine::split(lines.at(line), nullptr, &value) && !value.isEmpty()) {
            const QString folder = FrontEndPath::resolve(value, frontEndFolder);
            if (QFileInfo(folder).isDir())
                return folder;
        }
    }
    return {};
}

} // namespace

QString startFolder(const QString &frontEndFolder)
{
    const QString folder = startupFolder(frontEndFolder);
    return folder.isEmpty() ? frontEndFolder : folder;
}

QString startupLayout(const QString &frontEndFolder)
{
    const QString folder = startupFolder(frontEndFolder);
    if (folder.isEmpty())
        return {};
    const QString layout =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, QStringLiteral("layout.cfg")));
    // Empty when no layout.cfg file is found, even though the folder itself exists.
    return QFileInfo(layout).isFile() ? layout : QString();
}

} // namespace LayoutFolders
