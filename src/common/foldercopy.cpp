/*
 * Copies one file into a folder under a checked name. The name is tested before anything is read.
 * With Keep, an entry of that name in any case stops the copy. The source is then read whole and
 * the target written through TextFile, and the copy's rights are widened last, once the bytes are
 * on the disk.
 */
#include "common/foldercopy.h"

#include "common/commonmessages.h"
#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/showntext.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FolderCopy {

Result copyInto(const QString &source, const QString &folder, const QString &name, Existing existing,
                QString *error)
{
    QString why;
    if (!SafeName::isSafe(name, &why)) {
        *error = CommonMessages::text(CommonMessages::copyNameRefused)
                     .arg(ShownText::cut(name), QDir::toNativeSeparators(folder), why);
        return Result::Failed;
    }
    const QString target = FrontEndPath::join(folder, name);
    if (existing == Existing::Keep) {
        const QString found = FrontEndPath::findCaseInsensitive(target);
        // exists() follows a link, so a dangling link of that name would read as absent;
        // isSymLink() makes it count as there too, and Keep leaves it alone.
        if (QFileInfo(found).exists() || QFileInfo(found).isSymLink()) {
            *error = CommonMessages::text(CommonMessages::copyKept)
                         .arg(ShownText::cut(QFileInfo(found).fileName()), QDir::toNativeSeparators(folder));
            return Result::Kept;
        }
    }
    QByteArray bytes;
    QString reason;
    if (!TextFile::readBytes(source, &bytes, &reason)) {
        *error = CommonMessages::text(CommonMessages::copyNotRead).arg(reason);
        return Result::Failed;
    }
    if (!TextFile::writeBytes(target, bytes, error))
        return Result::Failed;
    // The name is looked up again so that the rights go to the entry actually written, which may
    // differ in case from `name`.
    const QString written = FrontEndPath::findCaseInsensitive(target);
    // Owner read and write are added to whatever the written file got, so the copy can be changed
    // even when the source was read-only.
    QFile::Permissions rights = QFile::permissions(written) | QFile::ReadOwner | QFile::WriteOwner;
    // An owner-executable source makes the copy executable for everyone, keeping a script
    // runnable.
    if (QFile::permissions(source) & QFile::ExeOwner)
        rights |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(written, rights);
    return Result::Copied;
}

} // namespace FolderCopy
