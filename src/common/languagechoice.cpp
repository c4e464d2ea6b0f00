/*
 * Holds each tool's four language file names and the steps that settle, at start, which language
 * file applies. readPointer tells whether a choice was remembered; keepsBuiltInTexts and locate
 * then turn the remembered path into the built-in texts or a file. When nothing was remembered,
 * proposalOrder orders the dialog's files and chosenPath builds the path of the user's pick, which
 * writePointer stores in the start folder.
 */
#include "common/languagechoice.h"

#include "common/frontendpath.h"
#include "common/settingsline.h"
#include "common/textfile.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

LanguageFiles LanguageFiles::zorbitManager()
{
    // The names come in the struct's field order: pointer, French, English, mask; each tool
    // follows the same pattern.
    return {QStringLiteral("ZORBITMANAGER.LANG"), QStringLiteral("ZORBITMANAGER_FRANCAIS.LANG"),
            QStringLiteral("ZORBITMANAGER_ENGLISH.LANG"), QStringLiteral("Z*.LANG")};
}

LanguageFiles LanguageFiles::treewright()
{
    return {QStringLiteral("TREEWRIGHT.LANG"), QStringLiteral("TREEWRIGHT_FRANCAIS.LANG"),
            QStringLiteral("TREEWRIGHT_ENGLISH.LANG"), QStringLiteral("T*.LANG")};
}

LanguageFiles LanguageFiles::slotwright()
{
    return {QStringLiteral("SLOTWRIGHT.LANG"), QStringLiteral("SLOTWRIGHT_FRANCAIS.LANG"),
            QStringLiteral("SLOTWRIGHT_ENGLISH.LANG"), QStringLiteral("S*.LANG")};
}

namespace LanguageChoice {

bool readPointer(const QString &startFolder, const LanguageFiles &files, QString *path)
{
    const QString pointer =
        FrontEndPath::findCaseInsensitive(FrontEndPath::join(startFolder, files.pointerFile));
    // isFile, so a folder that bears the pointer's name counts as no pointer and the user is
    // asked.
    if (!QFileInfo(pointer).isFile())
        return false;
    QStringList lines;
    // A pointer that exists but cannot be read still means "do not ask again";
    // the windows keep their built-in texts, as for a language file that is gone.
    path->clear();
    // Only the first line counts; any later lines are ignored.
    if (TextFile::read(pointer, &lines) && !lines.isEmpty())
        *path = lines.first();
    return true;
}

bool writePointer(const QString &startFolder, const LanguageFiles &files, const QString &path, QString *error)
{
    return TextFile::write(FrontEndPath::join(startFolder, files.pointerFile), {path}, error);
}

bool keepsBuiltInTexts(const QString &path, const LanguageFiles &files)
{
    // Only a bare name can equal frenchFile, because a folder in front stays part of the
    // upper-cased text; `Zorbitmanager_Francais.lang` matches.
    return SettingsLine::asciiUpper(path) == files.frenchFile;
}

QStringList proposalOrder(QStringList fileNames, const LanguageFiles &files, const QLocale &system)
{
    // Example: a German locale gives englishFile, a French one frenchFile.
    const QString &first = system.language() == QLocale::French ? files.frenchFile : files.englishFile;
    const auto found = std::find_if(fileNames.begin(), fileNames.end(), [&first](const QString &name) {
        return SettingsLine::asciiUpper(name) == first;
    });
    if (found != fileNames.end())
        std::rotate(fileNames.begin(), found, found + 1);
    return fileNames;
}

QString chosenPath(const QString &startFolder, const QString &fileName)
{
    return QDir::toNativeSeparators(QDir(startFolder).absoluteFilePath(fileName));
}

QString locate(const QString &path, const QString &startFolder)
{
    // An empty path stays empty rather than resolving to the start folder itself.
    if (path.isEmpty())
        return {};
    return FrontEndPath::resolve(path, startFolder);
}

} // namespace LanguageChoice
