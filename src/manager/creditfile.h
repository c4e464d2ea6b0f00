#pragma once

#include <QString>
#include <QStringList>

// The per-game credit settings of a cabinet that takes coins: one small file per
// game in the credits folder, `<game>.$$$`, with `Default.$$$` for games that have
// none. The file holds the three delays in milliseconds; the credits manager shows
// them in whole seconds, within the ranges of its track bars and spin edits.
struct CreditSettings
{
    int startDelay = 10; // seconds before credits are inserted automatically, 1..180
    int creditDelay = 1; // seconds between two inserted credits, 0..5
    int inactivity = 60; // idle seconds before the return to the front end, 10..600
    bool start2Credits = false;
    int coins1 = 1; // credits per coin, mechanism 1, 0..10
    int coins2 = 1; // credits per coin, mechanism 2, 0..10

    // Applies the lines of a credit file over these settings: only the keys it
    // holds change (keys without regard to case), the delays divided by 1000 and
    // every value kept within its range. A value that is not a decimal whole number
    // stops the read at its line, with the message in *error; earlier lines stay.
    bool apply(const QStringList &lines, const QString &fileName, QString *error);

    // The six lines a credit file always holds, in this order.
    QStringList lines() const;

    // Reads the file at `path` (found without regard to case) over these
    // settings; a missing file changes nothing and is no error.
    bool load(const QString &path, QString *error);
    bool save(const QString &path, QString *error) const;

    bool operator==(const CreditSettings &) const = default;
};

namespace CreditFile {

// The credit file name of a game entry of the ROM folder: the entry up to its first
// dot, followed by ".$$$" (`game.beta.zip` gives `game.$$$`).
QString nameFor(const QString &gameEntry);

// The credit file of a game entry in `creditsFolder`, found without regard to case.
// False, with the message in *error, when the game's name (the entry up to its
// first dot) is not one file name of that folder: nothing may be read or written
// for it then.
bool fileFor(const QString &creditsFolder, const QString &gameEntry, QString *path, QString *error);

// `Default.$$$` of the credits folder, found without regard to case.
QString defaultPath(const QString &creditsFolder);

// The games the credits manager lists: the `*.zip` files of the ROM folder, sorted.
QStringList games(const QString &romFolder);

} // namespace CreditFile
