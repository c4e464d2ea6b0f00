/*
 * Maps each message key to its English text by scanning a fixed table. Each entry pairs a key
 * constant from the header with a UTF-8 text. The callers fill the %1, %2 placeholders in the
 * order the header's comments give, for example the path and the largest value for
 * resolutionNotDrawn. A key that is not in the table yields an empty string.
 */
#include "layout/layoutmessages.h"

namespace LayoutMessages {

namespace {

// The table holds one entry per key. Adding a message needs both a key constant in the header and
// a line here, or text returns empty.
const struct
{
    QLatin1String key;
    // Stored as UTF-8 bytes and turned into a QString only on lookup.
    const char *english; // UTF-8
} texts[] = {
    {saveChanges, "Save the changes to %1?"},
    {resolutionNotDrawn, "A resolution of %1 pixels cannot be drawn: give a value from 1 to %2."},
    {pictureTooLarge, "%1 is too large to show."},
    {noVideo, "There is no video %1 in the layout folder: nothing to delete."},
    {videoNotDeleted, "%1 could not be deleted (%2)."},
    {recentMissing, "%1 is no longer there: it is taken off the list of recent layouts."},
    {numbersBounded, "%1 holds numbers beyond what a layout can hold (from %2 to %3): %4. They are "
                     "brought within that range, and a save writes them so."},
    {numbersMore, "and %1 more"},
    {noLayout, "No layout open"},
    {modified, "Modified"},
    {undo, "Undo %1"},
    {redo, "Redo %1"},
    {undoNothing, "Undo"},
    {redoNothing, "Redo"},
    {stepMove, "Move"},
    {stepResize, "Resize"},
    {stepShow, "Show"},
    {stepHide, "Hide"},
    {stepRaise, "Increase Layer"},
    {stepLower, "Decrease Layer"},
    {stepApply, "Apply"},
    {stepChange, "Change %1"},
    {stepPicture, "Image"},
    {stepSelectionPicture, "Selection image"},
    {stepImageMask, "Image mask"},
    {stepSelectionMask, "Selection mask"},
    {stepTrajectory, "Trajectory file"},
    {stepFont, "Font"},
    {stepColor, "Font color"},
    {stepProperties, "Properties"},
    {stepFile, "Import"},
    {folderFileChanged, "changed on the disk since Scenewright wrote it, so it is left as it is"},
    {folderNotPutBack, "These files of the layout folder were not put back:\n%1"},
    {fileThere, "The layout folder already holds a file named %1, and it is not the one chosen.\n\n"
                "Replace it (Undo, or closing without saving, puts it back until the layout is saved), "
                "keep both (the chosen file is copied as %2), or cancel?"},
    {fixedFileThere, "The layout folder already holds %1, and it is not the file chosen. Replace it? Undo, "
                     "or closing without saving, puts it back until the layout is saved."},
    {buttonReplace, "Replace"},
    {buttonKeepBoth, "Keep both"},
    {buttonCancel, "Cancel"},
    {buttonApply, "Apply"},
    {buttonDiscard, "Discard"},
    {recoveryOffer,
     "Scenewright was ended (the session closed) with unsaved changes to %1, kept on %2.\n\n"
     "Restore them (the layout opens with the changes, not saved yet), discard them, or decide "
     "later?"},
    {recoveryNotDiscarded, "The kept changes could not be discarded: %1"},
    {buttonRestore, "Restore"},
    {buttonLater, "Later"},
    {propertiesNotApplied,
     "The resolution or the control type was changed and not applied. Apply the change?"},
};

} // namespace

// The search is linear and the first match wins, so if a key appeared twice only its first text
// would ever be returned.
QString text(QLatin1String key)
{
    for (const auto &entry : texts) {
        if (entry.key == key)
            return QString::fromUtf8(entry.english);
    }
    // An unknown key gives an empty QString.
    return {};
}

} // namespace LayoutMessages
