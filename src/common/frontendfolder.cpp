/*
 * Recognises a front-end folder by the files in it, remembers the last folder worked on in the
 * user's settings, and copies the demo cabinet into a folder. copyDemo refuses a target that is a
 * file, a front-end folder already, or not empty, before writing anything. It then walks the demo
 * tree, making folders and passing each file to FolderCopy::copyInto with Replace. At the first
 * failure, undoCopy takes away what was written: the whole target when copyDemo made it, else the
 * contents of the folder that was empty.
 */
#include "common/frontendfolder.h"

#include "common/foldercopy.h"
#include "common/frontendpath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace FrontEndFolder {

namespace {

QSettings userSettings()
{
    // Every call opens the same per-user store under these two names, so a folder set by
    // setLastUsed is the one lastUsed reads later.
    return QSettings(QStringLiteral("Zorbit"), QStringLiteral("tools"));
}

const QString lastUsedKey = QStringLiteral("frontEndFolder");

bool holdsFile(const QString &folder, const QString &name)
{
    // isFile() follows links, so a link to a plain file of that name counts; a folder of that name
    // does not.
    return QFileInfo(FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, name))).isFile();
}

// Removes what a failed copy made: the whole target when the copy created it,
// else (it was empty) everything in it.
void undoCopy(const QString &target, bool created)
{
    // The target is known to have been empty or new, so removing everything restores it.
    QDir dir(target);
    if (created) {
        dir.removeRecursively();
        return;
    }
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // A link to a folder is removed as a link and never descended into, so nothing outside the
        // target is deleted.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace

bool isFrontEndFolder(const QString &folder)
{
    // Any one of these names, in any case, is enough.
    for (const char *name : {"config.zorbit", "zorbit.exe", "zorbit"}) {
        if (holdsFile(folder, QLatin1String(name)))
            return true;
    }
    return false;
}

QString lastUsed()
{
    return userSettings().value(lastUsedKey).toString();
}

void setLastUsed(const QString &folder)
{
    QSettings settings = userSettings();
    settings.setValue(lastUsedKey, folder);
}

DemoCopy copyDemo(const QString &demo, const QString &target, QString *error)
{
    const QFileInfo targetInfo(target);
    // Recorded before anything is made: it decides whether a failure removes the target itself or
    // only its contents.
    const bool created = !targetInfo.exists();
    if (!created) {
        if (!targetInfo.isDir()) {
            *error = QStringLiteral("\"%1\" is a file").arg(QDir::toNativeSeparators(target));
            return DemoCopy::Failed;
        }
        if (isFrontEndFolder(target))
            return DemoCopy::Existing;
        // Hidden entries count, so a folder holding only a dot-file is reported NotEmpty and left
        // as it is.
        if (!QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            return DemoCopy::NotEmpty;
    }
    if (!QDir().mkpath(target)) {
        *error = QStringLiteral("Cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(target));
        return DemoCopy::Failed;
    }

    const QDir from(demo);
    // NoSymLinks skips links in the demo: they are neither copied nor followed.
    QDirIterator it(demo, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // For example, demo `/opt/demo`, source `/opt/demo/MARQUEE/a.png` and target `/home/u/cab`
        // give `/home/u/cab/MARQUEE/a.png`.
        const QString copy = target + QLatin1Char('/') + from.relativeFilePath(source);
        bool ok = true;
        if (it.fileInfo().isDir()) {
            ok = QDir().mkpath(copy);
            if (!ok)
                *error =
                    QStringLiteral("Cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(copy));
        } else {
            // Everything becomes the user's to change, whatever rights the
            // installed file had; the cabinet's scripts stay runnable.
            ok = FolderCopy::copyInto(source, QFileInfo(copy).path(), it.fileName(),
                                      FolderCopy::Existing::Replace, error) == FolderCopy::Result::Copied;
        }
        if (!ok) {
            undoCopy(target, created);
            return DemoCopy::Failed;
        }
    }
    return DemoCopy::Copied;
}

} // namespace FrontEndFolder
