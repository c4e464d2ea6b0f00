#include "common/configsettings.h"

#include "common/configkeys.h"
#include "common/frontendpath.h"

#include <QtGlobal>

#include <algorithm>

using ConfigKeys::Special;
using ConfigKeys::Type;

ConfigSettings::ConfigSettings(QString frontEndFolder) : m_frontEndFolder(std::move(frontEndFolder))
{
    const QList<ConfigKeys::Key> &keys = ConfigKeys::all();
    m_values.reserve(keys.size());
    for (const ConfigKeys::Key &key : keys) {
        switch (key.type) {
        case Type::Text:
            m_values.append(QString(key.defaultValue));
            break;
        case Type::Flag:
            m_values.append(key.defaultValue == QLatin1String("YES"));
            break;
        case Type::Number:
            m_values.append(QString(key.defaultValue).toInt());
            break;
        }
    }
    // The transformation-file choice lists the front-end folder's *.emu files and
    // starts on the first one.
    m_transFiles = FrontEndPath::listFiles(m_frontEndFolder, QStringLiteral("*.emu"));
    setText(u"TRANSFILE", m_transFiles.value(0));
}

qsizetype ConfigSettings::indexOf(QStringView key) const
{
    const ConfigKeys::Key *row = ConfigKeys::find(key);
    Q_ASSERT_X(row, "ConfigSettings", "unknown configuration key");
    return row ? row - ConfigKeys::all().constData() : -1;
}

QString ConfigSettings::text(QStringView key) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? QString() : m_values.at(i).toString();
}

void ConfigSettings::setText(QStringView key, const QString &value)
{
    const qsizetype i = indexOf(key);
    if (i >= 0)
        m_values[i] = value;
}

bool ConfigSettings::flag(QStringView key) const
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        return false;
    switch (ConfigKeys::all().at(i).special) {
    case Special::AutoRun:
        return m_screenSaverSource == ScreenSaverSource::RandomGame;
    case Special::ScreenSaverUseVideo:
        return m_screenSaverSource == ScreenSaverSource::Video;
    case Special::UseSmartTextColor:
        return flag(u"USESMARTTEXTFONTNAME");
    default:
        return m_values.at(i).toBool();
    }
}

void ConfigSettings::setFlag(QStringView key, bool on)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        return;
    const ConfigKeys::Key &row = ConfigKeys::all().at(i);
    switch (row.special) {
    case Special::AutoRun:
    case Special::ScreenSaverUseVideo: {
        // Two of the screen saver's four exclusive sources: choosing one drops the
        // others, dropping it leaves none chosen until the sources are derived again.
        const ScreenSaverSource source =
            row.special == Special::AutoRun ? ScreenSaverSource::RandomGame : ScreenSaverSource::Video;
        if (on)
            m_screenSaverSource = source;
        else if (m_screenSaverSource == source)
            m_screenSaverSource = ScreenSaverSource::None;
        return;
    }
    case Special::Sorted: {
        // Sorting by ROM name and by game name exclude each other: whenever one
        // changes, the other takes the opposite value.
        if (m_values.at(i).toBool() == on)
            return;
        m_values[i] = on;
        const bool first = row.name == QLatin1String("SORTED");
        m_values[indexOf(first ? u"SORTED2" : u"SORTED")] = !on;
        return;
    }
    case Special::UseSmartText:
        m_values[i] = on;
        if (!on)
            setFlag(u"USESMARTTEXTFONTNAME", false);
        return;
    default:
        m_values[i] = on;
    }
}

int ConfigSettings::number(QStringView key) const
{
    const qsizetype i = indexOf(key);
    return i < 0 ? 0 : m_values.at(i).toInt();
}

void ConfigSettings::setNumber(QStringView key, int value)
{
    const qsizetype i = indexOf(key);
    if (i < 0)
        return;
    const ConfigKeys::Key &row = ConfigKeys::all().at(i);
    if (row.special == Special::None && row.min < row.max)
        value = std::clamp(value, row.min, row.max);
    m_values[i] = value;
}

QString ConfigSettings::resolve(const QString &stored) const
{
    return FrontEndPath::resolve(stored, m_frontEndFolder);
}
