#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One line of a language file: the name of what it translates and the text to show.
struct LanguageEntry
{
    QString key;
    QString text;

    bool operator==(const LanguageEntry &) const = default;
};

// Language files (`*.LANG`) give replacement texts for the French windows and
// messages of ZorbitManager, Treewright and Slotwright, one `key=text` a line.
namespace LanguageFile {

// The entries of a language file's lines, in file order. A line is split at its
// first "=": the key keeps its case and its blanks, the text may be empty or hold
// further "=". Lines without "=" or starting with "=" serve as comments and give
// no entry.
QList<LanguageEntry> parse(const QStringList &lines);

// Reads the language file at `path` (Windows-1252, found without regard to case).
bool read(const QString &path, QList<LanguageEntry> *entries, QString *error = nullptr);

} // namespace LanguageFile
