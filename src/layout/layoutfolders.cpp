#include "layout/layoutfolders.h"

#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/settingsline.h"
#include "common/textfile.h"

#include <QFileInfo>

namespace LayoutFolders {

QString startFolder(const QString &frontEndFolder)
{
    QString configuration;
    QStringList lines;
    QString value;
    if (ReadStartupPointer(frontEndFolder, &configuration) && !configuration.isEmpty() &&
        TextFile::read(FrontEndPath::resolve(configuration, frontEndFolder), &lines)) {
        const qsizetype line = SettingsLine::find(lines, u"TEMPLATEDIR");
        if (line >= 0 && SettingsLine::split(lines.at(line), nullptr, &value) && !value.isEmpty()) {
            const QString folder = FrontEndPath::resolve(value, frontEndFolder);
            if (QFileInfo(folder).isDir())
                return folder;
        }
    }
    return frontEndFolder;
}

} // namespace LayoutFolders
