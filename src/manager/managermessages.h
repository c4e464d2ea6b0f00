/*
 * Names the keys of ZorbitManager's own messages as compile-time Latin-1 string views and declares
 * catalog() and text(), which turn a key into the text shown. A caller passes one of these
 * constants to text() and fills the result's placeholders with QString::arg, in the order the
 * trailing comments give. ManagerSession does this with folders, files and codes, each put in
 * native separators first. Each constant wraps a string literal, so building one allocates
 * nothing. Because the constants are inline, every file that includes this header shares one
 * definition of each.
 */
#pragma once

#include "common/suitemessages.h"

#include <QLatin1String>

// Messages ZorbitManager adds to the system's own: French built in, English (or any
// language) from its language files by key. See SuiteMessages.
namespace ManagerMessages {

// ManagerSession::categoryFiles fills the one placeholder with the resolved METADATADIR path in
// native separators when that path is not a folder, then returns false with an empty name list.
inline constexpr QLatin1String metadataFolderMissing{"sMetadataFolderMissing"}; // folder
// purgeGeneratedLists uses this when a .dynagamelst or .dynaextlst file beside the configuration
// exists but QFile::remove fails. The purge stops at that file, so a second generated list is left
// untouched.
inline constexpr QLatin1String cannotDelete{"sCannotDeleteFile"};               // file
inline constexpr QLatin1String programNotFound{"sProgramNotFound"};             // program
inline constexpr QLatin1String editorNotOpened{"sEditorNotOpened"};             // file
inline constexpr QLatin1String fontPickerTitle{"sFontPickerTitle"};
inline constexpr QLatin1String fontPickerColor{"sFontPickerColor"};
inline constexpr QLatin1String fontPickerOk{"sFontPickerOk"};
inline constexpr QLatin1String fontPickerCancel{"sFontPickerCancel"};
inline constexpr QLatin1String fontNotInstalled{"sFontNotInstalled"}; // font name
// addCommandLine checks the trimmed code in this order: empty, holding "=", then naming a
// configuration key. A code of "   " trims to "" and gets this text, with no argument.
inline constexpr QLatin1String commandCodeEmpty{"sCommandCodeEmpty"};
// Two placeholders: the trimmed code, then the name ConfigKeys::find returns for it. This is the
// last of the three checks, so it is only reached by a code that is neither empty nor holds "=".
inline constexpr QLatin1String commandCodeIsKey{"sCommandCodeIsKey"};             // code, key
// Checked before the key lookup because the reader cuts a code at its first "=". The code "a=b"
// would come back as "a", so it is refused with the trimmed code as its one argument.
inline constexpr QLatin1String commandCodeHoldsEquals{"sCommandCodeHoldsEquals"}; // code
// The list tabs and dialogs: a metadata code that cannot be stored, names read from
// files that cannot become file names.
inline constexpr QLatin1String codeWithQuote{"sMdCodeQuote"};              // code
inline constexpr QLatin1String unsafePlugin{"sPluginNameUnsafe"};          // plug-in, why
inline constexpr QLatin1String unsafeCreditName{"sCreditNameUnsafe"};      // game, why
// Two placeholders, title then separator. A single QString::arg(title, separator) call fills %1
// and %2 in that order, so swapping the arguments swaps them in the text.
inline constexpr QLatin1String titleWithSeparator{"sMultiTitleSeparator"}; // title, separator
inline constexpr QLatin1String marksOutOfOrder{"sMultiMarksOutOfOrder"};   // line
// A save that stopped part-way: the files written before the error, and the lists not written.
inline constexpr QLatin1String savedBeforeError{"sSavedBeforeError"}; // heading of a list
// Only written when the not-written list is non-empty. That list is empty when the commit failed
// but no file record says it was refused, since every file then counts as saved. A save that wrote
// nothing reports the commit error alone, without either heading.
inline constexpr QLatin1String notSaved{"sNotSaved"};                 // heading of a list
// Closing the window with changes that were not saved.
inline constexpr QLatin1String unsavedChanges{"sUnsavedChanges"};
// Opening another configuration over changes that were not saved.
inline constexpr QLatin1String unsavedBeforeOpen{"sUnsavedBeforeOpen"};
// Lists of a configuration that could not be read, and a save that would replace one.
inline constexpr QLatin1String listsNotRead{"sListsNotRead"};           // followed by the read errors
// Three placeholders. arg(file, reason) fills the first two with the path in native separators and
// the record's reason. A second arg then fills the lowest placeholder left with the count of lines
// that would replace the file, for example 1200. Each such text goes into Refusals.unread, and the
// save stops before anything is committed.
inline constexpr QLatin1String replaceUnreadList{"sReplaceUnreadList"}; // file, why, lines
// Files changed on the disk since they were read: after the first one, the others.
inline constexpr QLatin1String otherFilesChanged{"sOtherFilesChanged"};
inline constexpr QLatin1String exclusionListChanged{"sExclusionListChanged"}; // file
// Game lists and titles from MAME's list.
inline constexpr QLatin1String mameNoCategory{"sMameNoCategory"};
// From here to mameRunCancelled, only mameReplaceTitlesAsk has a note beside it, naming the titles
// replaced as its argument.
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
inline constexpr QLatin1String mameReplaceTitlesAsk{"sMameReplaceTitlesAsk"}; // titles replaced
inline constexpr QLatin1String mameFillTitles{"sMameFillTitles"};
inline constexpr QLatin1String mameClose{"sMameClose"};
inline constexpr QLatin1String mameRun{"sMameRun"};
inline constexpr QLatin1String mameProgram{"sMameProgram"};
inline constexpr QLatin1String mameRunning{"sMameRunning"};
inline constexpr QLatin1String mameRunFailed{"sMameRunFailed"};
inline constexpr QLatin1String mameRunCancelled{"sMameRunCancelled"};

// The cabinet check: each finding's text and what to do about it, and its window.
inline constexpr QLatin1String checkConfigMissing{"sCheckConfigMissing"};
// Each finding key through checkMoreOfKindDo is followed by a key with the same identifier and
// string plus Do. Only the naming ties the two together, so a new finding needs both keys to keep
// the pairing.
inline constexpr QLatin1String checkConfigMissingDo{"sCheckConfigMissingDo"};
inline constexpr QLatin1String checkConfigUnreadable{"sCheckConfigUnreadable"};
inline constexpr QLatin1String checkConfigUnreadableDo{"sCheckConfigUnreadableDo"};
inline constexpr QLatin1String checkFolderMissing{"sCheckFolderMissing"};
inline constexpr QLatin1String checkFolderMissingDo{"sCheckFolderMissingDo"};
inline constexpr QLatin1String checkFolderOnOtherSystem{"sCheckFolderOnOtherSystem"};
inline constexpr QLatin1String checkFolderOnOtherSystemDo{"sCheckFolderOnOtherSystemDo"};
inline constexpr QLatin1String checkListUnreadable{"sCheckListUnreadable"};
inline constexpr QLatin1String checkListUnreadableDo{"sCheckListUnreadableDo"};
inline constexpr QLatin1String checkGameMissing{"sCheckGameMissing"};
inline constexpr QLatin1String checkGameMissingDo{"sCheckGameMissingDo"};
inline constexpr QLatin1String checkGameTwice{"sCheckGameTwice"};
inline constexpr QLatin1String checkGameTwiceDo{"sCheckGameTwiceDo"};
inline constexpr QLatin1String checkNoFileAmongGames{"sCheckNoFileAmongGames"};
inline constexpr QLatin1String checkNoFileAmongGamesDo{"sCheckNoFileAmongGamesDo"};
inline constexpr QLatin1String checkMenuLoop{"sCheckMenuLoop"};
inline constexpr QLatin1String checkMenuLoopDo{"sCheckMenuLoopDo"};
inline constexpr QLatin1String checkMultiEmuLine{"sCheckMultiEmuLine"};
inline constexpr QLatin1String checkMultiEmuLineDo{"sCheckMultiEmuLineDo"};
inline constexpr QLatin1String checkMetadataUnsorted{"sCheckMetadataUnsorted"};
inline constexpr QLatin1String checkMetadataUnsortedDo{"sCheckMetadataUnsortedDo"};
inline constexpr QLatin1String checkMetadataTwice{"sCheckMetadataTwice"};
inline constexpr QLatin1String checkMetadataTwiceDo{"sCheckMetadataTwiceDo"};
inline constexpr QLatin1String checkLayoutMissing{"sCheckLayoutMissing"};
inline constexpr QLatin1String checkLayoutMissingDo{"sCheckLayoutMissingDo"};
inline constexpr QLatin1String checkLayoutUnreadable{"sCheckLayoutUnreadable"};
inline constexpr QLatin1String checkLayoutUnreadableDo{"sCheckLayoutUnreadableDo"};
inline constexpr QLatin1String checkLayoutFileMissing{"sCheckLayoutFileMissing"};
inline constexpr QLatin1String checkLayoutFileMissingDo{"sCheckLayoutFileMissingDo"};
inline constexpr QLatin1String checkLayoutFileUnused{"sCheckLayoutFileUnused"};
inline constexpr QLatin1String checkLayoutFileUnusedDo{"sCheckLayoutFileUnusedDo"};
inline constexpr QLatin1String checkProtectedPicture{"sCheckProtectedPicture"};
inline constexpr QLatin1String checkProtectedPictureDo{"sCheckProtectedPictureDo"};
inline constexpr QLatin1String checkLampwrightUnreadable{"sCheckLampwrightUnreadable"};
inline constexpr QLatin1String checkLampwrightUnreadableDo{"sCheckLampwrightUnreadableDo"};
inline constexpr QLatin1String checkLedFolderMissing{"sCheckLedFolderMissing"};
inline constexpr QLatin1String checkLedFolderMissingDo{"sCheckLedFolderMissingDo"};
inline constexpr QLatin1String checkBoardLine{"sCheckBoardLine"};
inline constexpr QLatin1String checkBoardLineDo{"sCheckBoardLineDo"};
inline constexpr QLatin1String checkLedFileUnreadable{"sCheckLedFileUnreadable"};
inline constexpr QLatin1String checkLedFileUnreadableDo{"sCheckLedFileUnreadableDo"};
inline constexpr QLatin1String checkLedControlUnwired{"sCheckLedControlUnwired"};
inline constexpr QLatin1String checkLedControlUnwiredDo{"sCheckLedControlUnwiredDo"};
inline constexpr QLatin1String checkGpWizUnreadable{"sCheckGpWizUnreadable"};
inline constexpr QLatin1String checkGpWizUnreadableDo{"sCheckGpWizUnreadableDo"};
inline constexpr QLatin1String checkGpWizLine{"sCheckGpWizLine"};
inline constexpr QLatin1String checkGpWizLineDo{"sCheckGpWizLineDo"};
inline constexpr QLatin1String checkPluginUnusable{"sCheckPluginUnusable"};
inline constexpr QLatin1String checkPluginUnusableDo{"sCheckPluginUnusableDo"};
inline constexpr QLatin1String checkPluginMissing{"sCheckPluginMissing"};
inline constexpr QLatin1String checkPluginMissingDo{"sCheckPluginMissingDo"};
inline constexpr QLatin1String checkPluginParametersMissing{"sCheckPluginParametersMissing"};
inline constexpr QLatin1String checkPluginParametersMissingDo{"sCheckPluginParametersMissingDo"};
inline constexpr QLatin1String checkCreditUnreadable{"sCheckCreditUnreadable"};
inline constexpr QLatin1String checkCreditUnreadableDo{"sCheckCreditUnreadableDo"};
inline constexpr QLatin1String checkModulePictureMissing{"sCheckModulePictureMissing"};
inline constexpr QLatin1String checkModulePictureMissingDo{"sCheckModulePictureMissingDo"};
inline constexpr QLatin1String checkGlobalUnreadable{"sCheckGlobalUnreadable"};
inline constexpr QLatin1String checkGlobalUnreadableDo{"sCheckGlobalUnreadableDo"};
inline constexpr QLatin1String checkLanguageMissing{"sCheckLanguageMissing"};
inline constexpr QLatin1String checkLanguageMissingDo{"sCheckLanguageMissingDo"};
inline constexpr QLatin1String checkMultiConfUnreadable{"sCheckMultiConfUnreadable"};
inline constexpr QLatin1String checkMultiConfUnreadableDo{"sCheckMultiConfUnreadableDo"};
inline constexpr QLatin1String checkLoneLineEnd{"sCheckLoneLineEnd"};
inline constexpr QLatin1String checkLoneLineEndDo{"sCheckLoneLineEndDo"};
inline constexpr QLatin1String checkUtf8Text{"sCheckUtf8Text"};
inline constexpr QLatin1String checkUtf8TextDo{"sCheckUtf8TextDo"};
inline constexpr QLatin1String checkByteOrderMark{"sCheckByteOrderMark"};
inline constexpr QLatin1String checkByteOrderMarkDo{"sCheckByteOrderMarkDo"};
inline constexpr QLatin1String checkUnsafeName{"sCheckUnsafeName"};
inline constexpr QLatin1String checkUnsafeNameDo{"sCheckUnsafeNameDo"};
inline constexpr QLatin1String checkCaseTwins{"sCheckCaseTwins"};
inline constexpr QLatin1String checkCaseTwinsDo{"sCheckCaseTwinsDo"};
inline constexpr QLatin1String checkRawName{"sCheckRawName"};
inline constexpr QLatin1String checkRawNameDo{"sCheckRawNameDo"};
inline constexpr QLatin1String checkMoreOfKind{"sCheckMoreOfKind"};
inline constexpr QLatin1String checkMoreOfKindDo{"sCheckMoreOfKindDo"};
// The keys from here on have no Do partner.
inline constexpr QLatin1String checkNoFolder{"sCheckNoFolder"};
inline constexpr QLatin1String checkNoStartup{"sCheckNoStartup"};
inline constexpr QLatin1String checkCancelled{"sCheckCancelled"};
inline constexpr QLatin1String checkWindowTitle{"sCheckWindowTitle"};
inline constexpr QLatin1String checkButton{"sCheckButton"};
inline constexpr QLatin1String checkAgain{"sCheckAgain"};
inline constexpr QLatin1String checkOpen{"sCheckOpen"};
inline constexpr QLatin1String checkCancel{"sCheckCancel"};
inline constexpr QLatin1String checkClose{"sCheckClose"};
inline constexpr QLatin1String checkShow{"sCheckShow"};
inline constexpr QLatin1String checkAllLevels{"sCheckAllLevels"};
inline constexpr QLatin1String checkErrorsOnly{"sCheckErrorsOnly"};
inline constexpr QLatin1String checkErrorsWarnings{"sCheckErrorsWarnings"};
// Three level names, one for each of error, warning and note.
inline constexpr QLatin1String checkLevelError{"sCheckLevelError"};
inline constexpr QLatin1String checkLevelWarning{"sCheckLevelWarning"};
inline constexpr QLatin1String checkLevelNote{"sCheckLevelNote"};
// Five column headings, from file through advice, one key each.
inline constexpr QLatin1String checkColumnFile{"sCheckColumnFile"};
inline constexpr QLatin1String checkColumnLine{"sCheckColumnLine"};
inline constexpr QLatin1String checkColumnLevel{"sCheckColumnLevel"};
inline constexpr QLatin1String checkColumnMessage{"sCheckColumnMessage"};
inline constexpr QLatin1String checkColumnAdvice{"sCheckColumnAdvice"};
inline constexpr QLatin1String checkRunning{"sCheckRunning"};
inline constexpr QLatin1String checkSummary{"sCheckSummary"};
inline constexpr QLatin1String checkNothingToOpen{"sCheckNothingToOpen"};

// Returns a reference to a SuiteMessages rather than a value.
SuiteMessages &catalog();
// Every message ManagerSession shows goes through this call before QString::arg fills its
// placeholders. The key is taken by value, which is cheap because a QLatin1String holds only a
// pointer and a length.
QString text(QLatin1String key);

} // namespace ManagerMessages
