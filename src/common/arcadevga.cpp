/*
 * Turns the AVGAIDX value of a settings file into a Choice, and turns a Choice back into the three
 * values that are written, looking entries up in ConfigKeys::resolutions().
 */
#include "common/arcadevga.h"

#include "common/configkeys.h"
#include "common/wholenumber.h"

namespace ArcadeVga {

namespace {

// Valid indexes run from 0 to one less than the list's size, so -1 and any index past the end mean
// no entry.
bool isEntry(int entry)
{
    return entry >= 0 && entry < ConfigKeys::resolutions().size();
}

// The chosen entry split at its "x"; both parts empty when none is chosen.
std::pair<QString, QString> entryParts(int entry)
{
    if (!isEntry(entry))
        return {};
    const QString text(ConfigKeys::resolutions().at(entry));
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    // An entry such as "800x600" gives "800" and "600".
    return {text.left(x), text.mid(x + 1)};
}

} // namespace

bool applyIndex(const QString &value, Choice *choice)
{
    // This is checked before the number is read, so that -1 keeps the custom width and height
    // instead of resetting them to 640 x 480.
    if (value.trimmed() == QLatin1String("-1")) {
        choice->arcadeVga = false;
        return true;
    }
    int index = 0;
    if (!WholeNumber::read(WholeNumber::Rule::Settings, value, &index))
        return false;
    choice->arcadeVga = true;
    choice->entry = isEntry(index) ? index : -1;
    choice->width = QStringLiteral("640");
    choice->height = QStringLiteral("480");
    return true;
}

QString writtenWidth(const Choice &choice)
{
    return choice.arcadeVga ? entryParts(choice.entry).first : choice.width;
}

QString writtenHeight(const Choice &choice)
{
    return choice.arcadeVga ? entryParts(choice.entry).second : choice.height;
}

int writtenIndex(const Choice &choice)
{
    return choice.arcadeVga && isEntry(choice.entry) ? choice.entry : -1;
}

} // namespace ArcadeVga
