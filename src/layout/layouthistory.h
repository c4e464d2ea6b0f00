#pragma once

#include "layout/layoutdocument.h"
#include "layout/layoutobject.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

// The parts of a layout that one edit touched, as they were at one moment: the
// objects of some touched, and the layout-wide settings and the object list when the
// edit may change them.
struct LayoutState
{
    std::vector<std::pair<int, TLayoutObject>> objects; // slot, object
    std::optional<LayoutSettings> settings;
    std::optional<QStringList> objectList;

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
    // undone) and returns that step; null when there is none.
    const Step *undo(LayoutDocument &document);
    const Step *redo(LayoutDocument &document);

    // A new history: nothing to undo, and the layout as it is counts as saved.
    void clear();
    // The layout as it is now is the one in its file.
    void markClean();
    bool isClean() const { return m_clean == m_index; }
    int count() const { return int(m_steps.size()); }

private:
    std::vector<Step> m_steps;
    int m_index = 0; // steps done
    int m_clean = 0; // steps done when the file was written; -1 when out of reach
    bool m_mergeOpen = false;
};
