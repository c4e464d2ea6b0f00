/*
 * Keeps the table of texts and fills the message slots from it in one language. The slots start in
 * English.
 */
#include "common/suitemessages.h"

SuiteMessages::SuiteMessages(QList<Text> texts) : m_texts(std::move(texts))
{
    useEnglish();
}

void SuiteMessages::useEnglish()
{
    for (const Text &t : std::as_const(m_texts))
        m_slots.define(t.key, QString::fromUtf8(t.english));
}

void SuiteMessages::useFrench()
{
    for (const Text &t : std::as_const(m_texts))
        m_slots.define(t.key, QString::fromUtf8(t.french));
}

QString SuiteMessages::text(QLatin1String key) const
{
    // The text is read from the slots, so a text a language file put there is the one returned.
    return m_slots.text(key);
}
