#pragma once

class TranslationTable;

// What Slotwright's language files may change: 35 keys.
namespace SlotwrightLanguage {

// The objectNames of the windows the table names.
inline constexpr const char *mainWindow = "SlotwrightWindow";
inline constexpr const char *addConfigDialog = "AddConfigDialog";
inline constexpr const char *passwordDialog = "PasswordDialog";

// The message slot of the question asked before the global parameters are saved,
// and its built-in text.
inline constexpr const char *saveMessage = "SaveMessage";
inline constexpr const char *saveMessageDefault = "Confirmation?";

const TranslationTable &table();

} // namespace SlotwrightLanguage
