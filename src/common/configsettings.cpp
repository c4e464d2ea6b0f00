/*
 * Holds one QVariant per key-table row, indexed by the ConfigKey's integer value and filled from
 * the table's defaults. Typed accessors convert on the way out. The table's special marks reroute
 * some flags: the random-game and video flags live in m_screenSaverSource, the two sort flags stay
 * opposite, and turning smart text off clears its font-name flag. Numbers are clamped to the
 * table's range, and stored paths resolve against the front-end folder.
 */
#include "common/configsettings.h"

#include "common/frontendpath.h"

#include <algorithm>
#include <QtGlobal>

using ConfigKeys::Special;
using ConfigKeys::Type;

ConfigSettings::ConfigSettings(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder))
{
    const QList<ConfigKeys::Key> &keys = ConfigKeys::all();
    m_values.reserve(keys.size());
    // Values are appended in the order of all() but read by qsizetype(key), so the positions line
    // up only if all() lists the rows in ConfigKey order.
    for (const ConfigKeys::Key &key : keys) {
        switch (key.type) {
        case Type::Text:
            m_values.append(QString(key.defaultValue));
            break;
        case Type::Flag:
            // Case-sensitive: only the exact default "YES" gives true.
            m_values.append(key.defaultValue == QLatin1String("YES"));
            break;
        case Type::Number:
            // A default that is not a number gives 0.
            m_values.append(QString(key.defaultValue).toInt());
            break;
        }
    }
    // The transformation-file choice lists the front-end folder's *.emu files and
    // starts on the first one.
    m_transFiles = FrontEndPath::listFiles(m_frontEndFolder, QStringLiteral("*.emu"));
    // value(0) gives an empty string when the folder has no *.emu file.
    setText(ConfigKey::TRANSFILE, m_transFiles.value(0));
}

QString ConfigSettings::text(ConfigKey key) const
{
    return m_values.at(qsizetype(key)).toString();
}

void ConfigSettings::setText(ConfigKey key, const QString &value)
{
    m_values[qsizetype(key)] = value;
}

bool ConfigSettings::flag(ConfigKey key) const
{
    switch (ConfigKeys::row(key).special) {
    case Special::AutoRun:
        // These flags never read m_values; their stored entries keep the defaults.
        return m_screenSaverSource == ScreenSaverSource::RandomGame;
    case Special::ScreenSaverUseVideo:
        return m_screenSaverSource == ScreenSaverSource::Video;
    case Special::UseSmartTextColor:
        // Has no value of its own; it mirrors the font-name flag.
        return flag(ConfigKey::USESMARTTEXTFONTNAME);
    default:
        return m_values.at(qsizetype(key)).toBool();
    }
}

void ConfigSettings::setFlag(ConfigKey key, bool on)
{
    const ConfigKeys::Key &row = ConfigKeys::row(key);
    QVariant &value = m_values[qsizetype(key)];
    switch (row.special) {
    case Special::AutoRun:
    case Special::ScreenSaverUseVideo: {
        // Two of the screen saver's four exclusive sources: choosing one drops the
        // others, dropping it leaves none chosen until the sources are derived again.
        const ScreenSaverSource source =
            row.special == Special::AutoRun ? ScreenSaverSource::RandomGame : ScreenSaverSource::Video;
        // Example: with Video chosen, clearing the random-game flag leaves Video, and setting it
        // chooses RandomGame.
        if (on)
            m_screenSaverSource = source;
        else if (m_screenSaverSource == source)
            m_screenSaverSource = ScreenSaverSource::None;
        return;
    }
    case Special::Sorted: {
        // Sorting by ROM name and by game name exclude each other: whenever one
        // changes, the other takes the opposite value.
        if (value.toBool() == on)
            return;
        value = on;
        const ConfigKey other = key == ConfigKey::SORTED ? ConfigKey::SORTED2 : ConfigKey::SORTED;
        m_values[qsizetype(other)] = !on;
        return;
    }
    case Special::UseSmartText:
        value = on;
        // Turning smart text on leaves the font-name flag as it was.
        if (!on)
            setFlag(ConfigKey::USESMARTTEXTFONTNAME, false);
        return;
    default:
        value = on;
    }
}

int ConfigSettings::number(ConfigKey key) const
{
    return m_values.at(qsizetype(key)).toInt();
}

void ConfigSettings::setNumber(ConfigKey key, int value)
{
    const ConfigKeys::Key &row = ConfigKeys::row(key);
    // Special rows, and rows with min not below max, are stored unclamped. Example: range 0 to 10
    // turns 15 into 10.
    if (row.special == Special::None && row.min < row.max)
        value = std::clamp(value, row.min, row.max);
    m_values[qsizetype(key)] = value;
}

ArcadeVga::Choice ConfigSettings::resolution() const
{
    return {m_arcadeVga, m_resolutionIndex, text(ConfigKey::RESOLUTIONX), text(ConfigKey::RESOLUTIONY)};
}

void ConfigSettings::setResolution(const ArcadeVga::Choice &choice)
{
    m_arcadeVga = choice.arcadeVga;
    m_resolutionIndex = choice.entry;
    setText(ConfigKey::RESOLUTIONX, choice.width);
    setText(ConfigKey::RESOLUTIONY, choice.height);
}

QString ConfigSettings::resolve(const QString &stored) const
{
    return FrontEndPath::resolve(stored, m_frontEndFolder);
}
