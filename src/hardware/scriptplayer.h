#pragma once

#include "hardware/ledwizdevice.h"

class AnimationScript;

#include <functional>
#include <QString>
#include <QStringList>

// Plays animation scripts on the boards. It keeps the current levels (the last
// profiles sent by PBA or FAD, one set for all boards) and the fade delay for as
// long as the program runs: neither is reset between playbacks.
class ScriptPlayer
{
public:
    static constexpr int FadeSteps = 53;

    // Told the index of each line as the playback reaches it.
    using LineFunction = std::function<void(int line)>;

    // Plays every line in order on devices 240-255, then releases them. A field
    // that is not a whole number ends the playback at that line: false with the
    // reason in *error (naming the script's file, when it has one); the commands
    // before it have been sent and the boards are released all the same.
    bool play(const AnimationScript &script, LedWizDevice &device, const PauseFunction &pause, QString *error,
              const LineFunction &onLine = {});
    // The same for lines that are in no file (the editor's command list).
    bool play(const QStringList &script, LedWizDevice &device, const PauseFunction &pause, QString *error,
              const LineFunction &onLine = {});

    // Sends a PBA line and an SBA line as the fields stand, leaving the current
    // levels and the fade delay as they are.
    bool simpleTest(const QString &pbaLine, const QString &sbaLine, LedWizDevice &device, QString *error);

    const LedWizProfiles &levels() const { return m_levels; }
    int fadeDelay() const { return m_fadeDelay; }

private:
    enum class Mode
    {
        Full,
        Simple
    };
    bool playLines(const QStringList &script, const QString &fileName, LedWizDevice &device,
                   const PauseFunction &pause, QString *error, const LineFunction &onLine);
    bool playLine(const QString &line, LedWizDevice &device, const PauseFunction &pause, Mode mode,
                  QString *error);

    LedWizProfiles m_levels{};
    int m_fadeDelay = 0;
};
