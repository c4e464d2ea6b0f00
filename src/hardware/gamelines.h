#pragma once

#include <QString>
#include <QStringList>

class WiringMap;

// The lines of one game file `<game>.led`: for each control the game lights, the
// lines of the outputs wired to it, "<control>/PB:<N>,<o>;<profile>" and
// "<control>/SB:<N>,<o>".
class GameLines
{
public:
    // Appends the lines of every output wired to `control`, duplicates and all.
    void add(const QString &control, const WiringMap &wiring);
    // Deletes every line whose text before its first "/" is `control`.
    void remove(const QString &control);
    void clear() { m_lines.clear(); }
    const QStringList &lines() const { return m_lines; }

    // The controls a game file names, in file order, each once: the text before
    // the first "/" of each line, trimmed.
    static QStringList controlsOf(const QStringList &fileLines);
    // The controls the game file at `path` lights, as controlsOf gives them. False
    // with the reason in *error when the file cannot be read.
    static bool readControls(const QString &path, QStringList *controls, QString *error);

    // The file of a game in the LED-Wiz folder: `<game>.led`.
    static QString extension() { return QStringLiteral(".led"); }
    static QString fileName(const QString &game) { return game + extension(); }

private:
    QStringList m_lines;
};
