#include "modules/modulefolder.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/textfile.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1String enabledExtension(".pnp");
const QLatin1String disabledExtension(".pnx");

QString tr(const char *text)
{
    return QCoreApplication::translate("ModuleFolder", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isModuleEntry(const QString &entry)
{
    return entry.endsWith(enabledExtension, Qt::CaseInsensitive) ||
           entry.endsWith(disabledExtension, Qt::CaseInsensitive);
}

// True when the folder holds a file or folder of this name in any case: on the
// cabinet's Windows file system the two names would be one file.
bool existsInAnyCase(const QString &folder, const QString &name)
{
    return QFileInfo::exists(FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, name)));
}

} // namespace

ModuleFolder::ModuleFolder(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder)) {}

QString ModuleFolder::path() const
{
    return FrontEndPath::resolve(QStringLiteral("plugnplay"), m_frontEndFolder);
}

QString ModuleFolder::filePath(const QString &fileName) const
{
    return FrontEndPath::findCaseInsensitive(FrontEndPath::join(path(), fileName));
}

QStringList ModuleFolder::ListModules() const
{
    const QString folder = path();
    QStringList entries = FrontEndPath::listFiles(folder, QStringLiteral("*.pnp")) +
                          FrontEndPath::listFiles(folder, QStringLiteral("*.pnx"));
    std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return entries;
}

QString ModuleFolder::moduleName(const QString &entry)
{
    const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? entry : entry.left(dot);
}

bool ModuleFolder::isEnabled(const QString &entry)
{
    return !entry.endsWith(disabledExtension, Qt::CaseInsensitive);
}

QString ModuleFolder::toggledName(const QString &entry)
{
    // Decided by the extension alone, so that a module whose name holds ".pnp"
    // ("Best.pnp.pnx") can still be switched back on.
    return entry.chopped(std::min<qsizetype>(4, entry.size())) +
           (isEnabled(entry) ? disabledExtension : enabledExtension);
}

bool ModuleFolder::ToggleModule(const QString &entry, QString *newName, QString *error) const
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QString folder = path();
    const QString source = QDir(folder).filePath(entry);
    if (!isModuleEntry(entry) || entry.contains(QLatin1Char('/')) || !QFileInfo(source).isFile())
        return fail(tr("There is no module file \"%1\" in \"%2\".").arg(entry, native(folder)));

    const QString target = toggledName(entry);
    if (existsInAnyCase(folder, target))
        return fail(tr("\"%1\" cannot be switched: \"%2\" exists already in \"%3\". Remove one of the two "
                       "files first.")
                        .arg(entry,
                             FrontEndPath::fileNamePart(
                                 FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, target))),
                             native(folder)));
    QFile file(source);
    if (!file.rename(QDir(folder).filePath(target)))
        return fail(tr("\"%1\" could not be renamed to \"%2\": %3").arg(entry, target, file.errorString()));
    if (newName)
        *newName = target;
    return true;
}

bool ModuleFolder::isValidModuleName(const QString &name, QString *error)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (name.trimmed().isEmpty())
        return fail(tr("The module needs a name."));
    // The name becomes `<name>.pnp` and `<name>.png` in the plug'n play folder: it
    // must stay a file name there, on this machine and on the cabinet's Windows.
    QString reason;
    if (!SafeName::isSafe(name, &reason) || !SafeName::isSafe(name + enabledExtension, &reason))
        return fail(tr("The module name \"%1\" cannot become a file name of the plug'n play folder: %2.")
                        .arg(name, reason));
    return true;
}

bool ModuleFolder::AddModule(const QString &configPath, const QString &picturePath, const QString &name,
                             QString *error) const
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!isValidModuleName(name, error))
        return false;
    const QString config = FrontEndPath::resolve(configPath, m_frontEndFolder);
    if (configPath.isEmpty() || !QFileInfo(config).isFile())
        return fail(tr("The configuration file \"%1\" does not exist.").arg(native(configPath)));
    const QString picture = FrontEndPath::resolve(picturePath, m_frontEndFolder);
    if (picturePath.isEmpty() || !QFileInfo(picture).isFile())
        return fail(tr("The picture \"%1\" does not exist.").arg(native(picturePath)));

    // Everything that can be checked is checked before the first file is written.
    QFile pictureFile(picture);
    if (!pictureFile.open(QIODevice::ReadOnly))
        return fail(
            tr("The picture \"%1\" cannot be read: %2").arg(native(picturePath), pictureFile.errorString()));
    const QByteArray pictureBytes = pictureFile.readAll();
    const QString folder = path();
    const QString moduleFile = FrontEndPath::join(folder, name + enabledExtension);
    QByteArray moduleBytes;
    if (!TextFile::encodeLines({SettingsLine::make(QStringLiteral("ConfigName"), configPath)}, &moduleBytes,
                               error, moduleFile))
        return false;
    QString why;
    if (!TextFile::makeFolder(folder, &why))
        return fail(why);

    // The module file is what the front end lists, so it comes last: a module is never
    // listed without its picture. A module file that cannot be written takes the new
    // picture back, so that a failed add leaves the folder as it was.
    const QString pictureTarget =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, name + QStringLiteral(".png")));
    QByteArray previousPicture;
    QFile previous(pictureTarget);
    const bool hadPicture = previous.open(QIODevice::ReadOnly);
    if (hadPicture)
        previousPicture = previous.readAll();
    previous.close();
    if (!TextFile::writeBytes(pictureTarget, pictureBytes, error))
        return false;
    if (!TextFile::writeBytes(moduleFile, moduleBytes, error)) {
        const bool restored =
            hadPicture ? TextFile::writeBytes(pictureTarget, previousPicture) : QFile::remove(pictureTarget);
        if (!restored && error)
            *error +=
                QLatin1Char('\n') +
                tr("The picture \"%1\" was written and could not be taken back.").arg(native(pictureTarget));
        return false;
    }

    // The new module replaces a disabled one of the same name; both files together
    // would leave a module that can be switched neither way.
    const QString disabled = filePath(name + disabledExtension);
    if (QFileInfo(disabled).isFile()) {
        QFile twin(disabled);
        if (!twin.remove())
            return fail(
                tr("The module \"%1\" was written, but its disabled copy \"%2\" could not be removed: %3")
                    .arg(name, native(disabled), twin.errorString()));
    }
    return true;
}
