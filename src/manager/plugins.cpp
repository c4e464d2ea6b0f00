/*
 * Support for the plug-in tabs: it lists `*.zorplug` files, caps and deduplicates the active list,
 * and maps a plug-in name to its parameter file. Parameter files go through parseParameters, are
 * edited, and are written back by parameterLines and saveParameters; lines that do not split into
 * a key and value keep their text. kindsOf sorts a key by its name to choose an editor, and
 * virtualKeyCode turns Qt key codes into Windows key codes.
 */
#include "manager/plugins.h"

#include "common/frontendpath.h"
#include "common/safename.h"
#include "common/settingsline.h"
#include "common/showntext.h"
#include "common/textfile.h"
#include "manager/managermessages.h"

#include <array>
#include <QDir>
#include <QtGlobal>

namespace Plugins {

namespace {

// A Qt key paired with its Windows code; the tables are searched one entry at a time.
struct KeyCode
{
    int qtKey;
    int virtualKey;
};

// Keys whose Windows code does not follow from a range below.
constexpr std::array<KeyCode, 30> fixedCodes{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},  {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},  {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Print, 44},  {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},     {Qt::Key_Menu, 93},   {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_AltGr, 18},    {Qt::Key_SysReq, 44},
}};

// The keypad's operators.
constexpr std::array<KeyCode, 6> keypadCodes{{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},
    {Qt::Key_Slash, 111},
}};

} // namespace

bool sameFolder(const QString &stored, const QString &other, const QString &frontEndFolder)
{
    // Both values are resolved against the front-end folder and cleaned, so a relative and an
    // absolute spelling of one folder compare equal. The final comparison still counts case.
    const auto resolved = [&](const QString &value) {
        return QDir::cleanPath(FrontEndPath::resolve(value, frontEndFolder));
    };
    return resolved(stored) == resolved(other);
}

QStringList available(const QString &folder)
{
    return FrontEndPath::listFiles(folder, QStringLiteral("*.zorplug"));
}

bool canActivate(const QStringList &active, const QString &name)
{
    // Refuses once maxActive plug-ins are active, and refuses a name already active in any case.
    return active.size() < maxActive && !active.contains(name, Qt::CaseInsensitive);
}

QString parameterFileName(const QString &plugin)
{
    QString name = plugin;
    // Only the first "zorplug", in any case, becomes "plugcfg": "Lights.ZORPLUG" gives
    // "Lights.plugcfg". A name without it is its own parameter file name.
    const qsizetype at = name.indexOf(QLatin1String("zorplug"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, 7, QStringLiteral("plugcfg"));
    return name;
}

bool isUsable(const QString &plugin, QString *error)
{
    QString reason;
    // The plug-in name and its parameter file name must both pass. `reason` holds the failing
    // check's text for the message.
    if (SafeName::isSafe(plugin, &reason) && SafeName::isSafe(parameterFileName(plugin), &reason))
        return true;
    *error = ManagerMessages::text(ManagerMessages::unsafePlugin).arg(ShownText::cut(plugin), reason);
    return false;
}

bool parameterFile(const QString &folder, const QString &plugin, QString *path, QString *error)
{
    // Cleared first, so a refused plug-in leaves *path empty while isUsable fills *error.
    path->clear();
    if (!isUsable(plugin, error))
        return false;
    *path = FrontEndPath::findCaseInsensitive(FrontEndPath::join(folder, parameterFileName(plugin)));
    return true;
}

KeyKinds kindsOf(const QString &key)
{
    const QString upper = SettingsLine::asciiUpper(key);
    KeyKinds kinds;
    // Keys are compared in ASCII upper case. A folder key ends in "DIR": "ROMDIR" has it at 3 with
    // size 6.
    kinds.keyCode = upper.contains(QLatin1String("KEYCODE"));
    const qsizetype dir = upper.indexOf(QLatin1String("DIR"));
    kinds.folder = dir >= 0 && dir + 3 == upper.size();
    const qsizetype file = upper.indexOf(QLatin1String("FILE"));
    kinds.file = file >= 0;
    if (kinds.file) {
        // The extension is the text after the first "FILE", taken from the key as given:
        // "LOGFILEtxt" gives "txt", and "LOGFILE" gives "*".
        kinds.extension = key.mid(file + 4).trimmed();
        if (kinds.extension.isEmpty())
            kinds.extension = QStringLiteral("*");
    }
    return kinds;
}

QString fileFilter(const QString &extension)
{
    // "*.*" would hide the files without a dot in their name (a log file, say).
    const QString pattern = extension == QLatin1String("*") ? extension : QStringLiteral("*.") + extension;
    // "txt" gives "txt File (*.txt)"; "*" gives "* File (*)".
    return extension + QStringLiteral(" File (") + pattern + QLatin1Char(')');
}

QString Parameter::text() const
{
    return hasValue ? SettingsLine::make(key, value) : line;
}

QList<Parameter> parseParameters(const QStringList &lines)
{
    QList<Parameter> parameters;
    for (const QString &line : lines) {
        Parameter parameter;
        parameter.line = line;
        // Every line becomes a Parameter, blank or not, so parameterLines gives the lines back in
        // their order.
        parameter.hasValue = SettingsLine::split(line, &parameter.key, &parameter.value);
        parameters.append(parameter);
    }
    return parameters;
}

bool readParameters(const QString &path, QList<Parameter> *parameters, QString *error)
{
    QStringList lines;
    if (!TextFile::read(path, &lines, error))
        return false;
    *parameters = parseParameters(lines);
    return true;
}

QStringList parameterLines(const QList<Parameter> &parameters)
{
    QStringList lines;
    for (const Parameter &parameter : parameters)
        lines.append(parameter.text());
    return lines;
}

bool saveParameters(const QString &path, const QList<Parameter> &parameters, QString *error)
{
    return TextFile::write(path, parameterLines(parameters), error);
}

int virtualKeyCode(int qtKey, bool keypad)
{
    if (keypad) {
        // Keypad digits map to 96–105 (Key_5 gives 101). Keypad keys in neither range fall through
        // to the general rules.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        for (const KeyCode &code : keypadCodes) {
            if (code.qtKey == qtKey)
                return code.virtualKey;
        }
    }
    // Letters and digits have their upper-case ASCII codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // F1–F24 map to 112–135: F5 gives 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    for (const KeyCode &code : fixedCodes) {
        if (code.qtKey == qtKey)
            return code.virtualKey;
    }
    // -1 means the key is in no range or table.
    return -1;
}

} // namespace Plugins
