/*
 * Turns each LedWizDevice call into one line of text in m_calls, so that a sequence of calls can
 * be compared or shown without hardware. Every override hands its name and arguments to record,
 * which joins them with blanks; Init alone answers, returning 0 for a device given to failInit and
 * 1 otherwise.
 */
#include "hardware/recordingledwiz.h"

int RecordingLedWiz::Init(quint8 device)
{
    record(QStringLiteral("Init"), {device});
    return m_failures.contains(device) ? 0 : 1;
}

void RecordingLedWiz::SB(quint8 device, int output)
{
    record(QStringLiteral("SB"), {device, output});
}

void RecordingLedWiz::PB(quint8 device, int output, quint8 profile)
{
    record(QStringLiteral("PB"), {device, output, profile});
}

void RecordingLedWiz::SBCLEAR()
{
    record(QStringLiteral("SBCLEAR"));
}

void RecordingLedWiz::PBCLEAR()
{
    record(QStringLiteral("PBCLEAR"));
}

void RecordingLedWiz::APPLY()
{
    record(QStringLiteral("APPLY"));
}

void RecordingLedWiz::PULSE(quint8 device, quint8 pulse)
{
    record(QStringLiteral("PULSE"), {device, pulse});
}

void RecordingLedWiz::SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse)
{
    record(QStringLiteral("SBA"), {device, bank1, bank2, bank3, bank4, pulse});
}

void RecordingLedWiz::PBA(quint8 device, const LedWizProfiles &profiles)
{
    // The device number comes first, then each profile in the order held, as "PBA 1 49 49 ...".
    QList<int> arguments{device};
    for (quint8 profile : profiles)
        arguments.append(profile);
    record(QStringLiteral("PBA"), arguments);
}

void RecordingLedWiz::FreeAll()
{
    record(QStringLiteral("FreeAll"));
}

QString RecordingLedWiz::initFailure(quint8 device) const
{
    // An empty string for a device never given to failInit.
    return m_failures.value(device);
}

PauseFunction RecordingLedWiz::pauseRecorder()
{
    // The function captures this recorder, which must outlive it.
    return [this](int ms) { record(QStringLiteral("PAUSE"), {ms}); };
}

void RecordingLedWiz::failInit(quint8 device, const QString &reason)
{
    m_failures.insert(device, reason);
}

void RecordingLedWiz::record(const QString &name, const QList<int> &arguments)
{
    // record("SB", {2, 7}) gives "SB 2 7"; without arguments the line is the name alone.
    QString line = name;
    for (int argument : arguments)
        line += QLatin1Char(' ') + QString::number(argument);
    m_calls.append(line);
}
