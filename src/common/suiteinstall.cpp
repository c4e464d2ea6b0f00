/*
 * Builds the list of folders that may hold the suite's programs. dataFolder and demoCabinet look
 * beside those folders for the shared data folder and the demo cabinet in it, and desktopId turns
 * a tool's program name into the desktop id.
 */
#include "common/suiteinstall.h"

#include <QDir>
#include <QFileInfo>

namespace SuiteInstall {

QStringList programFolders(const QString &runningProgramFolder)
{
    QStringList folders;
    if (!runningProgramFolder.isEmpty())
        folders.append(QDir::cleanPath(runningProgramFolder));
    const QString installed = QDir::cleanPath(QStringLiteral(ZORBIT_INSTALL_BINDIR));
    // Canonical paths are compared, so a running folder that is a link to the install folder does
    // not list it twice.
    const bool same = !folders.isEmpty() && QFileInfo(folders.first()).canonicalFilePath() ==
                                                QFileInfo(installed).canonicalFilePath();
    if (!same && !folders.contains(installed))
        folders.append(installed);
    return folders;
}

QString dataFolder(const QStringList &programFolders)
{
    for (const QString &folder : programFolders) {
        // For example, "/usr/bin" gives "/usr/share/zorbit".
        const QString data = QDir::cleanPath(folder + QStringLiteral("/../share/zorbit"));
        if (QFileInfo(data).isDir())
            return data;
    }
    return {};
}

QString demoCabinet(const QStringList &programFolders)
{
    const QString data = dataFolder(programFolders);
    if (data.isEmpty())
        return {};
    const QString demo = data + QStringLiteral("/demo");
    return QFileInfo(demo).isDir() ? demo : QString();
}

QString desktopId(SuiteTools::Tool tool)
{
    return QStringLiteral("org.zorbitfe.") + SuiteTools::program(tool);
}

} // namespace SuiteInstall
