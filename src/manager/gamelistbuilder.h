#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

// The "Game List" tab behind its window: the ROM files of the configuration's ROM
// folder, the ROMs not in the game list (kept in alphabetical order), and the moves
// between the two sides, one by one, all at once or by whole categories of a
// category file. The game list itself belongs to the configuration and is passed in.
//
// Cabinets hold tens of thousands of ROM files and category lines, so every
// comparison goes through hashed lookups; entries are compared without regard to
// case, as the front end compares file names.
class GameListBuilder
{
public:
    // What a category move counted: the entries of the category, and the entries
    // found (present ROMs, or removed entries).
    struct CategoryCount
    {
        int total = 0;
        int found = 0;
    };

    // Told how many items of a long operation are done, for a progress bar.
    using Progress = std::function<void(qsizetype done)>;

    // The files of `folder` that match `*.<extension>`, in alphabetical order.
    static QStringList listRomFiles(const QString &folder, const QString &extension);

    // The order of the sorted lists of the manager: alphabetical without regard to
    // case (then with case, so that the order is always the same).
    static bool comesBefore(const QString &a, const QString &b);
    static void sortList(QStringList &list);

    // An empty game list is written as this one line: an empty file would make the
    // front end show every ROM of the folder.
    static QString noFileLine() { return QStringLiteral("<NO FILE>"); }
    static void markEmpty(QStringList &gameList);

    const QStringList &romFiles() const { return m_romFiles; }
    void setRomFiles(const QStringList &files) { m_romFiles = files; }
    const QStringList &nonSelected() const { return m_nonSelected; }
    void setNonSelected(const QStringList &entries);

    // "Trier par ordre alphabetique": while on, the game list is kept sorted.
    bool sortsGameList() const { return m_sortGameList; }
    void setSortsGameList(bool on, QStringList &gameList);

    // Every ROM file that is not in the game list joins the non-selected ROMs
    // (once); every ROM file that is in it leaves them. Other non-selected entries
    // stay. False, with nothing changed, when the ROM folder yielded no file.
    bool refreshNonSelected(const QStringList &gameList, const Progress &progress = {});

    // ">" and ">>": the rows of the non-selected ROMs (all of them), in list order,
    // to the end of the game list. No duplicate check is made.
    void moveToGameList(QStringList &gameList, const QList<qsizetype> &rows);
    void moveAllToGameList(QStringList &gameList);
    // "<" and "<<": rows of the game list (all of it) back to the non-selected ROMs.
    void moveToNonSelected(QStringList &gameList, const QList<qsizetype> &rows);
    void moveAllToNonSelected(QStringList &gameList);

    // "Transfert categorie >>": every entry of `category` in the category lines
    // becomes `<code>.<extension in lower case>` at the end of the game list. With
    // `ownedOnly`, only the entries among the ROM files are added, each once, and
    // found counts them (added or already there); otherwise every entry is added,
    // also when it is there already, and found stays 0. The non-selected ROMs are
    // not refreshed here.
    CategoryCount addCategory(QStringList &gameList, const QStringList &categoryLines,
                              const QString &category, const QString &extension, bool ownedOnly,
                              const Progress &progress = {});
    // "<< Enlever categorie": each entry of the category found in the game list
    // leaves it (once per occurrence in the category) for the non-selected ROMs.
    CategoryCount removeCategory(QStringList &gameList, const QStringList &categoryLines,
                                 const QString &category, const QString &extension,
                                 const Progress &progress = {});

    // The messages the tab shows after a category move.
    static QString addedMessage(const QString &category, const CategoryCount &count);
    static QString removedMessage(const QString &category, const CategoryCount &count);
    // The message of a refresh that found no ROM file.
    static QString noRomsMessage();

private:
    // Calls `visit` with each entry name of `category`, counting total.
    static void walkCategory(const QStringList &categoryLines, const QString &category,
                             const QString &extension, CategoryCount *count, const Progress &progress,
                             const std::function<void(const QString &name)> &visit);
    void addToNonSelected(const QStringList &entries);
    void sortGameListIfOn(QStringList &gameList) const;

    QStringList m_romFiles;
    QStringList m_nonSelected;
    bool m_sortGameList = false;
};
