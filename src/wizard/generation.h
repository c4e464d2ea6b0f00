#pragma once

#include "common/filerecord.h"
#include "wizard/baseconfiguration.h"
#include "wizard/configtree.h"
#include "wizard/layoutgrid.h"
#include "wizard/multiconfset.h"
#include "wizard/setfolder.h"

#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class MessageSlots;

// Everything Finish turns into files.
struct GenerationInput
{
    QString frontEndFolder;
    QString name; // of the multi-configuration: its folder in the front-end folder
    // The tree, the selected categories and the choices; its grid columns are
    // replaced by the grid as generation leaves it.
    MultiConfSet set;
    LayoutGrid grid;
    QStringList categoryLines; // of the category file read in step 1
    BaseConfiguration base;
    bool relative = false; // "Rendre les repertoires relatifs (si possible)"
    // The millisecond tick count that stamps the game-list copies of existing leaves.
    std::function<qint64()> clock;
    // An existing folder of other files that the user chose to generate into all
    // the same (SetFolder::Verdict::OtherFiles); a folder the cabinet uses never is.
    QString allowedFolder;
};

// The games of category `name` in the lines of a category file, each with ".zip".
QStringList categoryGames(const QStringList &categoryLines, const QString &name);

// The files of a multi-configuration, worked out whole before anything is written:
// every configuration, menu list, game list and copy, `FullList.txt`, the six
// `.multiconf` files and `config.zorbit`. A name that cannot be a file name, two
// configurations that give the same file, a base configuration without
// TEMPLATEDIR, ROMEXTENSION or GAMELIST, an existing leaf that cannot be read, a
// text Windows-1252 cannot hold, a folder that is not the set's to write into
// (SetFolder) or a file to be replaced that cannot be read stop it before the first
// write.
class Generation
{
public:
    struct File
    {
        QString path;
        QByteArray bytes;
        // What the plan found at `path`: the save replaces nothing else (a file
        // changed since is refused, and one that could not be read never is).
        FileRecord record;
    };

    // False, with the message in *error, when the input cannot be generated.
    bool plan(const GenerationInput &input, const MessageSlots &messages, QString *error);

    // Creates the multi-configuration folder and writes the files in order: the
    // leaves with their game lists, `FullList.txt`, the selectors from the bottom of
    // the tree up, the `.multiconf` files, `config.zorbit` last. A write that fails
    // stops it: *error says which file and lists those written before, and no menu
    // written names a configuration that was not. `progress`, when given, is told
    // before each file how many are written of how many and which file comes next.
    using Progress = std::function<void(qsizetype done, qsizetype total, const QString &file)>;
    bool write(const MessageSlots &messages, QStringList *written, QString *error,
               const Progress &progress = {});

    QString folder() const { return m_folder; }
    // How the last plan judged the multi-configuration folder: OtherFiles is the
    // refusal a window may ask about (and plan again with `allowedFolder`).
    SetFolder::Verdict folderVerdict() const { return m_folderVerdict; }
    const QList<File> &files() const { return m_files; }
    // False when no selector gives `Main.cfg` (the tree has no selector named
    // "Zorbit"): `config.zorbit` would name a missing file, so it is left as it is.
    bool writesStartupPointer() const { return m_startupPointer; }
    // The grid as generation leaves it: column 0 holds each configuration's name.
    const LayoutGrid &grid() const { return m_grid; }

private:
    QString m_folder;
    QList<File> m_files;
    QStringList m_staleCopies; // removed once every file is written
    bool m_startupPointer = false;
    SetFolder::Verdict m_folderVerdict = SetFolder::Verdict::Usable;
    LayoutGrid m_grid;
};
