#pragma once

#include "common/suitemessages.h"

#include <QLatin1String>

// Messages ZorbitManager adds to the system's own: French built in, English (or any
// language) from its language files by key. See SuiteMessages.
namespace ManagerMessages {

inline constexpr QLatin1String metadataFolderMissing{"sMetadataFolderMissing"}; // folder
inline constexpr QLatin1String cannotDelete{"sCannotDeleteFile"};               // file
inline constexpr QLatin1String programNotFound{"sProgramNotFound"};             // program
inline constexpr QLatin1String editorNotOpened{"sEditorNotOpened"};             // file
inline constexpr QLatin1String fontPickerTitle{"sFontPickerTitle"};
inline constexpr QLatin1String fontPickerColor{"sFontPickerColor"};
inline constexpr QLatin1String fontPickerOk{"sFontPickerOk"};
inline constexpr QLatin1String fontPickerCancel{"sFontPickerCancel"};
inline constexpr QLatin1String fontNotInstalled{"sFontNotInstalled"}; // font name
inline constexpr QLatin1String commandCodeEmpty{"sCommandCodeEmpty"};
inline constexpr QLatin1String commandCodeIsKey{"sCommandCodeIsKey"};             // code, key
inline constexpr QLatin1String commandCodeHoldsEquals{"sCommandCodeHoldsEquals"}; // code
// The list tabs and dialogs: a metadata code that cannot be stored, names read from
// files that cannot become file names.
inline constexpr QLatin1String codeWithQuote{"sMdCodeQuote"};              // code
inline constexpr QLatin1String unsafePlugin{"sPluginNameUnsafe"};          // plug-in, why
inline constexpr QLatin1String unsafeCreditName{"sCreditNameUnsafe"};      // game, why
inline constexpr QLatin1String titleWithSeparator{"sMultiTitleSeparator"}; // title, separator
inline constexpr QLatin1String marksOutOfOrder{"sMultiMarksOutOfOrder"};   // line
// A save that stopped part-way: the files written before the error, and the lists not written.
inline constexpr QLatin1String savedBeforeError{"sSavedBeforeError"}; // heading of a list
inline constexpr QLatin1String notSaved{"sNotSaved"};                 // heading of a list
// Closing the window with changes that were not saved.
inline constexpr QLatin1String unsavedChanges{"sUnsavedChanges"};

SuiteMessages &catalog();
QString text(QLatin1String key);

} // namespace ManagerMessages
