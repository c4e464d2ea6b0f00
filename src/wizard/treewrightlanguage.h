#pragma once

#include "common/toollanguage.h"

#include <QLatin1String>
#include <QList>

class MessageSlots;
class SuiteMessages;
class TranslationTable;

// What Treewright's language files may change: the captions of 31 controls of the
// wizard window, the texts of the messages Treewright adds to the wizard's own, and
// those of the shared code it says (files, names).
namespace TreewrightLanguage {

// The objectName of the wizard window.
inline constexpr const char *mainWindow = "WizardMain";

// Message slots, by the identifier a language file names them with.
inline constexpr QLatin1String baseKeyMissing{"sBaseKeyMissing"};
inline constexpr QLatin1String unsafeName{"sUnsafeName"};
inline constexpr QLatin1String unsafeSetName{"sUnsafeSetName"};
inline constexpr QLatin1String leafMissing{"sLeafMissing"};
inline constexpr QLatin1String writeFailed{"sWriteFailed"};
inline constexpr QLatin1String nothingWritten{"sNothingWritten"};
inline constexpr QLatin1String treeLevel{"sTreeLevel"};
inline constexpr QLatin1String treeControl{"sTreeControl"};
inline constexpr QLatin1String noMainSelector{"sNoMainSelector"};
inline constexpr QLatin1String badSource{"sBadSource"};
inline constexpr QLatin1String noSavedSet{"sNoSavedSet"};
inline constexpr QLatin1String categoryNotListed{"sCategoryNotListed"};
inline constexpr QLatin1String categoryFileMissing{"sCategoryFileMissing"};
inline constexpr QLatin1String baseMissing{"sBaseMissing"};
inline constexpr QLatin1String sameFile{"sSameFile"};
inline constexpr QLatin1String unsavedSet{"sUnsavedSet"};
inline constexpr QLatin1String cabinetFolder{"sCabinetFolder"};
inline constexpr QLatin1String metadataFolderUse{"sMetadataFolderUse"};
inline constexpr QLatin1String moduleFolderUse{"sModuleFolderUse"};
inline constexpr QLatin1String otherFolder{"sOtherFolder"};
inline constexpr QLatin1String otherFolderQuestion{"sOtherFolderQuestion"};
inline constexpr QLatin1String targetUnreadable{"sTargetUnreadable"};

const TranslationTable &table();

// The keys of the table that set a caption: the 31 controls.
QStringList captionKeys();

enum class Texts
{
    French,  // built into the window; a language file replaces them
    English, // zorbitctl's, and those of the shipped English language file
};
// Gives every message slot its text in that language.
void defineMessages(MessageSlots &messages, Texts texts = Texts::French);

// `TREEWRIGHT.LANG`, `TREEWRIGHT_FRANCAIS.LANG`, the mask `T*.LANG`, and the
// catalogs of the messages the suite adds that Treewright says (reading and writing
// files, names): French at start, and replaced by key from its language files.
const ToolLanguage &language();

} // namespace TreewrightLanguage
