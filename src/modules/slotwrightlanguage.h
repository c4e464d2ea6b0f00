#pragma once

#include "common/toollanguage.h"

class SuiteMessages;
class TranslationTable;

// What Slotwright's language files may change.
namespace SlotwrightLanguage {

// The objectNames of the windows the table names.
inline constexpr const char *mainWindow = "SlotwrightWindow";
inline constexpr const char *addConfigDialog = "AddConfigDialog";
inline constexpr const char *passwordDialog = "PasswordDialog";

// The message slot of the question asked before the global parameters are saved,
// and its built-in text.
inline constexpr const char *saveMessage = "SaveMessage";
inline constexpr const char *saveMessageDefault = "Confirmation?";

// Slotwright's 35 own keys, then the keys of the messages the suite adds.
const TranslationTable &table();

// `SLOTWRIGHT.LANG`, `SLOTWRIGHT_FRANCAIS.LANG`, the mask `S*.LANG`, and the
// catalogs of the messages the suite adds that Slotwright says (files, names,
// modules): French at start, and replaced by key from its language files.
const ToolLanguage &language();

} // namespace SlotwrightLanguage
