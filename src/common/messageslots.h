#pragma once

#include <QHash>
#include <QString>

// The texts a tool keeps for its later message boxes (`SaveMessage`,
// `QuitMessage`, ...). Each slot starts with its built-in French text; a language
// file may replace it by naming the slot, so the tool reads the text when it shows
// the message, never before.
class MessageSlots
{
public:
    // Creates the slot `id` with its built-in text, or puts the built-in text back.
    void define(const QString &id, const QString &defaultText);
    bool contains(const QString &id) const;
    // The slot's current text; empty for a slot that was never defined.
    QString text(const QString &id) const;
    // Replaces the text of a defined slot. False, and nothing changes, for an id
    // that names no slot.
    bool replace(const QString &id, const QString &text);

private:
    QHash<QString, QString> m_texts;
};
