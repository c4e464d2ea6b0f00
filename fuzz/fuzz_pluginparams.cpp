// A plug-in parameter file: its lines parsed, written back and parsed again, and
// each key's kind (key code, folder, file) worked out as the dialog does.
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "manager/plugins.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::put(QStringLiteral("fuzz.ini"), Fuzz::bytes(data, size));
    QStringList lines;
    if (!TextFile::read(path, &lines))
        return 0;
    const QList<Plugins::Parameter> parameters = Plugins::parseParameters(lines);
    for (const Plugins::Parameter &parameter : parameters) {
        const Plugins::KeyKinds kinds = Plugins::kindsOf(parameter.key);
        if (kinds.file)
            Plugins::fileFilter(kinds.extension);
    }
    const QStringList written = Plugins::parameterLines(parameters);
    Fuzz::expectSame("the plug-in parameters", written,
                     Plugins::parameterLines(Plugins::parseParameters(written)));
    return 0;
}
