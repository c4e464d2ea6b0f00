/*
 * Entries are appended in order, and m_byKey keeps each key's positions in that list, so a lookup
 * returns a key's entries in the order they were declared.
 */
#include "common/translationtable.h"

TranslationTable &TranslationTable::captions(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        caption(name, name);
    return *this;
}

TranslationTable &TranslationTable::caption(const char *key, const char *control, const char *window)
{
    return add({QString::fromLatin1(key), Target::Caption, QString::fromLatin1(control),
                window ? QString::fromLatin1(window) : QString()});
}

TranslationTable &TranslationTable::messages(std::initializer_list<const char *> ids)
{
    for (const char *id : ids)
        add({QString::fromLatin1(id), Target::Message, QString::fromLatin1(id), {}});
    return *this;
}

TranslationTable &TranslationTable::add(const Entry &entry)
{
    // The position is taken before the append, so it is the new entry's index; a repeated key adds
    // a further position instead of replacing the old one.
    m_byKey[entry.key].append(m_entries.size());
    m_entries.append(entry);
    return *this;
}

QList<TranslationTable::Entry> TranslationTable::entriesFor(const QString &key) const
{
    QList<Entry> found;
    const auto it = m_byKey.constFind(key);
    if (it == m_byKey.constEnd())
        return found;
    for (const qsizetype index : *it)
        found.append(m_entries.at(index));
    return found;
}

const QList<TranslationTable::Entry> &TranslationTable::entries() const
{
    return m_entries;
}

qsizetype TranslationTable::keyCount() const
{
    // Counts distinct keys, not entries: captions({"A", "A"}) gives two entries but one key.
    return m_byKey.size();
}
