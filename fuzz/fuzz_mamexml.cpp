// MAME's XML list (either generation) with a board file: the games read, LED files
// generated for them into a folder of their own, and the GP49-Wiz lines made. No
// game name may put a file outside that folder.
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "hardware/gpwiz.h"
#include "hardware/ledautogen.h"
#include "hardware/mamexml.h"
#include "hardware/wiringmap.h"

#include <QDirIterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> files = Fuzz::parts(Fuzz::bytes(data, size), 2);
    const QString xml = Fuzz::put(QStringLiteral("ZorbitMame.Xml"), files.at(0));
    const QString board = Fuzz::put(QStringLiteral("LedWiz1.conf"), files.at(1), QStringLiteral("wiring"));
    MameList list;
    QString error;
    // A list cut short is still used when the user says so.
    const MameXml::Outcome outcome = MameXml::read(xml, &list, &error);
    if (outcome != MameXml::Outcome::Read && outcome != MameXml::Outcome::Truncated)
        return 0;

    WiringMap wiring;
    QStringList lines;
    QStringList problems;
    if (TextFile::read(board, &lines))
        wiring.addLines(lines, QStringLiteral("LedWiz1.conf"), &problems);
    const QString folder = Fuzz::scratchFolder() + QStringLiteral("/leds");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    LedAutogen::Result result;
    LedAutogen::run(list, wiring, folder, false, xml, &result);
    LedAutogen::summary(result);

    // Everything written is a game file directly in the folder.
    QDirIterator written(Fuzz::scratchFolder(), QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (written.hasNext()) {
        const QString path = written.next();
        if (path != xml && path != board && QFileInfo(path).absolutePath() != folder)
            Fuzz::mismatch("LED autogeneration: a file outside its folder", {path});
    }

    GpWiz::lines(list.inputs, false);
    GpWiz::lines(list.inputs, true);
    return 0;
}
