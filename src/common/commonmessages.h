#pragma once

#include "common/suitemessages.h"

#include <QLatin1String>

// The messages of the shared model code (src/common): reading and writing files,
// names that cannot become file names, whole numbers. English until a French-speaking
// tool calls `catalog().useFrench()` at start (see SuiteMessages); the keys are
// those of the tools' language files.
namespace CommonMessages {

// TextFile
inline constexpr QLatin1String cannotOpen{"sCannotOpenFile"};             // file, reason
inline constexpr QLatin1String isFolder{"sItIsAFolder"};                  // reason of cannotOpen
inline constexpr QLatin1String notPlainFile{"sNotAPlainFile"};            // reason of cannotOpen
inline constexpr QLatin1String fileTooLarge{"sFileTooLarge"};             // reason of cannotOpen: megabytes
inline constexpr QLatin1String byteOrderMark{"sByteOrderMarkLeftOut"};    // a note: file
inline constexpr QLatin1String cannotWrite{"sCannotWriteFile"};           // file, reason
inline constexpr QLatin1String folderInTheWay{"sFolderInTheWay"};         // reason of cannotWrite
inline constexpr QLatin1String cannotMakeFolder{"sCannotMakeFolder"};     // folder, reason
inline constexpr QLatin1String folderNotMade{"sFolderNotMade"};           // reason of cannotMakeFolder
inline constexpr QLatin1String folderNotFlushed{"sFolderNotFlushed"};     // folder, reason
inline constexpr QLatin1String characterNotStored{"sCharacterNotStored"}; // after a place: character
inline constexpr QLatin1String wideText{"sWideText"};                     // reason of cannotOpen
inline constexpr QLatin1String tooManyLines{"sTooManyLines"};             // reason of cannotOpen: count
// DiskFile: what a save refuses, and why
inline constexpr QLatin1String cannotWriteLink{"sCannotWriteLink"}; // link, the file it points to, reason
inline constexpr QLatin1String linkToNothing{"sLinkToNothing"};     // reason: the missing file
inline constexpr QLatin1String notReadWhole{"sNotReadWhole"};       // reason of cannotWrite: why not read
inline constexpr QLatin1String changedOnDisk{"sChangedOnDisk"};     // reason of cannotWrite
inline constexpr QLatin1String readOnly{"sReadOnly"};               // reason of cannotWrite
inline constexpr QLatin1String notPutBack{"sNotPutBack"};           // reason of cannotWrite: the cause
inline constexpr QLatin1String folderBusy{"sFolderBusy"};           // folder
inline constexpr QLatin1String lineBreak{"sLineBreakInLine"};       // after a place: text
// WholeNumber: where a value stands, and a value that is no whole number.
inline constexpr QLatin1String line{"sLineNumber"};               // number
inline constexpr QLatin1String lineOfFile{"sLineOfFile"};         // "Line 2", file
inline constexpr QLatin1String notWholeNumber{"sNotWholeNumber"}; // value
// Category files
inline constexpr QLatin1String linesLeftOut{"sLinesLeftOut"}; // count, file, the first lines
// Configuration files
inline constexpr QLatin1String nulInValue{"sNulInValue"};                 // after a place
inline constexpr QLatin1String pluginListNotSaved{"sPluginListNotSaved"}; // reason
// SafeName: the reason a name cannot become a file name.
inline constexpr QLatin1String nameEmpty{"sNameEmpty"};
inline constexpr QLatin1String nameTooLong{"sNameTooLong"}; // bytes
inline constexpr QLatin1String nameSeparator{"sNameSeparator"};
inline constexpr QLatin1String nameDots{"sNameDots"};
inline constexpr QLatin1String nameTrailing{"sNameTrailing"};
inline constexpr QLatin1String nameControl{"sNameControl"};
inline constexpr QLatin1String nameForbidden{"sNameForbidden"};
inline constexpr QLatin1String nameCodePage{"sNameCodePage"};
inline constexpr QLatin1String nameDevice{"sNameDevice"};
// FolderCopy
inline constexpr QLatin1String copyNameRefused{"sCopyNameRefused"}; // name, folder, SafeName reason
inline constexpr QLatin1String copyNotRead{"sCopyNotRead"};         // the reader's message
inline constexpr QLatin1String copyKept{"sCopyKept"};               // name, folder
// The buttons of the question asked before unsaved work is closed or replaced.
inline constexpr QLatin1String buttonSave{"sButtonSave"};
inline constexpr QLatin1String buttonDiscard{"sButtonDiscard"};
inline constexpr QLatin1String buttonCancel{"sButtonCancel"};
// The question asked before a save over a file changed on the disk, and its buttons.
inline constexpr QLatin1String changedOnDiskQuestion{"sChangedOnDiskQuestion"}; // file
inline constexpr QLatin1String buttonReload{"sButtonReload"};
inline constexpr QLatin1String buttonOverwrite{"sButtonOverwrite"};

// The one catalog of these messages in the running program.
SuiteMessages &catalog();
QString text(QLatin1String key);

// `place` + ": " + `body`, as every message about one value reads
// (`Line 2 of "mame.cfg", ROMDIR: ...`); the body alone, capitalised, without a place.
QString at(const QString &place, const QString &body);

} // namespace CommonMessages
