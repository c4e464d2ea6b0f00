#pragma once

#include "hardware/ledwizdevice.h"

#include <QHash>
#include <QStringList>

// Keeps every call in order as one line: the operation's name and its decimal
// arguments separated by blanks ("SBA 240 5 0 0 128 2", "FreeAll"), and every pause
// as "PAUSE <ms>". Used by the tests and by `zorbitctl led play --dry-run`.
class RecordingLedWiz : public LedWizDevice
{
public:
    int Init(quint8 device) override;
    void SB(quint8 device, int output) override;
    void PB(quint8 device, int output, quint8 profile) override;
    void SBCLEAR() override;
    void PBCLEAR() override;
    void APPLY() override;
    void PULSE(quint8 device, quint8 pulse) override;
    void SBA(quint8 device, quint8 bank1, quint8 bank2, quint8 bank3, quint8 bank4, quint8 pulse) override;
    void PBA(quint8 device, const LedWizProfiles &profiles) override;
    void FreeAll() override;
    QString initFailure(quint8 device) const override;

    // A pause function that records "PAUSE <ms>" in the same list.
    PauseFunction pauseRecorder();

    // Makes Init of this device return zero, with `reason` as its failure.
    void failInit(quint8 device, const QString &reason);

    const QStringList &calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    void record(const QString &name, const QList<int> &arguments = {});

    QStringList m_calls;
    QHash<int, QString> m_failures;
};
