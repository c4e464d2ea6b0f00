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

    // The fields of a wiring line "<N>/<o>:<control>,<profile>;<pulse>", cut as the
    // board file's reader has always cut them.
    struct Fields
    {
        QString board;   // the text before the first "/"
        int output = 0;  // 1-32 when the text between "/" and ":" is one of "1" to "32", else 0
        QString control; // between that ":" and the first "," after it
        bool hasProfile = false;
        QString profile; // between that "," and the next ";"
        QString pulse;   // at most three characters after the first ";"
    };
    static Fields fields(const QString &line);

    enum class Profile
    {
        Known,      // *profile is 0-52 (the effect codes 129-132 read as 49-52)
        Refused,    // a number whose low byte no board knows; *number holds it
        NotANumber, // not a whole number
    };
    // A profile field's text, taken as its low byte as scripts take it.
    static Profile readProfile(const QString &text, int *profile, int *number = nullptr);

    // Takes the lines of a board file. Controls are set without the changed mark;
    // a profile or pulse that takes a new value sets it, and the outputs whose
    // profile changed are added to *changedProfiles. A pulse that is not a whole
    // number stops the reading there; a line whose profile no board knows is left
    // out whole. Either way the result is false with the reasons in *error (one a
    // line, naming the line and, for a stop, that the rest was not read); the lines
    // before keep their effect. `fileName` goes into the message.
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
