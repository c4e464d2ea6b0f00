#pragma once

#include <QString>
#include <QStringList>

class QLocale;

// The language files of one tool, all in the folder the tool was started in.
struct LanguageFiles
{
    // The one-line pointer file that remembers the choice: `ZORBITMANAGER.LANG`.
    QString pointerFile;
    // The French file, whose bare name in the pointer means "keep the built-in
    // texts": `ZORBITMANAGER_FRANCAIS.LANG`.
    QString frenchFile;
    // The English file, proposed first to a user whose system speaks another
    // language than French: `ZORBITMANAGER_ENGLISH.LANG`.
    QString englishFile;
    // The files offered in the selection dialog: `Z*.LANG`.
    QString mask;

    static LanguageFiles zorbitManager();
    static LanguageFiles treewright();
    static LanguageFiles slotwright();
};

// How a tool finds out at start which language file to apply.
namespace LanguageChoice {

// The path remembered in the tool's pointer file in `startFolder` (its first
// line; empty for an empty file or one that cannot be read). False when there is
// no pointer file: the user is asked then.
bool readPointer(const QString &startFolder, const LanguageFiles &files, QString *path);

// Remembers `path` in the pointer file: exactly one line, CR LF.
bool writePointer(const QString &startFolder, const LanguageFiles &files, const QString &path,
                  QString *error = nullptr);

// True when `path` is the bare name of the tool's French file, in any case: the
// windows keep their built-in texts then. A path with a folder in front is applied
// like any other file.
bool keepsBuiltInTexts(const QString &path, const LanguageFiles &files);

// The files offered in the selection dialog, in the order it shows them: the file
// of the system's language first (the French file for a French locale, the English
// file for any other), the others as they are.
QStringList proposalOrder(QStringList fileNames, const LanguageFiles &files, const QLocale &system);

// The path as the selection dialog returns it: the start folder and the file name.
QString chosenPath(const QString &startFolder, const QString &fileName);

// The file a remembered path names: a bare name or relative path is taken from the
// start folder; names are matched without regard to case. Empty for an empty path.
QString locate(const QString &path, const QString &startFolder);

} // namespace LanguageChoice
