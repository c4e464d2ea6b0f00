/*
 * Applies the same step to each catalog the tool lists: switching it to French, adding one message
 * entry per text key to a translation table, or collecting its message slots.
 */
#include "common/toollanguage.h"

#include "common/suitemessages.h"
#include "common/translationtable.h"

void ToolLanguage::speakFrench() const
{
    for (SuiteMessages *catalog : catalogs)
        catalog->useFrench();
}

void ToolLanguage::addCatalogKeys(TranslationTable &table) const
{
    for (const SuiteMessages *catalog : catalogs) {
        for (const SuiteMessages::Text &text : catalog->texts())
            table.add({text.key, TranslationTable::Target::Message, text.key, {}});
    }
}

QList<MessageSlots *> ToolLanguage::catalogSlots() const
{
    QList<MessageSlots *> found;
    for (SuiteMessages *catalog : catalogs)
        found.append(catalog->messageSlots());
    return found;
}
