#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class MessageSlots;
class QWidget;
class TranslationTable;

// Everything of one tool that its language files may change: its table, the
// windows whose controls the table names (the main window first, then dialogs
// created at start) and its message slots.
struct LanguageTargets
{
    const TranslationTable *table = nullptr;
    QList<QWidget *> windows;
    QList<MessageSlots *> messages;
};

// Applies the language file at `path` (a bare name or relative path is taken from
// `startFolder`) through the tool's table. Entries apply in file order, so a later
// one wins; an empty text sets an empty caption. A path that names no file, the
// empty path included, changes nothing, and no message is shown.
void Translate(const QString &path, const QString &startFolder, const LanguageTargets &targets);

// The table entries whose control or message slot the tool does not have, as
// "key -> window/control" or "key -> message id": for the tools' own tests, so that
// a renamed control shows up at once instead of silently staying French.
QStringList unresolvedTargets(const LanguageTargets &targets);
