// A game's LED file: the controls it lights read as the Game Settings tab reads them,
// and the file written back through the game folder reads the same.
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "hardware/gamefolder.h"
#include "hardware/gamelines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path =
        Fuzz::put(QStringLiteral("pacman.led"), Fuzz::bytes(data, size), QStringLiteral("leds"));
    QStringList lines;
    if (!TextFile::read(path, &lines))
        return 0;
    const QStringList controls = GameLines::controlsOf(lines);
    GameFolder folder(Fuzz::scratchFolder() + QStringLiteral("/leds"));
    QString error;
    if (!folder.write(QStringLiteral("pacman"), lines, &error) || !folder.flush(&error))
        return 0;
    QStringList again;
    if (!TextFile::read(path, &again))
        Fuzz::mismatch("the game file: the written file cannot be read again");
    Fuzz::expectSame("the game file", lines, again);
    Fuzz::expectSame("the game file's controls", controls, GameLines::controlsOf(again));
    return 0;
}
