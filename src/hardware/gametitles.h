#pragma once

#include <QHash>
#include <QString>

// The titles of the games, from the metadata list `FullList.txt` (a header line,
// then one `code"Title"` a line).
class GameTitles
{
public:
    // The metadata list of the front end: `metadata\fulllist.txt` of its folder.
    static QString pathIn(const QString &frontEndFolder);

    // Reads the list at `path`, replacing the titles; false with the reason when
    // it cannot be read.
    bool load(const QString &path, QString *error);
    void clear() { m_titles.clear(); }

    // A game's title, as MetadataLines::lampwrightTitles reads the list; a game
    // without a line is its own title.
    QString title(const QString &game) const { return m_titles.value(game.toLower(), game); }

private:
    QHash<QString, QString> m_titles;
};
