/*
 * Reads and writes global.cfg through the GlobalKeys table: each line is split into a name and
 * value, its row is found without regard to case, and the row's Form decides how apply stores the
 * value in its GlobalSettings member. Writing walks the same rows in order, turning each member
 * back into text with valueOf and skipping rows whose writtenWhen setting is off. The AVGAIDX
 * value is held back until every line is read, so ArcadeVga combines index, flag, width and height
 * in one step.
 */
#include "modules/globalfile.h"

#include "common/arcadevga.h"
#include "common/configfile.h"
#include "common/settingsline.h"
#include "common/textfile.h"
#include "common/wholenumber.h"
#include "modules/globalkeys.h"

#include <algorithm>

using GlobalKeys::Form;
using GlobalKeys::Key;

namespace {

const QString yes = QStringLiteral("YES");
const QString no = QStringLiteral("NO");

template <typename T> T &field(GlobalSettings &settings, const Key &key)
{
    // std::get throws bad_variant_access when the row holds a member of another type, so each Form
    // must be paired with a member of the type it reads here.
    return settings.*std::get<T GlobalSettings::*>(key.field);
}

template <typename T> const T &field(const GlobalSettings &settings, const Key &key)
{
    return settings.*std::get<T GlobalSettings::*>(key.field);
}

// Applies one value; false when a whole number was expected and the value is none.
bool apply(const Key &key, const QString &value, GlobalSettings &settings)
{
    switch (key.form) {
    case Form::Flag:
        // The value is upper-cased first, so yes and Yes tick the box as YES does.
        field<bool>(settings, key) = SettingsLine::asciiUpper(value) == yes;
        return true;
    case Form::ExactFlag:
        field<bool>(settings, key) = value == yes;
        return true;
    case Form::InvertedFlag:
        // An empty or unknown value sets the member true; only YES exactly as written clears it.
        field<bool>(settings, key) = value != yes;
        return true;
    case Form::Number: {
        int number = 0;
        if (!WholeNumber::read(WholeNumber::Rule::Settings, value, &number))
            return false;
        // Example: SCREENSAVERDELAY=500 is stored as 1000, its row's min.
        field<int>(settings, key) = std::clamp(number, key.min, key.max);
        return true;
    }
    case Form::Text:
    case Form::ResolutionX:
    case Form::ResolutionY:
        field<QString>(settings, key) = value;
        return true;
    case Form::MouseType:
        // Any other value leaves the member as it was and still counts as read.
        if (value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2"))
            field<int>(settings, key) = value.toInt();
        return true;
    case Form::Orientation: {
        int number = 0;
        if (!WholeNumber::read(WholeNumber::Rule::Settings, value, &number))
            return false;
        const int count = int(GlobalKeys::orientations().size());
        // With three entries, 1 gives index 0 and 3 gives 2, while 0 or 4 give -1, no entry.
        field<int>(settings, key) = number >= 1 && number <= count ? number - 1 : -1;
        return true;
    }
    case Form::AvgaIndex:
        // LoadConfig sets AVGAIDX aside before calling apply, so a read never reaches this case.
        break; // remembered by the reader
    }
    return true;
}

ArcadeVga::Choice resolutionOf(const GlobalSettings &settings)
{
    return {settings.arcadeVga, settings.resolutionIndex, settings.resolutionX, settings.resolutionY};
}

QString valueOf(const Key &key, const GlobalSettings &settings)
{
    switch (key.form) {
    case Form::Flag:
    case Form::ExactFlag:
        return field<bool>(settings, key) ? yes : no;
    case Form::InvertedFlag:
        return field<bool>(settings, key) ? no : yes;
    case Form::Number:
    case Form::MouseType:
        return QString::number(field<int>(settings, key));
    case Form::Text:
        return field<QString>(settings, key);
    case Form::Orientation:
        // Adds the 1 back, so -1 is written as 0, which reads back as -1.
        return QString::number(field<int>(settings, key) + 1);
    case Form::ResolutionX:
        // Width and height are derived by ArcadeVga from all four resolution members together, not
        // from the stored text alone.
        return ArcadeVga::writtenWidth(resolutionOf(settings));
    case Form::ResolutionY:
        return ArcadeVga::writtenHeight(resolutionOf(settings));
    case Form::AvgaIndex:
        return QString::number(ArcadeVga::writtenIndex(resolutionOf(settings)));
    }
    return {};
}

} // namespace

ConfigReadResult LoadConfig(const QString &path, GlobalSettings &settings, QString *error, FileRecord *record)
{
    // The reset comes before the read, so it holds even when the file is missing or fails.
    settings.orientation = 1;
    // AVGAIDX is applied after the last line; its line is kept for the message.
    QString avgaIndex = QStringLiteral("-1");
    int avgaLine = 0;

    // A link to a drive that is not there is no missing file: it fails, and the
    // save does not replace it.
    FileRecord seen;
    QStringList lines;
    QString why;
    const bool read = TextFile::read(path, &lines, &why, nullptr, &seen);
    if (record)
        *record = seen;
    // An absent file is Missing, not Failed, and sets no error text.
    if (!read && seen.missing())
        return ConfigReadResult::Missing;
    if (!read) {
        if (error)
            *error = why;
        return ConfigReadResult::Failed;
    }

    int lineNumber = 0;
    for (const QString &line : std::as_const(lines)) {
        ++lineNumber;
        QString name;
        QString value;
        // Lines that do not split into name and value, and names with no row, are skipped without
        // error.
        if (!SettingsLine::split(line, &name, &value))
            continue;
        const Key *key = GlobalKeys::find(name);
        if (!key)
            continue;
        // A repeated AVGAIDX keeps the last value and its line number.
        if (key->form == Form::AvgaIndex) {
            avgaIndex = value;
            avgaLine = lineNumber;
        } else if (!apply(*key, value, settings)) {
            if (error)
                *error = WholeNumber::message(path, lineNumber, key->name(), value);
            return ConfigReadResult::Failed;
        }
    }

    ArcadeVga::Choice resolution = resolutionOf(settings);
    // A bad index fails the whole read even though every line was already applied to settings.
    if (!ArcadeVga::applyIndex(avgaIndex, &resolution)) {
        if (error)
            *error = WholeNumber::message(path, avgaLine, QStringLiteral("AVGAIDX"), avgaIndex);
        return ConfigReadResult::Failed;
    }
    settings.arcadeVga = resolution.arcadeVga;
    settings.resolutionIndex = resolution.entry;
    settings.resolutionX = resolution.width;
    settings.resolutionY = resolution.height;
    return ConfigReadResult::Read;
}

QStringList globalLines(const GlobalSettings &settings)
{
    QStringList lines;
    for (const Key &key : GlobalKeys::all()) {
        // Example: with passwordEnabled false no PASSWORD line is written, so the saved file loses
        // the password.
        if (key.writtenWhen && !(settings.*key.writtenWhen))
            continue;
        lines.append(SettingsLine::make(key.name(), valueOf(key, settings)));
    }
    return lines;
}

bool SaveConfig(const QString &path, const GlobalSettings &settings, QString *error, FileRecord *record,
                const DiskFile::SaveRules &rules)
{
    return TextFile::write(path, globalLines(settings), error, record, rules);
}
