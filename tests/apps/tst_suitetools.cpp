/*
 * Checks SuiteTools::locate for the Treewright tool. Each data row fills an empty front-end folder
 * with entries named like the tool, in various cases and kinds, then compares the path locate
 * returns with the program it should pick. init gives every row a fresh temporary folder holding
 * an executable "bin/Treewright", so rows never see one another's files. Each row then deletes
 * that installed program to check what locate returns once no program is left.
 */
#include "common/suitetools.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using SuiteTools::Tool;

// Which program the "Outils" buttons start: the first executable file named like the
// tool, in the front-end folder and then in the programs' folders.
class TestSuiteTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void onlyProgramsAreStarted_data();
    void onlyProgramsAreStarted();

private:
    // Replaced in each init; the previous QTemporaryDir is destroyed then, which removes its
    // folder and everything the earlier row made.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The front-end folder, searched first by locate; it is empty at the start of every row.
    QString m_front;
    // The only programs' folder passed to locate; it holds the executable "Treewright" made by
    // init.
    QString m_installed;
};

namespace {

// What make creates at a path that carries a tool's name.
enum class Kind
{
    Program,
    PlainFile,
    Folder,
    // A symbolic link whose target, the path plus ".gone", is never created.
    BrokenLink,
    LinkToProgram
};

// Creates one entry of the given kind at path and reports success. someProgram is read only for
// LinkToProgram. Program is a shell script given owner read, write and execute permission, while
// PlainFile is written without setting any permissions.
bool make(const QString &path, Kind kind, const QString &someProgram)
{
    switch (kind) {
    case Kind::Program:
        return TestSupport::writeBytes(path, "#!/bin/sh\n") &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    case Kind::PlainFile:
        return TestSupport::writeBytes(path, "notes\n");
    case Kind::Folder:
        return QDir().mkpath(path);
    case Kind::BrokenLink:
        return QFile::link(path + QStringLiteral(".gone"), path);
    case Kind::LinkToProgram:
        return QFile::link(someProgram, path);
    }
    // Reached only for a value outside the enumeration; it keeps every path returning a result.
    return false;
}

} // namespace

void TestSuiteTools::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_front = m_dir->filePath(QStringLiteral("front"));
    m_installed = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_front));
    // The fallback every row can reach, created with the exact case "Treewright".
    QVERIFY(make(m_installed + QStringLiteral("/Treewright"), Kind::Program, {}));
}

// What the front-end folder holds under the tool's name, in any case, and which
// file starts: its own program, else the installed one.
void TestSuiteTools::onlyProgramsAreStarted_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<Kind>>("kinds");
    QTest::addColumn<QString>("started"); // in the front-end folder; empty: the installed one

    // The first four rows hold something that is not a program, so locate must pass over it and
    // return the installed program.
    QTest::newRow("text file") << QStringList{QStringLiteral("treewright")} << QList<Kind>{Kind::PlainFile}
                               << QString();
    QTest::newRow("text file, exact name")
        << QStringList{QStringLiteral("Treewright")} << QList<Kind>{Kind::PlainFile} << QString();
    QTest::newRow("folder") << QStringList{QStringLiteral("TREEWRIGHT")} << QList<Kind>{Kind::Folder}
                            << QString();
    QTest::newRow("broken link") << QStringList{QStringLiteral("Treewright")} << QList<Kind>{Kind::BrokenLink}
                                 << QString();
    // A lower-case name still matches, so the name comparison ignores case.
    QTest::newRow("program, any case") << QStringList{QStringLiteral("treewright")}
                                       << QList<Kind>{Kind::Program} << QStringLiteral("treewright");
    QTest::newRow("link to a program") << QStringList{QStringLiteral("Treewright")}
                                       << QList<Kind>{Kind::LinkToProgram} << QStringLiteral("Treewright");
    // Two names differing only in case: the first is a plain file and is passed over, and the
    // second, a program, is the one started.
    QTest::newRow("text file beside the program")
        << QStringList{QStringLiteral("Treewright"), QStringLiteral("TREEWRIGHT")}
        << QList<Kind>{Kind::PlainFile, Kind::Program} << QStringLiteral("TREEWRIGHT");
}

void TestSuiteTools::onlyProgramsAreStarted()
{
    QFETCH(QStringList, names);
    QFETCH(QList<Kind>, kinds);
    QFETCH(QString, started);
    // Also the target of LinkToProgram entries.
    const QString installed = m_installed + QStringLiteral("/Treewright");
    // names and kinds are parallel lists of equal length in every row.
    for (qsizetype i = 0; i < names.size(); ++i)
        QVERIFY(make(m_front + QLatin1Char('/') + names.at(i), kinds.at(i), installed));
    const QString expected = started.isEmpty() ? installed : m_front + QLatin1Char('/') + started;
    QCOMPARE(SuiteTools::locate(Tool::Treewright, m_front, {m_installed}), expected);
    // Nothing to start anywhere: nothing is started.
    QVERIFY(QFile::remove(installed));
    // Only rows that expect the fallback are checked for the empty result, because in the other
    // rows the front-end program is still present.
    if (started.isEmpty())
        QCOMPARE(SuiteTools::locate(Tool::Treewright, m_front, {m_installed}), QString());
}

QTEST_GUILESS_MAIN(TestSuiteTools)
#include "tst_suitetools.moc"
