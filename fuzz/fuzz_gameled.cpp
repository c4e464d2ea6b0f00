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
    QStringList controls;
    if (!TextFile::read(path, &lines) || !GameLines::readControls(path, &controls, nullptr))
        return 0;
    GameFolder folder(Fuzz::scratchFolder() + QStringLiteral("/leds"));
    QString error;
    if (!folder.write(QStringLiteral("pacman"), lines, &error) || !folder.flush(&error))
        return 0;
    QStringList again;
    if (!TextFile::read(path, &again))
        Fuzz::mismatch("the game file: the written file cannot be read again");
    Fuzz::expectSame("the game file", lines, again);
    QStringList controlsAgain;
    if (!GameLines::readControls(path, &controlsAgain, nullptr))
        Fuzz::mismatch("the game file: the written file's controls cannot be read");
    Fuzz::expectSame("the game file's controls", controls, controlsAgain);
    return 0;
}
