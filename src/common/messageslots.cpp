/*
 * Keeps every slot in one hash from id to text: define inserts or overwrites, while replace
 * changes only ids already present.
 */
#include "common/messageslots.h"

void MessageSlots::define(const QString &id, const QString &defaultText)
{
    m_texts.insert(id, defaultText);
}

bool MessageSlots::contains(const QString &id) const
{
    return m_texts.contains(id);
}

QString MessageSlots::text(const QString &id) const
{
    return m_texts.value(id);
}

bool MessageSlots::replace(const QString &id, const QString &text)
{
    const auto it = m_texts.find(id);
    if (it == m_texts.end())
        return false;
    *it = text;
    return true;
}
