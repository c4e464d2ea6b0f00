/*
 * Holds the English and French texts of the module-folder and layout-file messages in one catalog,
 * and looks a text up by its key. Each entry gives a key, then its English text, then its French
 * one. The %1, %2 and %3 places are filled by the caller with arg, in the order the header notes
 * beside each key.
 */
#include "modules/modulemessages.h"

namespace ModuleMessages {

// The catalog is a function-local static, so it is built once on the first call and every caller
// shares it; a language switch or a text replaced through this reference shows in all later
// lookups.
SuiteMessages &catalog()
{
    // A new message needs a key in the header and an entry here with both texts. Both texts must
    // hold the same placeholders, or arg fills one language differently from the other.
    static SuiteMessages messages({
        {noModuleFile, "There is no module file \"%1\" in \"%2\".",
         "Il n'y a pas de fichier de module \"%1\" dans \"%2\"."},
        {switchBlocked,
         "\"%1\" cannot be switched: \"%2\" exists already in \"%3\". Remove one of the two files first.",
         "\"%1\" ne peut pas être basculé : \"%2\" existe déjà dans \"%3\". Supprimez d'abord l'un des deux "
         "fichiers."},
        {renameFailed, "\"%1\" could not be renamed to \"%2\": %3",
         "\"%1\" n'a pas pu être renommé en \"%2\" : %3"},
        {needsName, "The module needs a name.", "Le module doit avoir un nom."},
        {badName, "The module name \"%1\" cannot become a file name of the plug'n play folder: %2.",
         "Le nom de module \"%1\" ne peut pas devenir un nom de fichier du dossier plug'n play : %2."},
        {configMissing, "The configuration file \"%1\" does not exist.",
         "Le fichier de configuration \"%1\" n'existe pas."},
        {pictureMissing, "The picture \"%1\" does not exist.", "L'image \"%1\" n'existe pas."},
        {folderNotCreated, "The plug'n play folder \"%1\" cannot be created.",
         "Le dossier plug'n play \"%1\" ne peut pas être créé."},
        {disabledNotRemoved, "The disabled module \"%1\" could not be removed: %2. The module was not added.",
         "Le module désactivé \"%1\" n'a pas pu être supprimé : %2. Le module n'a pas été ajouté."},
        {notReadAtStart, "\"%1\" could not be read when Slotwright started; it was not replaced.",
         "\"%1\" n'a pas pu être lu au démarrage de Slotwright ; il n'a pas été remplacé."},
        {layoutFileCreated,
         "\"%1\" did not exist; it was created with the layout folder line TEMPLATEDIR=%2.",
         "\"%1\" n'existait pas ; il a été créé avec la ligne du dossier de layout TEMPLATEDIR=%2."},
        {layoutLineAdded, "\"%1\" had no TEMPLATEDIR line; the line TEMPLATEDIR=%2 was added at its end.",
         "\"%1\" n'avait pas de ligne TEMPLATEDIR ; la ligne TEMPLATEDIR=%2 a été ajoutée à la fin."},
        {unsavedChanges,
         "The global parameters or the layout folder of the module screen have changes that were not saved. "
         "Save them before closing?",
         "Les paramètres globaux ou le repertoire du layout de l'écran des modules ont des changements qui "
         "n'ont pas été enregistrés. Les enregistrer avant de quitter ?"},
    });
    return messages;
}

// Gives the text in whatever language the catalog holds at the moment of the call, not at start.
QString text(QLatin1String key)
{
    return catalog().text(key);
}

} // namespace ModuleMessages
