// lampwright.wizcfg, loaded, saved and loaded again.
#include "common/lampwrightsettings.h"
#include "fuzzsupport.h"

// Writes the input as the Lampwright settings file in the scratch folder, loads it and saves it
// back over itself, then loads the saved file again. An input refused by the first load or the
// save is skipped. The LED-Wiz folder, the MAME path and the report spacing must come out of the
// second load as they came out of the first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::put(LampwrightSettings::fileName(), Fuzz::bytes(data, size));
    const QString folder = Fuzz::scratchFolder();
    LampwrightSettings first;
    QString error;
    if (!first.load(folder, &error) || !first.save(folder, &error))
        return 0;
    LampwrightSettings second;
    if (!second.load(folder, &error))
        Fuzz::mismatch("lampwright.wizcfg: the saved file cannot be read again");
    const auto fields = [](const LampwrightSettings &s) {
        return QStringList{s.ledWizFolder, s.mamePath, QString::number(s.reportSpacingMs)};
    };
    Fuzz::expectSame("lampwright.wizcfg", fields(first), fields(second));
    return 0;
}
