#include "layout/layouthistory.h"

#include "layout/layoutattributes.h"

namespace {

// Everything an edit can change in an object, stored or not.
bool sameObject(const TLayoutObject &a, const TLayoutObject &b)
{
    for (const LayoutAttribute &attribute : LayoutAttributes::all()) {
        if (LayoutAttributes::valueText(a, attribute) != LayoutAttributes::valueText(b, attribute))
            return false;
    }
    return a.name == b.name && a.fontstyle == b.fontstyle && a.transparentcolor == b.transparentcolor &&
           a.offsets == b.offsets && a.itemrects == b.itemrects && a.itemfonts == b.itemfonts &&
           a.itemalphas == b.itemalphas;
}

} // namespace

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
    for (const auto &[slot, saved] : objects) {
        TLayoutObject &object = document.object(slot);
        const bool selected = object.selected;
        object = saved;
        object.selected = selected;
    }
    if (objectList)
        document.setObjectList(*objectList);
}

bool operator==(const LayoutState &a, const LayoutState &b)
{
    if (a.settings != b.settings || a.objectList != b.objectList || a.objects.size() != b.objects.size())
        return false;
    for (size_t i = 0; i < a.objects.size(); ++i) {
        if (a.objects[i].first != b.objects[i].first || !sameObject(a.objects[i].second, b.objects[i].second))
            return false;
    }
    return true;
}

void LayoutHistory::push(Step step)
{
    if (m_index < int(m_steps.size())) {
        m_steps.erase(m_steps.begin() + m_index, m_steps.end());
        if (m_clean > m_index)
            m_clean = -1; // the saved layout was among the steps dropped
    }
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

const LayoutHistory::Step *LayoutHistory::undo(LayoutDocument &document)
{
    if (!canUndo())
        return nullptr;
    const Step &step = m_steps[size_t(--m_index)];
    step.before.restore(document);
    m_mergeOpen = false;
    return &step;
}

const LayoutHistory::Step *LayoutHistory::redo(LayoutDocument &document)
{
    if (!canRedo())
        return nullptr;
    const Step &step = m_steps[size_t(m_index++)];
    step.after.restore(document);
    m_mergeOpen = false;
    return &step;
}

void LayoutHistory::clear()
{
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
    m_mergeOpen = false;
}

void LayoutHistory::markClean()
{
    m_clean = m_index;
    m_mergeOpen = false;
}
