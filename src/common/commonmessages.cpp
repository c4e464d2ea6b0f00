/*
 * Holds the English and French text of every message of the shared model code, keyed by the
 * language-file keys the header declares, in one SuiteMessages built on first use. Callers fetch a
 * text by key through text() and fill its %1, %2 and %3 places with QString::arg. at() puts a
 * place, such as a line and file, before a message body, or capitalises a body that has no place.
 */
#include "common/commonmessages.h"

namespace CommonMessages {

// Returns the same object on every call, so a language switch made on it at start holds for every
// later text() call.
SuiteMessages &catalog()
{
    // A function-local static: the table is built once, on the first call, and C++ makes that
    // construction run only once even when threads race for it. Each row is a key, its English
    // text and its French text. The %n places are numbered in the order the header's comments list
    // the arguments; for example, cannotOpen takes the file first, then the reason.
    static SuiteMessages messages({
        {cannotOpen, "Cannot open file \"%1\": %2", "Impossible d'ouvrir le fichier \"%1\" : %2"},
        {isFolder, "it is a folder", "c'est un dossier"},
        {notPlainFile, "it is not a plain file (a FIFO, a device or a socket)",
         "ce n'est pas un fichier ordinaire (un tube, un périphérique ou une socket)"},
        {fileTooLarge, "it is larger than %1 MB, which no cabinet file is",
         "il dépasse %1 Mo, ce qu'aucun fichier de borne ne fait"},
        {byteOrderMark, "\"%1\" begins with a UTF-8 byte-order mark; it was left out of the first line.",
         "\"%1\" commence par une marque d'ordre des octets UTF-8 ; elle a été retirée de la première "
         "ligne."},
        {cannotWrite, "Cannot write file \"%1\": %2", "Impossible d'écrire le fichier \"%1\" : %2"},
        {folderInTheWay, "a folder of that name is in the way", "un dossier de ce nom est à sa place"},
        {cannotMakeFolder, "Cannot create the folder \"%1\": %2",
         "Impossible de créer le dossier \"%1\" : %2"},
        {folderNotMade, "the folder cannot be made", "le dossier ne peut pas être créé"},
        {folderNotFlushed, "Cannot write the files of folder \"%1\": %2",
         "Impossible d'écrire les fichiers du dossier \"%1\" : %2"},
        {characterNotStored,
         "the character %1 cannot be stored in a Windows-1252 text file; nothing was written.",
         "le caractère %1 ne peut pas être enregistré dans un fichier texte Windows-1252 ; rien n'a été "
         "écrit."},
        {lineBreak,
         "the text \"%1\" holds a line break and cannot be stored as one line; nothing was written.",
         "le texte \"%1\" contient un saut de ligne et ne tient pas sur une ligne ; rien n'a été écrit."},
        {wideText, "it is UTF-16 or UTF-32 text (it holds NUL bytes), not Windows-1252 text",
         "c'est du texte UTF-16 ou UTF-32 (il contient des octets NUL), pas du texte Windows-1252"},
        {tooManyLines, "it holds more than %1 lines, which no cabinet file does",
         "il dépasse %1 lignes, ce qu'aucun fichier de borne ne fait"},
        {cannotWriteLink, "Cannot write file \"%1\" (a link to \"%2\"): %3",
         "Impossible d'écrire le fichier \"%1\" (un lien vers \"%2\") : %3"},
        {linkToNothing, "it is a link to \"%1\", which does not exist",
         "c'est un lien vers \"%1\", qui n'existe pas"},
        {notReadWhole,
         "it could not be read (%1), and writing it would lose what it holds; it was kept as it is",
         "il n'a pas pu être lu (%1) et l'écrire perdrait ce qu'il contient ; il a été conservé tel quel"},
        {changedOnDisk, "it was changed on the disk since it was read; it was kept as it is",
         "il a été modifié sur le disque depuis sa lecture ; il a été conservé tel quel"},
        {readOnly, "it is read-only", "il est en lecture seule"},
        {notPutBack, "%1, and it could not be put back as it was",
         "%1, et il n'a pas pu être remis tel qu'il était"},
        {folderBusy, "Another program is saving in the folder \"%1\"; try again once it is done.",
         "Un autre programme enregistre dans le dossier \"%1\" ; réessayez quand il aura fini."},
        {line, "Line %1", "Ligne %1"},
        {lineOfFile, "%1 of %2", "%1 de %2"},
        {notWholeNumber, "\"%1\" is not a valid whole number", "\"%1\" n'est pas un nombre entier valide"},
        {linesLeftOut,
         "%1 line(s) of \"%2\" were left out: a game or category name cannot hold a control character (%3).",
         "%1 ligne(s) de \"%2\" écartée(s) : un nom de jeu ou de catégorie ne peut pas contenir de caractère "
         "de "
         "contrôle (%3)."},
        {nulInValue, "the line holds a NUL character, which no setting can hold.",
         "la ligne contient un caractère NUL, qu'aucun réglage ne peut contenir."},
        {pluginListNotSaved, "The configuration was saved, but its active plug-in list was not: %1",
         "La configuration a été sauvegardée, mais pas sa liste de plug-ins actifs : %1"},
        {nameEmpty, "the name is empty", "le nom est vide"},
        {nameTooLong, "the name takes more than %1 bytes as a file name",
         "le nom dépasse %1 octets comme nom de fichier"},
        {nameSeparator, "the name holds a folder separator", "le nom contient un séparateur de dossiers"},
        {nameDots, "the name would name a folder (\".\" or \"..\")",
         "le nom désignerait un dossier (\".\" ou \"..\")"},
        {nameTrailing, "the name ends with a dot or a blank, which Windows drops",
         "le nom se termine par un point ou un espace, que Windows supprime"},
        {nameControl, "the name holds a control character", "le nom contient un caractère de contrôle"},
        {nameForbidden, "the name holds one of the characters < > : \" | ? *",
         "le nom contient l'un des caractères < > : \" | ? *"},
        {nameCodePage, "the name holds a character that Windows-1252 cannot hold",
         "le nom contient un caractère que Windows-1252 ne peut pas représenter"},
        {nameDevice, "the name is reserved for a device on Windows",
         "le nom est réservé à un périphérique sous Windows"},
        {copyNameRefused, "\"%1\" cannot be copied into \"%2\": %3.",
         "\"%1\" ne peut pas être copié dans \"%2\" : %3."},
        {copyNotRead, "%1; nothing was copied.", "%1 ; rien n'a été copié."},
        {copyKept, "\"%1\" is already in \"%2\" and was kept; nothing was copied.",
         "\"%1\" est déjà dans \"%2\" et a été conservé ; rien n'a été copié."},
        {buttonSave, "Save", "Enregistrer"},
        {buttonDiscard, "Discard", "Ne pas enregistrer"},
        {buttonCancel, "Cancel", "Annuler"},
        {changedOnDiskQuestion,
         "\"%1\" was changed on the disk by another program since it was read. Reload it (your changes are "
         "lost), overwrite it with your changes (the other ones are lost), or cancel?",
         "\"%1\" a été modifié sur le disque par un autre programme depuis sa lecture. Le recharger (vos "
         "modifications sont perdues), l'écraser avec vos modifications (les autres sont perdues) ou annuler "
         "?"},
        {buttonReload, "Reload", "Recharger"},
        {buttonOverwrite, "Overwrite", "Écraser"},
    });
    // Returned by reference, so every change made through it reaches the one table.
    return messages;
}

// Shorthand for catalog().text(key); the text is in whichever language the catalog is set to at
// the moment of the call.
QString text(QLatin1String key)
{
    return catalog().text(key);
}

QString at(const QString &place, const QString &body)
{
    // Any non-empty place, even a blank one, takes the joined form; the body is left as it is,
    // lower-case start included, because it reads on after the colon.
    if (!place.isEmpty())
        return place + QStringLiteral(": ") + body;
    // Copied so that only the first character of the result changes.
    QString alone = body;
    // This check keeps index 0 in range: an empty body with an empty place gives an empty string.
    if (!alone.isEmpty())
        alone[0] = alone.at(0).toUpper();
    // Only the first character is upper-cased; QChar::toUpper leaves a character that is not a
    // letter, or that has no single upper-case form, as it is.
    return alone;
}

} // namespace CommonMessages
