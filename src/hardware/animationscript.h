#pragma once

#include <array>
#include <QList>
#include <QString>
#include <QStringList>

// An LED animation script, kept in a `.seq` file that the front end plays: one
// command a line, its word, a colon and comma-separated decimal arguments
// ("SBA:1,5,0,0,128,2", "WAIT:1000"). The command words are spelled here only;
// the editor, the player and zorbitctl go through this class.
class AnimationScript
{
public:
    enum class Command
    {
        SetStates,   // SBA: the on/off state of the 32 outputs of a board, and the pulse
        SetProfiles, // PBA: the profiles of the 32 outputs of a board
        Fade,        // FAD: fades the current levels to 32 profiles
        Wait,        // WAIT: a pause in milliseconds
        FadeDelay,   // FDEL: the pause after each step of a fade
    };

    struct CommandRow
    {
        Command command;
        const char *word;
        int numbers; // whole numbers after the colon
    };

    // The commands, one row each.
    static const QList<CommandRow> &commands();
    static QString word(Command command);
    static int numbers(Command command);

    // Splits a line at its first colon into its command (the word compared exactly,
    // case included) and the text after the colon. False for a line without a colon
    // or with any other word: a playback passes it over.
    static bool parse(const QString &line, Command *command, QString *arguments);

    // The lines the editor's Add buttons build; the board, profiles and times are
    // the fields' texts as shown.
    // "SBA:<board>,<bank1>,<bank2>,<bank3>,<bank4>,<pulse>" from the 32 port boxes.
    static QString states(const QString &board, const std::array<bool, 32> &ports, int pulse);
    // "PBA:<board>,<p1>,...,<p32>" or the same with FAD.
    static QString profiles(Command command, const QString &board, const QStringList &profiles);
    // "WAIT:<ms>" or "FDEL:<ms>".
    static QString time(Command command, const QString &ms);

    // The file a script chosen as `path` is saved to: `.seq` is added unless the
    // name already ends with it, in any case ("demo" becomes "demo.seq",
    // "demo.SEQ" stays).
    static QString fileNameFor(const QString &path);

    AnimationScript() = default;
    explicit AnimationScript(QStringList lines) : m_lines(std::move(lines)) {}

    const QStringList &lines() const { return m_lines; }
    // The file last read or written; empty for a script that only lives in the editor.
    QString path() const { return m_path; }

    // Reads the file's lines (found without regard to the case of its name).
    bool read(const QString &path, QString *error);
    // Writes the lines to fileNameFor(path), replacing that file.
    bool write(const QString &path, QString *error);

private:
    QStringList m_lines;
    QString m_path;
};
