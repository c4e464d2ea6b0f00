#pragma once

#include "common/languagechoice.h"

#include <QList>

class MessageSlots;
class SuiteMessages;
class TranslationTable;

// What a French-speaking tool (ZorbitManager, Treewright, Slotwright) needs to
// change its language: its language files, and the catalogs of the messages the
// suite adds that it says. Each tool's language unit holds its one entry; the steps
// every tool takes with them are here, once.
struct ToolLanguage
{
    LanguageFiles files;
    QList<SuiteMessages *> catalogs;

    // The tool speaks French until its language file says otherwise, also in the
    // messages of the shared code.
    void speakFrench() const;
    // One message entry per key of the catalogs, for a language file to replace.
    void addCatalogKeys(TranslationTable &table) const;
    // The catalogs' message slots, which the language step fills from the file.
    QList<MessageSlots *> catalogSlots() const;
};
