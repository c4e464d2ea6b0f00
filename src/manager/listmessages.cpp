/*
 * Registers three list-tab messages in the manager's translation table and gives each its built-in
 * text. One array holds, for each message, its slot id and its French and English texts. addTo and
 * define both walk that same array, so the slots they add and the slots they fill are always the
 * same.
 */
#include "manager/listmessages.h"

#include "common/messageslots.h"
#include "common/translationtable.h"

namespace ListMessages {

namespace {

// One message: the id its slot and its table entry are named by, and its two built-in texts.
struct MessageText
{
    QLatin1String id;
    const char *french; // UTF-8
    const char *english;
};

// A language file holds one line per text, so no text spans two lines.
const MessageText messageTexts[] = {
    {codeWithQuote,
     "Le code \"%1\" contient un guillemet : dans FullList.txt le code s'arrête au premier guillemet. Rien "
     "n'a "
     "été modifié.",
     "The code \"%1\" holds a double quote: in FullList.txt a code ends at its first quote. Nothing was "
     "changed."},
    {unsafePlugin, "Le plug-in \"%1\" ne peut pas servir de nom de fichier : %2. Il n'a pas été utilisé.",
     "The plug-in \"%1\" cannot be a file name: %2. It was not used."},
    {unsafeCreditName,
     "Le jeu \"%1\" ne peut pas avoir de fichier de crédits : %2. Aucun fichier n'a été lu ni écrit.",
     "The game \"%1\" cannot have a credit file: %2. No file was read or written."},
};

} // namespace

// Adds one message entry for each text, with the slot id as both its key and its target name.
void addTo(TranslationTable &table)
{
    for (const MessageText &message : messageTexts)
        table.add({QString(message.id), TranslationTable::Target::Message, QString(message.id), {}});
}

void define(MessageSlots &messages, Texts texts)
{
    // Decodes the French text when French is chosen and the English text otherwise, then defines
    // the slot with it.
    for (const MessageText &message : messageTexts)
        messages.define(QString(message.id),
                        QString::fromUtf8(texts == Texts::French ? message.french : message.english));
}

} // namespace ListMessages
