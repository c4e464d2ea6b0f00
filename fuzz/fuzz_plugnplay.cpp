// plugnplay.cfg: its layout folder read, the file written back with that folder,
// and read again.
#include "fuzzsupport.h"
#include "modules/plugnplayconfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("plugnplay.cfg"), Fuzz::bytes(data, size));
    PlugnplayConfig first;
    QString error;
    if (!first.ReadLayoutFolder(path, &error))
        return 0;
    // Writing back the folder that was read must keep every other line. Applying a
    // folder writes these lines whole.
    const QString folder = first.layoutFolder();
    if (Fuzz::putLines(QStringLiteral("plugnplay.cfg"), first.linesWith(folder)).isEmpty())
        return 0;
    PlugnplayConfig second;
    if (!second.ReadLayoutFolder(path, &error))
        Fuzz::mismatch("plugnplay.cfg: the written file cannot be read again");
    if (second.layoutFolder() != folder.trimmed() && second.layoutFolder() != folder)
        Fuzz::mismatch("plugnplay.cfg: the layout folder", {folder}, {second.layoutFolder()});
    Fuzz::expectSame("plugnplay.cfg", first.linesWith(folder), second.lines());
    return 0;
}
