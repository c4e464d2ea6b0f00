#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Which outputs light each cabinet control: every wiring line of the board files
// LedWiz1.conf to LedWiz16.conf of the LED-Wiz folder, in board order and, within a
// board, in file order. The game settings turn a control into the game lines of
// the outputs wired to it.
class WiringMap
{
public:
    struct Entry
    {
        QString control;
        int board = 0;  // the board number of the line, 1-16
        int output = 0; // 1-32
        int profile = 0;
    };

    // Reads the board files of `folder` that exist, replacing the map. A line the
    // front end could not use (a board number outside 1-16, an output outside
    // 1-32, a profile no board knows or no number) is left out, and said in
    // *problems, one a line; so is a file that cannot be read.
    void load(const QString &folder, QStringList *problems);
    // Takes the lines of one board file (tests, and load).
    void addLines(const QStringList &lines, const QString &fileName, QStringList *problems);

    // How many board files the last load found.
    int fileCount() const { return m_files; }
    const QList<Entry> &entries() const { return m_entries; }
    bool isWired(const QString &control) const { return m_lines.contains(control); }

    // The game lines of a control, for each wiring line whose control equals it
    // exactly: "<control>/PB:<N>,<o>;<profile>" then "<control>/SB:<N>,<o>".
    QStringList gameLines(const QString &control) const { return m_lines.value(control); }

private:
    QList<Entry> m_entries;
    QHash<QString, QStringList> m_lines;
    int m_files = 0;
};
