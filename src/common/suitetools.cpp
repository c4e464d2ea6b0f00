#include "common/suitetools.h"

#include <QDir>
#include <QFileInfo>

namespace SuiteTools {

namespace {

QLatin1String l1(const char *text)
{
    return QLatin1String(text);
}

// The entries of `folder` named `name` without regard to case, the one spelled
// exactly first: a cabinet may hold the program `Treewright` beside a `TREEWRIGHT`
// that is something else.
QStringList namedLike(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList found;
    for (const QString &entry : entries) {
        if (entry == name)
            found.prepend(dir.filePath(entry));
        else if (entry.compare(name, Qt::CaseInsensitive) == 0)
            found.append(dir.filePath(entry));
    }
    return found;
}

// Only a file that can run stands for the program: a folder, a text file or a
// broken link of the same name (a cabinet unpacked from an archive holds such
// things) must not hide the program installed elsewhere.
bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

const QList<Row> &all()
{
    static const QList<Row> rows{
        {Tool::ZorbitManager, l1("ZorbitManager"), l1("Zorbit FE / Gestionnaire de configuration"), true},
        {Tool::Scenewright, l1("Scenewright"), l1("Zorbit Front End / Layout Editor v0.19.1"), true},
        {Tool::Lampwright, l1("Lampwright"), l1("ZorbitFE Hardware Manager"), true},
        {Tool::Treewright, l1("Treewright"), l1("Zorbit FE : Multi configuration Wizard"), true},
        {Tool::Slotwright, l1("Slotwright"), l1("ZorbitFE Plug'n Play Manager"), true},
        {Tool::ZorbitKeys, l1("ZorbitKeys"), l1("Zorbit Keys Manager"), false},
    };
    return rows;
}

const Row &row(Tool tool)
{
    // The rows stand in the order of the enumeration.
    return all().at(qsizetype(tool));
}

QString program(Tool tool)
{
    return row(tool).program;
}

QString caption(Tool tool)
{
    return row(tool).caption;
}

QString channel(Tool tool)
{
    return row(tool).singleInstance ? program(tool) : QString();
}

QString version()
{
    return QStringLiteral(ZORBIT_VERSION);
}

QString executableName(Tool tool)
{
#ifdef Q_OS_WIN
    return program(tool) + QStringLiteral(".exe");
#else
    return program(tool);
#endif
}

QString locate(Tool tool, const QString &frontEndFolder, const QStringList &programFolders)
{
    const QString name = executableName(tool);
    for (const QString &folder : QStringList{frontEndFolder} + programFolders) {
        if (folder.isEmpty())
            continue;
        for (const QString &candidate : namedLike(folder, name)) {
            if (isProgram(candidate))
                return candidate;
        }
    }
    return {};
}

} // namespace SuiteTools
