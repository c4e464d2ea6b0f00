// An animation script: read and played on a board that takes every call and lights
// nothing, the pauses skipped, not waited. A script is saved as the lines it holds:
// that writing and reading is the text file's, which every settings file's target
// goes through.
#include "fuzzsupport.h"
#include "hardware/animationscript.h"
#include "hardware/ledwizdevice.h"
#include "hardware/scriptplayer.h"

namespace {

// The player reads the script; what a board makes of the calls is the board's
// business. Keeping each call as text, as the dry run does, would cost more than
// the reading.
class SilentBoard : public LedWizDevice
{
public:
    int Init(quint8) override { return 1; }
    void SB(quint8, int) override {}
    void PB(quint8, int, quint8) override {}
    void SBCLEAR() override {}
    void PBCLEAR() override {}
    void APPLY() override {}
    void PULSE(quint8, quint8) override {}
    void SBA(quint8, quint8, quint8, quint8, quint8, quint8) override {}
    void PBA(quint8, const LedWizProfiles &) override {}
    void FreeAll() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("fuzz.seq"), Fuzz::bytes(data, size));
    AnimationScript script;
    QString error;
    if (!script.read(path, &error))
        return 0;
    SilentBoard board;
    ScriptPlayer player;
    player.play(
        script, board, [](int) {}, &error);

    if (!script.write(path, &error))
        return 0;
    AnimationScript again;
    if (!again.read(path, &error))
        Fuzz::mismatch("the script: the written file cannot be read again");
    Fuzz::expectSame("the script", script.lines(), again.lines());
    return 0;
}
