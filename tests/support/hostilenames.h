#pragma once

#include "testsupport.h"

#include <functional>
#include <QDirIterator>
#include <QString>
#include <QStringList>
#include <QTest>

// Names that a file may carry and that must never become a file name as they stand:
// a climb out of the folder, an absolute path of either system, a folder in the name,
// Windows device names, nothing, too much (in characters, or in the bytes the file
// system stores), and characters that no cabinet file holds.
// Every place where a name from a file becomes a file name runs through this table.
namespace TestSupport {

struct HostileName
{
    const char *row;
    QString name;
};

inline QList<HostileName> hostileNames()
{
    return {
        {"parent, slash", QStringLiteral("../x")},
        {"parent, backslash", QStringLiteral("..\\x")},
        {"absolute path", QStringLiteral("/etc/x")},
        {"drive letter", QStringLiteral("C:\\x")},
        {"folder in the name", QStringLiteral("a/b")},
        {"device nul", QStringLiteral("nul")},
        {"device COM1", QStringLiteral("COM1")},
        {"empty", QString()},
        {"device COM0", QStringLiteral("COM0")},
        {"device LPT superscript one", QStringLiteral("LPT") + QChar(0xB9)},
        {"device CONIN$", QStringLiteral("CONIN$")},
        {"device conout$ with an extension", QStringLiteral("conout$.txt")},
        {"300 characters", QString(300, QLatin1Char('n'))},
        {"130 e-acute, 260 bytes", QString(130, QChar(0xE9))},
        {"tab", QStringLiteral("a\tb")},
        {"next line U+0085", QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")},
        {"emoji", QStringLiteral("pac") + QString::fromUtf8("\xF0\x9F\x91\xBE")},
    };
}

// Adds a "name" column and one row per hostile name.
inline void addHostileNameRows()
{
    QTest::addColumn<QString>("name");
    for (const HostileName &hostile : hostileNames())
        QTest::addRow("%s", hostile.row) << hostile.name;
}

} // namespace TestSupport
