#pragma once

#include <initializer_list>
#include <QHash>
#include <QList>
#include <QString>

// The fixed list of what a tool's language files may change: each entry ties a
// key of the file to a target, the caption of one control of the tool's windows
// or one of its message slots. A key may have several entries; all of them apply.
//
// A tool declares its table once, for example:
//     TranslationTable table;
//     table.captions({"TabSheet1", "Label1", "CheckBoxSHUTDOWN"})
//         .caption("CheckBoxSOUNDENABLED", "CheckBoxSoundEnabled")
//         .caption("Label51", "Label53")
//         .caption("Labelconfig", "Labelconfig", "TAddConfigDlg")
//         .messages({"SaveMessage"});
class TranslationTable
{
public:
    enum class Target
    {
        Caption,
        Message
    };

    struct Entry
    {
        QString key;
        Target target = Target::Caption;
        // The control's objectName, or the message slot's id.
        QString name;
        // For a caption: the objectName of the window that holds the control; empty
        // means the first of the tool's windows that has a control of that name.
        QString window;

        bool operator==(const Entry &) const = default;
    };

    // Keys that set the caption of the control of the same name.
    TranslationTable &captions(std::initializer_list<const char *> names);
    // A key that sets the caption of `control` (of the window named `window`, when given).
    TranslationTable &caption(const char *key, const char *control, const char *window = nullptr);
    // Keys that replace the message slot of the same name.
    TranslationTable &messages(std::initializer_list<const char *> ids);
    TranslationTable &add(const Entry &entry);

    // The entries of `key`, compared exactly (case and blanks count), in the order
    // they were declared.
    QList<Entry> entriesFor(const QString &key) const;
    const QList<Entry> &entries() const;
    qsizetype keyCount() const;

private:
    QList<Entry> m_entries;
    QHash<QString, QList<qsizetype>> m_byKey;
};
