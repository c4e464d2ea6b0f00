#pragma once

#include "testsupport.h"

#include <initializer_list>
#include <QString>
#include <QStringList>

// A small front-end folder for the wizard's tests: a category file in METADATA, a
// working base configuration and an existing configuration with its game list.
namespace WizardFixture {

inline QStringList strings(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

// The bytes of a cabinet file: the lines, each with CR LF.
inline QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

inline const QByteArray &categoryFile()
{
    static const QByteArray bytes =
        crlf({"[FOLDER_SETTINGS]", "RootFolderIcon=mame", "", "[ROOT_FOLDER]", "", "[Maze]", "pacman",
              "mspacman", "", "[Shooter]", "galaga", " xevious ", "[Fighter]", "sf2"});
    return bytes;
}

// METADATADIR comes after GAMELIST, UseGameList is present, ISSELECTIONSCREEN is not.
inline const QByteArray &baseConfiguration()
{
    static const QByteArray bytes =
        crlf({"CONFIGNAME=MAME", "ROMDIR=C:\\MAME\\ROMS", "TEMPLATEDIR=C:\\ZORBITFE\\TEMPLATE\\Arcade",
              "GAMELIST=GameList.Txt", "METADATADIR=C:\\ZORBITFE\\METADATA", "ROMEXTENSION=ZIP",
              "UseGameList=NO", "pacman=C:\\tools\\run.exe -x"});
    return bytes;
}

// An existing configuration whose UseGameList line comes after its GAMELIST line and
// whose game list lies in a sub-folder of the front-end folder.
inline const QByteArray &existingConfiguration()
{
    static const QByteArray bytes =
        crlf({"CONFIGNAME=Street", "GAMELIST=LISTS\\fighters.txt", "ROMDIR=D:\\ROMS", "UseGameList=YES"});
    return bytes;
}

inline const QByteArray &existingGameList()
{
    static const QByteArray bytes = crlf({"sf2.zip", "sf2ce.zip"});
    return bytes;
}

inline bool create(const QString &folder)
{
    using TestSupport::writeBytes;
    return writeBytes(folder + QStringLiteral("/METADATA/Genre.ini"), categoryFile()) &&
           writeBytes(folder + QStringLiteral("/METADATA/Alpha.INI"), crlf({"[Only]", "x"})) &&
           writeBytes(folder + QStringLiteral("/base.cfg"), baseConfiguration()) &&
           writeBytes(folder + QStringLiteral("/cfgs/Street.cfg"), existingConfiguration()) &&
           writeBytes(folder + QStringLiteral("/LISTS/fighters.txt"), existingGameList());
}

} // namespace WizardFixture
