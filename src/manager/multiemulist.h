#pragma once

#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>

// A game list that mixes the games of several configurations (one per emulator).
// Each line of its file is
//     <title>[:]<configuration path>[/]<reserved>[;]<ROM file name>
// and the front end shows the title, starts the game through the configuration and
// hands it the ROM file. Fields are found by the first occurrence of each separator.
namespace MultiEmuList {

struct Entry
{
    QString title;
    QString configPath;
    QString reserved;
    QString romFile;
};

// The reserved field of every entry the manager makes.
QString reservedText();

Entry parse(const QString &line);
QString make(const Entry &entry);
// What a row of the list shows: the text before the first "[:]" (the whole line
// when it has none).
QString titleOf(const QString &line);

// The ROM code of a file name: the name up to its first dot, trimmed. A name
// without a dot is its own code.
QString codeOf(const QString &fileName);

// Adds an entry for each file, in order: its title from `titles`
// (MetadataLines::multiEmulatorTitles; its code when it
// has none there), followed by "(" `appended` ")" when given, without the
// separators it may hold. An entry equal to one
// of the list (without regard to case) is not added again. Returns how many were
// added.
qsizetype addFiles(QStringList &list, const QStringList &files, const QString &originPath,
                   const QHash<QString, QString> &titles, const std::optional<QString> &appended);

// The separator that `text` holds (the first in the line's order), or an empty
// string. A title holding one would end a field of its line early.
QString separatorIn(const QString &text);

// True when the line holds its three marks in the order of the fields: its first
// "[:]" before its first "[/]", before its first "[;]". Only such a line has the
// fields the details dialog shows; any other is kept as it is.
bool isWellFormed(const QString &line);

// The entry `line` with the title `title` (trimmed) and the rest of the line as it
// stands, byte for byte. The same title (but for spaces around it) gives the line
// back unchanged, however it is formed, and so does a line that is not well formed:
// its title is not known, and replacing what looks like one could drop its ROM
// file. A title holding a separator must be refused before (see separatorIn).
QString retitled(const QString &line, const QString &title);

} // namespace MultiEmuList

// The origin configuration of the games being added: its settings lines, the files
// of its ROM folder and the titles of its metadata list.
class MultiEmuOrigin
{
public:
    // Reads the configuration at `path` (taken from the front-end folder when
    // relative). False, with nothing changed, when there is no such file. An origin
    // without a ROM folder keeps listing the previous folder; its titles are read
    // again (none when its metadata list is missing).
    bool load(const QString &path, const QString &frontEndFolder);

    QString path() const { return m_path; }
    // The value of a key of the origin's lines (compared without regard to case).
    QString value(const QString &key) const;
    QString romFolder() const { return m_romFolder; }
    const QStringList &files() const { return m_files; }
    const QHash<QString, QString> &titles() const { return m_titles; }

private:
    QString m_path;
    QStringList m_lines;
    QString m_romFolder;
    QStringList m_files;
    QHash<QString, QString> m_titles;
};
