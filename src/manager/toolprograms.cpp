#include "manager/toolprograms.h"

#include "common/frontendpath.h"

#include <QFileInfo>

namespace ToolPrograms {

namespace {

QLatin1String l1(const char *text)
{
    return QLatin1String(text);
}

} // namespace

const QList<Tool> &all()
{
    static const QList<Tool> tools{
        {l1("BtZorbitKey"), l1("Zorbit Keys Manager"), l1("ZorbitKeys"), false},
        {l1("btMulticonf"), l1("Zorbit FE : Multi configuration Wizard"), l1("Treewright"), true},
        {l1("btSlotwright"), l1("ZorbitFE Plug'n Play Manager"), l1("Slotwright"), true},
        {l1("BtEditeur"), l1("Zorbit Front End / Layout Editor v0.19.1"), l1("Scenewright"), true},
        {l1("BtHardware"), l1("ZorbitFE Hardware Manager"), l1("Lampwright"), true},
    };
    return tools;
}

const Tool *forButton(QStringView button)
{
    for (const Tool &tool : all()) {
        if (button == tool.button)
            return &tool;
    }
    return nullptr;
}

QString executableName(QLatin1String program)
{
#ifdef Q_OS_WIN
    return QString(program) + QStringLiteral(".exe");
#else
    return QString(program);
#endif
}

QString locate(const Tool &tool, const QString &frontEndFolder, const QString &programFolder)
{
    const QString name = executableName(tool.program);
    for (const QString &folder : {frontEndFolder, programFolder}) {
        if (folder.isEmpty())
            continue;
        const QString candidate = FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, name));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

} // namespace ToolPrograms
