#include "layout/layoutfolders.h"

#include "common/configfile.h"
#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LayoutFolders {

namespace {

// The layout folder of the start-up configuration, or empty.
QString startupFolder(const QString &frontEndFolder)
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
    return QFileInfo(layout).isFile() ? layout : QString();
}

bool copyIn(const QString &source, const QString &folder, const QString &name, const QString &what,
            QString *error)
{
    QString why;
    // The name becomes a file of the layout folder, and a value of layout.cfg.
    if (!SafeName::isSafe(name, &why)) {
        *error = QStringLiteral("The %1 \"%2\" cannot be used in a layout: %3.")
                     .arg(what, ShownText::cut(name), why);
        return false;
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("\"%1\" could not be read (%2); nothing was copied.")
                     .arg(QDir::toNativeSeparators(source), file.errorString());
        return false;
    }
    return TextFile::writeBytes(FrontEndPath::join(folder, name), file.readAll(), error);
}

} // namespace LayoutFolders
