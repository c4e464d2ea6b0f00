/*
 * Holds one board's wiring in two 32-entry arrays indexed by output minus one, plus the pulse and
 * a changed mark, and converts it to and from the board file's text lines. lines writes one line
 * per output. read cuts each line with fields, checks its pulse and profile through WholeNumber
 * and readProfile, stores what passes and collects the problems. load finds the file whatever the
 * case of its name, reads it with TextFile and passes the lines to read, and save writes lines
 * back.
 */
#include "hardware/boardwiring.h"

#include "common/frontendpath.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "hardware/controltable.h"

#include <QFileInfo>

namespace {

// The text between the first `from` and the first `to` after it, as the board
// file's reader has always cut its fields; empty when a mark is missing.
QString between(const QString &line, QChar from, QChar to)
{
    // Both marks are searched from the start of the line, so a `to` before the first `from` gives
    // empty: in "1:x/5:" the colon is at 1 and the slash at 3.
    const qsizetype start = line.indexOf(from);
    const qsizetype end = line.indexOf(to);
    if (start < 0 || end < 0 || end <= start)
        return {};
    return line.mid(start + 1, end - start - 1);
}

} // namespace

BoardWiring::BoardWiring()
{
    // Every output starts on entry 0, "<Nothing>", not on NoEntry, with profile 48.
    m_controls.fill(ControlTable::Nothing);
    m_profiles.fill(DefaultProfile);
}

QString BoardWiring::controlText(int output) const
{
    const int index = control(output);
    // read stores ControlTable::indexOf as it is, and its -1 for unknown text equals NoEntry, so
    // such an output is written back with an empty control field.
    return index == NoEntry ? QString() : ControlTable::entries().at(index);
}

void BoardWiring::setControl(int output, int index)
{
    // An index outside 0-91 is kept as NoEntry rather than rejected, and the changed mark is set
    // either way.
    m_controls[output - 1] = index >= 0 && index < ControlTable::Count ? index : NoEntry;
    m_changed = true;
}

bool BoardWiring::setProfile(int output, int profile)
{
    // Values are clamped before the comparison: 60 is stored as 52, and if 52 was already stored
    // the call returns false and leaves the changed mark alone.
    profile = qBound(MinProfile, profile, MaxProfile);
    if (m_profiles[output - 1] == profile)
        return false;
    m_profiles[output - 1] = profile;
    m_changed = true;
    return true;
}

bool BoardWiring::setPulse(int pulse)
{
    pulse = qBound(MinPulse, pulse, MaxPulse);
    if (m_pulse == pulse)
        return false;
    m_pulse = pulse;
    m_changed = true;
    return true;
}

void BoardWiring::clearControls()
{
    // Unlike setControl, this leaves the changed mark as it is.
    m_controls.fill(ControlTable::Nothing);
}

QStringList BoardWiring::lines(int board) const
{
    QStringList result;
    for (int output = 1; output <= LedWiz::Outputs; ++output) {
        // Board 2, output 5, no change from the defaults and pulse 2 give "2/5:<Nothing>,48;2".
        result.append(QStringLiteral("%1/%2:%3,%4;%5")
                          .arg(board)
                          .arg(output)
                          .arg(controlText(output))
                          .arg(profile(output))
                          .arg(m_pulse));
    }
    return result;
}

BoardWiring::Fields BoardWiring::fields(const QString &line)
{
    Fields result;
    const qsizetype semicolon = line.indexOf(QLatin1Char(';'));
    // The pulse is cut to at most three characters, so ";12345" yields "123", which WholeNumber
    // then judges.
    result.pulse = semicolon < 0 ? QString() : line.mid(semicolon + 1, 3);
    // Without a "/", indexOf gives -1 and left(-1) returns the whole line.
    result.board = line.left(line.indexOf(QLatin1Char('/')));
    const QString outputText = between(line, QLatin1Char('/'), QLatin1Char(':'));
    // Only the exact texts "1" to "32" match, so "05" or " 5" leave output at 0 and read skips the
    // line's control and profile.
    for (int candidate = 1; candidate <= LedWiz::Outputs; ++candidate) {
        if (outputText == QString::number(candidate))
            result.output = candidate;
    }
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // Without a colon, colon is -1, so the control is cut from the first character of the line.
    const qsizetype comma = line.indexOf(QLatin1Char(','), colon + 1);
    result.control = comma < 0 ? line.mid(colon + 1) : line.mid(colon + 1, comma - colon - 1);
    if (comma >= 0) {
        const qsizetype end = line.indexOf(QLatin1Char(';'), comma + 1);
        result.hasProfile = true;
        // The profile runs to the first ";" after the comma, or to the end of the line when there
        // is none.
        result.profile = line.mid(comma + 1, end < 0 ? -1 : end - comma - 1);
    }
    return result;
}

BoardWiring::Profile BoardWiring::readProfile(const QString &text, int *profile, int *number)
{
    int value = 0;
    if (!WholeNumber::read(WholeNumber::Rule::Decimal, text, &value))
        return Profile::NotANumber;
    if (number)
        *number = value;
    // As in scripts, the low byte is what a board would get.
    const int byte = value & 0xFF;
    if (!LedWiz::isKnownProfile(byte))
        return Profile::Refused;
    *profile = LedWiz::userProfile(byte);
    return Profile::Known;
}

bool BoardWiring::read(const QStringList &lines, QList<int> *changedProfiles, QString *error,
                       const QString &fileName)
{
    QStringList problems;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Fields line = fields(lines.at(n));
        // Every line carries the board's pulse, so the last line's wins.
        int pulse = 0;
        // A bad pulse ends the whole read at once, but the lines already taken keep their effect.
        if (!WholeNumber::read(WholeNumber::Rule::Decimal, line.pulse, &pulse)) {
            problems.append(WholeNumber::message(fileName, int(n + 1), QStringLiteral("pulse"), line.pulse) +
                            QStringLiteral(" The rest of the file was not read."));
            *error = problems.join(QLatin1Char('\n'));
            return false;
        }
        int profile = 0;
        int number = 0;
        // A line without a comma counts as NotANumber, so its output's profile is left as it was.
        const Profile read =
            line.hasProfile ? readProfile(line.profile, &profile, &number) : Profile::NotANumber;
        // A profile no board knows would reach the board as something else: the line
        // is left out whole.
        if (read == Profile::Refused) {
            problems.append(WholeNumber::place(fileName, int(n + 1), QString()) + QStringLiteral(": ") +
                            LedWiz::unknownProfile(number) + QStringLiteral("; the line was not read."));
            continue;
        }
        // The pulse is applied before the output check, so a line whose output text does not match
        // still sets it, clamped to 1-7.
        setPulse(pulse);
        if (line.output == 0)
            continue;
        // The control goes straight into the array rather than through setControl, so reading a
        // file does not set the changed mark.
        m_controls[line.output - 1] = ControlTable::indexOf(line.control);
        // The profile field holds 1-52 only: a text that is no number leaves it as it is.
        if (read == Profile::Known && setProfile(line.output, profile) && changedProfiles)
            changedProfiles->append(line.output);
    }
    if (!problems.isEmpty()) {
        *error = problems.join(QLatin1Char('\n'));
        return false;
    }
    return true;
}

QString BoardWiring::fileName(int board)
{
    return QStringLiteral("LedWiz%1.conf").arg(board);
}

bool BoardWiring::load(const QString &path, QList<int> *changedProfiles, QString *error)
{
    const QString found = FrontEndPath::findCaseInsensitive(path);
    // If nothing readable is found at the path, the wiring is left unchanged and the load counts
    // as a success.
    if (!QFileInfo(found).isFile())
        return true;
    QStringList fileLines;
    if (!TextFile::read(found, &fileLines, error))
        return false;
    return read(fileLines, changedProfiles, error, found);
}

bool BoardWiring::save(const QString &path, int board, QString *error) const
{
    return TextFile::write(path, lines(board), error);
}
