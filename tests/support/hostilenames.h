#pragma once

#include <functional>
#include <QDirIterator>
#include <QString>
#include <QStringList>
#include <QTest>

// Names that a file may carry and that must never become a file name as they stand:
// a climb out of the folder, an absolute path of either system, a folder in the name,
// Windows device names, nothing, too much, and characters that no cabinet file holds.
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
        {"300 characters", QString(300, QLatin1Char('n'))},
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

// Every file below `folder`, relative to it, so that a test sees what a refused name
// left behind (nothing) and where.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace TestSupport
