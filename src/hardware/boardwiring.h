#pragma once

#include "hardware/ledwizdevice.h"

#include <array>
#include <QList>
#include <QString>
#include <QStringList>

// The wiring of the board shown on the hardware tab: the control each of the 32
// outputs is wired to, each output's profile and the board's pulse, with the
// changed mark that decides whether leaving the board saves it.
class BoardWiring
{
public:
    static constexpr int NoEntry = -1;
    static constexpr int MinProfile = 1;
    static constexpr int MaxProfile = 52;
    static constexpr int DefaultProfile = 48;
    static constexpr int MinPulse = 1;
    static constexpr int MaxPulse = 7;

    BoardWiring();

    // The control-table index of an output (1-32), or NoEntry.
    int control(int output) const { return m_controls[output - 1]; }
    // The text the board file stores for an output: the entry, or empty without one.
    QString controlText(int output) const;
    int profile(int output) const { return m_profiles[output - 1]; }
    int pulse() const { return m_pulse; }
    bool isChanged() const { return m_changed; }

    // The user's changes: each sets the changed mark. The profile and pulse are
    // held to their ranges; true when the value changed.
    void setControl(int output, int index);
    bool setProfile(int output, int profile);
    bool setPulse(int pulse);
    void setChanged(bool changed) { m_changed = changed; }

    // Every output back to "<Nothing>"; profiles and pulse stay.
    void clearControls();

    // The 32 lines of board `board`'s file.
    QStringList lines(int board) const;

    // Takes the lines of a board file. Controls are set without the changed mark;
    // a profile or pulse that takes a new value sets it, and the outputs whose
    // profile changed are added to *changedProfiles. A pulse that is not a whole
    // number stops the reading there: false with the reason in *error, the lines
    // before it keep their effect. `fileName` goes into the message.
    bool read(const QStringList &lines, QList<int> *changedProfiles, QString *error,
              const QString &fileName = {});

    // The file of a board (1-16) in the LED-Wiz folder: LedWiz<N>.conf.
    static QString fileName(int board);

    // Reads board file `path`; a missing file changes nothing and is no error.
    bool load(const QString &path, QList<int> *changedProfiles, QString *error);
    // Writes the board file, replacing the existing one.
    bool save(const QString &path, int board, QString *error) const;

private:
    std::array<int, LedWiz::Outputs> m_controls;
    std::array<int, LedWiz::Outputs> m_profiles;
    int m_pulse = LedWiz::DefaultPulse;
    bool m_changed = false;
};
