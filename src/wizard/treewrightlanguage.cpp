/*
 * Builds Treewright's translation table and its message texts from two fixed lists: the object
 * names of the wizard window's controls whose captions a language file may set, and the message
 * slots with their built-in French and English texts. buildTable turns both lists into table
 * entries and then appends the catalog keys of language(). table() builds that table once, on
 * first use, and keeps it. defineMessages fills a MessageSlots from the same message list, so
 * every slot the table names has a text before any language file replaces it, while captionKeys
 * hands out the caption list in its own order.
 */
#include "wizard/treewrightlanguage.h"

#include "common/commonmessages.h"
#include "common/messageslots.h"
#include "common/translationtable.h"

namespace TreewrightLanguage {

namespace {

// The controls whose captions a language file may set; captionKeys returns them in this order and
// the table gets one caption entry for each.
constexpr const char *captionNames[] = {
    "Label8",           "RadioButton1",    "Label7",       "RadioButton2", "Label1",
    "Button6",          "ButtonStep1Next", "Label2",       "Label3",       "Label4",
    "Button1",          "Button2",         "Button3",      "Button4",      "ButtonStep3next",
    "Button7",          "Label9",          "Label10",      "Label5",       "Label6",
    "Label11",          "ButtonStep4Next", "Label12",      "Button11",     "ButtonChangeRomDir",
    "ButtonDispName",   "Button12",        "RadioButton3", "Label13",      "Label14",
    "CheckBoxRelative",
};
// Ties the list to the 31 controls the header counts: adding or removing a name stops the build
// until this number is changed as well.
static_assert(std::size(captionNames) == 31);

// One message slot with its built-in texts, one for each value of Texts.
struct MessageText
{
    // One of the header's slot constants; it serves both as the table key in buildTable and as the
    // slot name in defineMessages, so the two always agree.
    QLatin1String id;
    // Decoded with QString::fromUtf8 in defineMessages, so accented letters reach the slot intact.
    const char *french; // UTF-8
    const char *english;
};

// %1, %2... are filled in when the message is shown. A language file holds one
// line per text, so no text spans two lines.
const MessageText messageTexts[] = {
    {baseKeyMissing,
     "La configuration de base \"%1\" n'a pas de ligne %2. Choisissez une configuration enregistrée par "
     "ZorbitManager.",
     "The base configuration \"%1\" has no %2 line. Choose a configuration saved by ZorbitManager."},
    {unsafeName,
     "La configuration \"%1\" de l'arbre donnerait le nom de fichier \"%2\" : %3. Rien n'a été généré.",
     "The configuration \"%1\" of the tree would give the file name \"%2\": %3. Nothing was generated."},
    {unsafeSetName,
     "Le nom de la multiconfiguration \"%1\" ne peut pas servir de nom de dossier : %2. Rien n'a été généré.",
     "The multi-configuration name \"%1\" cannot be a folder name: %2. Nothing was generated."},
    {leafMissing, "La configuration existante \"%1\" est introuvable. Rien n'a été généré.",
     "The existing configuration \"%1\" cannot be found. Nothing was generated."},
    {writeFailed, "Fichiers écrits avant l'erreur :", "Files written before the failure:"},
    {nothingWritten, "Aucun fichier n'a été écrit.", "No file was written."},
    {treeLevel, "Ligne %1 de \"%2\" : \"%3\" est à plus d'un niveau sous la ligne précédente.",
     "Line %1 of \"%2\": \"%3\" is more than one level below the line before it."},
    {treeControl, "Ligne %1 de \"%2\" : \"%3\" ne peut pas être un nœud de l'arbre : %4.",
     "Line %1 of \"%2\": \"%3\" cannot be a node of the tree: %4."},
    {noMainSelector,
     "L'arbre n'a pas de sélecteur \"Zorbit\" : config.zorbit n'a pas été modifié, Zorbit démarre toujours "
     "sur sa configuration actuelle.",
     "The tree has no \"Zorbit\" selector: config.zorbit was left as it was, Zorbit still starts on its "
     "current configuration."},
    {badSource, "Ligne 5 de \"%1\" : \"%2\" n'est pas une source de catégories (1, 2 ou 3).",
     "Line 5 of \"%1\": \"%2\" is not a source of categories (1, 2 or 3)."},
    {noSavedSet, "\"%1\" ne contient pas de multiconfiguration enregistrée (il n'y a pas de %2)",
     "\"%1\" holds no saved multi-configuration (there is no %2)"},
    {categoryNotListed, "le fichier de catégories choisi dans %1 n'est pas dans le dossier METADATA",
     "the category file chosen in %1 is not in the METADATA folder"},
    {categoryFileMissing, "le fichier de catégories \"%1\" n'existe pas",
     "the category file \"%1\" does not exist"},
    {baseMissing, "la configuration de base \"%1\" n'existe pas",
     "the base configuration \"%1\" does not exist"},
    {sameFile,
     "Les configurations \"%1\" et \"%2\" de l'arbre donneraient toutes deux le fichier \"%3\". Rien n'a "
     "été généré.",
     "The configurations \"%1\" and \"%2\" of the tree would both give the file \"%3\". Nothing was "
     "generated."},
    {unsavedSet,
     "La multiconfiguration \"%1\" n'a pas été générée. Enregistrer son arbre et ses choix dans le dossier "
     "\"%1\" (les fichiers .multiconf que relit \"Charger une Multiconf existante\") avant de quitter ?",
     "The multi-configuration \"%1\" has not been generated. Save its tree and choices into the folder "
     "\"%1\" (the .multiconf files that \"Load an existing multi-configuration\" reads again) before "
     "closing?"},
    {cabinetFolder,
     "Le dossier \"%1\" sert au cabinet (%2) : la multiconfiguration y remplacerait ses fichiers. Choisissez "
     "un autre nom. Rien n'a été écrit.",
     "The folder \"%1\" is used by the cabinet (%2): the multi-configuration would replace its files. Choose "
     "another name. Nothing was written."},
    {metadataFolderUse, "fichiers de catégories et titres du front end",
     "the front end's category files and titles"},
    {moduleFolderUse, "modules plug'n play", "plug'n play modules"},
    {otherFolder,
     "Le dossier \"%1\" existe déjà et ne contient pas cette multiconfiguration : ses fichiers de même nom "
     "seraient remplacés. Choisissez un autre nom, ou videz ce dossier. Rien n'a été écrit.",
     "The folder \"%1\" exists already and does not hold this multi-configuration: its files of the same "
     "names would be replaced. Choose another name, or empty that folder. Nothing was written."},
    {otherFolderQuestion,
     "Le dossier \"%1\" existe déjà et ne contient pas cette multiconfiguration : ses fichiers de même nom "
     "seront remplacés. Écrire dans ce dossier quand même ?",
     "The folder \"%1\" exists already and does not hold this multi-configuration: its files of the same "
     "names will be replaced. Write into that folder all the same?"},
    {targetUnreadable,
     "Ce fichier serait remplacé, mais il n'a pas pu être lu : il est laissé tel quel. Rien n'a été écrit.",
     "This file would be replaced, but it could not be read: it is left as it is. Nothing was written."},
};

// Each caption entry uses the control's name both as key and as control, under the window named by
// mainWindow. Each message entry is keyed by its slot id and marked as a message. The catalog keys
// come last, so the table also covers the shared messages Treewright says.
TranslationTable buildTable()
{
    TranslationTable table;
    for (const char *name : captionNames)
        table.caption(name, name, mainWindow);
    for (const MessageText &message : messageTexts)
        table.add({QString(message.id), TranslationTable::Target::Message, QString(message.id), {}});
    // language() only builds its own static on first call and does not call table(), so calling it
    // from inside table()'s initialisation cannot recurse.
    language().addCatalogKeys(table);
    return table;
}

} // namespace

const TranslationTable &table()
{
    // Built on the first call and kept for the program's life; C++ runs this initialisation once,
    // even when several threads make that first call together.
    static const TranslationTable treewright = buildTable();
    return treewright;
}

// A fresh list on each call, in captionNames order, so it matches the caption entries of table().
QStringList captionKeys()
{
    QStringList keys;
    for (const char *name : captionNames)
        keys.append(QLatin1String(name));
    return keys;
}

// Only the slots of messageTexts are defined here. The texts argument picks one built-in column:
// with Texts::English, baseKeyMissing gets its English sentence, with %1 and %2 still unfilled
// until the message is shown.
void defineMessages(MessageSlots &messages, Texts texts)
{
    for (const MessageText &message : messageTexts)
        messages.define(QString(message.id),
                        QString::fromUtf8(texts == Texts::French ? message.french : message.english));
}

const ToolLanguage &language()
{
    // Treewright's language files, together with the common catalog of shared messages; like
    // table(), it is built once on first call.
    static const ToolLanguage treewright{LanguageFiles::treewright(), {&CommonMessages::catalog()}};
    return treewright;
}

} // namespace TreewrightLanguage
