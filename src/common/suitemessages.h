#pragma once

#include "common/messageslots.h"

#include <QLatin1String>
#include <QList>
#include <QString>

// Messages the suite adds to the system's own (read and write errors, refused names
// and characters, ...) in the two languages of the suite. ZorbitManager, Treewright
// and Slotwright speak French; Scenewright, Lampwright and zorbitctl speak English;
// and the model code that says most of these messages is shared by all of them.
// So each message has a key, an English and a French text: a catalog speaks
// English until a French-speaking tool switches it to French at start, and that
// tool's language files replace a text by its key, like any other message slot of
// its translation table.
class SuiteMessages
{
public:
    struct Text
    {
        QLatin1String key;
        const char *english; // UTF-8
        const char *french;  // UTF-8
    };

    explicit SuiteMessages(QList<Text> texts);

    // Every text back to its built-in English or French, dropping what a language
    // file replaced.
    void useEnglish();
    void useFrench();

    // The current text of `key`: empty for a key the catalog does not hold.
    QString text(QLatin1String key) const;
    // The slots a language file replaces, through the tool's translation table.
    MessageSlots *messageSlots() { return &m_slots; }
    const QList<Text> &texts() const { return m_texts; }

private:
    QList<Text> m_texts;
    MessageSlots m_slots;
};
