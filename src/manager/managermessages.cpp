/*
 * Holds the messages the manager adds to the suite's catalogs: file errors, the font picker, the
 * list editors' refusals, and every label and message of the MAME list dialog. Each entry gives a
 * key, its English text and its French text. The catalog is built once, in a function-local
 * static, and text reads from it by key. ManagerLanguage includes this catalog in its translation
 * table and in the switch to French, so a language file can replace any of these texts by its key.
 */
#include "manager/managermessages.h"

namespace ManagerMessages {

// Builds the catalog on the first call and returns the same object after that. Callers get a
// non-const reference, so switching the catalog's language, as speakFrench does, affects every
// later text call.
SuiteMessages &catalog()
{
    // Each entry is key, English text, French text, in that order, unlike the ListMessages table,
    // which puts French first. Placeholders are filled by QString::arg at the call site, lowest
    // number first. In mameTitlesSummary, titlesSummary fills %1 to %4 with the added, kept and
    // replaced counts and then the number left out. Splitting a text over two adjacent literals
    // only joins them at compile time; it puts no line break in the text.
    static SuiteMessages messages({
        {metadataFolderMissing, "The METADATA folder cannot be found: %1",
         "Le repertoire METADATA est introuvable : %1"},
        {cannotDelete, "Cannot delete %1", "Impossible d'effacer %1"},
        {programNotFound, "The program %1 cannot be found or cannot be started.",
         "Le programme %1 est introuvable ou ne peut pas etre lancé."},
        {editorNotOpened, "Cannot open %1 in the text editor.",
         "Impossible d'ouvrir %1 dans l'editeur de texte."},
        {fontPickerTitle, "Font", "Police"},
        {fontPickerColor, "Colour...", "Couleur..."},
        {fontPickerOk, "OK", "OK"},
        {fontPickerCancel, "Cancel", "Annuler"},
        {fontNotInstalled,
         "The font \"%1\" is not installed on this computer: it is kept as it is unless you choose another "
         "one.",
         "La police \"%1\" n'est pas installée sur cet ordinateur : elle est gardée telle quelle si vous "
         "n'en "
         "choisissez pas une autre."},
        {commandCodeEmpty, "Give the ROM code or the configuration name first.",
         "Indiquez d'abord le code de la ROM ou le nom de la configuration."},
        {commandCodeIsKey,
         "The code \"%1\" is the setting %2 of the configuration: the line would be read back as that "
         "setting. "
         "Nothing was added.",
         "Le code \"%1\" est le réglage %2 de la configuration : la ligne serait relue comme ce réglage. "
         "Rien "
         "n'a été ajouté."},
        {commandCodeHoldsEquals,
         "The code \"%1\" holds \"=\": the line would be read back with another code. Nothing was added.",
         "Le code \"%1\" contient \"=\" : la ligne serait relue avec un autre code. Rien n'a été ajouté."},
        {titleWithSeparator,
         "The title \"%1\" holds \"%2\": in the multi-emulator list that mark ends a field of the line. "
         "Nothing was changed.",
         "Le titre \"%1\" contient \"%2\" : dans la liste multi-émulateurs cette marque termine un champ de "
         "la ligne. Rien n'a été modifié."},
        {marksOutOfOrder,
         "The line \"%1\" does not hold the marks [:], [/] and [;] in that order: it is shown as it is and "
         "cannot be changed here, so that none of its fields is lost.",
         "La ligne \"%1\" n'a pas les marques [:], [/] et [;] dans cet ordre : elle est montrée telle quelle "
         "et ne peut pas être modifiée ici, pour qu'aucun de ses champs ne soit perdu."},
        {codeWithQuote,
         "The code \"%1\" holds a double quote: in FullList.txt a code ends at its first quote. Nothing was "
         "changed.",
         "Le code \"%1\" contient un guillemet : dans FullList.txt le code s'arrête au premier guillemet. "
         "Rien "
         "n'a été modifié."},
        {unsafePlugin, "The plug-in \"%1\" cannot be a file name: %2. It was not used.",
         "Le plug-in \"%1\" ne peut pas servir de nom de fichier : %2. Il n'a pas été utilisé."},
        {unsafeCreditName, "The game \"%1\" cannot have a credit file: %2. No file was read or written.",
         "Le jeu \"%1\" ne peut pas avoir de fichier de crédits : %2. Aucun fichier n'a été lu ni écrit."},
        {savedBeforeError, "Saved before the error:", "Fichiers sauvegardés avant l'erreur :"},
        {notSaved, "Not saved:", "Non sauvegardés :"},
        {unsavedChanges, "The configuration has changes that were not saved. Save them before closing?",
         "La configuration a des changements qui n'ont pas été sauvegardés. Les sauvegarder avant de "
         "quitter ?"},
        {mameNoCategory, "The category \"%1\" is not in \"%2\".",
         "La catégorie \"%1\" n'est pas dans \"%2\"."},
        {mameTitlesSummary, "Titles: %1 added, %2 kept, %3 replaced, %4 left out.",
         "Titres : %1 ajoutés, %2 gardés, %3 remplacés, %4 écartés."},
        {mameTitlesLeftOut, "Left out, Windows-1252 cannot hold their description:",
         "Écartés, Windows-1252 ne peut pas contenir leur description :"},
        {mameGameListButton, "From MAME list...", "Depuis la liste MAME..."},
        {mameTitlesButton, "Titles from MAME list...", "Titres depuis la liste MAME..."},
        {mameGameListTitle, "Game list from MAME's list", "Liste de jeux depuis la liste de MAME"},
        {mameTitlesTitle, "Titles from MAME's list", "Titres depuis la liste de MAME"},
        {mameList, "MAME's list:", "Liste de MAME :"},
        {mameBrowse, "Choose...", "Choisir..."},
        {mameNoList, "Choose MAME's XML list (ZorbitMame.Xml, or mame -listxml).",
         "Choisissez la liste XML de MAME (ZorbitMame.Xml, ou mame -listxml)."},
        {mameReading, "Reading MAME's list...", "Lecture de la liste de MAME..."},
        {mameCount, "%1 of %2 machines; %3 owned", "%1 sur %2 machines ; %3 possédées"},
        {mameParentsOnly, "Parents only (no clones)", "Jeux parents seulement (pas de clones)"},
        {mameWithBios, "With BIOS sets", "Avec les BIOS"},
        {mameWithDevices, "With devices", "Avec les périphériques"},
        {mameWithMechanical, "With mechanical machines", "Avec les machines mécaniques"},
        {mameStatus, "Status:", "Fonctionnement :"},
        {mameStatusAny, "Any", "Tous"},
        {mameStatusImperfect, "Good or imperfect", "Bon ou imparfait"},
        {mameStatusGood, "Good", "Bon"},
        {mameOrientation, "Screen:", "Écran :"},
        {mameOrientationAny, "Any", "Tous"},
        {mameVertical, "Vertical", "Vertical"},
        {mameHorizontal, "Horizontal", "Horizontal"},
        {mamePlayers, "Players at least:", "Joueurs au moins :"},
        {mamePlayersExactly, "exactly", "exactement"},
        {mameMaxButtons, "Buttons at most:", "Boutons au plus :"},
        {mameAnyNumber, "any", "tous"},
        {mameControls, "Controls (any of them):", "Contrôles (l'un d'eux) :"},
        {mameYears, "Years:", "Années :"},
        {mameManufacturer, "Manufacturer:", "Fabricant :"},
        {mameOwned, "Only the games of the ROM folder", "Seulement les jeux du répertoire des ROMs"},
        {mameCategories, "Category file:", "Fichier de catégories :"},
        {mameInCategories, "Keep only:", "Garder seulement :"},
        {mameOutCategories, "Leave out:", "Écarter :"},
        {mameSortByTitle, "Sort by title", "Trier par titre"},
        {mameAdd, "Add to the game list", "Ajouter à la liste de jeux"},
        {mameReplace, "Replace the game list", "Remplacer la liste de jeux"},
        {mameReplaceAsk, "Replace the %1 lines of the game list by the %2 games kept?",
         "Remplacer les %1 lignes de la liste de jeux par les %2 jeux gardés ?"},
        {mameAdded, "%1 games added to the game list (%2 were there already).",
         "%1 jeux ajoutés à la liste de jeux (%2 y étaient déjà)."},
        {mameReplaceTitles, "Replace the titles there already", "Remplacer les titres existants"},
        {mameFillTitles, "Fill the titles", "Remplir les titres"},
        {mameClose, "Close", "Fermer"},
    });
    // The same object is returned each time, so the catalog's state lasts for the whole run.
    return messages;
}

// Looks the key up in the shared catalog, in whichever language the catalog uses at that moment.
// For example, readCategory takes mameNoCategory this way and passes the category and file names
// to arg to fill %1 and %2.
QString text(QLatin1String key)
{
    return catalog().text(key);
}

} // namespace ManagerMessages
