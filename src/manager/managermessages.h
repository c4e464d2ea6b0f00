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
// Game lists and titles from MAME's list.
inline constexpr QLatin1String mameNoCategory{"sMameNoCategory"};
inline constexpr QLatin1String mameTitlesSummary{"sMameTitlesSummary"};
inline constexpr QLatin1String mameTitlesLeftOut{"sMameTitlesLeftOut"};
inline constexpr QLatin1String mameGameListButton{"sMameGameListButton"};
inline constexpr QLatin1String mameTitlesButton{"sMameTitlesButton"};
inline constexpr QLatin1String mameGameListTitle{"sMameGameListTitle"};
inline constexpr QLatin1String mameTitlesTitle{"sMameTitlesTitle"};
inline constexpr QLatin1String mameList{"sMameList"};
inline constexpr QLatin1String mameBrowse{"sMameBrowse"};
inline constexpr QLatin1String mameNoList{"sMameNoList"};
inline constexpr QLatin1String mameReading{"sMameReading"};
inline constexpr QLatin1String mameCount{"sMameCount"};
inline constexpr QLatin1String mameParentsOnly{"sMameParentsOnly"};
inline constexpr QLatin1String mameWithBios{"sMameWithBios"};
inline constexpr QLatin1String mameWithDevices{"sMameWithDevices"};
inline constexpr QLatin1String mameWithMechanical{"sMameWithMechanical"};
inline constexpr QLatin1String mameStatus{"sMameStatus"};
inline constexpr QLatin1String mameStatusAny{"sMameStatusAny"};
inline constexpr QLatin1String mameStatusImperfect{"sMameStatusImperfect"};
inline constexpr QLatin1String mameStatusGood{"sMameStatusGood"};
inline constexpr QLatin1String mameOrientation{"sMameOrientation"};
inline constexpr QLatin1String mameOrientationAny{"sMameOrientationAny"};
inline constexpr QLatin1String mameVertical{"sMameVertical"};
inline constexpr QLatin1String mameHorizontal{"sMameHorizontal"};
inline constexpr QLatin1String mamePlayers{"sMamePlayers"};
inline constexpr QLatin1String mamePlayersExactly{"sMamePlayersExactly"};
inline constexpr QLatin1String mameMaxButtons{"sMameMaxButtons"};
inline constexpr QLatin1String mameAnyNumber{"sMameAnyNumber"};
inline constexpr QLatin1String mameControls{"sMameControls"};
inline constexpr QLatin1String mameYears{"sMameYears"};
inline constexpr QLatin1String mameManufacturer{"sMameManufacturer"};
inline constexpr QLatin1String mameOwned{"sMameOwned"};
inline constexpr QLatin1String mameCategories{"sMameCategories"};
inline constexpr QLatin1String mameInCategories{"sMameInCategories"};
inline constexpr QLatin1String mameOutCategories{"sMameOutCategories"};
inline constexpr QLatin1String mameSortByTitle{"sMameSortByTitle"};
inline constexpr QLatin1String mameAdd{"sMameAdd"};
inline constexpr QLatin1String mameReplace{"sMameReplace"};
inline constexpr QLatin1String mameReplaceAsk{"sMameReplaceAsk"};
inline constexpr QLatin1String mameAdded{"sMameAdded"};
inline constexpr QLatin1String mameReplaceTitles{"sMameReplaceTitles"};
inline constexpr QLatin1String mameFillTitles{"sMameFillTitles"};
inline constexpr QLatin1String mameClose{"sMameClose"};

SuiteMessages &catalog();
QString text(QLatin1String key);

} // namespace ManagerMessages
