#pragma once

#include "common/toollanguage.h"

#include <QLatin1String>
#include <QList>

class MessageSlots;
class SuiteMessages;
class TranslationTable;

// What ZorbitManager's language files may change: the captions of its windows and
// its message texts.
namespace ManagerLanguage {

// The message slots, by the identifier a language file names them with.
inline constexpr QLatin1String saveMessage{"SaveMessage"};
inline constexpr QLatin1String quitMessage{"QuitMessage"};
inline constexpr QLatin1String saveDone{"sSaveDone"};
inline constexpr QLatin1String doneMessage{"DoneMessage"};
inline constexpr QLatin1String gameListHidden{"sGAMELISTHIDDEN"};
inline constexpr QLatin1String creditDirError{"sCreditDirError"};
// The credits manager's own two.
inline constexpr QLatin1String defaultMessage{"sDefaultMessage"};
inline constexpr QLatin1String creditSaveMessage{"sSaveMessage"};

// The manager's translation table: the 281 keys of its windows and messages, then
// the keys of the messages the suite adds.
const TranslationTable &table();

// `ZORBITMANAGER.LANG`, `ZORBITMANAGER_FRANCAIS.LANG`, the mask `Z*.LANG`, and the
// catalogs of the messages the suite adds that the manager says (files, names,
// numbers, its own helpers): French at start, replaced by key from its language files.
const ToolLanguage &language();

// Gives every message slot its built-in French text.
void defineMessages(MessageSlots &messages);

} // namespace ManagerLanguage
