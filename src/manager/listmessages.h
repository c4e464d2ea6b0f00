#pragma once

#include <QLatin1String>

class MessageSlots;
class TranslationTable;

// The messages the manager's list tabs and dialogs add to the manager's own: a
// metadata code that cannot be stored, and names read from files that cannot
// become file names. Like every message of the manager, each has a slot that a
// language file may replace; the French text is built in.
namespace ListMessages {

// %1 the code.
inline constexpr QLatin1String codeWithQuote{"sMdCodeQuote"};
// %1 the plug-in, %2 why.
inline constexpr QLatin1String unsafePlugin{"sPluginNameUnsafe"};
// %1 the game, %2 why.
inline constexpr QLatin1String unsafeCreditName{"sCreditNameUnsafe"};

// Adds the slots to the manager's translation table.
void addTo(TranslationTable &table);

enum class Texts
{
    French,  // built in
    English, // those of the shipped English language file
};
void define(MessageSlots &messages, Texts texts = Texts::French);

} // namespace ListMessages
