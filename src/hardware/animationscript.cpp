/*
 * Knows the commands of an LED animation script: each command's word and the count of numbers it
 * takes. It splits a script line into its command and argument text, and builds lines for each
 * command. It also holds a script's lines and path, read from and written to a file that is given
 * the .seq extension.
 */
#include "hardware/animationscript.h"

#include "common/textfile.h"

#include <algorithm>

const QList<AnimationScript::CommandRow> &AnimationScript::commands()
{
    // The third field is the count numbers() returns. The rows must follow the enumeration's
    // order, because word() and numbers() index by the enumerator.
    static const QList<CommandRow> rows{
        {Command::SetStates, "SBA", 6}, {Command::SetProfiles, "PBA", 33}, {Command::Fade, "FAD", 33},
        {Command::Wait, "WAIT", 1},     {Command::FadeDelay, "FDEL", 1},
    };
    return rows;
}

QString AnimationScript::word(Command command)
{
    // The rows stand in the order of the enumeration.
    return QLatin1String(commands().at(qsizetype(command)).word);
}

int AnimationScript::numbers(Command command)
{
    return commands().at(qsizetype(command)).numbers;
}

bool AnimationScript::parse(const QString &line, Command *command, QString *arguments)
{
    // Only the first colon divides the line, so the arguments may hold further colons. The word
    // must match a row exactly, case included.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QStringView word = QStringView(line).left(colon);
    const auto row = std::find_if(commands().cbegin(), commands().cend(),
                                  [word](const CommandRow &r) { return word == QLatin1String(r.word); });
    if (row == commands().cend())
        return false;
    *command = row->command;
    *arguments = line.mid(colon + 1);
    return true;
}

QString AnimationScript::states(const QString &board, const std::array<bool, 32> &ports, int pulse)
{
    QString line = word(Command::SetStates) + QLatin1Char(':') + board;
    // The 32 ports are packed into four bytes, with port bank*8+bit as that bit. With ports 0 and
    // 9 on, the values are 1,2,0,0.
    for (int bank = 0; bank < 4; ++bank) {
        int value = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (ports[size_t(bank * 8 + bit)])
                value |= 1 << bit;
        }
        line += QLatin1Char(',') + QString::number(value);
    }
    return line + QLatin1Char(',') + QString::number(pulse);
}

QString AnimationScript::profiles(Command command, const QString &board, const QStringList &profiles)
{
    return word(command) + QLatin1Char(':') + board + QLatin1Char(',') + profiles.join(QLatin1Char(','));
}

QString AnimationScript::time(Command command, const QString &ms)
{
    return word(command) + QLatin1Char(':') + ms;
}

QString AnimationScript::fileNameFor(const QString &path)
{
    // The test ignores case, so "show.SEQ" is kept as it is rather than given a second extension.
    static const QLatin1String extension(".seq");
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

bool AnimationScript::read(const QString &path, QString *error)
{
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    // The lines and path change only when the read succeeds; a failed read leaves the script as it
    // was.
    m_lines = lines;
    m_path = path;
    return true;
}

bool AnimationScript::write(const QString &path, QString *error)
{
    const QString file = fileNameFor(path);
    if (!TextFile::write(file, m_lines, error))
        return false;
    // The path kept is the name actually written, with its extension.
    m_path = file;
    return true;
}
