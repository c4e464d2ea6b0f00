/*
 * Settles a tool's language at start: a path read from the pointer file, else the dialog's choice;
 * only paths that do not keep the built-in texts are translated.
 */
#include "common/ui/languagestep.h"

#include "common/languagechoice.h"
#include "common/ui/selectlanguage.h"
#include "common/ui/translate.h"

QString runLanguageStep(QWidget *parent, const QString &startFolder, const LanguageFiles &files,
                        const LanguageTargets &targets)
{
    QString path;
    if (!LanguageChoice::readPointer(startFolder, files, &path)) {
        SelectLanguage dialog(startFolder, files, parent);
        path = dialog.run();
    }
    if (!LanguageChoice::keepsBuiltInTexts(path, files))
        Translate(path, startFolder, targets);
    return path;
}
