#include "modules/modulefolder.h"

#include "common/commonmessages.h"
#include "common/diskfile.h"
#include "common/filerecord.h"
#include "common/frontendpath.h"
#include "common/nativename.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "modules/modulemessages.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1String enabledExtension(".pnp");
const QLatin1String disabledExtension(".pnx");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool isModuleEntry(const QString &entry)
{
    return entry.endsWith(enabledExtension, Qt::CaseInsensitive) ||
           entry.endsWith(disabledExtension, Qt::CaseInsensitive);
}

// Whether anything (a file, a folder, a link, even a broken one) is at `path`. On
// the encoded name: a module copied from a Windows disk may have a name of bytes
// that are no UTF-8 (`Caf\xe9.pnp`), which Qt's file classes cannot address.
bool entryExists(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(NativeName::encode(path).constData(), &st) == 0;
}

bool isPlainFile(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(NativeName::encode(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// True when the folder holds a file or folder of this name in any case: on the
// cabinet's Windows file system the two names would be one file.
bool existsInAnyCase(const QString &folder, const QString &name)
{
    return entryExists(FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, name)));
}

// Renames without ever replacing a file that appeared at `to` meanwhile; where the
// file system cannot promise that, as rename(2) does. 0, or the system's error.
int renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = NativeName::encode(from);
    const QByteArray target = NativeName::encode(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

// The files one operation wrote or removed, with what they held before, so that a
// later step that fails can put the folder back as it was. What it replaces was
// read whole first: a file that cannot be read (a link to a drive that is not
// there, a file too large) is never written over, nor one that changes meanwhile.
class FolderChanges
{
public:
    bool write(const QString &path, const QByteArray &bytes, QString *error)
    {
        const QString target = FrontEndPath::findCaseInsensitive(path);
        std::optional<QByteArray> previous;
        FileRecord record;
        if (!keep(target, &previous, &record, error) || !TextFile::writeBytes(target, bytes, error, &record))
            return false;
        m_changes.append({target, previous});
        return true;
    }

    // False with the system's reason in *reason when the file stays.
    bool remove(const QString &path, QString *reason)
    {
        std::optional<QByteArray> previous;
        FileRecord record;
        if (!keep(path, &previous, &record, reason))
            return false;
        if (::unlink(NativeName::encode(path).constData()) != 0) {
            if (reason)
                *reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_changes.append({path, previous});
        return true;
    }

    // Puts every changed file back, the last change first. Always false, for the
    // caller to return.
    bool undo()
    {
        for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
            if (it->previous)
                TextFile::writeBytes(it->path, *it->previous);
            else
                ::unlink(NativeName::encode(it->path).constData());
        }
        m_changes.clear();
        return false;
    }

private:
    struct Change
    {
        QString path;
        std::optional<QByteArray> previous; // none: the file did not exist
    };

    // What the file at `path` holds now, if there is one, and the record of that read.
    static bool keep(const QString &path, std::optional<QByteArray> *previous, FileRecord *record,
                     QString *error)
    {
        QByteArray bytes;
        QString why;
        if (TextFile::readBytes(path, &bytes, &why, TextFile::maxFileBytes, record)) {
            *previous = bytes;
            return true;
        }
        if (record->missing())
            return true;
        if (error)
            *error = why;
        return false;
    }

    QList<Change> m_changes;
};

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
    QStringList modules;
    for (const QString &entry : moduleFiles()) {
        if (!SafeName::holdsControlCharacter(entry))
            modules.append(entry);
    }
    return modules;
}

QStringList ModuleFolder::unusableFiles() const
{
    QStringList unusable;
    for (const QString &entry : moduleFiles()) {
        if (SafeName::holdsControlCharacter(entry))
            unusable.append(entry);
    }
    return unusable;
}

QStringList ModuleFolder::moduleFiles() const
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
    // The entry as listed, every character of it a name's: never a stored path.
    const QString source = folder + QLatin1Char('/') + entry;
    const QString shownEntry = ShownText::cut(entry);
    if (!isModuleEntry(entry) || entry.contains(QLatin1Char('/')) || !isPlainFile(source))
        return fail(ModuleMessages::text(ModuleMessages::noModuleFile).arg(shownEntry, native(folder)));

    // No other tool of the suite adds or switches a module between the check and the rename.
    DiskFile::FolderLock lock;
    QString lockError;
    if (!lock.lock(source, &lockError))
        return fail(lockError);
    const QString target = toggledName(entry);
    if (existsInAnyCase(folder, target))
        return fail(ModuleMessages::text(ModuleMessages::switchBlocked)
                        .arg(shownEntry,
                             ShownText::cut(FrontEndPath::fileNamePart(
                                 FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, target)))),
                             native(folder)));
    if (const int code = renameWithoutReplacing(source, folder + QLatin1Char('/') + target))
        return fail(
            ModuleMessages::text(ModuleMessages::renameFailed)
                .arg(shownEntry, ShownText::cut(target), QString::fromLocal8Bit(std::strerror(code))));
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
        return fail(ModuleMessages::text(ModuleMessages::needsName));
    // The name becomes `<name>.pnp` and `<name>.png` in the plug'n play folder: it
    // must stay a file name there, on this machine and on the cabinet's Windows.
    QString reason;
    if (!SafeName::isSafeWithExtension(name, enabledExtension, &reason))
        return fail(ModuleMessages::text(ModuleMessages::badName).arg(ShownText::cut(name), reason));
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
        return fail(ModuleMessages::text(ModuleMessages::configMissing).arg(native(configPath)));
    const QString picture = FrontEndPath::resolve(picturePath, m_frontEndFolder);
    if (picturePath.isEmpty() || !QFileInfo::exists(picture))
        return fail(ModuleMessages::text(ModuleMessages::pictureMissing).arg(native(picturePath)));

    // Everything that can be checked is checked before the first file is written.
    QByteArray pictureBytes;
    if (!TextFile::readBytes(picture, &pictureBytes, error))
        return false;
    const QString folder = path();
    const QString moduleFile = FrontEndPath::join(folder, name + enabledExtension);
    QByteArray moduleBytes;
    if (!TextFile::encodeLines({SettingsLine::make(QStringLiteral("ConfigName"), configPath)}, &moduleBytes,
                               error, moduleFile))
        return false;
    QString why;
    if (!TextFile::makeFolder(folder, &why))
        return fail(ModuleMessages::text(ModuleMessages::folderNotCreated).arg(native(folder)) +
                    QLatin1Char('\n') + why);

    // The picture first, the module file (what makes the module appear) after it; a
    // step that fails puts back what the steps before it changed, so that adding a
    // module either completes or leaves the folder as it was.
    FolderChanges changes;
    if (!changes.write(FrontEndPath::join(folder, name + QStringLiteral(".png")), pictureBytes, error) ||
        !changes.write(moduleFile, moduleBytes, error))
        return changes.undo();

    // The new module replaces a disabled one of the same name; both files together
    // would leave a module that can be switched neither way.
    const QString disabled = filePath(name + disabledExtension);
    QString reason;
    if (isPlainFile(disabled) && !changes.remove(disabled, &reason)) {
        if (error)
            *error = ModuleMessages::text(ModuleMessages::disabledNotRemoved).arg(native(disabled), reason);
        return changes.undo();
    }
    return true;
}
