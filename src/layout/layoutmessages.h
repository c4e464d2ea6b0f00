#pragma once

#include <QLatin1String>
#include <QString>

// The texts Scenewright adds to the editor's own: Scenewright speaks English and
// has no language file, and each text keeps a key all the same, as every message
// the suite adds does, so that the tool's texts stay in one place.
namespace LayoutMessages {

// Questions and refusals.
inline constexpr QLatin1String saveChanges{"sLayoutSaveChanges"};               // path
inline constexpr QLatin1String resolutionNotDrawn{"sLayoutResolutionNotDrawn"}; // value, largest
inline constexpr QLatin1String pictureTooLarge{"sLayoutPictureTooLarge"};       // file
inline constexpr QLatin1String noVideo{"sLayoutNoVideo"};                       // file
inline constexpr QLatin1String videoNotDeleted{"sLayoutVideoNotDeleted"};       // path, reason
inline constexpr QLatin1String recentMissing{"sLayoutRecentMissing"};           // path
inline constexpr QLatin1String numbersBounded{"sLayoutNumbersBounded"};         // file, from, to, values
inline constexpr QLatin1String numbersMore{"sLayoutNumbersMore"};               // count
// The status bar.
inline constexpr QLatin1String noLayout{"sLayoutNoneOpen"};
inline constexpr QLatin1String modified{"sLayoutModified"};
// The Edit menu: "Undo Move snap".
inline constexpr QLatin1String undo{"sLayoutUndo"}; // step
inline constexpr QLatin1String redo{"sLayoutRedo"}; // step
inline constexpr QLatin1String undoNothing{"sLayoutUndoNothing"};
inline constexpr QLatin1String redoNothing{"sLayoutRedoNothing"};
// What a step of the history did, followed by the object's name.
inline constexpr QLatin1String stepMove{"sLayoutStepMove"};
inline constexpr QLatin1String stepResize{"sLayoutStepResize"};
inline constexpr QLatin1String stepShow{"sLayoutStepShow"};
inline constexpr QLatin1String stepHide{"sLayoutStepHide"};
inline constexpr QLatin1String stepRaise{"sLayoutStepRaise"};
inline constexpr QLatin1String stepLower{"sLayoutStepLower"};
inline constexpr QLatin1String stepApply{"sLayoutStepApply"};
inline constexpr QLatin1String stepChange{"sLayoutStepChange"}; // attribute key
inline constexpr QLatin1String stepPicture{"sLayoutStepPicture"};
inline constexpr QLatin1String stepSelectionPicture{"sLayoutStepSelectionPicture"};
inline constexpr QLatin1String stepImageMask{"sLayoutStepImageMask"};
inline constexpr QLatin1String stepSelectionMask{"sLayoutStepSelectionMask"};
inline constexpr QLatin1String stepTrajectory{"sLayoutStepTrajectory"};
inline constexpr QLatin1String stepFont{"sLayoutStepFont"};
inline constexpr QLatin1String stepColor{"sLayoutStepColor"};
inline constexpr QLatin1String stepProperties{"sLayoutStepProperties"};
inline constexpr QLatin1String stepFile{"sLayoutStepFile"}; // a file of fixed name brought in
// The layout folder.
inline constexpr QLatin1String folderFileChanged{"sLayoutFolderFileChanged"};
inline constexpr QLatin1String folderNotPutBack{"sLayoutFolderNotPutBack"}; // lines
inline constexpr QLatin1String fileThere{"sLayoutFileThere"};               // name, free name
inline constexpr QLatin1String fixedFileThere{"sLayoutFixedFileThere"};     // name
inline constexpr QLatin1String buttonReplace{"sLayoutButtonReplace"};
inline constexpr QLatin1String buttonKeepBoth{"sLayoutButtonKeepBoth"};
inline constexpr QLatin1String buttonCancel{"sLayoutButtonCancel"};
inline constexpr QLatin1String buttonApply{"sLayoutButtonApply"};
inline constexpr QLatin1String buttonDiscard{"sLayoutButtonDiscard"};
inline constexpr QLatin1String propertiesNotApplied{"sLayoutPropertiesNotApplied"};
// A recovery copy of unsaved work, offered at start.
inline constexpr QLatin1String recoveryOffer{"sLayoutRecoveryOffer"};               // path, time
inline constexpr QLatin1String recoveryNotDiscarded{"sLayoutRecoveryNotDiscarded"}; // reason
inline constexpr QLatin1String buttonRestore{"sLayoutButtonRestore"};
inline constexpr QLatin1String buttonLater{"sLayoutButtonLater"};

// The text of `key`; empty for a key Scenewright does not have.
QString text(QLatin1String key);

} // namespace LayoutMessages
