// MAME's XML list as the game-list filters read it (either form): every machine
// read is found again by its name, and each field the filters look at stays
// within what the index can hold.
#include "fuzzsupport.h"
#include "hardware/mamemachines.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = Fuzz::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MameMachines machines;
    QString error;
    if (machines.read(&buffer, &error) != MameMachines::Outcome::Read) {
        if (error.isEmpty())
            Fuzz::mismatch("a list refused without a reason", {});
        return 0;
    }
    for (qsizetype i = 0; i < machines.size(); ++i) {
        const MameMachine machine = machines.machine(i);
        if (machine.name != machines.name(i) || machine.description != machines.description(i))
            Fuzz::mismatch("a machine and its index disagree", {machine.name});
        const qsizetype found = machines.find(machine.name);
        if (found < 0 || machines.name(found) != machine.name)
            Fuzz::mismatch("a machine read is not found by its name", {machine.name});
        if (!machine.year.isEmpty() && machines.years().indexOf(machine.year) < 0)
            Fuzz::mismatch("a year outside the index", {machine.year});
        if (!machine.manufacturer.isEmpty() && machines.manufacturers().indexOf(machine.manufacturer) < 0)
            Fuzz::mismatch("a manufacturer outside the index", {machine.manufacturer});
        machines.yearNumber(i);
    }
    return 0;
}
