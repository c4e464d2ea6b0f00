#pragma once

#include "common/suitemessages.h"

#include <QLatin1String>

// The messages of the module folder and `plugnplay.cfg`, said by Slotwright (French,
// which switches the catalog at start) and by zorbitctl (English). See SuiteMessages.
namespace ModuleMessages {

inline constexpr QLatin1String noModuleFile{"sNoModuleFile"};   // entry, folder
inline constexpr QLatin1String switchBlocked{"sSwitchBlocked"}; // entry, other file, folder
inline constexpr QLatin1String renameFailed{"sRenameFailed"};   // entry, new name, reason
inline constexpr QLatin1String needsName{"sModuleNeedsName"};
inline constexpr QLatin1String badName{"sBadModuleName"};                       // name, reason
inline constexpr QLatin1String configMissing{"sModuleConfigMissing"};           // path
inline constexpr QLatin1String pictureMissing{"sModulePictureMissing"};         // path
inline constexpr QLatin1String folderNotCreated{"sModuleFolderNotCreated"};     // folder
inline constexpr QLatin1String disabledNotRemoved{"sDisabledModuleNotRemoved"}; // path, reason
inline constexpr QLatin1String notReadAtStart{"sLayoutFileNotRead"};            // path
inline constexpr QLatin1String layoutFileCreated{"sLayoutFileCreated"};         // path, folder
inline constexpr QLatin1String layoutLineAdded{"sLayoutLineAdded"};             // path, folder
// Closing the window with changes that were not saved.
inline constexpr QLatin1String unsavedChanges{"sUnsavedChanges"};

SuiteMessages &catalog();
QString text(QLatin1String key);

} // namespace ModuleMessages
