#include "hardware/scriptplayer.h"

#include "common/showntext.h"
#include "common/wholenumber.h"
#include "hardware/animationscript.h"

namespace {

bool toNumber(const QString &text, int *value, QString *error)
{
    if (WholeNumber::read(WholeNumber::Rule::Decimal, text, value))
        return true;
    *error = WholeNumber::notValid(ShownText::cut(text));
    return false;
}

// A pause cannot run backwards: a negative time would wait for weeks.
bool toTime(const QString &text, int *value, QString *error)
{
    if (!toNumber(text, value, error))
        return false;
    if (*value < 0) {
        *error =
            QStringLiteral("\"%1\" is not a valid time: it must be 0 ms or more").arg(ShownText::cut(text));
        return false;
    }
    return true;
}

// Splits the arguments of a command that takes `count` numbers: every field but the
// last lies between two commas; the last is at most three characters after its
// comma, so a line with more fields fails on a last field such as "2,7".
bool splitNumbers(const QString &arguments, int count, QList<int> *numbers, QString *error)
{
    const QStringList fields = arguments.split(QLatin1Char(','));
    if (fields.size() < count) {
        *error = QStringLiteral("%1 numbers needed, %2 found").arg(count).arg(fields.size());
        return false;
    }
    numbers->clear();
    for (int i = 0; i < count; ++i) {
        const QString text = i < count - 1 ? fields.at(i) : fields.mid(i).join(QLatin1Char(',')).left(3);
        int value = 0;
        if (!toNumber(text, &value, error))
            return false;
        numbers->append(value);
    }
    return true;
}

QString commandWord(const QString &line)
{
    return line.left(line.indexOf(QLatin1Char(':')));
}

quint8 lowByte(int value)
{
    return quint8(value & 0xFF);
}

// The board of a command, refused outside 1-16: cut to a byte it would drive
// another board (257 is board 1).
bool checkBoard(int board, QString *error)
{
    if (LedWiz::isBoard(board))
        return true;
    *error =
        QStringLiteral("board %1 is not a LED-Wiz board number (1 to %2)").arg(board).arg(LedWiz::Boards);
    return false;
}

// The 32 profiles after the board, each taken as its low byte and refused when no
// board knows it, so that a line either goes out whole or not at all. The effect
// codes become 49-52, so that a fade steps through known profiles only.
bool profilesFrom(const QList<int> &numbers, LedWizProfiles *profiles, QString *error)
{
    for (int i = 0; i < LedWiz::Outputs; ++i) {
        const int value = lowByte(numbers.at(i + 1));
        if (!LedWiz::isKnownProfile(value)) {
            *error = QStringLiteral("output %1: ").arg(i + 1) + LedWiz::unknownProfile(numbers.at(i + 1));
            return false;
        }
        (*profiles)[size_t(i)] = quint8(LedWiz::userProfile(value));
    }
    return true;
}

void initAll(LedWizDevice &device)
{
    for (int number = LedWiz::FirstDevice; number <= LedWiz::LastDevice; ++number)
        device.Init(quint8(number));
}

} // namespace

bool ScriptPlayer::play(const AnimationScript &script, LedWizDevice &device, const PauseFunction &pause,
                        QString *error, const LineFunction &onLine)
{
    return playLines(script.lines(), script.path(), device, pause, error, onLine);
}

bool ScriptPlayer::play(const QStringList &script, LedWizDevice &device, const PauseFunction &pause,
                        QString *error, const LineFunction &onLine)
{
    return playLines(script, QString(), device, pause, error, onLine);
}

bool ScriptPlayer::playLines(const QStringList &script, const QString &fileName, LedWizDevice &device,
                             const PauseFunction &pause, QString *error, const LineFunction &onLine)
{
    initAll(device);
    for (int i = 0; i < script.size(); ++i) {
        if (onLine)
            onLine(i);
        QString reason;
        if (!playLine(script.at(i), device, pause, Mode::Full, &reason)) {
            *error = WholeNumber::place(fileName, i + 1, commandWord(script.at(i))) + QStringLiteral(": ") +
                     reason + QLatin1Char('.');
            // The boards are released even so: a stopped playback must not keep them.
            device.FreeAll();
            return false;
        }
    }
    device.FreeAll();
    return true;
}

bool ScriptPlayer::simpleTest(const QString &pbaLine, const QString &sbaLine, LedWizDevice &device,
                              QString *error)
{
    initAll(device);
    const PauseFunction noPause = [](int) {};
    bool ok = true;
    for (const QString &line : {pbaLine, sbaLine}) {
        QString reason;
        if (!playLine(line, device, noPause, Mode::Simple, &reason)) {
            *error = commandWord(line) + QStringLiteral(": ") + reason + QLatin1Char('.');
            ok = false;
            break;
        }
    }
    device.FreeAll();
    return ok;
}

bool ScriptPlayer::playLine(const QString &line, LedWizDevice &device, const PauseFunction &pause, Mode mode,
                            QString *error)
{
    using Command = AnimationScript::Command;
    Command command = Command::Wait;
    QString arguments;
    if (!AnimationScript::parse(line, &command, &arguments))
        return true;
    // The simple test knows only the two lines it builds.
    const bool full = mode == Mode::Full;
    if (!full && command != Command::SetStates && command != Command::SetProfiles)
        return true;

    QList<int> numbers;
    const int count = AnimationScript::numbers(command);
    switch (command) {
    case Command::Wait: {
        int ms = 0;
        if (!toTime(arguments, &ms, error))
            return false;
        pause(ms);
        return true;
    }
    case Command::FadeDelay: {
        int ms = 0;
        if (!toTime(arguments, &ms, error))
            return false;
        m_fadeDelay = ms;
        return true;
    }
    case Command::SetStates:
        if (!splitNumbers(arguments, count, &numbers, error) || !checkBoard(numbers[0], error))
            return false;
        device.SBA(quint8(LedWiz::deviceForBoard(numbers[0])), lowByte(numbers[1]), lowByte(numbers[2]),
                   lowByte(numbers[3]), lowByte(numbers[4]), lowByte(numbers[5]));
        return true;
    case Command::SetProfiles: {
        LedWizProfiles profiles{};
        if (!splitNumbers(arguments, count, &numbers, error) || !checkBoard(numbers[0], error) ||
            !profilesFrom(numbers, &profiles, error))
            return false;
        device.PBA(quint8(LedWiz::deviceForBoard(numbers[0])), profiles);
        if (full)
            m_levels = profiles;
        return true;
    }
    case Command::Fade: {
        LedWizProfiles targets{};
        if (!splitNumbers(arguments, count, &numbers, error) || !checkBoard(numbers[0], error) ||
            !profilesFrom(numbers, &targets, error))
            return false;
        const quint8 number = quint8(LedWiz::deviceForBoard(numbers[0]));
        for (int step = 0; step < FadeSteps; ++step) {
            for (int i = 0; i < LedWiz::Outputs; ++i) {
                if (m_levels[size_t(i)] < targets[size_t(i)])
                    ++m_levels[size_t(i)];
                else if (m_levels[size_t(i)] > targets[size_t(i)])
                    --m_levels[size_t(i)];
            }
            device.PBA(number, m_levels);
            if (m_fadeDelay > 0)
                pause(m_fadeDelay);
        }
        device.PBA(number, targets);
        m_levels = targets;
        return true;
    }
    }
    return true;
}
