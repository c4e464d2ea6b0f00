#include "common/ui/translate.h"

#include "common/languagechoice.h"
#include "common/languagefile.h"
#include "common/messageslots.h"
#include "common/translationtable.h"
#include "common/ui/caption.h"

#include <QFileInfo>
#include <QLayout>
#include <QWidget>

namespace {

QWidget *findControl(const LanguageTargets &targets, const TranslationTable::Entry &entry)
{
    for (QWidget *window : targets.windows) {
        if (!window || (!entry.window.isEmpty() && window->objectName() != entry.window))
            continue;
        if (window->objectName() == entry.name)
            return window;
        // A dialog owned by the window is a window of its own: its controls may
        // share names with the window's (the credits manager's Label6, say).
        const QList<QWidget *> named = window->findChildren<QWidget *>(entry.name);
        for (QWidget *control : named) {
            if (control->window() == window)
                return control;
        }
    }
    return nullptr;
}

// True when a message target was found (and its text replaced, with `text`).
bool replaceMessage(const LanguageTargets &targets, const QString &id, const QString *text)
{
    bool found = false;
    for (MessageSlots *messages : targets.messages) {
        if (messages && messages->contains(id)) {
            if (text)
                messages->replace(id, *text);
            found = true;
        }
    }
    return found;
}

} // namespace

void Translate(const QString &path, const QString &startFolder, const LanguageTargets &targets)
{
    if (!targets.table)
        return;
    const QString file = LanguageChoice::locate(path, startFolder);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    QList<LanguageEntry> entries;
    if (!LanguageFile::read(file, &entries))
        return;

    for (const LanguageEntry &line : std::as_const(entries)) {
        const QList<TranslationTable::Entry> matches = targets.table->entriesFor(line.key);
        for (const TranslationTable::Entry &entry : matches) {
            if (entry.target == TranslationTable::Target::Message) {
                replaceMessage(targets, entry.name, &line.text);
            } else if (QWidget *control = findControl(targets, entry)) {
                Caption::set(control, line.text);
            }
        }
    }
    // A caption changed inside a group on a page not shown yet reaches the group's
    // own layout, but not the size its page keeps for the group: the window would
    // change size the first time the page shows. Every control is measured again now.
    for (QWidget *window : targets.windows) {
        if (!window)
            continue;
        for (QWidget *control : window->findChildren<QWidget *>())
            control->updateGeometry();
        for (QLayout *layout : window->findChildren<QLayout *>())
            layout->invalidate();
    }
}

QStringList unresolvedTargets(const LanguageTargets &targets)
{
    QStringList missing;
    if (!targets.table)
        return missing;
    for (const TranslationTable::Entry &entry : targets.table->entries()) {
        if (entry.target == TranslationTable::Target::Message) {
            if (!replaceMessage(targets, entry.name, nullptr))
                missing.append(entry.key + QStringLiteral(" -> message ") + entry.name);
            continue;
        }
        QWidget *control = findControl(targets, entry);
        // A control whose kind has no caption would never change either.
        if (!control || !Caption::has(control)) {
            const QString where =
                entry.window.isEmpty() ? entry.name : entry.window + QLatin1Char('/') + entry.name;
            missing.append(entry.key + QStringLiteral(" -> ") + where);
        }
    }
    return missing;
}
