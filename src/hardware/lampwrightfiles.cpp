/*
 * Classifies a file by its name alone, ignoring case and folders. The checks run in order, so a
 * name ending `.led` is a game file even when it starts with "ledwiz". `.seq` comes next, then
 * `ledwiz*.conf`, then the exact names of the GP49-Wiz and settings files.
 */
#include "hardware/lampwrightfiles.h"

#include "common/lampwrightsettings.h"
#include "hardware/gpwiz.h"

#include <QFileInfo>

namespace LampwrightFiles {

Kind kindOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    auto is = [&name](const QString &other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
    auto endsWith = [&name](const char *end) {
        return name.endsWith(QLatin1String(end), Qt::CaseInsensitive);
    };
    if (endsWith(".led"))
        return Kind::Game;
    if (endsWith(".seq"))
        return Kind::Script;
    if (name.startsWith(QLatin1String("ledwiz"), Qt::CaseInsensitive) && endsWith(".conf"))
        return Kind::Board;
    if (is(GpWiz::fileName()))
        return Kind::GpWiz;
    if (is(LampwrightSettings::fileName()))
        return Kind::Settings;
    return Kind::None;
}

} // namespace LampwrightFiles
