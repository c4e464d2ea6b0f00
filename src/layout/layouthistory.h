#pragma once

#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

// A file of the layout folder as one moment saw it: a picture brought in over
// another of the same name is put back by an undo, or when the layout is closed
// without saving.
struct FolderFile
{
    QString name;                    // bare name in the layout folder
    std::optional<QByteArray> bytes; // none: there was no such file

    friend bool operator==(const FolderFile &, const FolderFile &) = default;
};

// Puts each file of `to` into `folder` (writes its bytes, or removes it when it was
// not there), where the disk still holds what `from` says of it; a file changed
// since by someone else stays as it is and is named in *problems.
void putFolderFiles(const QString &folder, const std::vector<FolderFile> &from,
                    const std::vector<FolderFile> &to, QStringList *problems);

// The parts of a layout that one edit touched, as they were at one moment: the
// objects of some touched, the layout-wide settings and the object list when the
// edit may change them, and the files of the layout folder it changed.
struct LayoutState
{
    std::vector<std::pair<int, TLayoutObject>> objects; // slot, object
    std::optional<LayoutSettings> settings;
    std::optional<QStringList> objectList;
    std::vector<FolderFile> files;

    static LayoutState of(const LayoutDocument &document, std::span<const int> touched, bool withSettings,
                          bool withObjectList);
    // Puts these parts back into the document. Which object carries the
    // selection is the editor's business, not the history's: it stays.
    void restore(LayoutDocument &document) const;

    friend bool operator==(const LayoutState &a, const LayoutState &b);
};

// The editor's undo and redo: each step keeps what it changed, before and after.
// The history knows where the layout was last saved, so that undoing back to that
// point leaves nothing to save.
class LayoutHistory
{
public:
    // Steps kept; the oldest go first.
    static constexpr int Limit = 500;

    struct Step
    {
        QString text; // "Move snap", "Apply listtxt"
        // Steps of one key that follow each other make one step (the arrow keys'
        // nudges of one object); empty for a step of its own.
        QString mergeKey;
        LayoutState before;
        LayoutState after;
    };

    // Records a step already done. Steps undone before it are dropped.
    void push(Step step);
    // The next step starts a step of its own, whatever its key.
    void closeMerge() { m_mergeOpen = false; }

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < int(m_steps.size()); }
    QString undoText() const;
    QString redoText() const;
    // The step the next undo (or redo) puts back, or null.
    const Step *nextUndo() const { return canUndo() ? &m_steps[size_t(m_index - 1)] : nullptr; }
    const Step *nextRedo() const { return canRedo() ? &m_steps[size_t(m_index)] : nullptr; }
    // Puts the document back as before the last step done (after the next step
    // undone) and returns that step; null when there is none. The files of the
    // layout folder the step changed go back too (see putFolderFiles).
    const Step *undo(LayoutDocument &document, QStringList *problems = nullptr);
    const Step *redo(LayoutDocument &document, QStringList *problems = nullptr);
    // The steps forget the files of the layout folder: a save (or closing) makes
    // the files as they are the layout's own.
    void forgetFiles();

    // A new history: nothing to undo, and the layout as it is counts as saved.
    void clear();
    // The layout as it is now is the one in its file.
    void markClean();
    // The layout as it is now is not the one in its file, and no undo leads there
    // (unsaved work restored from a recovery copy).
    void markUnsaved() { m_clean = -1; }
    bool isClean() const { return m_clean == m_index; }
    int count() const { return int(m_steps.size()); }

private:
    std::vector<Step> m_steps;
    int m_index = 0; // steps done
    int m_clean = 0; // steps done when the file was written; -1 when out of reach
    bool m_mergeOpen = false;
};
