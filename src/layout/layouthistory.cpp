/*
 * Records each edit as a step holding the before and after states of what it touched, and moves
 * the document back and forth along those steps. Undo and redo restore one state into the
 * document, then call putFolderFiles to bring the layout folder's files to the same moment. Three
 * counters tie the steps together: m_index is the number of steps done, m_clean is the value
 * m_index had at the last save (-1 when no undo or redo reaches it), and m_mergeOpen says whether
 * the next pushed step may fold into the last. Step states are compared with operator==, which
 * goes through sameObject.
 */
#include "layout/layouthistory.h"

#include "common/frontendpath.h"
#include "common/textfile.h"
#include "layout/layoutattributes.h"
#include "layout/layoutmessages.h"

#include <algorithm>
#include <QDir>
#include <QFile>

namespace {

// Everything an edit can change in an object, stored or not.
bool sameObject(const TLayoutObject &a, const TLayoutObject &b)
{
    // One loop over the attribute table covers every stored attribute by its text. The unstored
    // tables and fields follow, but `selected` is left out, as restore keeps it.
    for (const LayoutAttribute &attribute : LayoutAttributes::all()) {
        if (LayoutAttributes::valueText(a, attribute) != LayoutAttributes::valueText(b, attribute))
            return false;
    }
    return a.name == b.name && a.fontstyle == b.fontstyle && a.transparentcolor == b.transparentcolor &&
           a.offsets == b.offsets && a.itemrects == b.itemrects && a.itemfonts == b.itemfonts &&
           a.itemalphas == b.itemalphas;
}

// What the folder holds as `name` now: its bytes, none when there is no such
// file; false when it cannot be read.
bool currentFile(const QString &path, std::optional<QByteArray> *bytes)
{
    QByteArray read;
    FileRecord record;
    if (TextFile::readBytes(path, &read, nullptr, TextFile::maxFileBytes, &record)) {
        *bytes = std::move(read);
        return true;
    }
    *bytes = std::nullopt;
    // A missing file counts as read, with no bytes, so it matches a FolderFile that records no
    // file. Any other read failure returns false.
    return record.missing();
}

} // namespace

void putFolderFiles(const QString &folder, const std::vector<FolderFile> &from,
                    const std::vector<FolderFile> &to, QStringList *problems)
{
    // Example, undoing an import that replaced a.png: `from` holds the new bytes and `to` the old.
    // If the disk still holds the new bytes, the old ones are written back; if a.png was edited
    // since, it stays and is reported.
    for (const FolderFile &wanted : to) {
        const auto expected = std::find_if(from.cbegin(), from.cend(),
                                           [&](const FolderFile &file) { return file.name == wanted.name; });
        const QString path = FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, wanted.name));
        std::optional<QByteArray> now;
        const bool readable = currentFile(path, &now);
        if (readable && now == wanted.bytes)
            continue;
        QString error;
        // A file `from` does not list has nothing to compare with, so it is treated as changed.
        if (!readable || expected == from.cend() || now != expected->bytes) {
            error = LayoutMessages::text(LayoutMessages::folderFileChanged);
        } else if (wanted.bytes) {
            if (TextFile::writeBytes(path, *wanted.bytes, &error))
                error.clear();
        } else if (!QFile::remove(path)) {
            error = QFile(path).errorString();
        }
        // With a null `problems`, failures go unreported.
        if (!error.isEmpty() && problems)
            problems->append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error));
    }
}

// The objects are kept in the order of `touched`, and operator== compares them pair by pair in
// that order. `files` stays empty here.
LayoutState LayoutState::of(const LayoutDocument &document, std::span<const int> touched, bool withSettings,
                            bool withObjectList)
{
    LayoutState state;
    state.objects.reserve(touched.size());
    for (int slot : touched)
        state.objects.emplace_back(slot, document.object(slot));
    if (withSettings)
        state.settings = document.settings();
    if (withObjectList)
        state.objectList = document.objectList();
    return state;
}

void LayoutState::restore(LayoutDocument &document) const
{
    if (settings) {
        // The settings first: they give every object the transparent colour, and
        // the objects below then bring back their own.
        document.setSettings(*settings);
    }
    // The saved object replaces the whole slot, but the current `selected` flag is put back over
    // it.
    for (const auto &[slot, saved] : objects) {
        TLayoutObject &object = document.object(slot);
        const bool selected = object.selected;
        object = saved;
        object.selected = selected;
    }
    if (objectList)
        document.setObjectList(*objectList);
}

// Steps compare equal only when their folder files match too.
bool operator==(const LayoutState &a, const LayoutState &b)
{
    if (a.settings != b.settings || a.objectList != b.objectList || a.objects.size() != b.objects.size() ||
        a.files != b.files)
        return false;
    for (size_t i = 0; i < a.objects.size(); ++i) {
        if (a.objects[i].first != b.objects[i].first || !sameObject(a.objects[i].second, b.objects[i].second))
            return false;
    }
    return true;
}

// A push after undos drops the undone steps first, so redo can no longer reach them.
void LayoutHistory::push(Step step)
{
    if (m_index < int(m_steps.size())) {
        m_steps.erase(m_steps.begin() + m_index, m_steps.end());
        if (m_clean > m_index)
            m_clean = -1; // the saved layout was among the steps dropped
    }
    // Merging needs an open merge, a previous step, the same non-empty key, and a last step that
    // does not end at the saved point. Only `after` is replaced, so three nudges make one step
    // from the first nudge's `before` to the third nudge's `after`.
    Step *last = m_index > 0 ? &m_steps[size_t(m_index - 1)] : nullptr;
    // A step never grows past the saved point: undoing it must reach that point.
    if (m_mergeOpen && last && !step.mergeKey.isEmpty() && last->mergeKey == step.mergeKey &&
        m_clean != m_index) {
        last->after = std::move(step.after);
        return;
    }
    m_steps.push_back(std::move(step));
    ++m_index;
    m_mergeOpen = true;
    // Past Limit the oldest step goes and the saved point shifts down with it: a saved point of 3
    // becomes 2, and 0 becomes -1, since it lay before the dropped step.
    if (int(m_steps.size()) > Limit) {
        m_steps.erase(m_steps.begin());
        --m_index;
        m_clean = m_clean > 0 ? m_clean - 1 : -1;
    }
}

QString LayoutHistory::undoText() const
{
    return canUndo() ? m_steps[size_t(m_index - 1)].text : QString();
}

QString LayoutHistory::redoText() const
{
    return canRedo() ? m_steps[size_t(m_index)].text : QString();
}

const LayoutHistory::Step *LayoutHistory::undo(LayoutDocument &document, QStringList *problems)
{
    if (!canUndo())
        return nullptr;
    // The index drops first, so the step undone is the one at the old m_index - 1.
    const Step &step = m_steps[size_t(--m_index)];
    step.before.restore(document);
    // The disk is expected to hold the step's `after` files, and it gets its `before` files.
    putFolderFiles(document.layoutFolder(), step.after.files, step.before.files, problems);
    // The next edit starts a step of its own and does not fold into the step just undone.
    m_mergeOpen = false;
    return &step;
}

const LayoutHistory::Step *LayoutHistory::redo(LayoutDocument &document, QStringList *problems)
{
    if (!canRedo())
        return nullptr;
    const Step &step = m_steps[size_t(m_index++)];
    step.after.restore(document);
    putFolderFiles(document.layoutFolder(), step.before.files, step.after.files, problems);
    m_mergeOpen = false;
    return &step;
}

// With both lists empty, later undos and redos leave the folder's files as they are.
void LayoutHistory::forgetFiles()
{
    for (Step &step : m_steps) {
        step.before.files.clear();
        step.after.files.clear();
    }
}

void LayoutHistory::clear()
{
    m_steps.clear();
    // m_clean equals m_index (both 0), so isClean holds at once.
    m_index = 0;
    m_clean = 0;
    m_mergeOpen = false;
}

void LayoutHistory::markClean()
{
    m_clean = m_index;
    m_mergeOpen = false;
}
