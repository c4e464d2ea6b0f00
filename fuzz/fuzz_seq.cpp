// An animation script: read, played on a board that records its calls (the pauses
// recorded, not waited), written back and read again.
#include "fuzzsupport.h"
#include "hardware/animationscript.h"
#include "hardware/recordingledwiz.h"
#include "hardware/scriptplayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("fuzz.seq"), Fuzz::bytes(data, size));
    AnimationScript script;
    QString error;
    if (!script.read(path, &error))
        return 0;
    RecordingLedWiz board;
    ScriptPlayer player;
    player.play(script, board, board.pauseRecorder(), &error);

    if (!script.write(path, &error))
        return 0;
    AnimationScript again;
    if (!again.read(path, &error))
        Fuzz::mismatch("the script: the written file cannot be read again");
    Fuzz::expectSame("the script", script.lines(), again.lines());
    return 0;
}
